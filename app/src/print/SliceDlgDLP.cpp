#include "SliceDlgDLP.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "SliceDlgAid.h"
#include "SliceProfile.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// How far, in mm, a model may reach past the platform's edge after the size
// adjustment: the slicer's rounding.
constexpr double kEdgeTolerance = 0.0025;
// Float noise of the scene's bounds, in mm: a model ending exactly at a limit
// may read a few float steps beyond it, and must still pass.
constexpr double kFloatNoise = 1e-4;

bool yes(QWidget* parent, TextId question)
{
    return MsgDlg::question(parent, TextMgr::text(question)) == 0;
}

} // namespace

SliceDlgDLP::SliceDlgDLP(QWidget* parent) : ConfigDlg(parent)
{
    setWindowTitle(TextMgr::text(TI_27_PRINT));
    auto* content = new QVBoxLayout(m_centerWgt);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(&m_cfgWgt);

    connect(&m_cfgWgt, &SliceCfgWgtDLP::configChanged, this, &SliceDlgDLP::onConfigChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &SliceDlgDLP::onOk);
    // Cancel keeps nothing: the dialog's result says it was not accepted.
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saveBtn, &QPushButton::clicked, this, &SliceDlgDLP::onApply);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::machineIdChanged, this, &SliceDlgDLP::onMachineIdChanged);
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this] { m_needResize = true; });
    connect(&m_cfgWgt, &SliceCfgWgtDLP::setNeedResize, this, [this] { m_needResize = true; });
    connect(&m_cfgWgt, &SliceCfgWgtDLP::moreToggled, this, &SliceDlgDLP::onMoreToggled);
}

void SliceDlgDLP::adjustSize()
{
    m_cfgWgt.adjustSize();
    ConfigDlg::adjustSize();
}

int SliceDlgDLP::exec()
{
    bool changed = false;
    m_cfgWgt.loadConfig(changed);
    m_saveBtn->setEnabled(changed);
    return ConfigDlg::exec();
}

void SliceDlgDLP::onApply()
{
    m_cfgWgt.saveConfig();
    m_saveBtn->setEnabled(false);
}

void SliceDlgDLP::onConfigChanged()
{
    m_saveBtn->setEnabled(true);
}

void SliceDlgDLP::onMachineIdChanged()
{
    if (isVisible()) {
        bool changed = false;
        m_cfgWgt.reLoadConfig(changed);
        m_saveBtn->setEnabled(changed);
    }
    m_needResize = true;
}

void SliceDlgDLP::onMoreToggled()
{
    adjustSize();
}

void SliceDlgDLP::onOk()
{
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    const bool inPlatform = !graph || graph->isModelInPlatform();
    if (!inPlatform && !yes(this, TI_339_MODELS_ARE_OFF_THE))
        return;

    SliceDlgAid* aid = Singleton<SliceDlgAid>::instance();
    engine::SliceProfile request;
    if (!aid->getBaseProfile(request)) {
        reject();
        MsgDlg::critical(MainWndPtr::s_ptr, TextMgr::text(TI_358_SOMETHING_WENT_WRONG_DURING));
        return;
    }
    m_cfgWgt.getProfile(request);

    if (inPlatform && graph) {
        QVector3D min, max;
        graph->getModelAabb(min, max, true);
        const zqslicer::slicer_config_t& c = request.config;
        if (c.raft.enable && double(c.raft.thickness) + max.z() > double(request.buildZ) + kFloatNoise &&
            !yes(this, TI_340_OVER_HEIGHTED_AFTER_ADDING))
            return;
        // The platform's centre is the origin; the adjustment scales about it
        // and the outline compensation widens every edge.
        const double ax = c.printParam.adjustX / 100.0;
        const double ay = c.printParam.adjustY / 100.0;
        const double o = c.outlineOfs;
        const double halfW = request.buildX / 2.0;
        const double halfD = request.buildY / 2.0;
        const double reach[] = {std::fabs(min.x() * ax) + o - halfW, std::fabs(max.x() * ax) + o - halfW,
                                std::fabs(min.y() * ay) + o - halfD, std::fabs(max.y() * ay) + o - halfD};
        const bool tooLarge = std::any_of(std::begin(reach), std::end(reach),
                                          [](double r) { return r > kEdgeTolerance + kFloatNoise; });
        if (tooLarge && !yes(this, TI_337_MODEL_IS_OUT_OF))
            return;
    }

    if (!aid->getSaveName(m_saveName, this))
        return;
    bool preview = false;
    bool print = false;
    m_cfgWgt.getAction(preview, print);
    aid->startSlice(m_saveName, request, preview, print);
    accept();
}

void SliceDlgDLP::showEvent(QShowEvent* event)
{
    if (m_needResize) {
        // Twice: the first pass aligns the labels, which changes the widths
        // the second pass lays out.
        m_cfgWgt.adjustSize();
        m_cfgWgt.adjustSize();
        ConfigDlg::adjustSize();
        m_needResize = false;
    }
    ConfigDlg::showEvent(event);
}

void SliceDlgDLP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(TextMgr::text(TI_27_PRINT));
        m_needResize = true;
    }
    ConfigDlg::changeEvent(event);
}
