#include "StackMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ImgRdoBtn.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

StackMenu::StackMenu(QWidget* parent)
    : QWidget(parent),
      m_addBtn(new ImgRdoBtn(48, 48, ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable")),
      m_delBtn(new ImgRdoBtn(48, 48, ":/menu-del", ":/menu-delPress", ":/menu-delHover", "")),
      m_addLbl(new QLabel),
      m_delLbl(new QLabel)
{
    m_addBtn->setObjectName("addBtn");
    m_delBtn->setObjectName("deleteBtn");
    for (QLabel* l : {m_addLbl, m_delLbl}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(60);
    }
    // Before any connection, so that no sub-mode is sent.
    m_addBtn->setChecked(true);
    m_addBtn->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_A));
    m_delBtn->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_D));
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void StackMenu::translate()
{
    m_addLbl->setText(TextMgr::text(TI_104_ADD));
    m_delLbl->setText(TextMgr::text(TI_105_DELETE));
}

QVBoxLayout* StackMenu::createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(btn, 0, Qt::AlignHCenter);
    box->addWidget(lbl, 0, Qt::AlignHCenter);
    return box;
}

void StackMenu::setupLayout()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    column->addLayout(createBtnLblLayout(m_addBtn, m_addLbl));
    column->addLayout(createBtnLblLayout(m_delBtn, m_delLbl));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column);
    outer->addStretch(1);
}

void StackMenu::connectEvent()
{
    connect(m_addBtn, &ImgRdoBtn::toggled, this, &StackMenu::onBtnToggled);
    connect(m_delBtn, &ImgRdoBtn::toggled, this, &StackMenu::onBtnToggled);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void StackMenu::onBtnToggled(bool checked)
{
    if (!checked)
        return;
    Singleton<UiStateMgr>::instance()->setBracketEditMode(sender() == m_addBtn ? BEM_ADD : BEM_DELETE, this);
}

void StackMenu::onFontSizeChanged(int size)
{
    const int side = size == FS_SMALL ? 48 : size == FS_MIDDLE ? 72 : 96;
    const int caption = size == FS_SMALL ? 60 : size == FS_MIDDLE ? 90 : 120;
    for (ImgRdoBtn* b : {m_addBtn, m_delBtn}) b->setFixedSize(side, side);
    for (QLabel* l : {m_addLbl, m_delLbl}) l->setFixedWidth(caption);
}

void StackMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
