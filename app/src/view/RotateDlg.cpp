/*
 * Builds the rotation panel and turns the picked models through GraphMgr. The two step buttons and
 * the field of an axis all feed one slot, and rotateAxis tells them apart by sender(). A field
 * change turns the models by its difference from m_lastX, m_lastY or m_lastZ. onModelUpdated runs
 * on each pick or rotation signal and sets the fields and those angles back to 0. m_updating keeps
 * that write and a turn from feeding each other. Whether the x field is enabled also serves as the
 * flag for a picked contour stack, and both the step size and the button labels read it.
 */
#include "RotateDlg.h"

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
// Field changes smaller than this are not applied, so float noise between a field and its last
// angle turns nothing.
constexpr float kMinAngle = 0.01f; // degrees
} // namespace

RotateDlg::RotateDlg() : EditDlg(TI_91_RESET), m_xLbl("X:"), m_yLbl("Y:"), m_zLbl("Z:"), m_wLbl("W:"), m_wLbl2("W:")
{
    // Auto-default is off for each step button, so focusing one never makes it the button that
    // Enter presses.
    for (QPushButton* b : {&m_xPlusBtn, &m_xMinusBtn, &m_yPlusBtn, &m_yMinusBtn, &m_zPlusBtn, &m_zMinusBtn})
        b->setAutoDefault(false);
    for (QDoubleSpinBox* s : {&m_xSpin, &m_ySpin, &m_zSpin}) {
        // Without keyboard tracking, valueChanged comes only when typing ends (Enter or focus
        // loss) or an arrow steps. Typing 90 therefore turns once by 90, not by 9 and then by 81.
        s->setKeyboardTracking(false);
        s->setSingleStep(1);
    }
    // The x field is still enabled here, so the steps read 45 until onPickedModelChanged below
    // decides otherwise.
    translate();

    auto* column = new QVBoxLayout;
    column->addLayout(createLblBtn2SpinLayout(&m_xPlusBtn, &m_xMinusBtn, &m_xSpin, &m_xLbl));
    column->addLayout(createLblBtn2SpinLayout(&m_yPlusBtn, &m_yMinusBtn, &m_ySpin, &m_yLbl));
    column->addLayout(createLblBtn2SpinLayout(&m_zPlusBtn, &m_zMinusBtn, &m_zSpin, &m_zLbl));
    column->addLayout(createSpacerLblChkLayout(&m_snapChk, &m_wLbl));
    column->addLayout(createSpacerLblChkLayout(&m_individualChk, &m_wLbl2));
    column->addStretch(1);
    setConcentLayout(column);

    for (QObject* o : std::initializer_list<QObject*>{&m_xPlusBtn, &m_xMinusBtn})
        connect(o, SIGNAL(clicked()), this, SLOT(onRotateX()));
    for (QObject* o : std::initializer_list<QObject*>{&m_yPlusBtn, &m_yMinusBtn})
        connect(o, SIGNAL(clicked()), this, SLOT(onRotateY()));
    for (QObject* o : std::initializer_list<QObject*>{&m_zPlusBtn, &m_zMinusBtn})
        connect(o, SIGNAL(clicked()), this, SLOT(onRotateZ()));
    // Each field shares its axis's slot with the buttons; rotateAxis tells them apart through
    // sender().
    connect(&m_xSpin, SIGNAL(valueChanged(double)), this, SLOT(onRotateX()));
    connect(&m_ySpin, SIGNAL(valueChanged(double)), this, SLOT(onRotateY()));
    connect(&m_zSpin, SIGNAL(valueChanged(double)), this, SLOT(onRotateZ()));
    connect(&m_snapChk, SIGNAL(stateChanged(int)), this, SLOT(onSnapChanged(int)));
    connect(&m_individualChk, SIGNAL(stateChanged(int)), this, SLOT(onIndividualChanged(int)));
    GraphMgr* graph = graphMgr();
    // Reset goes straight to the scene. If the scene then emits pickedModelRotated, the fields
    // fall back to 0 through onModelUpdated.
    connect(this, &EditDlg::defBtnClicked, graph, &GraphMgr::resetPickedModelRotation);
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onPickedModelChanged()));
    connect(graph, SIGNAL(pickedModelRotated()), this, SLOT(onModelUpdated()));
    UiStateMgr* ui = uiState();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    // Styles, field contents and the enable state are applied once here, since no signal has
    // arrived yet.
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    onPickedModelChanged();
}

void RotateDlg::translate()
{
    setTitle(TextMgr::text(TI_20_SET_ROTATION));
    m_individualChk.setText(TextMgr::text(TI_304_ROTATE_SEPARATELY));
    m_individualChk.setToolTip(TextMgr::text(TI_380_SELECT_THIS_OPTION_TO));
    m_snapChk.setText(TextMgr::text(TI_303_SURFACE_TO_PLATFORM));
    m_snapChk.setToolTip(TextMgr::text(TI_379_DOUBLE_CLICK_SURFACE_TO));
    for (QDoubleSpinBox* s : {&m_xSpin, &m_ySpin, &m_zSpin})
        s->setSuffix(TextMgr::text(TI_2_DEGREE));
    // This reads the enable state rather than the scene, so a language change keeps the 180 degree
    // labels while a stack is picked.
    setStepTexts(m_xSpin.isEnabledTo(this) ? 45 : 180);
}

void RotateDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

void RotateDlg::setStepTexts(int degrees)
{
    const QString deg = TextMgr::text(TI_2_DEGREE);
    m_xPlusBtn.setText(QStringLiteral("+%1").arg(degrees) + deg);
    m_xMinusBtn.setText(QStringLiteral("-%1").arg(degrees) + deg);
    m_yPlusBtn.setText(QStringLiteral("+%1").arg(degrees) + deg);
    m_yMinusBtn.setText(QStringLiteral("-%1").arg(degrees) + deg);
    // The z steps are 45 degrees in every case, matching onRotateZ.
    m_zPlusBtn.setText(QStringLiteral("+45") + deg);
    m_zMinusBtn.setText(QStringLiteral("-45") + deg);
}

QBoxLayout* RotateDlg::createLblBtn2SpinLayout(QPushButton* plus, QPushButton* minus, QDoubleSpinBox* spin,
                                               QLabel* lbl)
{
    // A field can reach a full turn either way. Its value is the sum typed since the last reload,
    // not an orientation.
    spin->setRange(-360, 360);
    spin->setDecimals(1);
    spin->setSuffix(TextMgr::text(TI_2_DEGREE));
    auto* row = new QHBoxLayout;
    row->addWidget(lbl);
    row->addWidget(plus);
    row->addWidget(minus);
    row->addWidget(spin);
    row->addStretch(1);
    return row;
}

void RotateDlg::onFontSizeChanged(int sizeClass, int* pixels)
{
    for (QLabel* l : {&m_xLbl, &m_yLbl, &m_zLbl, &m_wLbl, &m_wLbl2})
        l->setStyleSheet(QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]));
    const QString style =
        QStringLiteral("QPushButton{min-width:%1px;padding:3px;border-radius:4px;color:rgb(0,0,0);"
                       "background-color:rgb(255,255,255);border:1px solid rgb(102,102,102);}"
                       "QPushButton:hover{color:rgb(255,255,255);background-color:rgb(74,74,74);"
                       "border-color:rgb(102,102,102);}"
                       "QPushButton:pressed{color:rgb(255,255,255);background-color:rgb(34,34,34);"
                       "border-color:rgb(102,102,102);}"
                       "QPushButton:disabled{color:rgb(178,178,178);background-color:rgb(245,245,245);"
                       "border-color:rgb(204,204,204);}")
            .arg(sizeClass == FS_SMALL ? 48 : 72);
    for (QPushButton* b : {&m_xPlusBtn, &m_xMinusBtn, &m_yPlusBtn, &m_yMinusBtn, &m_zPlusBtn, &m_zMinusBtn})
        b->setStyleSheet(style);
}

void RotateDlg::onModelUpdated()
{
    // The flag is set while rotateAxis turns the models or while this method writes the fields. A
    // rotation signal during a turn therefore does not zero the field just typed.
    if (m_updating)
        return;
    // With nothing picked, the content is hidden and the fields keep their values.
    if (graphMgr()->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    m_updating = true;
    // Writing 0 emits valueChanged, which reaches rotateAxis and returns there because of the
    // flag. Without it, a field at 30 with m_lastX at 30 would turn the model back by -30.
    for (QDoubleSpinBox* s : {&m_xSpin, &m_ySpin, &m_zSpin})
        s->setValue(0);
    m_lastX = m_lastY = m_lastZ = 0;
    m_updating = false;
    setContentVisible(true);
}

void RotateDlg::onPickedModelChanged()
{
    onModelUpdated();
    const int s = graphMgr()->getPickedSlcCnt();
    // isEnabledTo(this) ignores the state of the dialog and its parents, so it reflects only this
    // method's choice. If that choice already matches the slice count, nothing changes.
    if (m_xSpin.isEnabledTo(this) == (s == 0))
        return;
    // Unchecking emits stateChanged, so onSnapChanged switches to the gizmo mode before the box is
    // disabled.
    if (s > 0 && m_snapChk.isChecked())
        m_snapChk.setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{&m_xSpin, &m_ySpin, &m_snapChk})
        w->setEnabled(s == 0);
    setStepTexts(s == 0 ? 45 : 180);
}

void RotateDlg::rotateAxis(QObject* sender, QPushButton& plus, QPushButton& minus, QDoubleSpinBox& spin,
                           float& last, float ax, float ay, float az, float step)
{
    if (m_updating)
        return;
    m_updating = true;
    GraphMgr* graph = graphMgr();
    // A button turns by the full step and leaves the field and last untouched, so a later field
    // edit still turns only by its own difference.
    if (sender == &plus) {
        graph->rotatePickedModel(ax, ay, az, step);
    } else if (sender == &minus) {
        graph->rotatePickedModel(ax, ay, az, -step);
    } else if (sender == &spin) {
        // Example: last 30 and the field now at 45 give d = 15, and last becomes 45. Typing -10
        // next gives d = -55.
        const float d = float(spin.value()) - last;
        // A difference under kMinAngle is dropped and last is kept, so it still counts toward the
        // next difference.
        if (std::fabs(d) >= kMinAngle) {
            graph->rotatePickedModel(ax, ay, az, d);
            last = float(spin.value());
        }
    }
    m_updating = false;
}

void RotateDlg::onRotateX()
{
    // The x step is 45, or 180 while a stack is picked and the x field is disabled.
    rotateAxis(sender(), m_xPlusBtn, m_xMinusBtn, m_xSpin, m_lastX, 1, 0, 0, m_xSpin.isEnabledTo(this) ? 45 : 180);
}

void RotateDlg::onRotateY()
{
    rotateAxis(sender(), m_yPlusBtn, m_yMinusBtn, m_ySpin, m_lastY, 0, 1, 0, m_ySpin.isEnabledTo(this) ? 45 : 180);
}

void RotateDlg::onRotateZ()
{
    // z has no stack rule, so its step is always 45.
    rotateAxis(sender(), m_zPlusBtn, m_zMinusBtn, m_zSpin, m_lastZ, 0, 0, 1, 45);
}

void RotateDlg::onSnapChanged(int state)
{
    // Any state but Checked selects the gizmo mode, including the uncheck made by
    // onPickedModelChanged. The panel goes along as the caller.
    uiState()->setModelRotateMode(state == Qt::Checked ? MRM_SNAP : MRM_GIZMO, this);
}

void RotateDlg::onIndividualChanged(int state)
{
    // Checked selects MRSM_INDIVIDUAL; any other state selects MRSM_GROUP.
    uiState()->setModelRotateSelMode(state == Qt::Checked ? MRSM_INDIVIDUAL : MRSM_GROUP, this);
}
