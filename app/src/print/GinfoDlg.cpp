/*
 * Shows the loaded print file's estimated time and resin, with Print and Back buttons.
 * updateGcodeInfo reads the estimates from GraphMgr for the printer kind of the current machine,
 * and enables Print only when that machine has some connection kind. It reruns on each loaded
 * file, on a language change, and on a machine change while in preview. onPrint passes the busy
 * check, ConnectMgr::doConnect and a check that the file is in the frame before PrintDlgMgr starts
 * the print.
 */
#include "GinfoDlg.h"

#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "ConnectMgr.h"
#include "DataMgr.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "NoEscFilter.h"
#include "PrintDlgMgr.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }

} // namespace

GinfoDlg::GinfoDlg() : OverlayDlg(QColor(0, 0, 0, 51), true)
{
    // translate also fills in the figures through updateGcodeInfo.
    translate();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Utils::newWgtsLayout(&m_timeCaption, &m_timeLbl, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newWgtsLayout(&m_materialCaption, &m_materialLbl, QBoxLayout::LeftToRight));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&m_printBtn);
    buttons->addWidget(&m_backBtn);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(&m_printBtn, SIGNAL(clicked()), this, SLOT(onPrint()));
    connect(&m_backBtn, SIGNAL(clicked()), this, SLOT(onBack()));
    connect(GraphMgr::instance(), SIGNAL(gcodeLoaded()), this, SLOT(updateGcodeInfo()));
    connect(uiState(), SIGNAL(machineIdChanged(int, QObject*)), this, SLOT(onMachineIdChanged()));
    // Owned by the dialog so the filter lives exactly as long as the dialog.
    m_noEsc = std::make_unique<NoEscFilter>();
    installEventFilter(m_noEsc.get());
}

GinfoDlg::~GinfoDlg() = default;

void GinfoDlg::translate()
{
    m_timeCaption.setText(TextMgr::get_append_colon(TI_140_ESTIMATED_PRINT_TIME));
    m_materialCaption.setText(TextMgr::get_append_colon(TI_141_ESTIMATED_MATERIAL));
    m_printBtn.setText(TextMgr::text(TI_103_PRINT));
    m_backBtn.setText(TextMgr::text(TI_102_BACK));
    updateGcodeInfo();
}

void GinfoDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

QString GinfoDlg::timeText(float minutes)
{
    const QString unit = TextMgr::text(TI_143_MINUTES);
    // Written as a negated comparison so NaN takes this branch. Exactly 60 stays in minutes: 60
    // reads "60 Minutes".
    if (!(minutes > 60.0f)) // NaN reads as no time
        return QStringLiteral("%1 %2").arg(std::isnan(minutes) ? 0.0 : double(minutes), 0, 'f', 0).arg(unit);
    // Estimates come from the file's own figures: a huge one must not overflow.
    const qint64 whole = qint64(std::min(double(minutes) + 0.5, 1e15));
    return QStringLiteral("%1 %2 ").arg(whole / 60).arg(TextMgr::text(TI_142_HOURS)) +
           QStringLiteral("%1 %2").arg(whole % 60).arg(unit);
}

QString GinfoDlg::materialText(float millilitres)
{
    // Always two decimals: 2.5 reads "2.50".
    return QStringLiteral("%1 %2").arg(double(millilitres), 0, 'f', 2).arg(TextMgr::text(TI_144_MILLILITRE));
}

int GinfoDlg::printerTypeOf(int machineId)
{
    // Returned as a number that is cast to graph::PrinterType; every machine not listed maps to 1.
    switch (machineId) {
    case DM_VANDREL: return 2;
    case DM_SEMBROT_89:
    case DM_SEMBROT_89PRO: return 3;
    default: return 1;
    }
}

void GinfoDlg::updateGcodeInfo()
{
    const int machineId = uiState()->getMachineId();
    const DatMachine* machine = uiState()->getMachine();
    // No machine, or a machine without USB, Wi-Fi or Ethernet, disables Print.
    m_printBtn.setEnabled(machine && (machine->usb || machine->wifi || machine->ethernet));
    // The third estimate is read but not shown.
    float time = 0, material = 0, unused = 0;
    GraphMgr::instance()->getGcodeEstimated(time, material, unused, graph::PrinterType(printerTypeOf(machineId)));
    m_timeLbl.setText(timeText(time));
    m_materialLbl.setText(materialText(material));
}

void GinfoDlg::onMachineIdChanged()
{
    // Outside the preview nothing is refreshed; the next loaded file or translation updates the
    // figures.
    if (uiState()->getUiMode() == UM_PREVIEW)
        updateGcodeInfo();
}

void GinfoDlg::onBack()
{
    uiState()->setUiMode(UM_EDIT_MODEL, this);
}

void GinfoDlg::onPrint()
{
    // A running task blocks a new print before any connection is tried.
    if (Singleton<TaskMgr>::instance()->isBusy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return;
    }
    // No printer after the dialog, whether it was cancelled or failed, ends the attempt without a
    // message.
    if (!Singleton<ConnectMgr>::instance()->doConnect())
        return;
    GraphMgr* graph = GraphMgr::instance();
    // Printing needs the file to be in the frame; otherwise the user is warned and nothing is
    // sent.
    if (!graph->isGcodeInFrame()) {
        MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_328_THE_PRINTING_FILE_IS));
        return;
    }
    Singleton<PrintDlgMgr>::instance()->startPrint(graph->getProjectName());
}
