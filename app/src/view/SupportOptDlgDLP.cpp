/*
 * Edits one support profile of the current machine. The combo box lists user profiles first,
 * marked " *", then the machine's built-in solutions; each entry's data is the pair {id, stored
 * name}, which currentId and currentName read back. Picking an entry runs onSlnChanged, which
 * fills the fields through loadSln. OK copies the fields back through getSln into that profile and
 * stores the choice. Save As New and Remove write profile files at once and rebuild the list with
 * resetSlnCmb. Language and font size changes set m_needRelayout, and the labels are realigned at
 * the next show.
 */
#include "SupportOptDlgDLP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cfloat>

#include "AppUtils.h"
#include "ConfigMgr.h"
#include "CustomSupSlnMgr.h"
#include "GraphMgr.h"
#include "InputDlg.h"
#include "MsgDlg.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// The limit is compared with the UTF-8 byte length of the file name, not its character count. A
// name of 100 three-byte characters is 300 bytes and is refused.
constexpr int kFileNameLimit = 255; // bytes, on every file system the program writes to

// Read again on every call, so each step uses whatever machine the interface state holds at that
// moment.
DMachineId machineId()
{
    return Singleton<UiStateMgr>::instance()->getMachineId();
}

int comboWidthOf(int fontSize)
{
    // Any size other than FS_SMALL or FS_MIDDLE gets the widest box; for example, FS_MIDDLE gives
    // 360 pixels. The value is only a minimum, because the combo box also grows to fit its
    // contents.
    return fontSize == FS_SMALL ? 240 : fontSize == FS_MIDDLE ? 360 : 480;
}

void setupSpin(QDoubleSpinBox* spin, double min, double max, double step, int decimals, const QString& suffix)
{
    spin->setDecimals(decimals); // before the range, which is rounded to it
    spin->setRange(min, max);
    spin->setSingleStep(step);
    spin->setSuffix(suffix);
}

// A row of its own: the label, 16 pixels, the field.
void addRow(QVBoxLayout* page, QLabel* label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addSpacing(16);
    row->addWidget(field);
    page->addLayout(row);
}

void setRowTip(QLabel* label, QWidget* field, TextId tip)
{
    // The same text goes on the label and the field, so hovering over either one shows it.
    label->setToolTip(TextMgr::text(tip));
    field->setToolTip(TextMgr::text(tip));
}

QString builtInText(const QString& name)
{
    // Looks the stored name up in the "resolution" translation context; a name with no translation
    // comes back unchanged. The item data keeps the untranslated name, so matching by name does
    // not depend on the language.
    return QCoreApplication::translate("resolution", name.toUtf8().constData());
}

} // namespace

// The widgets are created without parents and are reparented when setupLayout puts them into
// layouts. m_trunkPage is never added to a layout or a tab, so it is given this as its parent to
// keep it inside the dialog.
SupportOptDlgDLP::SupportOptDlgDLP(QWidget* parent)
    : ConfigDlg(parent),
      m_typeLbl(new QLabel),
      m_columnarRdo(new QRadioButton),
      m_slnLbl(new QLabel),
      m_slnCmb(new QComboBox),
      m_operationLbl(new QLabel),
      m_saveAsNewBtn(new QPushButton),
      m_removeBtn(new QPushButton),
      m_tabWgt(new QTabWidget),
      m_generalPage(new QWidget),
      m_postPage(new QWidget),
      m_othersPage(new QWidget),
      m_trunkPage(new QWidget(this)),
      m_overhangLbl(new QLabel),
      m_overhangSpin(new QDoubleSpinBox),
      m_spaceLbl(new QLabel),
      m_spaceSpin(new QDoubleSpinBox),
      m_raiseLbl(new QLabel),
      m_raiseSpin(new QDoubleSpinBox),
      m_linkLbl(new QLabel),
      m_linkChk(new QCheckBox),
      m_yLbl(new QLabel),
      m_yChk(new QCheckBox),
      m_tipLbl(new QLabel),
      m_tipSpin(new QDoubleSpinBox),
      m_tipAngleLbl(new QLabel),
      m_tipAngleSpin(new QDoubleSpinBox),
      m_postLbl(new QLabel),
      m_postSpin(new QDoubleSpinBox),
      m_baseLbl(new QLabel),
      m_baseSpin(new QDoubleSpinBox),
      m_baseHeightLbl(new QLabel),
      m_baseHeightSpin(new QDoubleSpinBox),
      m_tipBallLbl(new QLabel),
      m_tipBallChk(new QCheckBox),
      m_tipBallSizeLbl(new QLabel),
      m_tipBallSizeSpin(new QDoubleSpinBox),
      m_bottomLbl(new QLabel),
      m_bottomChk(new QCheckBox),
      m_bottomThickLbl(new QLabel),
      m_bottomThickSpin(new QDoubleSpinBox),
      m_exteriorLbl(new QLabel),
      m_exteriorChk(new QCheckBox),
      m_trunkLbl(new QLabel),
      m_trunkSpin(new QDoubleSpinBox),
      m_trunkBaseLbl(new QLabel),
      m_trunkBaseSpin(new QDoubleSpinBox),
      m_trunkBaseHeightLbl(new QLabel),
      m_trunkBaseHeightSpin(new QDoubleSpinBox)
{
    // The Save button from ConfigDlg is used here as Restore Defaults: translate gives it that
    // text and connectEvent connects it to onSetDef.
    m_saveBtn->setObjectName("restoreDefaultsBtn");
    m_slnCmb->setObjectName("profileBox");
    m_saveAsNewBtn->setObjectName("saveAsNewBtn");
    m_removeBtn->setObjectName("removeBtn");
    m_overhangSpin->setObjectName("overhangSpin");
    m_spaceSpin->setObjectName("spaceSpin");
    m_raiseSpin->setObjectName("raiseSpin");
    m_linkChk->setObjectName("linkChk");
    m_yChk->setObjectName("yChk");
    m_tipSpin->setObjectName("tipSpin");
    m_tipAngleSpin->setObjectName("tipAngleSpin");
    m_postSpin->setObjectName("postSpin");
    m_baseSpin->setObjectName("baseSpin");
    m_baseHeightSpin->setObjectName("baseHeightSpin");
    m_tipBallChk->setObjectName("tipBallChk");
    m_tipBallSizeSpin->setObjectName("tipBallSizeSpin");
    m_bottomChk->setObjectName("bottomChk");
    m_bottomThickSpin->setObjectName("bottomThickSpin");
    m_exteriorChk->setObjectName("exteriorChk");

    // Columnar is the only support type, so the radio button is checked but disabled, and its
    // style sheet keeps the text black.
    m_columnarRdo->setEnabled(false);
    m_columnarRdo->setStyleSheet("color:black");
    m_columnarRdo->setChecked(true);

    const QString mm = "mm";
    const QString degree = TextMgr::text(TI_2_DEGREE);
    setupSpin(m_overhangSpin, 15, 60, 5, 0, degree);
    setupSpin(m_spaceSpin, 1, 10, 0.5, 1, mm);
    setupSpin(m_raiseSpin, 0, 100, 1, 1, mm);
    setupSpin(m_tipSpin, 0.25, 2, 0.05, 2, mm);
    setupSpin(m_tipAngleSpin, 1, 60, 5, 0, degree);
    setupSpin(m_postSpin, 0.25, 2, 0.25, 2, mm);
    setupSpin(m_baseSpin, 0.25, 3, 0.25, 2, mm);
    setupSpin(m_baseHeightSpin, 0, 5, 0.5, 1, mm);
    setupSpin(m_tipBallSizeSpin, 0.25, 3, 0.05, 2, mm);
    setupSpin(m_bottomThickSpin, 0.1, 150, 1, 1, mm);
    // The hidden trunk fields only show; the carried values are what is saved.
    setupSpin(m_trunkSpin, -DBL_MAX, DBL_MAX, 0.5, 2, mm);
    setupSpin(m_trunkBaseSpin, -DBL_MAX, DBL_MAX, 0.5, 2, mm);
    setupSpin(m_trunkBaseHeightSpin, -DBL_MAX, DBL_MAX, 1, 2, mm);
    // Right after setRange the post box holds 0.25, since its initial 0 is clamped to the minimum.
    // The tip maximum therefore starts at 0.25, and the ball minimum starts at the tip's 0.25;
    // loadSln replaces these bounds through the connections.
    m_tipSpin->setMaximum(m_postSpin->value());
    m_tipBallSizeSpin->setMinimum(m_tipSpin->value());

    // Layout comes before translate, because translate names the tabs by index 0 to 2 and those
    // tabs exist only after addTab. The explicit font size call is needed because fontSizeChanged
    // only reports later changes.
    setupLayout();
    translate();
    connectEvent();
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void SupportOptDlgDLP::setupLayout()
{
    m_slnCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    grid->addWidget(m_typeLbl, 0, 0);
    // The radio button and the combo box span columns 1 and 2, so they line up above the two
    // buttons in row 2.
    grid->addWidget(m_columnarRdo, 0, 1, 1, 2);
    grid->addWidget(m_slnLbl, 1, 0);
    grid->addWidget(m_slnCmb, 1, 1, 1, 2);
    grid->addWidget(m_operationLbl, 2, 0);
    grid->addWidget(m_saveAsNewBtn, 2, 1);
    grid->addWidget(m_removeBtn, 2, 2);

    auto* general = new QVBoxLayout(m_generalPage);
    addRow(general, m_overhangLbl, m_overhangSpin);
    addRow(general, m_spaceLbl, m_spaceSpin);
    addRow(general, m_raiseLbl, m_raiseSpin);
    addRow(general, m_linkLbl, m_linkChk);
    addRow(general, m_yLbl, m_yChk);
    auto* post = new QVBoxLayout(m_postPage);
    addRow(post, m_tipLbl, m_tipSpin);
    addRow(post, m_tipAngleLbl, m_tipAngleSpin);
    addRow(post, m_postLbl, m_postSpin);
    addRow(post, m_baseLbl, m_baseSpin);
    addRow(post, m_baseHeightLbl, m_baseHeightSpin);
    auto* others = new QVBoxLayout(m_othersPage);
    addRow(others, m_tipBallLbl, m_tipBallChk);
    addRow(others, m_tipBallSizeLbl, m_tipBallSizeSpin);
    addRow(others, m_bottomLbl, m_bottomChk);
    addRow(others, m_bottomThickLbl, m_bottomThickSpin);
    addRow(others, m_exteriorLbl, m_exteriorChk);
    // The trunk rows get a layout even though their page stays hidden. Their labels are included
    // in the alignment in showEvent, and their spin boxes are filled by loadSln.
    auto* trunk = new QVBoxLayout(m_trunkPage);
    addRow(trunk, m_trunkLbl, m_trunkSpin);
    addRow(trunk, m_trunkBaseLbl, m_trunkBaseSpin);
    addRow(trunk, m_trunkBaseHeightLbl, m_trunkBaseHeightSpin);
    trunk->addStretch(1);
    m_trunkPage->hide();

    // The tab order fixes the indices that translate uses: 0 is general, 1 is post, 2 is others.
    m_tabWgt->addTab(m_generalPage, QString());
    m_tabWgt->addTab(m_postPage, QString());
    m_tabWgt->addTab(m_othersPage, QString());

    auto* content = new QVBoxLayout(m_centerWgt);
    content->setSpacing(8);
    content->addLayout(grid);
    content->addSpacing(4);
    content->addWidget(m_tabWgt);
}

// Runs from the constructor and again on every LanguageChange, so each text is set here and not at
// creation.
void SupportOptDlgDLP::translate()
{
    setWindowTitle(TextMgr::text(TI_28_SUPPORTS_OPTIONS));
    m_saveBtn->setText(TextMgr::text(TI_128_RESTORE_DEFAULTS));
    m_typeLbl->setText(TextMgr::get_append_colon(TI_206_SUPPORTS_TYPE));
    m_columnarRdo->setText(TextMgr::text(TI_207_COLUMNAR));
    // A colon even for languages that write labels without one.
    m_slnLbl->setText(TextMgr::text(TI_208_SELECT_PROFILE) + ":");
    m_operationLbl->setText(TextMgr::get_append_colon(TI_177_OPERATION));
    m_saveAsNewBtn->setText(TextMgr::text(TI_120_SAVE_AS_NEW));
    m_removeBtn->setText(TextMgr::text(TI_121_REMOVE));
    m_tabWgt->setTabText(0, TextMgr::text(TI_210_GENERAL));
    m_tabWgt->setTabText(1, TextMgr::text(TI_215_POST_SIZE));
    m_tabWgt->setTabText(2, TextMgr::text(TI_204_OTHERS));

    const struct {
        QLabel* label;
        TextId text;
    } labels[] = {
        {m_overhangLbl, TI_211_OVERHANG_THRESHOLD},  {m_spaceLbl, TI_219_POST_SPACE},
        {m_raiseLbl, TI_212_RAISE_HEIGHT},           {m_linkLbl, TI_213_CROSS_CONNECTION},
        {m_yLbl, TI_214_Y_SHAPED_CONNECTION},        {m_tipLbl, TI_216_TIP_DIAMETER},
        {m_tipAngleLbl, TI_217_TIP_ANGLE},           {m_postLbl, TI_218_POST_DIAMETER},
        {m_baseLbl, TI_220_BASE_DIAMETER},           {m_baseHeightLbl, TI_221_BASE_HEIGHT},
        {m_tipBallLbl, TI_226_ENABLE_TIP_BALL},      {m_tipBallSizeLbl, TI_229_TIP_BALL_DIAMETER},
        {m_bottomLbl, TI_230_BOTTOM_SUPPORT_ONLY},   {m_bottomThickLbl, TI_231_BOTTOM_THICKNESS},
        {m_exteriorLbl, TI_232_EXTERIOR_ONLY},       {m_trunkLbl, TI_223_TRUNK_DIAMETER},
        {m_trunkBaseLbl, TI_224_TRUNK_BASE_DIAMETER}, {m_trunkBaseHeightLbl, TI_225_TRUNK_BASE_HEIGHT},
    };
    // Every label gets the localized colon, including the trunk labels on the hidden page.
    for (const auto& l : labels) l.label->setText(TextMgr::get_append_colon(l.text));

    setRowTip(m_overhangLbl, m_overhangSpin, TI_387_USED_TO_ENSURE_AREAS);
    setRowTip(m_spaceLbl, m_spaceSpin, TI_393_THE_SPACING_AMONG_POSTS);
    setRowTip(m_raiseLbl, m_raiseSpin, TI_394_PUT_THE_MODEL_TO);
    setRowTip(m_linkLbl, m_linkChk, TI_395_CONNECT_THE_ADJACENT_SUPPORTS);
    setRowTip(m_yLbl, m_yChk, TI_396_CONNECT_PART_OF_SUPPORT);
    setRowTip(m_tipLbl, m_tipSpin, TI_388_THE_DIAMETER_SIZE_OF);
    setRowTip(m_tipAngleLbl, m_tipAngleSpin, TI_389_THE_ANGLE_BETWEEN_TIP);
    setRowTip(m_postLbl, m_postSpin, TI_390_THE_DIAMETER_OF_SUPPORT);
    setRowTip(m_baseLbl, m_baseSpin, TI_391_THE_DIAMETER_OF_THE);
    setRowTip(m_baseHeightLbl, m_baseHeightSpin, TI_392_THE_HEIGHT_OF_THE);
    setRowTip(m_tipBallLbl, m_tipBallChk, TI_397_ADD_A_SPHERE_BALL);
    setRowTip(m_tipBallSizeLbl, m_tipBallSizeSpin, TI_398_BIGGER_SIZE_IN_BALL);
    setRowTip(m_bottomLbl, m_bottomChk, TI_399_ONLY_GENERATE_SUPPORTS_AUTOMATICALLY);
    setRowTip(m_bottomThickLbl, m_bottomThickSpin, TI_400_DETERMINE_WHICH_PARTS_OF);
    setRowTip(m_exteriorLbl, m_exteriorChk, TI_401_GENERATE_SUPPORTS_WHICH_CAN);

    // The degree suffix is set again because its text follows the language; the "mm" suffix is
    // fixed.
    const QString degree = TextMgr::text(TI_2_DEGREE);
    m_overhangSpin->setSuffix(degree);
    m_tipAngleSpin->setSuffix(degree);

    // Built-in entries follow the language; user entries keep their names.
    for (int i = 0; i < m_slnCmb->count(); ++i) {
        const QVariantList data = m_slnCmb->itemData(i).toList();
        // Entries without the two-item data are skipped, and user entries keep their "name *"
        // text. Each built-in entry is translated again from its stored name in data[1].
        if (data.size() == 2 && data.at(0).toInt() != SSI_USER)
            m_slnCmb->setItemText(i, builtInText(data.at(1).toString()));
    }
}

void SupportOptDlgDLP::connectEvent()
{
    connect(m_saveAsNewBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onSaveAsNew);
    connect(m_removeBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onRemove);
    connect(m_slnCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SupportOptDlgDLP::onSlnChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::close);
    connect(m_saveBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onSetDef);
    // Font size changes made while the dialog exists update the combo width and mark the layout
    // for the next show.
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    // The post caps the tip; the tip floors its ball.
    connect(m_postSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_tipSpin,
            &QDoubleSpinBox::setMaximum);
    // Together these form a chain. For example, setting the post to 1.0 caps the tip at 1.0, so a
    // tip of 1.5 is clamped to 1.0. That change raises the ball minimum to 1.0.
    connect(m_tipSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_tipBallSizeSpin,
            &QDoubleSpinBox::setMinimum);
}

int SupportOptDlgDLP::exec()
{
    // Checked again on each opening; the stored values below replace any edits left from an
    // earlier cancelled opening.
    m_columnarRdo->setChecked(true);
    const CfgSupportDLP& choice = Singleton<ConfigMgr>::instance()->m_supportDLP[machineId()];
    resetSlnCmb(SupportSlnId(choice.slnId), choice.slnName);
    // This loads the values explicitly as well. When the list is empty, setCurrentIndex emits
    // nothing, and the fields then fall back to SSI_GENERAL with an empty name.
    onSlnChanged();
    // The support previewed under the mouse was made with the old values.
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->resetPreviewedSupport();
    return ConfigDlg::exec();
}

void SupportOptDlgDLP::resetSlnCmb(SupportSlnId id, const QString& name)
{
    const DMachineId machine = machineId();
    // Signals are blocked so that clearing and adding entries do not run onSlnChanged for the
    // entries that pass through the selection.
    m_slnCmb->blockSignals(true);
    m_slnCmb->clear();
    const QMap<QString, SupportPref>& users = CustomSupSlnMgr::slnMap(machine);
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        m_slnCmb->addItem(it.key() + " *", QVariantList{int(SSI_USER), it.key()});
    for (const DatSupportSln& s : DataMgr::machine(machine).solution.support)
        m_slnCmb->addItem(builtInText(s.name), QVariantList{s.id, s.name});
    // The first addItem on an empty combo box selects index 0. Resetting to -1 makes the
    // setCurrentIndex below a real change, so onSlnChanged runs even when the match is index 0.
    m_slnCmb->setCurrentIndex(-1);
    m_slnCmb->blockSignals(false);

    const QVariantList wanted{int(id), name};
    // Both the id and the name must match. With no match, for example a stored user profile that
    // has since been removed, the first entry is selected.
    int index = 0;
    for (int i = 0; i < m_slnCmb->count(); ++i) {
        if (m_slnCmb->itemData(i).toList() == wanted) {
            index = i;
            break;
        }
    }
    m_slnCmb->setCurrentIndex(index);
    // Needed with AdjustToContents: the box widens to fit the longest of the new entries.
    m_slnCmb->adjustSize();
}

SupportSlnId SupportOptDlgDLP::currentId() const
{
    const QVariantList data = m_slnCmb->currentData().toList();
    // Having no current entry reads as SSI_GENERAL, and the name below reads as empty.
    return data.size() == 2 ? SupportSlnId(data.at(0).toInt()) : SSI_GENERAL;
}

QString SupportOptDlgDLP::currentName() const
{
    const QVariantList data = m_slnCmb->currentData().toList();
    return data.size() == 2 ? data.at(1).toString() : QString();
}

void SupportOptDlgDLP::onSlnChanged()
{
    const DMachineId machine = machineId();
    const QMap<QString, SupportPref>& users = CustomSupSlnMgr::slnMap(machine);
    // Looked up by the stored name, not the shown text, so the " *" mark and translations do not
    // get in the way.
    auto user = users.constFind(currentName());
    // A built-in solution whose name a user profile also had cannot be made
    // here, but the id tells them apart all the same.
    if (user != users.cend() && currentId() == SSI_USER) {
        // A user profile can be removed but has no built-in values to restore, so Restore Defaults
        // is disabled.
        loadSln(user.value());
        m_removeBtn->setEnabled(true);
        m_saveBtn->setEnabled(false);
    } else {
        // This loads the configuration's copy of the built-in solution, which OK edits; onSetDef
        // reads DataMgr's copy instead.
        loadSln(ConfigMgr::solutionSupport(machine, currentId()));
        m_removeBtn->setEnabled(false);
        m_saveBtn->setEnabled(true);
    }
}

void SupportOptDlgDLP::loadSln(const SupportPref& p)
{
    m_overhangSpin->setValue(p.overhagThresh);
    m_spaceSpin->setValue(p.space);
    m_raiseSpin->setValue(p.raiseHeight);
    m_linkChk->setChecked(p.linkPosts);
    m_yChk->setChecked(p.yConnection);
    // Post before tip before ball: each bound follows before what it bounds.
    m_postSpin->setValue(p.postSize);
    // If the tip were set first, it would be clamped by the old post maximum. For example, with
    // the old post at 0.5, a new tip of 1.2 would become 0.5 before the post rose to 1.5.
    m_tipSpin->setValue(p.tipSize);
    m_tipAngleSpin->setValue(p.tipAngle);
    m_baseSpin->setValue(p.baseSize);
    m_baseHeightSpin->setValue(p.baseHeight);
    // The members keep the exact values for getSln, and the spin boxes below only display them.
    m_trunkSize = p.trunkSize;
    m_trunkBaseSize = p.trunkBaseSize;
    m_trunkBaseHeight = p.trunkBaseHeight;
    m_trunkSpin->setValue(p.trunkSize);
    m_trunkBaseSpin->setValue(p.trunkBaseSize);
    m_trunkBaseHeightSpin->setValue(p.trunkBaseHeight);
    m_tipBallChk->setChecked(p.tipBall);
    m_tipBallSizeSpin->setValue(p.tipBallSize);
    m_bottomChk->setChecked(p.bottomSupport);
    m_bottomThickSpin->setValue(p.bottomThickness);
    m_exteriorChk->setChecked(p.exteriorSupport);
}

void SupportOptDlgDLP::getSln(SupportPref& p) const
{
    // Spin box values come back rounded to each box's decimals, for example two decimals for the
    // tip. The trunk values come from the members, not from their spin boxes.
    p.overhagThresh = m_overhangSpin->value();
    p.space = m_spaceSpin->value();
    p.raiseHeight = m_raiseSpin->value();
    p.linkPosts = m_linkChk->isChecked();
    p.yConnection = m_yChk->isChecked();
    p.exteriorSupport = m_exteriorChk->isChecked();
    p.tipSize = m_tipSpin->value();
    p.tipAngle = m_tipAngleSpin->value();
    p.postSize = m_postSpin->value();
    p.baseSize = m_baseSpin->value();
    p.baseHeight = m_baseHeightSpin->value();
    p.trunkSize = m_trunkSize;
    p.trunkBaseSize = m_trunkBaseSize;
    p.trunkBaseHeight = m_trunkBaseHeight;
    p.tipBall = m_tipBallChk->isChecked();
    p.tipBallSize = m_tipBallSizeSpin->value();
    p.bottomSupport = m_bottomChk->isChecked();
    p.bottomThickness = m_bottomThickSpin->value();
}

void SupportOptDlgDLP::storeChoice()
{
    CfgSupportDLP& choice = Singleton<ConfigMgr>::instance()->m_supportDLP[machineId()];
    // Both the id and the stored name are needed, because resetSlnCmb matches an entry only when
    // both agree.
    choice.slnId = currentId();
    choice.slnName = currentName();
    ConfigMgr::syncSupportDLP();
}

void SupportOptDlgDLP::onOk()
{
    const DMachineId machine = machineId();
    // The choice is stored before the values, so it is kept even when the user branch below finds
    // no profile to write.
    storeChoice();
    const SupportSlnId id = currentId();
    if (id == SSI_USER) {
        const QString name = currentName();
        if (CustomSupSlnMgr::slnMap(machine).contains(name)) {
            // getSln fills the profile held by CustomSupSlnMgr in place, since it takes a
            // non-const reference. saveSln then writes that profile out.
            getSln(CustomSupSlnMgr::sln(machine, name));
            CustomSupSlnMgr::saveSln(machine, name);
        }
    } else {
        // The same in-place filling, applied to the configuration's copy of the built-in solution
        // for this id.
        getSln(ConfigMgr::solutionSupport(machine, id));
        ConfigMgr::syncSolutionSupport(machine, id);
    }
    accept();
}

void SupportOptDlgDLP::onSaveAsNew()
{
    // "new_resolution" is the name the input field is filled with before the user edits it.
    InputDlg input(this, TextMgr::text(TI_22_SAVE_NEW_PROFILE), TextMgr::get_append_colon(TI_209_ENTER_A_NAME_FOR),
                   "new_resolution", Qt::WindowCloseButtonHint);
    if (input.exec() != QDialog::Accepted)
        return;
    // A name made only of spaces trims to empty and is refused just below.
    const QString name = input.textValue().trimmed();
    if (name.isEmpty()) {
        MsgDlg::warning(this, TextMgr::text(TI_330_INVALID_PROFILE_NAME_ENTERED));
        return;
    }
    const DMachineId machine = machineId();
    // A name must be unused by both the built-in solutions and the user profiles.
    if (DataMgr::findSolutionSupport(machine, name) || CustomSupSlnMgr::slnMap(machine).contains(name)) {
        MsgDlg::warning(this, TextMgr::text(TI_346_A_PROFILE_WITH_THIS));
        return;
    }
    // A name whose file name the file system cannot hold would be listed
    // without a file and gone at the next start.
    const QString file = QFileInfo(CustomSupSlnMgr::getSlnFileName(machine, name)).fileName();
    if (file.toUtf8().size() > kFileNameLimit) {
        MsgDlg::warning(this, TextMgr::text(TI_330_INVALID_PROFILE_NAME_ENTERED));
        return;
    }
    SupportPref pref;
    getSln(pref);
    if (!CustomSupSlnMgr::saveNewSln(machine, name, pref)) {
        if (!CustomSupSlnMgr::slnMap(machine).contains(name)) {
            // Another profile's name makes the same file name ("a/" and "a47").
            MsgDlg::warning(this, TextMgr::text(TI_346_A_PROFILE_WITH_THIS));
        } else {
            // Not written: keep no entry that would vanish at the next start.
            CustomSupSlnMgr::removeSln(machine, name);
            MsgDlg::warning(this, TextMgr::text(TI_355_SAVE_FILE_FAILED));
        }
        return;
    }
    // Rebuilding the list selects the new profile, which loads the values just saved. The
    // machine's stored choice does not change until OK.
    resetSlnCmb(SSI_USER, name);
}

void SupportOptDlgDLP::onRemove()
{
    const QString name = currentName();
    // Any answer other than 0 leaves the profile in place.
    if (MsgDlg::question(this, TextMgr::text(TI_322_ARE_YOU_SURE_TO).arg(name)) != 0)
        return;
    const DMachineId machine = machineId();
    CustomSupSlnMgr::removeSln(machine, name);
    // This is a copy of the stored choice. If the removed profile was that choice, resetSlnCmb
    // finds no match and selects the first entry, and storeChoice then makes that entry the
    // machine's choice at once.
    const CfgSupportDLP choice = Singleton<ConfigMgr>::instance()->m_supportDLP[machine];
    resetSlnCmb(SupportSlnId(choice.slnId), choice.slnName);
    storeChoice();
}

void SupportOptDlgDLP::onSetDef()
{
    // Only the fields change. The restored values are kept only if the user then presses OK.
    loadSln(DataMgr::solutionSupport(machineId(), currentId()));
}

void SupportOptDlgDLP::onFontSizeChanged(int size)
{
    m_slnCmb->setMinimumWidth(comboWidthOf(size));
    // The new minimum width is set at once, but label alignment waits until the next show.
    m_needRelayout = true;
}

void SupportOptDlgDLP::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    // The base class handles the event first, and only a language change retranslates here.
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_needRelayout = true;
    }
}

void SupportOptDlgDLP::showEvent(QShowEvent* event)
{
    if (m_needRelayout) {
        // All labels, including those on the hidden trunk page, are aligned to one width, so the
        // rows line up across the tabs.
        Utils::alignWgts(m_typeLbl, m_overhangLbl, m_spaceLbl, m_raiseLbl, m_linkLbl, m_yLbl, m_tipLbl,
                         m_tipAngleLbl, m_postLbl, m_baseLbl, m_baseHeightLbl, m_tipBallLbl, m_tipBallSizeLbl,
                         m_bottomLbl, m_bottomThickLbl, m_exteriorLbl, m_trunkLbl, m_trunkBaseLbl,
                         m_trunkBaseHeightLbl);
        // m_needAdjust is raised before ConfigDlg::showEvent runs. Clearing m_needRelayout limits
        // the alignment to once per language or font change.
        m_needAdjust = true;
        m_needRelayout = false;
    }
    ConfigDlg::showEvent(event);
}
