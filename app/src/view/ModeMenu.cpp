/*
 * Builds one picture radio button and one caption per Button definition, kept in m_btns and m_lbls
 * at the same index as m_defs. The layout is a column of button-over-caption pairs pushed to the
 * left by a stretch. A toggle to checked is mapped back by index to its definition's mode and
 * passed to the subclass's applyMode. Sizes follow the font size class and captions the language.
 */
#include "ModeMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ImgRdoBtn.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WrappedLabels.h"

ModeMenu::ModeMenu(std::vector<Button> buttons, bool wrapCaptions, bool firstCaptionWider, QWidget* parent)
    : QWidget(parent), m_defs(std::move(buttons)), m_firstCaptionWider(firstCaptionWider)
{
    for (const Button& d : m_defs) {
        // Starts at 48 by 48; onFontSizeChanged resizes it at the end of the constructor.
        auto* btn = new ImgRdoBtn(48, 48, d.normal, d.checked, d.hover, d.disabled);
        btn->setObjectName(d.name);
        btn->setShortcut(d.key);
        auto* lbl = new QLabel;
        lbl->setWordWrap(wrapCaptions);
        lbl->setAlignment(Qt::AlignCenter);
        m_btns.push_back(btn);
        m_lbls.push_back(lbl);
    }
    // Before any connection, so that no sub-mode is sent.
    if (!m_btns.empty())
        m_btns.front()->setChecked(true);
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void ModeMenu::translate()
{
    for (size_t i = 0; i < m_defs.size(); ++i) {
        m_lbls[i]->setText(TextMgr::text(m_defs[i].caption));
        if (m_defs[i].hasTip)
            m_btns[i]->setToolTip(TextMgr::text(m_defs[i].tip));
    }
}

QVBoxLayout* ModeMenu::createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(btn, 0, Qt::AlignHCenter);
    box->addWidget(lbl, 0, Qt::AlignHCenter);
    return box;
}

void ModeMenu::setupLayout()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    for (size_t i = 0; i < m_btns.size(); ++i) column->addLayout(createBtnLblLayout(m_btns[i], m_lbls[i]));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column);
    outer->addStretch(1);
}

void ModeMenu::connectEvent()
{
    for (ImgRdoBtn* b : m_btns) connect(b, &ImgRdoBtn::toggled, this, &ModeMenu::onBtnToggled);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void ModeMenu::onBtnToggled(bool checked)
{
    // Checking one button also sends toggled(false) from the one it replaces; only the newly
    // checked one sets the mode.
    if (!checked)
        return;
    for (size_t i = 0; i < m_btns.size(); ++i) {
        if (sender() == m_btns[i]) {
            applyMode(m_defs[i].mode);
            return;
        }
    }
}

void ModeMenu::onFontSizeChanged(int size)
{
    // Buttons are 48, 72 or 96 px square; the first caption 64, 96 or 128 px and the others 60, 90
    // or 120 px when it is wider.
    const int side = size == FS_SMALL ? 48 : size == FS_MIDDLE ? 72 : 96;
    const int first = size == FS_SMALL ? 64 : size == FS_MIDDLE ? 96 : 128;
    const int other = size == FS_SMALL ? 60 : size == FS_MIDDLE ? 90 : 120;
    for (size_t i = 0; i < m_btns.size(); ++i) {
        m_btns[i]->setFixedSize(side, side);
        m_lbls[i]->setFixedWidth(i == 0 && m_firstCaptionWider ? first : other);
    }
}

bool ModeMenu::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Runs after the base class has handled the layout request.
    if (event->type() == QEvent::LayoutRequest)
        fitWrappedLabels(this);
    return handled;
}

void ModeMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
