/*
 * Builds the dimension panel and scales the picked models through GraphMgr. The size and percent
 * fields of an axis share one slot. scaleAxis turns the changed field into a factor, scales the
 * scene and reloads all fields with updateSpinVal. The percents shown are tracked in m_xPct,
 * m_yPct and m_zPct, and onModelUpdated resets them to 100 on every pick or scale signal. While
 * m_updating is set, writes to the fields scale nothing and onModelUpdated returns at once.
 */
#include "ScaleDlg.h"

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
// Sizes below this count as flat, and a change that would move the size shown by less than this is
// skipped.
constexpr float kMinSize = 0.001f; // mm
constexpr float kInch = 25.4f;     // mm
} // namespace

ScaleDlg::ScaleDlg() : EditDlg(TI_91_RESET), m_xLbl("X:"), m_yLbl("Y:"), m_zLbl("Z:"), m_wLbl("W:")
{
    for (QPushButton* b : {&m_inchBtn, &m_maxBtn})
        b->setAutoDefault(false);
    for (QDoubleSpinBox* s : {&m_xSizeSpin, &m_ySizeSpin, &m_zSizeSpin, &m_xPctSpin, &m_yPctSpin, &m_zPctSpin}) {
        // Typed values apply only on Enter, focus loss or an arrow step. Typing 150 therefore
        // scales once, not at 1, 15 and 150.
        s->setKeyboardTracking(false);
        s->setDecimals(2);
        s->setSingleStep(1);
    }
    // Uniform is the default, so one field scales all three axes.
    m_uniformChk.setChecked(true);
    translate();
    // As wide as its words in the language and size shown, and no wider.
    m_maxBtn.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout;
    column->addLayout(createLblSpin2Layout(&m_xSizeSpin, &m_xPctSpin, &m_xLbl));
    column->addLayout(createLblSpin2Layout(&m_ySizeSpin, &m_yPctSpin, &m_yLbl));
    column->addLayout(createLblSpin2Layout(&m_zSizeSpin, &m_zPctSpin, &m_zLbl));
    column->addLayout(createSpacerLblChkLayout(&m_uniformChk, &m_wLbl));
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&m_inchBtn);
    buttons->addWidget(&m_maxBtn);
    column->addLayout(buttons);
    setConcentLayout(column);

    for (QObject* o : std::initializer_list<QObject*>{&m_xSizeSpin, &m_xPctSpin})
        connect(o, SIGNAL(valueChanged(double)), this, SLOT(onScaleX()));
    for (QObject* o : std::initializer_list<QObject*>{&m_ySizeSpin, &m_yPctSpin})
        connect(o, SIGNAL(valueChanged(double)), this, SLOT(onScaleY()));
    for (QObject* o : std::initializer_list<QObject*>{&m_zSizeSpin, &m_zPctSpin})
        connect(o, SIGNAL(valueChanged(double)), this, SLOT(onScaleZ()));
    connect(&m_inchBtn, &QPushButton::clicked, this, &ScaleDlg::onInchMM);
    GraphMgr* graph = graphMgr();
    // Maximum and Reset go straight to the scene; the fields follow through the signals below.
    connect(&m_maxBtn, &QPushButton::clicked, graph, &GraphMgr::maximizePickedModel);
    connect(this, &EditDlg::defBtnClicked, graph, &GraphMgr::resetPickedModelSize);
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onModelUpdated()));
    connect(graph, SIGNAL(pickedModelScaled()), this, SLOT(onModelUpdated()));
    UiStateMgr* ui = uiState();
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int, int)));
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    // This fills the fields, or hides the content when nothing is picked.
    onModelUpdated();
}

void ScaleDlg::translate()
{
    setTitle(TextMgr::text(TI_23_SET_DIMENSIONS));
    m_uniformChk.setText(TextMgr::text(TI_307_UNIFORM_SCALING));
    // The text names the next conversion. m_inchToMm starts true, so the first press multiplies by
    // 25.4.
    m_inchBtn.setText(TextMgr::text(m_inchToMm ? TI_95_INCHES_MM : TI_96_MM_INCHES));
    m_maxBtn.setText(TextMgr::text(TI_97_MAXIMUN));
}

void ScaleDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

QBoxLayout* ScaleDlg::createLblSpin2Layout(QDoubleSpinBox* size, QDoubleSpinBox* pct, QLabel* lbl)
{
    size->setSuffix("mm");
    // Both fields have positive minimums, so neither can hold 0 and produce a zero factor.
    size->setRange(0.01, 9999);
    pct->setSuffix("%");
    pct->setRange(0.01, 99999);
    auto* row = new QHBoxLayout;
    row->addWidget(lbl);
    row->addWidget(size);
    row->addWidget(pct);
    row->addStretch(1);
    return row;
}

void ScaleDlg::onFontSizeChanged(int, int* pixels)
{
    for (QLabel* l : {&m_xLbl, &m_yLbl, &m_zLbl, &m_wLbl})
        l->setStyleSheet(QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]));
}

void ScaleDlg::onModelUpdated()
{
    if (m_updating)
        return;
    GraphMgr* graph = graphMgr();
    if (graph->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    float x = 0, y = 0, z = 0;
    graph->getPickedModelSize(x, y, z);
    // Writing the fields emits valueChanged; the flag makes scaleAxis ignore it.
    m_updating = true;
    m_xSizeSpin.setValue(x);
    m_ySizeSpin.setValue(y);
    m_zSizeSpin.setValue(z);
    for (QDoubleSpinBox* s : {&m_xPctSpin, &m_yPctSpin, &m_zPctSpin})
        s->setValue(100);
    m_xPct = m_yPct = m_zPct = 100;
    m_updating = false;
    setContentVisible(true);
}

// Sets no flag itself; each caller holds m_updating around it.
void ScaleDlg::updateSpinVal()
{
    float x = 0, y = 0, z = 0;
    graphMgr()->getPickedModelSize(x, y, z);
    m_xSizeSpin.setValue(x);
    m_ySizeSpin.setValue(y);
    m_zSizeSpin.setValue(z);
    // Percents come from the tracked values, not the scene, so after a uniform change all three
    // show the same figure.
    m_xPctSpin.setValue(m_xPct);
    m_yPctSpin.setValue(m_yPct);
    m_zPctSpin.setValue(m_zPct);
}

void ScaleDlg::scaleAxis(int axis, QObject* sender, QDoubleSpinBox& size, QDoubleSpinBox& pct, float& pctNow)
{
    if (m_updating)
        return;
    float now[3] = {0, 0, 0};
    // The scene's current size, from before the change.
    graphMgr()->getPickedModelSize(now[0], now[1], now[2]);
    float f = 1;
    if (sender == &size) {
        // A flat axis has no ratio to scale by: the model would be ruined.
        if (now[axis] < kMinSize) {
            m_updating = true;
            // Writes the flat size back, dropping the typed value.
            updateSpinVal();
            m_updating = false;
            return;
        }
        // Example: x at 20 mm typed to 30 gives f = 1.5.
        f = float(size.value()) / now[axis];
    } else if (sender == &pct) {
        // A tracked percent of 0 or less gives no usable ratio.
        if (pctNow <= 0)
            return;
        // Example: 100% typed to 150 gives f = 1.5. Typing 75 next divides by the tracked 150 and
        // gives 0.5.
        f = float(pct.value()) / pctNow;
    }
    // A sender other than the two fields leaves f at 1 and returns here. Example: 20 mm with f =
    // 1.00004 moves 0.0008 mm and is skipped.
    if (std::fabs(1 - f) * float(size.value()) < kMinSize)
        return;
    m_updating = true;
    float by[3] = {1, 1, 1};
    // Example, uniform: x typed from 20 to 30 with y at 10 scales y to 15, and all three percents
    // become 150.
    if (m_uniformChk.isChecked()) {
        by[0] = by[1] = by[2] = f;
        m_xPct *= f;
        m_yPct *= f;
        m_zPct *= f;
    } else {
        by[axis] = f;
        pctNow *= f;
    }
    graphMgr()->scalePickedModel(by[0], by[1], by[2]);
    // All six fields are reloaded, since under uniform the other axes changed too.
    updateSpinVal();
    m_updating = false;
}

void ScaleDlg::onScaleX() { scaleAxis(0, sender(), m_xSizeSpin, m_xPctSpin, m_xPct); }
void ScaleDlg::onScaleY() { scaleAxis(1, sender(), m_ySizeSpin, m_yPctSpin, m_yPct); }
void ScaleDlg::onScaleZ() { scaleAxis(2, sender(), m_zSizeSpin, m_zPctSpin, m_zPct); }

void ScaleDlg::onInchMM()
{
    // Example: a model 2 units long becomes 50.8 mm. The next press divides by 25.4 and brings it
    // back to 2.
    const float f = m_inchToMm ? kInch : 1 / kInch;
    m_inchToMm = !m_inchToMm;
    // The button's new text first: the scale reloads the fields at once.
    m_inchBtn.setText(TextMgr::text(m_inchToMm ? TI_95_INCHES_MM : TI_96_MM_INCHES));
    graphMgr()->scalePickedModel(f, f, f);
}

void ScaleDlg::onUiModeChanged(int mode, int oldMode)
{
    // Entering model edit reloads the fields, except when coming from preview.
    if (mode == UM_EDIT_MODEL && oldMode != UM_PREVIEW)
        onModelUpdated();
}
