#include "MakeHoleMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ImgRdoBtn.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

MakeHoleMenu::MakeHoleMenu(QWidget* parent)
    : QWidget(parent),
      m_addBtn(new ImgRdoBtn(48, 48, ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable")),
      m_delBtn(new ImgRdoBtn(48, 48, ":/menu-del", ":/menu-delPress", ":/menu-delHover", "")),
      m_addLbl(new QLabel),
      m_delLbl(new QLabel)
{
    m_addBtn->setObjectName("addBtn");
    m_delBtn->setObjectName("deleteBtn");
    for (QLabel* l : {m_addLbl, m_delLbl}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    // Before any connection, so that no sub-mode is sent.
    m_addBtn->setChecked(true);
    m_addBtn->setShortcut(QKeySequence(Qt::Key_A));
    m_delBtn->setShortcut(QKeySequence(Qt::Key_D));
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void MakeHoleMenu::translate()
{
    m_addLbl->setText(TextMgr::text(TI_104_ADD));
    m_delLbl->setText(TextMgr::text(TI_105_DELETE));
    // The support menu's tips: users meet the same two words there.
    m_addBtn->setToolTip(TextMgr::text(TI_383_HOLD_CTRL_KEY_AND));
    m_delBtn->setToolTip(TextMgr::text(TI_384_PRESS_CTRL_BUTTON_AND));
}

QVBoxLayout* MakeHoleMenu::createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(8);
    box->addWidget(btn, 0, Qt::AlignHCenter);
    box->addWidget(lbl, 0, Qt::AlignHCenter);
    return box;
}

void MakeHoleMenu::setupLayout()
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

void MakeHoleMenu::connectEvent()
{
    connect(m_addBtn, &ImgRdoBtn::toggled, this, &MakeHoleMenu::onBtnToggled);
    connect(m_delBtn, &ImgRdoBtn::toggled, this, &MakeHoleMenu::onBtnToggled);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void MakeHoleMenu::onBtnToggled(bool checked)
{
    if (!checked)
        return;
    Singleton<UiStateMgr>::instance()->setMakeHoleMode(sender() == m_addBtn ? MHM_ADD : MHM_DELETE, this);
}

void MakeHoleMenu::onFontSizeChanged(int size)
{
    const int side = size == FS_SMALL ? 48 : size == FS_MIDDLE ? 72 : 96;
    m_addBtn->setFixedSize(side, side);
    m_delBtn->setFixedSize(side, side);
    m_addLbl->setFixedWidth(size == FS_SMALL ? 64 : size == FS_MIDDLE ? 96 : 128);
    m_delLbl->setFixedWidth(size == FS_SMALL ? 60 : size == FS_MIDDLE ? 90 : 120);
}

void MakeHoleMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
