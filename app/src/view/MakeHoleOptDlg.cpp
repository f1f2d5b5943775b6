/*
 * Edits the stored hole settings in a ConfigDlg: two combo boxes for shape and direction and three
 * spin boxes for sizes and depth. exec() copies the settings into the widgets each time it opens;
 * onOk copies them back and syncs, and Cancel just rejects. Item texts are filled apart from the
 * items themselves, so translate() can rerun on a language change. The shape choice relabels the
 * size row and shows the bottom-diameter row only for a frustum.
 */
#include "MakeHoleOptDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

#include "ConfigMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Shape values as the settings and the scene's hole record know them.
enum { kCylinder = 0, kCuboid = 1, kFrustum = 2 };

// Combo order and stored values match (0, 1, 2), so an item's index equals its shape value.
const struct {
    TextId text;
    int value;
} kShapes[] = {{TI_245_CYLINDER, kCylinder}, {TI_247_CUBOID, kCuboid}, {TI_246_FRUSTUM, kFrustum}};

// A direction's stored value is its position in this list.
const TextId kDirections[] = {TI_254_NOT_RESTRICTED, TI_255_VERTICAL, TI_256_HORIZONTAL, TI_257_X_AXIS,
                              TI_258_Y_AXIS};

int minimumWidthOf(int fontSize)
{
    // Minimum width of the dialog's centre widget for the small, middle and other size classes.
    return fontSize == FS_SMALL ? 320 : fontSize == FS_MIDDLE ? 480 : 640;
}

QDoubleSpinBox* makeSpin(const char* name, double low, double high, double step)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSingleStep(step);
    // One decimal and an "mm" suffix; setValue clamps to the given range.
    box->setDecimals(1);
    box->setSuffix("mm");
    return box;
}

// Selects the entry holding this value; a value without entry selects none.
void selectData(QComboBox* box, int value)
{
    // findData gives -1 for an unknown value, and index -1 clears the selection.
    box->setCurrentIndex(box->findData(value));
}

} // namespace

MakeHoleOptDlg::MakeHoleOptDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_shapeLbl(new QLabel),
      m_shapeBox(new QComboBox),
      m_sizeLbl(new QLabel),
      m_sizeBox(makeSpin("sizeBox", 0.1, 10, 0.5)),
      m_bottomLbl(new QLabel),
      m_bottomBox(makeSpin("bottomBox", 0.1, 10, 0.5)),
      m_depthLbl(new QLabel),
      m_depthBox(makeSpin("depthBox", 1, 200, 1)),
      m_directionLbl(new QLabel),
      m_directionBox(new QComboBox)
{
    m_shapeBox->setObjectName("shapeBox");
    m_directionBox->setObjectName("directionBox");
    m_sizeLbl->setObjectName("sizeLbl");
    m_bottomLbl->setObjectName("bottomLbl");
    // Items get their value now and an empty text; translate() supplies the text.
    for (const auto& s : kShapes) m_shapeBox->addItem(QString(), s.value);
    for (int i = 0; i < int(std::size(kDirections)); ++i) m_directionBox->addItem(QString(), i);
    m_shapeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_directionBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Only OK and Cancel are offered.
    m_saveBtn->hide();
    translate();
    setupLayout();
    connectEvent();
    m_centerWgt->setMinimumWidth(minimumWidthOf(Singleton<UiStateMgr>::instance()->getFontSize()));
    m_needAdjust = true;
}

void MakeHoleOptDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_15_HOLE_OPTIONS));
    m_shapeLbl->setText(TextMgr::get_append_colon(TI_199_SHAPE));
    // A cuboid's size is named as a size, the other shapes' as a diameter.
    m_sizeLbl->setText(TextMgr::get_append_colon(m_shapeBox->currentData() == kCuboid ? TI_251_HOLE_SIZE
                                                                                        : TI_249_HOLE_DIAMETER));
    m_bottomLbl->setText(TextMgr::get_append_colon(TI_250_BOTTOM_DIAMETER));
    m_depthLbl->setText(TextMgr::get_append_colon(TI_248_HOLE_DEPTH));
    m_directionLbl->setText(TextMgr::get_append_colon(TI_252_RESTRICT_HOLE_DIRECTION));
    for (int i = 0; i < int(std::size(kShapes)); ++i) m_shapeBox->setItemText(i, TextMgr::text(kShapes[i].text));
    for (int i = 0; i < int(std::size(kDirections)); ++i)
        m_directionBox->setItemText(i, TextMgr::text(kDirections[i]));
}

void MakeHoleOptDlg::setupLayout()
{
    mainLayout()->setContentsMargins(18, 11, 18, 11);
    auto* grid = new QGridLayout(m_centerWgt);
    // One grid row per label and widget, labels in column 0.
    const QList<QPair<QLabel*, QWidget*>> rows = {{m_shapeLbl, m_shapeBox},
                                                  {m_sizeLbl, m_sizeBox},
                                                  {m_bottomLbl, m_bottomBox},
                                                  {m_depthLbl, m_depthBox},
                                                  {m_directionLbl, m_directionBox}};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
}

void MakeHoleOptDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &MakeHoleOptDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &MakeHoleOptDlg::reject);
    connect(m_shapeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MakeHoleOptDlg::onHoleShapeChanged);
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

int MakeHoleOptDlg::exec()
{
    // Read on each open, so edits left by Cancel never show again.
    const CfgMakeHole& v = Singleton<ConfigMgr>::instance()->m_makeHole;
    m_sizeBox->setValue(v.holeSize);
    m_bottomBox->setValue(v.holeBottomSize);
    m_depthBox->setValue(v.holeDepth);
    // If this changes the index, onHoleShapeChanged also runs; the rows' visibility is still set
    // below for the case where it does not.
    selectData(m_shapeBox, v.holeShape);
    const bool frustum = v.holeShape == kFrustum;
    m_bottomLbl->setVisible(frustum);
    m_bottomBox->setVisible(frustum);
    selectData(m_directionBox, v.holeDirection);
    return ConfigDlg::exec();
}

void MakeHoleOptDlg::onHoleShapeChanged(int index)
{
    m_sizeLbl->setText(TextMgr::get_append_colon(m_shapeBox->currentData() == kCuboid ? TI_251_HOLE_SIZE
                                                                                        : TI_249_HOLE_DIAMETER));
    // Compares the index with a shape value, which holds because of the order in kShapes.
    const bool frustum = index == kFrustum;
    m_bottomLbl->setVisible(frustum);
    m_bottomBox->setVisible(frustum);
    // Shrinks or grows the dialog to the shown rows.
    ConfigDlg::adjustSize();
}

void MakeHoleOptDlg::onOk()
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    CfgMakeHole& v = cfg->m_makeHole;
    // An entry-less box (a stored value this version does not know) gives 0.
    v.holeShape = m_shapeBox->currentData().toInt();
    v.holeSize = m_sizeBox->value();
    v.holeBottomSize = m_bottomBox->value();
    v.holeDepth = m_depthBox->value();
    v.holeDirection = m_directionBox->currentData().toInt();
    // Called after every field is written, so all values are synced together.
    ConfigMgr::syncMakeHole();
    accept();
}

void MakeHoleOptDlg::onFontSizeChanged(int size)
{
    m_centerWgt->setMinimumWidth(minimumWidthOf(size));
    // Also set in the constructor, after each width change.
    m_needAdjust = true;
}

void MakeHoleOptDlg::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    // Texts follow the language without reopening the dialog.
    if (event->type() == QEvent::LanguageChange)
        translate();
}
