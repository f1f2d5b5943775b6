/*
 * Builds the View tool's panel from three rows of paired side buttons placed in the EditDlg
 * content area. Each button's clicked signal goes straight to the matching GraphMgr view slot, and
 * the dialog's default button goes to the home view. All button texts and the title come from
 * TextMgr. They are set once in the constructor and set again on every language change.
 */
#include "ViewDlg.h"

#include <QEvent>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "GraphMgr.h"
#include "TextMgr.h"

ViewDlg::ViewDlg() : EditDlg(TI_91_RESET)
{
    // With auto-default off, none of the six buttons becomes the dialog's default button when it
    // takes focus.
    for (QPushButton* b : {&m_topBtn, &m_bottomBtn, &m_leftBtn, &m_rightBtn, &m_frontBtn, &m_backBtn})
        b->setAutoDefault(false);
    // The texts are in place before the buttons go into the layouts, so their size hints already
    // fit the translated words.
    translate();

    setContentVisible(true);
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addLayout(Utils::newWgtsLayout(&m_topBtn, &m_bottomBtn, QBoxLayout::LeftToRight));
    column->addLayout(Utils::newWgtsLayout(&m_leftBtn, &m_rightBtn, QBoxLayout::LeftToRight));
    column->addLayout(Utils::newWgtsLayout(&m_frontBtn, &m_backBtn, QBoxLayout::LeftToRight));
    column->addStretch(1);
    setConcentLayout(column);

    GraphMgr* graph = GraphMgr::instance();
    // The EditDlg base was built with TI_91_RESET for its default button, so that button's click
    // returns the camera to the home view.
    connect(this, &EditDlg::defBtnClicked, graph, &GraphMgr::setHomeView);
    connect(&m_topBtn, &QPushButton::clicked, graph, &GraphMgr::setTopView);
    connect(&m_bottomBtn, &QPushButton::clicked, graph, &GraphMgr::setBottomView);
    connect(&m_leftBtn, &QPushButton::clicked, graph, &GraphMgr::setLeftView);
    connect(&m_rightBtn, &QPushButton::clicked, graph, &GraphMgr::setRightView);
    connect(&m_frontBtn, &QPushButton::clicked, graph, &GraphMgr::setFrontView);
    connect(&m_backBtn, &QPushButton::clicked, graph, &GraphMgr::setBackView);
}

void ViewDlg::translate()
{
    setTitle(TextMgr::text(TI_30_SET_VIEW));
    m_topBtn.setText(TextMgr::text(TI_69_TOP_VIEW));
    m_bottomBtn.setText(TextMgr::text(TI_70_BOTTOM_VIEW));
    m_leftBtn.setText(TextMgr::text(TI_71_LEFT_VIEW));
    m_rightBtn.setText(TextMgr::text(TI_72_RIGHT_VIEW));
    m_frontBtn.setText(TextMgr::text(TI_73_FRONT_VIEW));
    m_backBtn.setText(TextMgr::text(TI_74_BACK_VIEW));
}

void ViewDlg::changeEvent(QEvent* event)
{
    // The texts are reapplied first, and the base class still receives the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}
