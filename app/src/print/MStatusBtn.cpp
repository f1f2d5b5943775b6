/*
 * A checkable status bar button driven by ComMgr's connection signal: connecting enables and
 * checks it, and disconnecting disables and unchecks it. Each toggle or UI mode change recomputes
 * whether the panel is visible. While the button is connected and unchecked it paints its base
 * images; otherwise it paints one of two fixed pixmaps.
 */
#include "MStatusBtn.h"

#include <QPainter>

#include "ComMgr.h"
#include "UiStateMgr.h"

MStatusBtn::MStatusBtn(QWidget* mStatusDlg) : ImgPushBtn(32, 32, "", "", "", ""), m_mStatusDlg(mStatusDlg)
{
    setFixedSize(32, 32);
    // It starts disabled and unchecked until the first connection signal arrives.
    setEnabled(false);
    setCheckable(true);
    ComMgr* com = Singleton<ComMgr>::instance();
    // A new connection presses the button in, which shows the panel; a lost
    // one releases it.
    connect(com, &ComMgr::connectChanged, this, &ImgPushBtn::setEnabled);
    connect(com, &ComMgr::connectChanged, this, &QAbstractButton::setChecked);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::machineIdChanged, this, &MStatusBtn::onMachineIdChanged);
    connect(ui, &UiStateMgr::uiModeChanged, this, &MStatusBtn::onMStatusVisibleChanged);
    connect(this, &QAbstractButton::toggled, this, &MStatusBtn::onMStatusVisibleChanged);
    // The images are loaded at construction; the argument is ignored.
    onMachineIdChanged(ui->getMachineId());
}

void MStatusBtn::onMachineIdChanged(int)
{
    // One look for every machine.
    resetImage(":/status-vandrelConnect", ":/status-vandrelConnectPress", ":/status-vandrelConnectHover", "");
    m_pressPix = QPixmap(":/status-vandrelConnectPress");
    m_disconnectPix = QPixmap(":/status-vandrelDisconnect");
}

void MStatusBtn::onMStatusVisibleChanged()
{
    // With a null panel the button only shows the connection state.
    if (!m_mStatusDlg)
        return;
    const int mode = Singleton<UiStateMgr>::instance()->getUiMode();
    // The panel shows only while the button is checked and outside the three tool modes.
    m_mStatusDlg->setVisible(isChecked() && mode != UM_SUPPORT && mode != UM_MAKE_HOLE &&
                             mode != UM_VAR_LAYER_HEIGHT);
}

void MStatusBtn::paintEvent(QPaintEvent* event)
{
    const bool connected = Singleton<ComMgr>::instance()->isConnect();
    // Checked and connected draws the pressed pixmap; disconnected draws the disconnected one,
    // checked or not.
    if (connected && !isChecked()) {
        ImgPushBtn::paintEvent(event); // normal or hover
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), connected ? m_pressPix : m_disconnectPix);
}
