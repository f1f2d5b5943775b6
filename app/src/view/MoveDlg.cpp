/*
 * Shows the picked models' position in three spin boxes and turns a typed value into a relative
 * move along that axis. m_updating is set while the fields are filled from the model and while a
 * move runs, so field updates and model signals do not feed back into each other. Button clicks
 * and the default (reset) button go straight to GraphMgr slots. The panel is hidden with no picked
 * model, and the z field is off while the picked models have supports.
 */
#include "MoveDlg.h"

#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {
GraphMgr* graphMgr() { return GraphMgr::instance(); }
UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
// Differences below this are taken as no move, e.g. a field that only rounds the current position
// to two decimals.
constexpr float kMinMove = 0.001f; // mm
} // namespace

MoveDlg::MoveDlg() : EditDlg(TI_91_RESET), m_xLbl("X:"), m_yLbl("Y:"), m_zLbl("Z:")
{
    m_centerBtn.setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    for (QPushButton* b : {&m_platformIndBtn, &m_platformBtn, &m_centerBtn})
        b->setAutoDefault(false);
    for (QDoubleSpinBox* s : {&m_xSpin, &m_ySpin, &m_zSpin}) {
        // valueChanged comes when editing finishes or a step is taken, not on each keystroke.
        s->setKeyboardTracking(false);
        s->setDecimals(2);
        s->setSingleStep(1);
    }
    translate();

    auto* column = new QVBoxLayout;
    column->addLayout(createLblSpinLayout(&m_xSpin, &m_xLbl));
    column->addLayout(createLblSpinLayout(&m_ySpin, &m_yLbl));
    column->addLayout(createLblSpinLayout(&m_zSpin, &m_zLbl));
    column->addStretch(1);
    auto* separately = new QHBoxLayout;
    separately->addWidget(&m_platformIndBtn);
    column->addLayout(separately);
    auto* together = new QHBoxLayout;
    together->addWidget(&m_platformBtn);
    together->addWidget(&m_centerBtn);
    column->addLayout(together);
    setConcentLayout(column);

    GraphMgr* graph = graphMgr();
    connect(&m_xSpin, SIGNAL(valueChanged(double)), this, SLOT(onMoveX()));
    connect(&m_ySpin, SIGNAL(valueChanged(double)), this, SLOT(onMoveY()));
    connect(&m_zSpin, SIGNAL(valueChanged(double)), this, SLOT(onMoveZ()));
    connect(&m_centerBtn, &QPushButton::clicked, graph, &GraphMgr::centerPickedModel);
    connect(&m_platformIndBtn, &QPushButton::clicked, graph, &GraphMgr::onPlatformPickedModelInd);
    connect(&m_platformBtn, &QPushButton::clicked, graph, &GraphMgr::onPlatformPickedModel);
    connect(this, &EditDlg::defBtnClicked, graph, &GraphMgr::resetPickedModelPos);
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onModelUpdated()));
    // A new pick both refills the fields and rechecks the z field; a move only refills them.
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onUpdatedZSpin()));
    connect(graph, SIGNAL(pickedModelMoved()), this, SLOT(onModelUpdated()));
    UiStateMgr* ui = uiState();
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int, int)));
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    // Applies the current font size before the first show.
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    onModelUpdated();
    onUpdatedZSpin();
}

void MoveDlg::translate()
{
    setTitle(TextMgr::text(TI_18_SET_POSITION));
    m_platformIndBtn.setText(TextMgr::text(TI_93_ON_PLATFORM_SEPARATELY));
    m_platformBtn.setText(TextMgr::text(TI_92_ON_PLATFORM));
    m_centerBtn.setText(TextMgr::text(TI_94_CENTER));
}

void MoveDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

QBoxLayout* MoveDlg::createLblSpinLayout(QDoubleSpinBox* spin, QLabel* lbl)
{
    spin->setSuffix("mm");
    spin->setRange(-9999, 9999);
    auto* row = new QHBoxLayout;
    row->addWidget(lbl);
    row->addWidget(spin);
    row->addStretch(1);
    return row;
}

void MoveDlg::onFontSizeChanged(int, int* pixels)
{
    for (QLabel* l : {&m_xLbl, &m_yLbl, &m_zLbl})
        l->setStyleSheet(QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]));
}

void MoveDlg::onModelUpdated()
{
    // Set during a move, when pickedModelMoved comes back from movePickedModel.
    if (m_updating)
        return;
    GraphMgr* graph = graphMgr();
    if (graph->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    float x = 0, y = 0, z = 0;
    graph->getPickedModelPos(x, y, z);
    // setValue emits valueChanged; with m_updating set, moveAxis returns at once.
    m_updating = true;
    m_xSpin.setValue(x);
    m_ySpin.setValue(y);
    m_zSpin.setValue(z);
    m_updating = false;
    setContentVisible(true);
}

void MoveDlg::moveAxis(int axis, const QDoubleSpinBox& spin)
{
    if (m_updating)
        return;
    float pos[3] = {0, 0, 0};
    graphMgr()->getPickedModelPos(pos[0], pos[1], pos[2]);
    // Example: x at 10.00 and a field of 12.50 gives d = 2.5 and a move by (2.5, 0, 0).
    const float d = float(spin.value()) - pos[axis];
    if (std::fabs(d) < kMinMove)
        return;
    float by[3] = {0, 0, 0};
    by[axis] = d;
    // Keeps onModelUpdated from rewriting the fields while the move's signals arrive.
    m_updating = true;
    graphMgr()->movePickedModel(by[0], by[1], by[2]);
    m_updating = false;
}

void MoveDlg::onMoveX() { moveAxis(0, m_xSpin); }
void MoveDlg::onMoveY() { moveAxis(1, m_ySpin); }
void MoveDlg::onMoveZ() { moveAxis(2, m_zSpin); }

void MoveDlg::onUpdatedZSpin()
{
    // Models standing on supports cannot be raised or lowered here.
    m_zSpin.setEnabled(graphMgr()->getPickedModelSupportCnt() == 0);
}

void MoveDlg::onUiModeChanged(int mode, int oldMode)
{
    // Fields refresh only on entering the edit mode, and not when coming back from the preview.
    if (mode != UM_EDIT_MODEL || oldMode == UM_PREVIEW)
        return;
    onModelUpdated();
    // The z field is rechecked only when coming from the support mode.
    if (oldMode == UM_SUPPORT)
        onUpdatedZSpin();
}
