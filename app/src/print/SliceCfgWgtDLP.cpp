/*
 * Shows and edits the DLP slicing settings of the current machine: what to do after slicing, the
 * resin, the layer height and the detailed values on five tabs. Each machine has a slice record in
 * ConfigMgr that names the chosen material, height index and actions. resetMaterialCmb lists the
 * user's saved profiles and then the machine's built-in resins. Choosing a material rebuilds the
 * height list, and choosing a height loads that profile's values into the fields. getProfile turns
 * the fields into the slicer's config. saveConfig writes the record back and stores the shown
 * values into the selected profile.
 */
#include "SliceCfgWgtDLP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "AppUtils.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "CustomSlnMgrDLP.h"
#include "GraphMgr.h"
#include "InputDlg.h"
#include "MsgDlg.h"
#include "ProfileFiles.h"
#include "SliceProfile.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Material id in item data for profiles the user saved; these are found by name in
// CustomSlnMgrDLP, so many items share this id.
constexpr int kUserMaterial = -1;
// Material id whose height is typed freely: the height list is replaced by the custom height spin
// box, seeded from the record's customHeight.
constexpr int kCustomMaterial = -2;

DMachineId currentMachine()
{
    return Singleton<UiStateMgr>::instance()->getMachineId();
}

// Returned by reference, so writes change ConfigMgr's copy at once; they reach storage only
// through syncSlice.
CfgSlice& sliceRecord()
{
    return Singleton<ConfigMgr>::instance()->m_slice[int(currentMachine())];
}

void setupSpin(QDoubleSpinBox* box, double min, double max, double step, int decimals, const QString& suffix)
{
    // Decimals are set before the range because changing decimals can round the minimum, maximum
    // and value.
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setSuffix(suffix);
}

QString heightText(float height)
{
    // Six significant digits in 'g' form drop float noise and trailing zeros: 0.05f, which is
    // 0.0500000007 as a double, shows as "0.05mm".
    return QString::number(double(height), 'g', 6) + "mm";
}

QString materialText(const QString& name)
{
    const QByteArray source = name.toUtf8();
    // Material names serve as translation keys in the "material" context; a name with no
    // translation is shown as it is.
    return QCoreApplication::translate("material", source.constData());
}

// Selects the item holding `value`, leaving the list as it is when none does.
void selectData(QComboBox* combo, const QVariant& value)
{
    // Compares whole QVariants, so the value must have the same type as the item data: an int for
    // raft modes and a bool for shape and hollow.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i) == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

// Widgets are made without a parent and are parented by the layouts and tabs in setupLayout. The
// material list stays empty until loadConfig runs.
SliceCfgWgtDLP::SliceCfgWgtDLP()
    : m_actionLbl(new QLabel),
      m_previewChk(new QCheckBox),
      m_printChk(new QCheckBox),
      m_materialLbl(new QLabel),
      m_materialCmb(new QComboBox),
      m_operationLbl(new QLabel),
      m_saveAsNewBtn(new QPushButton),
      m_removeBtn(new QPushButton),
      m_heightLbl(new QLabel),
      m_heightCmb(new QComboBox),
      m_customHeightSpb(new QDoubleSpinBox),
      m_moreBtn(new QPushButton),
      m_tabWgt(new QTabWidget),
      m_defaultBtn(new QPushButton),
      m_exposurePage(new QWidget),
      m_baseTimeLbl(new QLabel),
      m_baseTimeSpb(new QDoubleSpinBox),
      m_attachTimeLbl(new QLabel),
      m_attachTimeSpb(new QDoubleSpinBox),
      m_attachLayerLbl(new QLabel),
      m_attachLayerSpb(new QDoubleSpinBox),
      m_gradualLbl(new QLabel),
      m_gradualSpb(new QDoubleSpinBox),
      m_raftPage(new QWidget),
      m_raftModeLbl(new QLabel),
      m_raftModeCmb(new QComboBox),
      m_raftShapeLbl(new QLabel),
      m_raftShapeCmb(new QComboBox),
      m_raftThicknessLbl(new QLabel),
      m_raftThicknessSpb(new QDoubleSpinBox),
      m_raftMarginLbl(new QLabel),
      m_raftMarginSpb(new QDoubleSpinBox),
      m_sizePage(new QWidget),
      m_xAdjustLbl(new QLabel),
      m_xAdjustSpb(new QDoubleSpinBox),
      m_yAdjustLbl(new QLabel),
      m_yAdjustSpb(new QDoubleSpinBox),
      m_compensationLbl(new QLabel),
      m_compensationSpb(new QDoubleSpinBox),
      m_infillPage(new QWidget),
      m_densityLbl(new QLabel),
      m_densitySpb(new QDoubleSpinBox),
      m_shellLbl(new QLabel),
      m_shellSpb(new QDoubleSpinBox),
      m_fillThicknessLbl(new QLabel),
      m_fillThicknessSpb(new QDoubleSpinBox),
      m_hollowLbl(new QLabel),
      m_hollowCmb(new QComboBox),
      m_othersPage(new QWidget),
      m_supportSpaceLbl(new QLabel),
      m_supportSpaceSpb(new QDoubleSpinBox)
{
    // The More button's toggled state drives onShowMore; the tabs and the defaults button stay
    // hidden until it is checked.
    m_moreBtn->setCheckable(true);
    m_tabWgt->hide();
    m_tabWgt->setUsesScrollButtons(false);
    m_defaultBtn->hide();

    // These ranges clamp every loaded value: a profile holding 400 s of attach time shows, and is
    // saved again, as 300 s.
    setupSpin(m_customHeightSpb, 0.01, 0.2, 0.005, 3, "mm");
    setupSpin(m_baseTimeSpb, 0.1, 60, 1, 1, "s");
    setupSpin(m_attachTimeSpb, 0.1, 300, 1, 1, "s");
    setupSpin(m_attachLayerSpb, 1, 10, 1, 0, QString());
    setupSpin(m_gradualSpb, 1, 15, 1, 0, QString());
    setupSpin(m_raftThicknessSpb, 0.2, 2, 0.05, 2, "mm");
    setupSpin(m_raftMarginSpb, 0, 15, 0.1, 1, "mm");
    setupSpin(m_xAdjustSpb, 50, 150, 0.1, 2, "%");
    setupSpin(m_yAdjustSpb, 50, 150, 0.1, 2, "%");
    setupSpin(m_compensationSpb, -1, 1, 0.01, 3, "mm");
    setupSpin(m_densitySpb, 0, 100, 5, 0, "%");
    setupSpin(m_shellSpb, 0.2, 10, 0.5, 1, "mm");
    setupSpin(m_fillThicknessSpb, 0.1, 5, 0.5, 1, "mm");
    setupSpin(m_supportSpaceSpb, 0, 0.5, 0.05, 2, "mm");

    // Item order must match the indices that translate uses for the texts: straight, bevelled,
    // then none.
    m_raftModeCmb->addItem(QString(), int(SRM_STRAIGHT));
    m_raftModeCmb->addItem(QString(), int(SRM_BEVELLED));
    m_raftModeCmb->addItem(QString(), int(SRM_NONE));
    // For shape, true is the rectangle and becomes the raft's square outline; for hollow, true is
    // Yes.
    m_raftShapeCmb->addItem(QString(), true);
    m_raftShapeCmb->addItem(QString(), false);
    m_hollowCmb->addItem(QString(), true);
    m_hollowCmb->addItem(QString(), false);

    // The layout must come first, because translate names tabs and items by index and texts for
    // indices that do not exist are lost.
    setupLayout();
    translate();
    connectEvent();
    // Applies the width limits now, since the font signal only reports later changes.
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
    showPrintBox();
    adjustCombo();
}

void SliceCfgWgtDLP::setupLayout()
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(8);

    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(m_actionLbl);
    actionRow->addWidget(m_previewChk);
    actionRow->addSpacing(10);
    actionRow->addWidget(m_printChk);
    actionRow->addStretch();
    main->addLayout(actionRow);

    auto* materialRow = new QHBoxLayout;
    materialRow->addWidget(m_materialLbl);
    materialRow->addWidget(m_materialCmb);
    main->addLayout(materialRow);

    auto* operationRow = new QHBoxLayout;
    operationRow->addWidget(m_operationLbl);
    operationRow->addWidget(m_saveAsNewBtn);
    operationRow->addWidget(m_removeBtn);
    main->addLayout(operationRow);

    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(m_heightLbl);
    heightRow->addWidget(m_heightCmb);
    heightRow->addWidget(m_customHeightSpb);
    main->addLayout(heightRow);

    auto* moreRow = new QHBoxLayout;
    moreRow->addWidget(m_moreBtn);
    moreRow->addStretch();
    main->addLayout(moreRow);

    auto* tabRow = new QHBoxLayout;
    tabRow->addSpacing(4);
    tabRow->addWidget(m_tabWgt);
    main->addLayout(tabRow);

    auto* defaultRow = new QHBoxLayout;
    defaultRow->addStretch();
    defaultRow->addWidget(m_defaultBtn);
    main->addLayout(defaultRow);

    // Builds one tab page, with one label and field per row; the raft page gets no trailing
    // stretch.
    const auto page = [](QWidget* widget, std::initializer_list<std::pair<QLabel*, QWidget*>> rows, bool stretch) {
        auto* layout = new QVBoxLayout(widget);
        for (const auto& r : rows) layout->addLayout(Utils::newWgtsLayout(r.first, 12, r.second, QBoxLayout::LeftToRight));
        if (stretch)
            layout->addStretch();
    };
    page(m_exposurePage,
         {{m_baseTimeLbl, m_baseTimeSpb},
          {m_attachTimeLbl, m_attachTimeSpb},
          {m_attachLayerLbl, m_attachLayerSpb},
          {m_gradualLbl, m_gradualSpb}},
         true);
    page(m_raftPage,
         {{m_raftModeLbl, m_raftModeCmb},
          {m_raftShapeLbl, m_raftShapeCmb},
          {m_raftThicknessLbl, m_raftThicknessSpb},
          {m_raftMarginLbl, m_raftMarginSpb}},
         false);
    page(m_sizePage, {{m_xAdjustLbl, m_xAdjustSpb}, {m_yAdjustLbl, m_yAdjustSpb}, {m_compensationLbl, m_compensationSpb}},
         true);
    page(m_infillPage,
         {{m_densityLbl, m_densitySpb},
          {m_shellLbl, m_shellSpb},
          {m_fillThicknessLbl, m_fillThicknessSpb},
          {m_hollowLbl, m_hollowCmb}},
         true);
    page(m_othersPage, {{m_supportSpaceLbl, m_supportSpaceSpb}}, true);
    // The order of the tabs sets indices 0 to 4, which translate relies on.
    for (QWidget* p : {m_exposurePage, m_raftPage, m_sizePage, m_infillPage, m_othersPage}) m_tabWgt->addTab(p, QString());
}

void SliceCfgWgtDLP::connectEvent()
{
    connect(m_previewChk, &QCheckBox::stateChanged, this, &SliceCfgWgtDLP::configChanged);
    // The print box goes through onPrintChanged, which may undo the check when no printer
    // connects.
    connect(m_printChk, &QCheckBox::toggled, this, &SliceCfgWgtDLP::onPrintChanged);
    connect(m_materialCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onMaterialChanged);
    connect(m_saveAsNewBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onSaveAsNewMat);
    connect(m_removeBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onRemoveMat);
    connect(m_moreBtn, &QPushButton::toggled, this, &SliceCfgWgtDLP::onShowMore);
    connect(m_heightCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SliceCfgWgtDLP::onHeightChanged);
    connect(m_raftModeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onRaftModeChanged);
    connect(m_raftShapeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onRaftShapeChanged);
    // Every spin box reports a change, and that includes each setValue made by loadPref and by the
    // raft handlers.
    for (QDoubleSpinBox* box : {m_customHeightSpb, m_baseTimeSpb, m_attachTimeSpb, m_attachLayerSpb, m_gradualSpb,
                                m_raftThicknessSpb, m_raftMarginSpb, m_xAdjustSpb, m_yAdjustSpb, m_compensationSpb,
                                m_densitySpb, m_shellSpb, m_fillThicknessSpb, m_supportSpaceSpb})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SliceCfgWgtDLP::configChanged);
    connect(m_hollowCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SliceCfgWgtDLP::configChanged);
    connect(m_defaultBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onLoadDefault);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this, &SliceCfgWgtDLP::onMachineIdChanged);
}

void SliceCfgWgtDLP::translate()
{
    m_actionLbl->setText(TextMgr::get_append_colon(TI_173_I_WANT_TO));
    m_previewChk->setText(TextMgr::text(TI_174_PREVIEW));
    m_printChk->setText(TextMgr::text(TI_175_PRINT_WHEN_SLICE_DONE));
    m_materialLbl->setText(TextMgr::get_append_colon(TI_176_MATERIAL_TYPE));
    m_operationLbl->setText(TextMgr::get_append_colon(TI_177_OPERATION));
    m_saveAsNewBtn->setText(TextMgr::text(TI_120_SAVE_AS_NEW));
    m_removeBtn->setText(TextMgr::text(TI_121_REMOVE));
    m_heightLbl->setText(TextMgr::get_append_colon(TI_179_LAYER_HEIGHT));
    m_moreBtn->setText(TextMgr::text(TI_132_MORE_OPTIONS));
    m_defaultBtn->setText(TextMgr::text(TI_128_RESTORE_DEFAULTS));

    m_tabWgt->setTabText(0, TextMgr::text(TI_180_EXPOSURE_TIME));
    m_tabWgt->setTabText(1, TextMgr::text(TI_195_RAFT));
    m_tabWgt->setTabText(2, TextMgr::text(TI_185_SIZE_ADJUST));
    m_tabWgt->setTabText(3, TextMgr::text(TI_189_INFILL));
    m_tabWgt->setTabText(4, TextMgr::text(TI_204_OTHERS));

    m_baseTimeLbl->setText(TextMgr::get_append_colon(TI_181_BASE_TIME));
    m_attachTimeLbl->setText(TextMgr::get_append_colon(TI_183_ATTACH_TIME));
    m_attachLayerLbl->setText(TextMgr::get_append_colon(TI_182_ATTACH_LAYER));
    m_gradualLbl->setText(TextMgr::get_append_colon(TI_184_GRADUAL_TIME_LAYERS));
    m_raftModeLbl->setText(TextMgr::get_append_colon(TI_196_MODE));
    m_raftShapeLbl->setText(TextMgr::get_append_colon(TI_199_SHAPE));
    m_raftThicknessLbl->setText(TextMgr::get_append_colon(TI_202_THICKNESS));
    m_raftMarginLbl->setText(TextMgr::get_append_colon(TI_203_MARGIN));
    m_xAdjustLbl->setText(TextMgr::get_append_colon(TI_186_X_ADJUST));
    m_yAdjustLbl->setText(TextMgr::get_append_colon(TI_187_Y_ADJUST));
    m_compensationLbl->setText(TextMgr::get_append_colon(TI_188_OUTLINE_COMPENSATION));
    m_densityLbl->setText(TextMgr::get_append_colon(TI_190_FILL_DENSITY));
    m_shellLbl->setText(TextMgr::get_append_colon(TI_191_SHELL_THICKNESS));
    m_fillThicknessLbl->setText(TextMgr::get_append_colon(TI_192_INFILL_THICKNESS));
    m_hollowLbl->setText(TextMgr::get_append_colon(TI_193_HOLLOW_BASE));
    m_supportSpaceLbl->setText(TextMgr::get_append_colon(TI_205_SPACE_BETWEEN_SUPPORT_AND));

    m_raftModeCmb->setItemText(0, TextMgr::text(TI_197_BASE_MODE));
    m_raftModeCmb->setItemText(1, TextMgr::text(TI_198_BEVEL_EDGE));
    m_raftModeCmb->setItemText(2, TextMgr::text(TI_228_DISABLE));
    m_raftShapeCmb->setItemText(0, TextMgr::text(TI_200_RECTANGLE));
    m_raftShapeCmb->setItemText(1, TextMgr::text(TI_201_PROJECTION_OF_MODELS));
    m_hollowCmb->setItemText(0, TextMgr::text(TI_268_YES));
    m_hollowCmb->setItemText(1, TextMgr::text(TI_269_NO));

    // User profiles keep their own name with " *"; built-in resins are translated again from the
    // untranslated name stored at index 1.
    for (int i = 0; i < m_materialCmb->count(); ++i) {
        const QVariantList item = m_materialCmb->itemData(i).toList();
        if (item.value(0).toInt() != kUserMaterial)
            m_materialCmb->setItemText(i, materialText(item.value(1).toString()));
    }
}

void SliceCfgWgtDLP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

// Printing after slicing is offered only for a machine with a USB, Wi-Fi or Ethernet link; it is
// hidden when there is no machine.
void SliceCfgWgtDLP::showPrintBox()
{
    const DatMachine* machine = Singleton<UiStateMgr>::instance()->getMachine();
    m_printChk->setVisible(machine && (machine->usb || machine->wifi || machine->ethernet));
}

int SliceCfgWgtDLP::currentMaterialId() const
{
    // When no item is current, the data is an empty list, so the id is 0.
    return m_materialCmb->currentData().toList().value(0, 0).toInt();
}

QString SliceCfgWgtDLP::currentMaterialName() const
{
    return m_materialCmb->currentData().toList().value(1).toString();
}

QVector<SlicePrefDLP> SliceCfgWgtDLP::currentSolutions() const
{
    const DMachineId machine = currentMachine();
    const int id = currentMaterialId();
    // Any failed lookup yields an empty list, which leaves the height list empty.
    try {
        if (id == kUserMaterial)
            return CustomSlnMgrDLP::sln(machine, currentMaterialName());
        return DataMgr::solutionDLP(machine, id);
    } catch (const std::exception&) {
        return {}; // a profile removed meanwhile, or no material at all
    }
}

float SliceCfgWgtDLP::layerHeight() const
{
    // The enabled state of the custom spin box marks a material with free height;
    // onMaterialChanged sets it.
    if (m_customHeightSpb->isEnabled())
        return float(m_customHeightSpb->value());
    return m_heightCmb->currentData().toFloat();
}

void SliceCfgWgtDLP::resetMaterialCmb(int materialId, const QString& name)
{
    const DMachineId machine = currentMachine();
    {
        // Signals are blocked so that clearing and refilling do not run onMaterialChanged for each
        // item.
        const QSignalBlocker block(m_materialCmb);
        m_materialCmb->clear();
        const QMap<QString, QVector<SlicePrefDLP>>& profiles = CustomSlnMgrDLP::slnMap(machine);
        // QMap iterates in key order, so saved profiles come first, sorted by name, followed by
        // the resins in the machine's order.
        for (auto p = profiles.cbegin(); p != profiles.cend(); ++p)
            m_materialCmb->addItem(p.key() + " *", QVariantList{kUserMaterial, p.key()});
        if (const DatMachine* m = Singleton<UiStateMgr>::instance()->getMachine()) {
            for (const DatDLPSln& sln : m->solution.dlp) {
                try {
                    const DatMaterial& material = DataMgr::materialDLP(sln.materialId);
                    m_materialCmb->addItem(materialText(material.name), QVariantList{material.id, material.name});
                } catch (const std::exception&) {
                    // a resin the material table does not know is not offered
                }
            }
        }
        // Leaving the index at -1 makes the selection below a real change, so currentIndexChanged
        // fires once, with signals active again.
        m_materialCmb->setCurrentIndex(-1);
    }
    int index = 0;
    // Both id and name are matched because every user profile has id -1. A material that has gone
    // falls back to the first item.
    const QVariantList wanted{materialId, name};
    for (int i = 0; i < m_materialCmb->count(); ++i) {
        if (m_materialCmb->itemData(i).toList() == wanted) {
            index = i;
            break;
        }
    }
    m_materialCmb->setCurrentIndex(index);
    m_materialCmb->adjustSize();
}

void SliceCfgWgtDLP::selectHeight(int index)
{
    // A stale index from the record falls back to the first height.
    if (index < 0 || index >= m_heightCmb->count())
        index = 0;
    m_heightCmb->setCurrentIndex(index);
}

void SliceCfgWgtDLP::loadConfig(bool& changed)
{
    const CfgSlice& record = sliceRecord();
    // Reports that print-after-slice was stored but no printer is connected; the box is then shown
    // unchecked.
    changed = record.printAfterSlice && !Singleton<ComMgr>::instance()->isConnect();
    {
        // Loading is no choice of the user's: it neither asks for a printer
        // nor reports a change.
        const QSignalBlocker previewBlock(m_previewChk);
        const QSignalBlocker printBlock(m_printChk);
        m_previewChk->setChecked(record.previewAfterSlice);
        m_printChk->setChecked(record.printAfterSlice && !changed);
    }
    resetMaterialCmb(record.material, record.materialName);
    // This runs onMaterialChanged directly on the first load only; the flag then stays true.
    if (!m_firstLoad) {
        onMaterialChanged();
        m_firstLoad = true;
    }
    // Height comes after the material, because choosing a material rebuilds the height list; the
    // change then loads that height's values.
    selectHeight(record.solution);
}

void SliceCfgWgtDLP::reLoadConfig(bool& changed)
{
    const CfgSlice& record = sliceRecord();
    // Only the two action boxes are compared; material and height are reselected from the record
    // without being counted.
    changed = record.previewAfterSlice != m_previewChk->isChecked() ||
              record.printAfterSlice != m_printChk->isChecked();
    resetMaterialCmb(record.material, record.materialName);
    selectHeight(record.solution);
}

void SliceCfgWgtDLP::saveConfig()
{
    const DMachineId machine = currentMachine();
    CfgSlice& record = sliceRecord();
    record.previewAfterSlice = m_previewChk->isChecked();
    record.printAfterSlice = m_printChk->isChecked();
    record.material = currentMaterialId();
    record.materialName = currentMaterialName();
    // With no height shown the index is -1, so 0 is stored.
    record.solution = std::max(0, m_heightCmb->currentIndex());
    // customHeight is written only while the free-height spin box is active, so it survives while
    // another material is shown.
    if (m_customHeightSpb->isEnabled())
        record.customHeight = m_customHeightSpb->value();
    ConfigMgr::syncSlice(machine);

    // Uses the raw index, so -1 leaves the profile untouched: it returns early for user profiles,
    // and for built-in ones the exception is caught.
    const int index = m_heightCmb->currentIndex();
    try {
        // User profiles are edited in place through the reference and then written to their file.
        // Built-in values go into ConfigMgr's copy, so DataMgr's defaults remain for
        // onLoadDefault.
        if (record.material == kUserMaterial) {
            QVector<SlicePrefDLP>& list = CustomSlnMgrDLP::sln(machine, record.materialName);
            if (index < 0 || index >= list.size())
                return;
            getPref(list[index]);
            CustomSlnMgrDLP::saveSlnPref(machine, record.materialName, index);
        } else {
            getPref(ConfigMgr::solutionDLP(machine, record.material, index));
            ConfigMgr::syncSolutionDLP(machine, record.material, index);
        }
    } catch (const std::exception&) {
        // no material or height shown: nothing of the values to keep
    }
}

// Counts whole layers needed to cover the shell thickness, rounding up unless the quotient is
// within a relative 1e-6 of a whole number: 1.0 / 0.03 = 33.33 gives 34. Zero, negative or NaN
// input gives 0, because the negated tests also catch NaN. Quotients at or beyond INT_MAX,
// including infinity, give INT_MAX.
int SliceCfgWgtDLP::solidLayerCount(float shellThickness, float layerHeight)
{
    if (!(layerHeight > 0.0f) || !(shellThickness > 0.0f))
        return 0;
    const double quotient = double(shellThickness) / double(layerHeight);
    if (!(quotient < double(INT_MAX)))
        return INT_MAX;
    // Both values carry the rounding of a float (about 1e-7 of them each):
    // 1.2 / 0.04 comes out as 30.0000019, which must not become 31.
    const double whole = std::round(quotient);
    // The tolerance grows with the count: for 30 it is 3e-5, so 30.0000019, which is 1.9e-6 off,
    // rounds to 30.
    if (std::abs(quotient - whole) <= 1e-6 * std::max(1.0, whole))
        return int(whole);
    return int(std::ceil(quotient));
}

void SliceCfgWgtDLP::getProfile(engine::SliceProfile& profile)
{
    // With no GraphMgr returned, the support tip height is 0.
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    getProfile(profile, graph ? graph->getSupportMaxTipSize() : 0.0f);
}

void SliceCfgWgtDLP::getProfile(engine::SliceProfile& profile, float supportTipTopHeight)
{
    zqslicer::slicer_config_t& c = profile.config;
    const float height = layerHeight();
    c.layerHeight = height;
    c.precision = 0.02f;
    c.printParam.baseTime = float(m_baseTimeSpb->value());
    c.printParam.attachTime = float(m_attachTimeSpb->value());
    c.printParam.attachLayer = int(m_attachLayerSpb->value());
    c.printParam.gradualTimeLayer = int(m_gradualSpb->value());
    const int raftMode = m_raftModeCmb->currentData().toInt();
    c.raft.enable = raftMode != SRM_NONE;
    c.raft.bevelEdge = raftMode == SRM_BEVELLED;
    c.raft.squareOutline = m_raftShapeCmb->currentData().toBool();
    c.raft.thickness = float(m_raftThicknessSpb->value());
    c.raft.margin = float(m_raftMarginSpb->value());
    c.printParam.adjustX = float(m_xAdjustSpb->value());
    c.printParam.adjustY = float(m_yAdjustSpb->value());
    c.outlineOfs = float(m_compensationSpb->value());
    // 100 % density means solid, so infill is on only below it; the density becomes a fraction, so
    // 20 % gives 0.2.
    c.infill.enable = m_densitySpb->value() < 100.0;
    c.infill.density = float(m_densitySpb->value() / 100.0);
    c.infill.shellThickness = float(m_shellSpb->value());
    c.infill.infillThickness = float(m_fillThicknessSpb->value());
    c.infill.hollowTouchPlat = m_hollowCmb->currentData().toBool();
    // Top and bottom use the same count: a 1.0 mm shell at 0.05 mm layers gives 20 solid layers
    // each.
    c.infill.topSolidCnt = solidLayerCount(c.infill.shellThickness, height);
    c.infill.bottomSolidCnt = c.infill.topSolidCnt;
    c.supportSpace.space = float(m_supportSpaceSpb->value());
    c.supportSpace.tipTopHeight = supportTipTopHeight;
    profile.materialName = currentMaterialName();
}

void SliceCfgWgtDLP::getAction(bool& preview, bool& print) const
{
    preview = m_previewChk->isChecked();
    print = m_printChk->isChecked();
}

// Mirrors loadPref field by field and also takes the layer height. The layer counts are stored as
// floats, and hollow as 1 or 0.
void SliceCfgWgtDLP::getPref(SlicePrefDLP& pref) const
{
    pref.layerHeight = layerHeight();
    pref.baseTime = float(m_baseTimeSpb->value());
    pref.attachTime = float(m_attachTimeSpb->value());
    pref.gradualTimeLayer = float(m_gradualSpb->value());
    pref.attachLayer = float(m_attachLayerSpb->value());
    pref.xAdjust = float(m_xAdjustSpb->value());
    pref.yAdjust = float(m_yAdjustSpb->value());
    pref.xyCompensation = float(m_compensationSpb->value());
    pref.fillDensity = float(m_densitySpb->value() / 100.0);
    pref.shellThickness = float(m_shellSpb->value());
    pref.fillThickness = float(m_fillThicknessSpb->value());
    pref.hollowTouchPlat = m_hollowCmb->currentData().toBool() ? 1.0f : 0.0f;
    pref.raftMode = SvgRaftMode(m_raftModeCmb->currentData().toInt());
    pref.raftSquared = m_raftShapeCmb->currentData().toBool();
    pref.raftThickness = float(m_raftThicknessSpb->value());
    pref.raftMargin = float(m_raftMarginSpb->value());
    pref.supportSpace = float(m_supportSpaceSpb->value());
}

// The layer height is not loaded, because it comes from the height list or the custom spin box.
void SliceCfgWgtDLP::loadPref(const SlicePrefDLP& pref)
{
    m_baseTimeSpb->setValue(double(pref.baseTime));
    m_attachTimeSpb->setValue(double(pref.attachTime));
    m_attachLayerSpb->setValue(double(pref.attachLayer));
    m_gradualSpb->setValue(double(pref.gradualTimeLayer));
    m_xAdjustSpb->setValue(double(pref.xAdjust));
    m_yAdjustSpb->setValue(double(pref.yAdjust));
    m_compensationSpb->setValue(double(pref.xyCompensation));
    m_densitySpb->setValue(double(pref.fillDensity) * 100.0);
    m_shellSpb->setValue(double(pref.shellThickness));
    m_fillThicknessSpb->setValue(double(pref.fillThickness));
    m_raftThicknessSpb->setValue(double(pref.raftThickness));
    m_raftMarginSpb->setValue(double(pref.raftMargin));
    m_supportSpaceSpb->setValue(double(pref.supportSpace));
    {
        // The raft handlers would put their own thickness and margin over
        // the ones just loaded.
        const QSignalBlocker modeBlock(m_raftModeCmb);
        const QSignalBlocker shapeBlock(m_raftShapeCmb);
        selectData(m_raftModeCmb, int(pref.raftMode));
        selectData(m_raftShapeCmb, pref.raftSquared);
    }
    // Hollow has no handler of its own beyond configChanged, so it is not blocked.
    selectData(m_hollowCmb, pref.hollowTouchPlat != 0.0f);
}

// Copies the current material's whole height list and puts the shown values into the current
// height's entry. If there is no list, one entry is built from the fields. If the index is out of
// range but the list is not empty, the copy keeps its stored values.
void SliceCfgWgtDLP::getNewSln(DatDLPSln& sln) const
{
    sln.materialId = kUserMaterial;
    const int id = currentMaterialId();
    try {
        sln.prefs = id == kUserMaterial ? CustomSlnMgrDLP::sln(currentMachine(), currentMaterialName())
                                        : ConfigMgr::solutionDLP(currentMachine(), id);
    } catch (const std::exception&) {
        sln.prefs.clear();
    }
    const int index = m_heightCmb->currentIndex();
    if (index >= 0 && index < sln.prefs.size())
        getPref(sln.prefs[index]);
    else if (sln.prefs.isEmpty()) {
        sln.prefs.append(SlicePrefDLP());
        getPref(sln.prefs.last());
    }
}

void SliceCfgWgtDLP::loadCurrentPref()
{
    const DMachineId machine = currentMachine();
    const int id = currentMaterialId();
    const int index = m_heightCmb->currentIndex();
    try {
        if (id == kUserMaterial) {
            const QVector<SlicePrefDLP>& list = CustomSlnMgrDLP::sln(machine, currentMaterialName());
            if (index >= 0 && index < list.size())
                loadPref(list[index]);
        } else {
            loadPref(ConfigMgr::solutionDLP(machine, id, index));
        }
    } catch (const std::exception&) {
        // nothing to show for a material or height that is not there
    }
}

void SliceCfgWgtDLP::onMaterialChanged()
{
    // Keeps the same layer height across materials where the new list has it: with 0.05 chosen and
    // a list of 0.025, 0.05 and 0.1, the second item is selected; otherwise the first.
    const QVariant remembered = m_heightCmb->currentData();
    const QVector<SlicePrefDLP> list = currentSolutions();
    {
        const QSignalBlocker block(m_heightCmb);
        m_heightCmb->clear();
        for (const SlicePrefDLP& p : list) m_heightCmb->addItem(heightText(p.layerHeight), p.layerHeight);
        int index = 0;
        for (int i = 0; i < m_heightCmb->count(); ++i) {
            if (remembered.isValid() && m_heightCmb->itemData(i).toFloat() == remembered.toFloat()) {
                index = i;
                break;
            }
        }
        // An empty list leaves no height selected.
        m_heightCmb->setCurrentIndex(m_heightCmb->count() > 0 ? index : -1);
    }

    const int id = currentMaterialId();
    // The height was selected with signals blocked, so onHeightChanged did not run; its values are
    // loaded here.
    loadCurrentPref();
    // Only user profiles can be removed, and only built-in resins have defaults in DataMgr.
    m_removeBtn->setEnabled(id == kUserMaterial);
    m_defaultBtn->setEnabled(id != kUserMaterial);

    const bool custom = id == kCustomMaterial;
    m_heightCmb->setVisible(!custom);
    m_heightCmb->setEnabled(!custom);
    m_customHeightSpb->setVisible(custom);
    m_customHeightSpb->setEnabled(custom);
    if (custom)
        m_customHeightSpb->setValue(sliceRecord().customHeight);
    emit configChanged();
}

void SliceCfgWgtDLP::onHeightChanged()
{
    loadCurrentPref();
    emit configChanged();
}

// Reads DataMgr's built-in values for the current height, not ConfigMgr's edited copy, and resets
// the free height to that entry's height. Nothing is stored until saveConfig runs.
void SliceCfgWgtDLP::onLoadDefault()
{
    const int id = currentMaterialId();
    if (id == kUserMaterial)
        return;
    try {
        const QVector<SlicePrefDLP>& list = DataMgr::solutionDLP(currentMachine(), id);
        const int index = m_heightCmb->currentIndex();
        if (index < 0 || index >= list.size())
            return;
        loadPref(list[index]);
        if (m_customHeightSpb->isEnabled())
            m_customHeightSpb->setValue(double(list[index].layerHeight));
    } catch (const std::exception&) {
        // no built-in values for this material
    }
}

void SliceCfgWgtDLP::onPrintChanged()
{
    // Checking the box asks for a printer; when none connects, the box is unchecked again without
    // reporting a change.
    if (m_printChk->isChecked() && !Singleton<ConnectMgr>::instance()->doConnect()) {
        const QSignalBlocker block(m_printChk);
        m_printChk->setChecked(false);
        return;
    }
    emit configChanged();
}

void SliceCfgWgtDLP::onMachineIdChanged()
{
    showPrintBox();
}

void SliceCfgWgtDLP::onSaveAsNewMat()
{
    InputDlg dialog(this, TextMgr::text(TI_21_SAVE_NEW_MATERIAL), TextMgr::get_append_colon(TI_178_ENTER_A_NAME_FOR),
                    "new_material", Qt::WindowCloseButtonHint);
    dialog.resize(280, dialog.height());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Spaces around the name are dropped; an empty name is refused.
    const QString name = dialog.textValue().trimmed();
    if (name.isEmpty()) {
        MsgDlg::warning(this, TextMgr::text(TI_329_INVALID_MATERIAL_NAME_ENTERED));
        return;
    }
    const DMachineId machine = currentMachine();
    // Two names may escape to one file name ("a/" and "a47"): the second
    // would take over the first one's file.
    if (DataMgr::findSolutionDLP(machine, name) || CustomSlnMgrDLP::slnMap(machine).contains(name) ||
        profilefiles::fileTakenByAnother(Singleton<CustomSlnMgrDLP>::instance()->m_fileMap, machine, name,
                                         CustomSlnMgrDLP::getSlnFileName(machine, name))) {
        MsgDlg::warning(this, TextMgr::text(TI_335_A_MATERIAL_WITH_THIS));
        return;
    }
    DatDLPSln sln;
    getNewSln(sln);
    // A failed save whose name is now listed still counts as saved.
    if (!CustomSlnMgrDLP::saveNewSln(machine, name, sln) && !CustomSlnMgrDLP::slnMap(machine).contains(name)) {
        MsgDlg::warning(this, TextMgr::text(TI_335_A_MATERIAL_WITH_THIS));
        return;
    }
    // Rebuilds the list with the new profile selected; its heights and values then load through
    // onMaterialChanged.
    resetMaterialCmb(kUserMaterial, name);
    emit setNeedResize();
}

void SliceCfgWgtDLP::onShowMore(bool show)
{
    m_tabWgt->setVisible(show);
    m_defaultBtn->setVisible(show);
    adjustSize();
    emit moreToggled();
}

void SliceCfgWgtDLP::onRemoveMat()
{
    if (currentMaterialId() != kUserMaterial)
        return;
    const QString name = currentMaterialName();
    // Only an answer of 0 goes on to remove the profile.
    if (MsgDlg::question(this, TextMgr::text(TI_321_ARE_YOU_SURE_TO).arg(name)) != 0)
        return;
    const DMachineId machine = currentMachine();
    CustomSlnMgrDLP::removeSln(machine, name);
    // The list is rebuilt from the record; if the record named the removed profile, the first item
    // is selected.
    const CfgSlice& record = sliceRecord();
    resetMaterialCmb(record.material, record.materialName);
    emit setNeedResize();
}

void SliceCfgWgtDLP::onRaftModeChanged()
{
    // A new raft mode resets the thickness, to 0.2 mm for straight and 0.5 mm for bevelled; none
    // keeps the thickness as it is.
    const int mode = m_raftModeCmb->currentData().toInt();
    if (mode == SRM_STRAIGHT)
        m_raftThicknessSpb->setValue(0.2);
    else if (mode == SRM_BEVELLED)
        m_raftThicknessSpb->setValue(0.5);
    emit configChanged();
}

void SliceCfgWgtDLP::onRaftShapeChanged()
{
    // A rectangle resets the margin to 5 mm and a projection of the models to 2 mm.
    m_raftMarginSpb->setValue(m_raftShapeCmb->currentData().toBool() ? 5.0 : 2.0);
    emit configChanged();
}

void SliceCfgWgtDLP::onFontSizeChanged(int size)
{
    // Any size other than small or middle gets the widest limits.
    switch (size) {
    case FS_SMALL:
        m_materialCmb->setMinimumWidth(160);
        setMinimumWidth(300);
        setMaximumWidth(600);
        break;
    case FS_MIDDLE:
        m_materialCmb->setMinimumWidth(240);
        setMinimumWidth(450);
        setMaximumWidth(900);
        break;
    default:
        m_materialCmb->setMinimumWidth(320);
        setMinimumWidth(600);
        setMaximumWidth(1200);
        break;
    }
}

void SliceCfgWgtDLP::adjustCombo()
{
    for (QComboBox* combo : {m_materialCmb, m_heightCmb, m_raftModeCmb, m_raftShapeCmb, m_hollowCmb}) {
        // Each combo box sizes itself to its contents when first shown; the material list is sized
        // again after each rebuild.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        combo->adjustSize();
    }
}

void SliceCfgWgtDLP::adjustSize()
{
    // Gives the four labels above the tabs one width, and the tab labels another below.
    Utils::alignWgts(m_actionLbl, m_materialLbl, m_heightLbl, m_operationLbl, nullptr);
    QVector<QLabel*> fields{m_baseTimeLbl,     m_attachTimeLbl, m_attachLayerLbl,   m_gradualLbl,
                            m_raftModeLbl,     m_raftShapeLbl,  m_raftThicknessLbl, m_raftMarginLbl,
                            m_xAdjustLbl,      m_yAdjustLbl,    m_compensationLbl,  m_densityLbl,
                            m_shellLbl,        m_fillThicknessLbl, m_hollowLbl};
    // A long support label would widen every page; it then keeps its own width.
    const int supportText = QFontMetrics(m_supportSpaceLbl->font()).horizontalAdvance(m_supportSpaceLbl->text());
    // With a tab widget 600 px wide, a support label under 200 px joins the shared width. A longer
    // one first drops width limits left by earlier calls and then keeps its own width.
    if (supportText < m_tabWgt->width() / 3) {
        fields.append(m_supportSpaceLbl);
    } else {
        m_supportSpaceLbl->setMinimumWidth(0);
        m_supportSpaceLbl->setMaximumWidth(QWIDGETSIZE_MAX);
        m_supportSpaceLbl->setFixedWidth(m_supportSpaceLbl->sizeHint().width());
    }
    Utils::alignWgts(fields);
    QWidget::adjustSize();
}
