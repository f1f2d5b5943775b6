/*
 * Dialog that edits the overhang threshold angle stored in ConfigMgr's m_overhangThresh. The
 * constructor pushes the stored angle into the scene if a GraphMgr already exists. exec() reloads
 * the stored angle into the spin box each time the dialog opens. onOk() sends the chosen angle to
 * the scene, stores it and writes the general settings. The dialog's minimum width follows
 * UiStateMgr's font size class.
 */
#include "OverhangPrefDlg.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

int dialogWidthOf(int fontSize)
{
    // Font size class to minimum width: FS_SMALL gives 320, FS_MIDDLE gives 480, and any other
    // value gives 640.
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

} // namespace

OverhangPrefDlg::OverhangPrefDlg(QWidget* parent)
    : ConfigDlg(parent), m_threshLbl(new QLabel), m_threshSpin(new QDoubleSpinBox)
{
    m_threshSpin->setObjectName("threshSpin");
    m_threshSpin->setDecimals(0);
    // Whole degrees from 15 to 60 in steps of 5. QDoubleSpinBox clamps a value outside that range,
    // so a stored 70 shows as 60 and OK would then save 60.
    m_threshSpin->setRange(15, 60);
    m_threshSpin->setSingleStep(5);
    m_threshSpin->setSuffix(TextMgr::text(TI_2_DEGREE));
    m_threshSpin->setMinimumWidth(150);
    m_threshLbl->setMinimumWidth(150);
    translate();

    // Only OK and Cancel are used here; the base dialog's save button stays hidden.
    m_saveBtn->hide();
    auto* content = new QVBoxLayout(m_centerWgt);
    content->addLayout(Utils::newWgtsLayout(m_threshLbl, m_threshSpin, QBoxLayout::LeftToRight));

    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    connect(m_okBtn, &QPushButton::clicked, this, &OverhangPrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(dialogWidthOf(Singleton<UiStateMgr>::instance()->getFontSize()));

    // The view colours with the stored angle from the start.
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        graph->setSteepAngle(Singleton<ConfigMgr>::instance()->m_overhangThresh);
}

void OverhangPrefDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_80_SET_OVERHANG_THRESHOLD));
    m_threshLbl->setText(TextMgr::get_append_colon(TI_211_OVERHANG_THRESHOLD));
}

int OverhangPrefDlg::exec()
{
    m_threshSpin->setValue(Singleton<ConfigMgr>::instance()->m_overhangThresh);
    return QDialog::exec();
}

void OverhangPrefDlg::onOk()
{
    const float angle = float(m_threshSpin->value());
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        graph->setSteepAngle(angle);
    Singleton<ConfigMgr>::instance()->m_overhangThresh = angle;
    ConfigMgr::syncGeneral();
    close();
    accept();
}

void OverhangPrefDlg::onFontSizeChanged(int size)
{
    setMinimumWidth(dialogWidthOf(size));
}

void OverhangPrefDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}
