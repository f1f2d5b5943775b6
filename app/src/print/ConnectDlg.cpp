/*
 * Runs the printer connection dialog. The mode combo is refilled from the current machine's
 * connection flags, and the target row switches between the USB list with its rescan button and
 * the address field. exec() rescans USB and restores the saved mode, device and address before
 * showing. onConnect hands the request to ComMgr and saves the choice to ConfigMgr; waitForOutcome
 * then runs a local event loop until ComMgr's connectDone or the m_waitBound timer ends it. The
 * timer lambda and onConnectDone share m_waiting, m_succeeded and m_lateOutcomes, so an answer
 * that arrives after the time-out is still counted, and if it reports success it closes the
 * dialog.
 */
#include "ConnectDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "AppUtils.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "DataMgr.h"
#include "Ip4Edit.h"
#include "MsgDlg.h"
#include "TextMgr.h"
#include "TitleBar.h"
#include "UiStateMgr.h"

namespace {

// Stored as item data of m_modeCmb and saved as ConfigMgr's m_connectMode. Wi-Fi and Ethernet both
// carry CM_NETWORK, so findData on a saved network mode picks whichever of them was added first.
enum ConnectMode : int {
    CM_USB = 0,
    CM_NETWORK = 1,
};

} // namespace

ConnectDlg::ConnectDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_modeLbl(new QLabel),
      m_modeCmb(new QComboBox),
      m_connectBtn(new QPushButton),
      m_targetLbl(new QLabel),
      m_usbCmb(new QComboBox),
      m_scanBtn(new QPushButton),
      m_ipEdit(new Ip4Edit("0.0.0.0", "0"))
{
    m_usbCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Single-shot: each wait starts it once and stops it when the loop returns.
    m_waitBound.setSingleShot(true);
    connect(&m_waitBound, &QTimer::timeout, this, [this] {
        // A time-out that comes after the wait already ended is ignored, so m_lateOutcomes counts
        // only requests actually given up on.
        if (!m_waiting)
            return;
        // The printer thread has not answered in time; its answer may
        // still come and is then taken as late.
        m_waiting = false;
        m_succeeded = false;
        ++m_lateOutcomes;
        m_loop.quit();
    });

    // The order matters. translate runs while the combos are still empty, so the Ethernet item
    // gets its text when onMachineIdChanged adds it. The font size call sets m_minWidth before the
    // first fit.
    translate();
    setupLayout();
    connectEvent();
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    onFontSizeChanged(ui->getFontSize());
    onMachineIdChanged(ui->getMachineId());
}

void ConnectDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_9_CONNECT_MACHINE));
    m_modeLbl->setText(TextMgr::get_append_colon(TI_168_CONNECT_MODE));
    m_connectBtn->setText(TextMgr::text(TI_124_CONNECT));
    // With the mode combo empty, currentMode reads USB, so the label then asks for a machine.
    m_targetLbl->setText(TextMgr::get_append_colon(currentMode() != CM_USB ? TI_171_IP_ADDRESS_PORT
                                                                            : TI_169_SELECT_MACHINE));
    m_scanBtn->setText(TextMgr::text(TI_127_RESCAN));
    const DatMachine* machine = Singleton<UiStateMgr>::instance()->getMachine();
    // Ethernet, when offered, is always the last item because onMachineIdChanged adds it last. So
    // only that item is retranslated; "USB" and "Wi-Fi" are fixed texts.
    if (machine && machine->ethernet && m_modeCmb->count() > 0)
        m_modeCmb->setItemText(m_modeCmb->count() - 1, TextMgr::text(TI_172_ETHERNET));
}

void ConnectDlg::setupLayout()
{
    QVBoxLayout* main = mainLayout();
    main->setContentsMargins(20, 15, 20, 15);
    main->setSpacing(10);

    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(10);
    modeRow->addWidget(m_modeLbl);
    modeRow->addWidget(m_modeCmb);
    modeRow->addWidget(m_connectBtn);
    main->addLayout(modeRow);

    auto* targetRow = new QHBoxLayout;
    targetRow->setSpacing(10);
    targetRow->addWidget(m_targetLbl);
    targetRow->addWidget(m_usbCmb);
    targetRow->addWidget(m_scanBtn);
    targetRow->addWidget(m_ipEdit);
    // Hidden until a network mode is chosen; onModeChanged shows it in place of the USB combo and
    // the scan button.
    m_ipEdit->hide();
    main->addLayout(targetRow);
}

void ConnectDlg::connectEvent()
{
    connect(m_scanBtn, &QPushButton::clicked, this, &ConnectDlg::onScanUsb);
    connect(m_modeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConnectDlg::onModeChanged);
    connect(m_connectBtn, &QPushButton::clicked, this, &ConnectDlg::onConnect);
    connect(Singleton<ComMgr>::instance(), &ComMgr::connectDone, this, &ConnectDlg::onConnectDone);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, &ConnectDlg::onFontSizeChanged);
    connect(ui, &UiStateMgr::machineIdChanged, this, &ConnectDlg::onMachineIdChanged);
}

void ConnectDlg::adjustSize()
{
    Utils::alignWgts(m_modeLbl, m_targetLbl, nullptr);
    // Both buttons are released from their last fixed width first, so their size hints follow the
    // current font and text. Then both take the wider of the two hints.
    m_connectBtn->setMinimumWidth(0);
    m_connectBtn->setMaximumWidth(QWIDGETSIZE_MAX);
    m_scanBtn->setMinimumWidth(0);
    m_scanBtn->setMaximumWidth(QWIDGETSIZE_MAX);
    const int buttons = std::max(m_connectBtn->sizeHint().width(), m_scanBtn->sizeHint().width());
    m_connectBtn->setFixedWidth(buttons);
    m_scanBtn->setFixedWidth(buttons);
    // The address field is one line edit holding five: it wants their width.
    m_ipEdit->adjustSize();
    m_ipEdit->setMinimumWidth(m_ipEdit->layout()->sizeHint().width());
    // The title bar keeps the width of the last fit; let it go back to the
    // font's minimum before the dialog fits its content again.
    m_titleBar->setMinimumWidth(m_minWidth);
    m_titleBar->setMaximumWidth(QWIDGETSIZE_MAX);
    m_titleBar->adjustSize();
    QDialog::adjustSize();
}

int ConnectDlg::exec()
{
    onScanUsb();
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // A saved mode that this machine does not offer gives -1 and leaves the mode
    // onMachineIdChanged chose. Changing the index emits currentIndexChanged, which runs
    // onModeChanged and swaps the target row.
    const int mode = m_modeCmb->findData(cfg->m_connectMode);
    if (mode >= 0)
        m_modeCmb->setCurrentIndex(mode);
    // Matched exactly by product name. If the saved device was not found this time, the first
    // device scanned stays selected.
    const int usb = m_usbCmb->findText(cfg->m_connectUsb, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (usb >= 0)
        m_usbCmb->setCurrentIndex(usb);
    // Restored even in USB mode, so switching to network shows the last address typed.
    m_ipEdit->setText(cfg->m_connectIpPort);
    adjustSize();
    return TitleDlg::exec();
}

int ConnectDlg::currentMode() const
{
    // With no items the index is -1 and the item data is invalid, so USB is returned for that
    // case.
    return m_modeCmb->currentIndex() < 0 ? CM_USB : m_modeCmb->currentData().toInt();
}

void ConnectDlg::onMachineIdChanged(int machineId)
{
    const DatMachine* machine = nullptr;
    // An id DataMgr does not know leaves the modes as they were.
    try {
        machine = &DataMgr::machine(machineId);
    } catch (const std::exception&) {
        return; // the UI state takes only machines of the table
    }
    // Read before the rebuild so the same kind is kept when the new machine offers it. For
    // example, network stays network when going from a Wi-Fi machine to an Ethernet one, since
    // both carry CM_NETWORK.
    const int remembered = currentMode();
    {
        // Blocked so clearing and refilling do not call onModeChanged at every step; the one call
        // that is needed follows below.
        const QSignalBlocker block(m_modeCmb);
        m_modeCmb->clear();
        if (machine->usb)
            m_modeCmb->addItem("USB", CM_USB);
        if (machine->wifi)
            m_modeCmb->addItem("Wi-Fi", CM_NETWORK);
        if (machine->ethernet)
            m_modeCmb->addItem(TextMgr::text(TI_172_ETHERNET), CM_NETWORK);
        const int keep = m_modeCmb->findData(remembered);
        if (keep >= 0)
            m_modeCmb->setCurrentIndex(keep);
    }
    // Only when the kind really changed. For example, with USB chosen and a new machine offering
    // only Wi-Fi, index 0 now reads 1 and the target row switches to the address field. With no
    // items at all the mode reads USB again.
    if (currentMode() != remembered)
        onModeChanged();
}

void ConnectDlg::onModeChanged()
{
    const bool network = currentMode() != CM_USB;
    m_targetLbl->setText(TextMgr::get_append_colon(network ? TI_171_IP_ADDRESS_PORT : TI_169_SELECT_MACHINE));
    m_usbCmb->setVisible(!network);
    m_scanBtn->setVisible(!network);
    m_ipEdit->setVisible(network);
    adjustSize();
}

void ConnectDlg::onScanUsb()
{
    // The device list and the combo are cleared and refilled together, so combo item i is device
    // i; onConnect relies on this.
    m_usbCmb->clear();
    m_usbDevs.clear();
    Singleton<ComMgr>::instance()->listDev(m_usbDevs);
    for (const com::usb_dev& dev : m_usbDevs)
        m_usbCmb->addItem(QString::fromLatin1(dev.product_name));
    adjustSize();
}

void ConnectDlg::onConnect()
{
    ComMgr* com = Singleton<ComMgr>::instance();
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    bool requested = false;
    if (currentMode() != CM_USB) {
        bool ok = false;
        // Port text that is not a number from 0 to 65535 is passed on as port 0.
        unsigned short port = m_ipEdit->port().toUShort(&ok, 10);
        if (!ok)
            port = 0;
        requested = com->connect(m_ipEdit->ip(), port);
        // Mode and target are saved before the outcome is known.
        cfg->m_connectMode = CM_NETWORK;
        cfg->m_connectIpPort = m_ipEdit->text();
    } else {
        const int index = m_usbCmb->currentIndex();
        // An empty list or an index past the devices stops here with a warning, before anything is
        // saved.
        if (index < 0 || size_t(index) >= m_usbDevs.size()) {
            MsgDlg::warning(this, TextMgr::text(TI_342_NO_MACHINE_AVAILABLE));
            return;
        }
        requested = com->connect(m_usbDevs[size_t(index)]);
        cfg->m_connectMode = CM_USB;
        cfg->m_connectUsb = m_usbCmb->currentText();
    }
    // Kept also when the request is refused or fails: the user typed it.
    ConfigMgr::syncHistory();
    // A refused request gets no wait and no message here.
    if (!requested)
        return;
    // On failure or time-out the dialog stays open for another try.
    if (waitForOutcome())
        accept();
    else
        MsgDlg::error(this, TextMgr::text(TI_324_CONNECT_FAILED));
}

bool ConnectDlg::waitForOutcome()
{
    // Set before the loop runs, because a connectDone already queued is delivered inside m_loop
    // and must find the wait active.
    m_waiting = true;
    m_succeeded = false;
    // With the default bounds this is the printer thread's set-up time plus 2000 ms, e.g. 8000 ms
    // for a 6000 ms set-up.
    m_waitBound.start(Singleton<ConnectMgr>::instance()->connectWaitMs());
    // Without user input another Connect click cannot start a nested request during the wait;
    // painting and queued signals still run.
    m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Stopped so the timer cannot fire after an answer and count a late outcome that never comes.
    m_waitBound.stop();
    return m_succeeded;
}

void ConnectDlg::onConnectDone(bool succeed)
{
    // With no late outcome pending, a connectDone outside a wait is ignored.
    if (!m_waiting) {
        if (m_lateOutcomes == 0)
            return;
        // The answer to a request given up on: a printer that did connect
        // after all ends the dialog, as it would have.
        --m_lateOutcomes;
        // A late success while the dialog is already closed only uses up the count.
        if (succeed && isVisible())
            accept();
        return;
    }
    m_waiting = false;
    m_succeeded = succeed;
    m_loop.quit();
}

void ConnectDlg::onFontSizeChanged(int size)
{
    // The title bar's minimum width per font class: 320 small, 480 middle, 640 for any other
    // class.
    m_minWidth = size == FS_SMALL ? 320 : size == FS_MIDDLE ? 480 : 640;
    adjustSize();
}

void ConnectDlg::changeEvent(QEvent* event)
{
    // New texts change the widths, so the fit follows the translation.
    if (event->type() == QEvent::LanguageChange) {
        translate();
        adjustSize();
    }
    TitleDlg::changeEvent(event);
}

void ConnectDlg::showEvent(QShowEvent* event)
{
    // Fitted on each show, since the mode, the device names or the font may have changed while the
    // dialog was hidden.
    adjustSize();
    TitleDlg::showEvent(event);
}
