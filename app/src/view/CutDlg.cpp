/*
 * Keeps the Cut panel's three controls and the scene's cut plane in step. A direction choice
 * either places an axis plane through GraphMgr or clears the plane through CutDlgMgr. The position
 * field sets the plane's distance, and distance changes reported by the scene are written back
 * into the field unless the panel itself caused them. Pick changes and edit mode changes re-place
 * or remove the plane, and the picked set decides whether the controls or the hint page show. Font
 * and language changes restyle the labels at once and measure the box widths one event later.
 */
#include "CutDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

#include "AppUtils.h"
#include "CutDlgMgr.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
GraphMgr* graphMgr() { return Singleton<GraphMgr>::instance(); }

// existing() may give null, and then no models count as picked.
int pickedCount()
{
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    return graph ? graph->getPickedModelCnt() : 0;
}

} // namespace

CutDlg::CutDlg() : EditDlg(TI_98_START_CUT)
{
    // Each item carries its direction value as data, so currentDir() reads the data rather than
    // the index. The texts come later from translate(), which fills the first four items in this
    // same order.
    for (int dir = MCD_FREE; dir <= MCD_Z; ++dir)
        m_dirCombo.addItem(QString(), dir);
    m_dirCombo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dirCombo.adjustSize();
    m_posSpin.setRange(-9999, 9999);
    m_posSpin.setSuffix("mm");
    m_posSpin.setDecimals(2);
    m_posSpin.setSingleStep(1);
    // With keyboard tracking, every keystroke emits valueChanged, so the plane moves while the
    // user is still typing.
    m_posSpin.setKeyboardTracking(true);
    translate();
    setupLayout();
    connectEvent();
    UiStateMgr* ui = uiState();
    // The same sizing runs here as on a later font change, so the panel opens already measured for
    // the current size class.
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
}

void CutDlg::translate()
{
    setTitle(TextMgr::text(TI_11_SET_CUT_PLANE));
    m_dirLbl.setText(TextMgr::get_append_colon(TI_133_DIRECTION));
    const TextId items[] = {TI_134_DRAW_WITH_MOUSE, TI_135_PLANE_X, TI_136_PLANE_Y, TI_137_PLANE_Z};
    for (int i = 0; i < 4; ++i)
        m_dirCombo.setItemText(i, TextMgr::text(items[i]));
    m_posLbl.setText(TextMgr::get_append_colon(TI_138_POSITION));
    m_keepChk.setText(TextMgr::text(TI_139_KEEP_PARTS_IN_PLACE));
    m_keepChk.setToolTip(TextMgr::text(TI_381_AFTER_FINISHED_CUTTING_THE));
    Utils::alignWgts(&m_dirLbl, &m_posLbl, nullptr);
}

void CutDlg::setupLayout()
{
    auto* column = new QVBoxLayout;
    column->addStretch(2);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(&m_dirLbl);
    dirRow->addWidget(&m_dirCombo);
    dirRow->addStretch(1);
    column->addLayout(dirRow);
    column->addSpacing(4);
    auto* posRow = new QHBoxLayout;
    posRow->addWidget(&m_posLbl);
    posRow->addWidget(&m_posSpin);
    posRow->addStretch(1);
    column->addLayout(posRow);
    column->addSpacing(4);
    column->addWidget(&m_keepChk);
    column->addStretch(3);
    setConcentLayout(column);
}

void CutDlg::connectEvent()
{
    connect(&m_dirCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CutDlg::onCutDirChanged);
    connect(&m_posSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &CutDlg::onCutPosChanged);
    connect(&m_keepChk, &QCheckBox::stateChanged, this, &CutDlg::onKeepPartsPosChanged);
    // "Start Cut" is handled entirely by CutDlgMgr, which checks for a drawn plane or a running
    // task before cutting.
    connect(this, &EditDlg::defBtnClicked, Singleton<CutDlgMgr>::instance(), &CutDlgMgr::processStartCut);
    GraphMgr* graph = graphMgr();
    connect(graph, &GraphMgr::cutPosChanged, this, &CutDlg::onCutPosUpdated);
    connect(graph, &GraphMgr::pickedModelChanged, this, &CutDlg::onPickedModelChanged);
    UiStateMgr* ui = uiState();
    connect(ui, &UiStateMgr::modelEditModeChanged, this, [this](int mode) { onModelEditModeChanged(mode); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int sizeClass, int* pixels) { onFontSizeChanged(sizeClass, pixels); });
}

int CutDlg::currentDir() const
{
    return m_dirCombo.currentData().toInt();
}

void CutDlg::onFontSizeChanged(int sizeClass, int* pixels)
{
    // pixels[0] is the body text size. The queued call is made by name, which works only because
    // _onFontSizeChanged is declared as a slot.
    const QString style = QStringLiteral("font-size:%1px;").arg(pixels[0]);
    m_dirLbl.setStyleSheet(style);
    m_posLbl.setStyleSheet(style);
    QMetaObject::invokeMethod(this, "_onFontSizeChanged", Qt::QueuedConnection, Q_ARG(int, sizeClass),
                              Q_ARG(int, pixels[0]));
}

void CutDlg::_onFontSizeChanged(int sizeClass, int)
{
    // Never narrower than the longest direction in the current language and
    // font. The box's own size hint leaves its words less room than the
    // style sheet's text field gives them: measured by that field instead.
    QStyleOptionComboBox opt;
    opt.initFrom(&m_dirCombo);
    opt.frame = m_dirCombo.hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        m_dirCombo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &m_dirCombo);
    int longest = 0;
    for (int i = 0; i < m_dirCombo.count(); ++i)
        longest = std::max(longest, m_dirCombo.fontMetrics().horizontalAdvance(m_dirCombo.itemText(i)));
    // Worked example at the small class: the minimum is 115; with a longest text of 150, a box 120
    // wide and an edit field 90 wide, the result is 150 + 30 = 180. The position box gets the same
    // width so the two fields line up.
    const int width = std::max({sizeClass == FS_SMALL ? 115 : 170, m_dirCombo.sizeHint().width(),
                                longest + m_dirCombo.width() - field.width()});
    m_dirCombo.setFixedWidth(width);
    m_posSpin.setFixedWidth(width);
    Utils::alignWgts(&m_dirLbl, &m_posLbl, nullptr);
}

// The default case also covers the drawn direction. There the position goes back to 0 with signals
// blocked, so no setCutPlaneDist call follows, and the plane and the drawn flag are cleared.
void CutDlg::resetCutDir(int dir)
{
    switch (dir) {
    case MCD_X:
        graphMgr()->addCutPlane(graph::CPT_AXIS_X);
        break;
    case MCD_Y:
        graphMgr()->addCutPlane(graph::CPT_AXIS_Y);
        break;
    case MCD_Z:
        graphMgr()->addCutPlane(graph::CPT_AXIS_Z);
        break;
    default: {
        const QSignalBlocker quiet(&m_posSpin);
        m_posSpin.setValue(0);
        Singleton<CutDlgMgr>::instance()->resetCutPlane();
        break;
    }
    }
}

void CutDlg::onCutDirChanged()
{
    // The plane is placed only when there is something picked, but the direction is stored in
    // every case, tagged with this panel as its source.
    const int dir = currentDir();
    if (pickedCount() > 0)
        resetCutDir(dir);
    uiState()->setModelCutDir(ModelCutDir(dir), this);
}

void CutDlg::onCutPosChanged()
{
    // The flag brackets the call, so if GraphMgr reports the new distance synchronously,
    // onCutPosUpdated ignores that echo.
    m_settingPos = true;
    graphMgr()->setCutPlaneDist(float(m_posSpin.value()));
    m_settingPos = false;
}

void CutDlg::onCutPosUpdated()
{
    if (m_settingPos)
        return;
    // Blocking keeps the field from emitting valueChanged, which would otherwise send the same
    // distance back to the scene through onCutPosChanged.
    const QSignalBlocker quiet(&m_posSpin);
    m_posSpin.setValue(graphMgr()->getCutPlaneDist());
}

void CutDlg::onKeepPartsPosChanged()
{
    uiState()->setCutKeepPartsPos(m_keepChk.isChecked(), this);
}

void CutDlg::onPickedModelChanged()
{
    // Models are compared only by address, and the list stays empty when there is no GraphMgr.
    std::vector<const void*> picks;
    if (GraphMgr* graph = Singleton<GraphMgr>::existing()) {
        graph::ModelPtrs models;
        graph->getPickedModelList(models);
        for (const graph::ModelPtr& m : models)
            picks.push_back(m.get());
    }
    const bool picked = !picks.empty();
    // The comparison depends on order: the same models listed in a different order count as a new
    // pick and re-place the plane.
    if (uiState()->getModelEditMode() == MEM_CUT && picks != m_placedFor) {
        if (picked)
            resetCutDir(currentDir());
        else
            Singleton<CutDlgMgr>::instance()->resetCutPlane();
    }
    // This is updated in every edit mode, not only while cutting.
    m_placedFor = picks;
    setContentVisible(picked);
}

// Every mode other than cut takes this else branch, so leaving the Cut tool removes the plane.
void CutDlg::onModelEditModeChanged(int mode)
{
    // Without picked models there is no box to put an axis plane through.
    if (mode == MEM_CUT && pickedCount() > 0)
        resetCutDir(currentDir());
    else
        Singleton<CutDlgMgr>::instance()->resetCutPlane();
}

void CutDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        UiStateMgr* ui = uiState();
        onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels); // the boxes follow the new texts' widths
    }
    EditDlg::changeEvent(event);
}
