/*
 * Edits the bracket settings held in ConfigMgr's m_bracket: the platform's height, thickness and
 * shape, and the post's diameters and heights. exec() copies the preview platform's height from
 * the scene into those settings, then loads them into the fields. OK writes every field back,
 * calls ConfigMgr::syncBracket and rebuilds the scene's preview platform from the result. Restore
 * Defaults only refills the fields from DataMgr's m_cfgBracket. Font-size and language changes set
 * m_needAdjust, and the resize happens at the next show.
 */
#include "BracketOptDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Shape values of the settings.
enum { kSolid = 0, kHexagonHollow = 1 };

// Small gives 350, middle gives 525, and any other size gives 700.
int minimumWidthOf(int fontSize)
{
    return fontSize == FS_SMALL ? 350 : fontSize == FS_MIDDLE ? 525 : 700;
}

// The decimals are set before the range because QDoubleSpinBox rounds its limits to the current
// decimals. A value loaded later outside the range is clamped, so a stored height of 120 shows as
// 100.
QDoubleSpinBox* makeSpin(const char* name, double min, double max, double step)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setDecimals(1);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    spin->setSuffix("mm");
    return spin;
}

// Whether the scene has a preview platform; its values go into `param`.
bool previewPlatform(GraphMgr* scene, graph::ScaffoldPlaneParam& param)
{
    // The facade leaves the record as it is when there is none: a negative
    // thickness cannot come from a platform.
    graph::ScaffoldPlaneParam probe;
    probe.thickness = -1;
    scene->getPreviewScaffoldPlaneParam(probe);
    if (probe.thickness < 0)
        return false;
    // On false, `param` is left untouched, so the caller's record keeps whatever it held.
    param = probe;
    return true;
}

} // namespace

// Every length field is a one-decimal millimetre spin box; the minimum, maximum and step are the
// three numbers after each name.
BracketOptDlg::BracketOptDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_tabWgt(new QTabWidget),
      m_platformPage(new QWidget),
      m_postPage(new QWidget),
      m_heightLbl(new QLabel),
      m_heightSpin(makeSpin("heightSpin", 10, 100, 1)),
      m_thicknessLbl(new QLabel),
      m_thicknessSpin(makeSpin("thicknessSpin", 0.5, 3, 0.1)),
      m_shapeLbl(new QLabel),
      m_shapeCmb(new QComboBox),
      m_postLbl(new QLabel),
      m_postSpin(makeSpin("postSpin", 1, 10, 0.5)),
      m_topDiameterLbl(new QLabel),
      m_topDiameterSpin(makeSpin("topDiameterSpin", 5, 50, 1)),
      m_topHeightLbl(new QLabel),
      m_topHeightSpin(makeSpin("topHeightSpin", 0, 15, 1)),
      m_bottomDiameterLbl(new QLabel),
      m_bottomDiameterSpin(makeSpin("bottomDiameterSpin", 1.5, 15, 0.5)),
      m_bottomHeightLbl(new QLabel),
      m_bottomHeightSpin(makeSpin("bottomHeightSpin", 0, 15, 1))
{
    // The save button serves as "Restore Defaults"; onSetDef fills the fields and stores nothing.
    m_saveBtn->setObjectName("restoreDefaultsBtn");
    m_shapeCmb->setObjectName("shapeBox");
    // Each item carries its shape value as data, and loadFields finds items by that data.
    // translate() names items by index, so its 0 and 1 must follow this order.
    m_shapeCmb->addItem(QString(), int(kHexagonHollow));
    m_shapeCmb->addItem(QString(), int(kSolid));
    m_shapeCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // No tabs exist yet, so translate()'s setTabText calls do nothing here; setupLayout's addTab
    // gives the first titles, and later language changes go through translate().
    translate();
    setupLayout();
    connectEvent();
    // This sets the width floor for the current font size and marks the dialog for a resize at its
    // first show.
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
    m_needAdjust = true;
    // The preview platform waits for the multi-level mode (or the first OK):
    // a scene that never reaches it holds none.
    if (Singleton<UiStateMgr>::instance()->getUiMode() == UM_BRACKET)
        updateBracketOption();
}

// Any shape value other than kHexagonHollow becomes SOLID. The height and thickness are narrowed
// from the stored doubles to float.
graph::ScaffoldPlaneParam BracketOptDlg::platformOf(const CfgBracket& v)
{
    graph::ScaffoldPlaneParam p;
    p.height = float(v.platformHeight);
    p.thickness = float(v.platformThickness);
    p.kind = v.platformShape == kHexagonHollow ? graph::ScaffoldPlaneParam::HEXAGON_HOLES
                                               : graph::ScaffoldPlaneParam::SOLID;
    p.fourth = 1.0f;
    return p;
}

void BracketOptDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_113_BRACKETS_OPTIONS));
    m_saveBtn->setText(TextMgr::text(TI_128_RESTORE_DEFAULTS));
    m_tabWgt->setTabText(0, TextMgr::text(TI_234_PLATFORM));
    m_tabWgt->setTabText(1, TextMgr::text(TI_240_POST));
    m_heightLbl->setText(TextMgr::get_append_colon(TI_235_PLATFORM_HEIGHT));
    m_thicknessLbl->setText(TextMgr::get_append_colon(TI_236_PLATFORM_THICKNESS));
    m_shapeLbl->setText(TextMgr::get_append_colon(TI_237_PLATFORM_SHAPE));
    m_shapeCmb->setItemText(0, TextMgr::text(TI_238_HEXGON_HOLLOW));
    m_shapeCmb->setItemText(1, TextMgr::text(TI_239_SOLID));
    m_postLbl->setText(TextMgr::get_append_colon(TI_218_POST_DIAMETER));
    m_topDiameterLbl->setText(TextMgr::get_append_colon(TI_241_TOP_DIAMETER));
    m_topHeightLbl->setText(TextMgr::get_append_colon(TI_242_TOP_HEIGHT));
    m_bottomDiameterLbl->setText(TextMgr::get_append_colon(TI_243_BOTTOM_DIAMETER));
    m_bottomHeightLbl->setText(TextMgr::get_append_colon(TI_244_BOTTOM_HEIGHT));
}

// The platform rows sit above a stretch so they stay at the top of their page, while the post grid
// fills its page directly.
void BracketOptDlg::setupLayout()
{
    auto* platform = new QVBoxLayout(m_platformPage);
    auto* platformGrid = new QGridLayout;
    const QList<QPair<QLabel*, QWidget*>> platformRows = {
        {m_heightLbl, m_heightSpin}, {m_thicknessLbl, m_thicknessSpin}, {m_shapeLbl, m_shapeCmb}};
    for (int r = 0; r < platformRows.size(); ++r) {
        platformGrid->addWidget(platformRows[r].first, r, 0);
        platformGrid->addWidget(platformRows[r].second, r, 1);
    }
    platform->addLayout(platformGrid);
    platform->addStretch(1);

    auto* postGrid = new QGridLayout(m_postPage);
    const QList<QPair<QLabel*, QWidget*>> postRows = {{m_postLbl, m_postSpin},
                                                      {m_topDiameterLbl, m_topDiameterSpin},
                                                      {m_topHeightLbl, m_topHeightSpin},
                                                      {m_bottomDiameterLbl, m_bottomDiameterSpin},
                                                      {m_bottomHeightLbl, m_bottomHeightSpin}};
    for (int r = 0; r < postRows.size(); ++r) {
        postGrid->addWidget(postRows[r].first, r, 0);
        postGrid->addWidget(postRows[r].second, r, 1);
    }

    m_tabWgt->addTab(m_platformPage, TextMgr::text(TI_234_PLATFORM));
    m_tabWgt->addTab(m_postPage, TextMgr::text(TI_240_POST));
    auto* content = new QVBoxLayout(m_centerWgt);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(m_tabWgt);
}

void BracketOptDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &BracketOptDlg::onOk);
    // Cancel writes nothing back, so the settings stay as exec() left them.
    connect(m_cancelBtn, &QPushButton::clicked, this, &BracketOptDlg::close);
    connect(m_saveBtn, &QPushButton::clicked, this, &BracketOptDlg::onSetDef);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode) { onUiModeChanged(mode); });
}

// Entering bracket mode builds a preview platform from the settings only when the scene has none.
// An existing platform is kept, so a height changed in the scene survives the mode switch.
void BracketOptDlg::onUiModeChanged(int mode)
{
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    graph::ScaffoldPlaneParam held;
    if (mode == UM_BRACKET && scene && !previewPlatform(scene, held))
        updateBracketOption();
}

// Without a scene nothing is built. The platform is rebuilt from the settings as stored at the
// time of the call.
void BracketOptDlg::updateBracketOption()
{
    if (GraphMgr* scene = Singleton<GraphMgr>::existing())
        scene->updatePreviewBracketPlatform(platformOf(Singleton<ConfigMgr>::instance()->m_bracket));
}

int BracketOptDlg::exec()
{
    CfgBracket& stored = Singleton<ConfigMgr>::instance()->m_bracket;
    // The platform's height may have been changed in the scene; without a
    // preview platform the stored height stands.
    graph::ScaffoldPlaneParam held;
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    // The scene's height goes into the settings object itself, before the fields load, so it
    // remains even after Cancel. Only OK calls syncBracket.
    if (scene && previewPlatform(scene, held))
        stored.platformHeight = held.height;
    loadFields(stored);
    // The dialog always opens on the platform tab.
    m_tabWgt->setCurrentIndex(0);
    return ConfigDlg::exec();
}

void BracketOptDlg::loadFields(const CfgBracket& v)
{
    m_heightSpin->setValue(v.platformHeight);
    m_thicknessSpin->setValue(v.platformThickness);
    m_shapeCmb->setCurrentIndex(m_shapeCmb->findData(v.platformShape));
    m_postSpin->setValue(v.postDiameter);
    m_topDiameterSpin->setValue(v.postTopDiameter);
    m_topHeightSpin->setValue(v.postTopHeight);
    m_bottomDiameterSpin->setValue(v.postBottomDiameter);
    m_bottomHeightSpin->setValue(v.postBottomHeight);
}

// The fields are copied and synced before updateBracketOption(), because that call reads the
// platform from the settings rather than from the fields.
void BracketOptDlg::onOk()
{
    CfgBracket& v = Singleton<ConfigMgr>::instance()->m_bracket;
    v.platformHeight = m_heightSpin->value();
    v.platformThickness = m_thicknessSpin->value();
    v.platformShape = m_shapeCmb->currentData().toInt();
    v.postDiameter = m_postSpin->value();
    v.postTopDiameter = m_topDiameterSpin->value();
    v.postTopHeight = m_topHeightSpin->value();
    v.postBottomDiameter = m_bottomDiameterSpin->value();
    v.postBottomHeight = m_bottomHeightSpin->value();
    ConfigMgr::syncBracket();
    updateBracketOption();
    accept();
}

void BracketOptDlg::onSetDef()
{
    // Pressing OK afterwards is what stores these defaults; Cancel leaves the settings unchanged.
    loadFields(Singleton<DataMgr>::instance()->m_cfgBracket);
}

void BracketOptDlg::onFontSizeChanged(int size)
{
    // The width only takes effect through the resize at the next show, since m_needAdjust defers
    // it.
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
    m_needAdjust = true;
}

void BracketOptDlg::changeEvent(QEvent* event)
{
    // The base class handles the event first, then the texts are renewed and a resize is marked,
    // because new texts can change the widths.
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_needAdjust = true;
    }
}

void BracketOptDlg::showEvent(QShowEvent* event)
{
    // The pending resize runs once, before the window appears, so several font or language changes
    // while hidden cost a single adjustment.
    if (m_needAdjust) {
        ConfigDlg::adjustSize();
        m_needAdjust = false;
    }
    ConfigDlg::showEvent(event);
}
