#include "SupportMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ImgRdoBtn.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

struct ButtonDef {
    SupportEditMode mode;
    const char* name; // object name
    const char* normal;
    const char* checked;
    const char* hover;
    const char* disabled;
    Qt::Key key;
    TextId caption;
    TextId tip;
};

const ButtonDef kButtons[] = {
    {SEM_ADD, "addBtn", ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable", Qt::Key_A,
     TI_104_ADD, TI_383_HOLD_CTRL_KEY_AND},
    {SEM_DELETE, "deleteBtn", ":/menu-del", ":/menu-delPress", ":/menu-delHover", "", Qt::Key_D, TI_105_DELETE,
     TI_384_PRESS_CTRL_BUTTON_AND},
    {SEM_EDIT, "editBtn", ":/menu-edit", ":/menu-editPress", ":/menu-editHover", "", Qt::Key_E, TI_106_EDIT,
     TI_385_CLICK_MOUSE_LEFT_TO},
    {SEM_MODEL_SELECT, "selectBtn", ":/menu-sel", ":/menu-selPress", ":/menu-selHover", "", Qt::Key_S,
     TI_107_MODEL_SELECT, TI_386_ONLY_ADD_AUTO_SUPPORTS},
};

} // namespace

SupportMenu::SupportMenu(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDef& d = kButtons[i];
        m_btns[i] = new ImgRdoBtn(48, 48, d.normal, d.checked, d.hover, d.disabled);
        m_btns[i]->setObjectName(d.name);
        m_btns[i]->setShortcut(QKeySequence(d.key));
        m_lbls[i] = new QLabel;
        m_lbls[i]->setWordWrap(true);
        m_lbls[i]->setAlignment(Qt::AlignCenter);
    }
    // Before any connection, so that no sub-mode is sent.
    m_btns[SEM_ADD]->setChecked(true);
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void SupportMenu::translate()
{
    for (int i = 0; i < kButtonCount; ++i) {
        m_lbls[i]->setText(TextMgr::text(kButtons[i].caption));
        m_btns[i]->setToolTip(TextMgr::text(kButtons[i].tip));
    }
}

QVBoxLayout* SupportMenu::createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(btn, 0, Qt::AlignHCenter);
    box->addWidget(lbl, 0, Qt::AlignHCenter);
    return box;
}

void SupportMenu::setupLayout()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    for (int i = 0; i < kButtonCount; ++i) column->addLayout(createBtnLblLayout(m_btns[i], m_lbls[i]));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column);
    outer->addStretch(1);
}

void SupportMenu::connectEvent()
{
    for (ImgRdoBtn* b : m_btns) connect(b, &ImgRdoBtn::toggled, this, &SupportMenu::onBtnToggled);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void SupportMenu::onBtnToggled(bool checked)
{
    if (!checked)
        return;
    for (int i = 0; i < kButtonCount; ++i) {
        if (sender() == m_btns[i]) {
            Singleton<UiStateMgr>::instance()->setSupportEditMode(kButtons[i].mode, this);
            return;
        }
    }
}

void SupportMenu::onFontSizeChanged(int size)
{
    const int side = size == FS_SMALL ? 48 : size == FS_MIDDLE ? 72 : 96;
    const int first = size == FS_SMALL ? 64 : size == FS_MIDDLE ? 96 : 128;
    const int other = size == FS_SMALL ? 60 : size == FS_MIDDLE ? 90 : 120;
    for (int i = 0; i < kButtonCount; ++i) {
        m_btns[i]->setFixedSize(side, side);
        m_lbls[i]->setFixedWidth(i == 0 ? first : other);
    }
}

void SupportMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
