/*
 * Edits the variable layer height control points on a private copy, m_points, which the combo box
 * m_pointBox mirrors item for item. doEdit loads the copy and the combo box, preselects the point
 * nearest a given height, runs the dialog modally and swaps the copy back only on a confirmed
 * change. The add and remove slots keep m_points sorted by height, and keep each combo index equal
 * to its list index. The height box's maximum follows the scene's top when the facade reports a
 * project state update.
 */
#include "LHeightEditDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "GraphMgr.h"
#include "TextMgr.h"

LHeightEditDlg::LHeightEditDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_addLbl(new QLabel),
      m_ratioBox(new QDoubleSpinBox),
      m_heightBox(new QDoubleSpinBox),
      m_addBtn(new QPushButton("+")),
      m_delLbl(new QLabel),
      m_pointBox(new QComboBox),
      m_delBtn(new QPushButton("-"))
{
    m_ratioBox->setObjectName("ratio");
    m_heightBox->setObjectName("height");
    m_pointBox->setObjectName("points");
    // The ratio is a whole percent from 15 to 100, stepping by 5, and itemText also prints it with
    // no decimals.
    m_ratioBox->setRange(15, 100);
    m_ratioBox->setValue(50);
    m_ratioBox->setSingleStep(5);
    m_ratioBox->setDecimals(0);
    m_ratioBox->setSuffix("%");
    // The largest build height until the models' top is known.
    m_heightBox->setRange(0, 296);
    m_heightBox->setValue(0);
    m_heightBox->setSingleStep(1);
    m_heightBox->setDecimals(2);
    m_heightBox->setSuffix("mm");
    m_pointBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    translate();

    // Edits live only in m_points until doEdit returns, so OK accepts, Cancel rejects and no
    // separate save is offered.
    m_saveBtn->hide();
    auto* grid = new QGridLayout(m_centerWgt);
    grid->addWidget(m_addLbl, 0, 0);
    grid->addWidget(m_heightBox, 0, 1);
    grid->addWidget(m_ratioBox, 0, 2);
    grid->addWidget(m_addBtn, 0, 3);
    grid->addWidget(m_delLbl, 1, 0);
    grid->addWidget(m_pointBox, 1, 1, 1, 2);
    grid->addWidget(m_delBtn, 1, 3);

    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_addBtn, &QPushButton::clicked, this, &LHeightEditDlg::onAddZHeight);
    connect(m_delBtn, &QPushButton::clicked, this, &LHeightEditDlg::onRemoveZHeight);
    // This is connected only when the facade already exists at construction; otherwise the height
    // box keeps the fixed maximum set above.
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        connect(graph, &GraphMgr::projStateUpdated, this, &LHeightEditDlg::onModelSizeChanged);
    m_needAdjust = true;
}

void LHeightEditDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_263_ADD_DELETE_LAYER_HEIGHT));
    m_addLbl->setText(TextMgr::get_append_colon(TI_264_ADD_LAYER_HEIGHT));
    m_delLbl->setText(TextMgr::get_append_colon(TI_265_DELETE_LAYER_HEIGHT));
    m_heightBox->setToolTip(TextMgr::text(TI_402_SETTING_VARIABLE_LAYER_HEIGHT));
    m_ratioBox->setToolTip(TextMgr::text(TI_403_SET_THE_RATIO_OF));
    m_addBtn->setToolTip(TextMgr::text(TI_404_ADD_SETTING_OF_VARIABLE));
    m_delBtn->setToolTip(TextMgr::text(TI_405_DELETE_SETTING_OF_VARIABLE));
}

void LHeightEditDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

// Prints the height with two decimals and the ratio with none, e.g. {12.5, 60} gives
// "12.50mm,60%"; every combo item is written this way.
QString LHeightEditDlg::itemText(const std::array<double, 2>& point)
{
    return QString("%1mm,%2%").arg(point[0], 0, 'f', 2).arg(point[1], 0, 'f', 0);
}

bool LHeightEditDlg::doEdit(LHeightPoints& points, float z)
{
    // Works on a copy so a cancelled dialog leaves the caller's list untouched; the comparison
    // after exec also needs the original.
    m_points = points;
    m_pointBox->clear();
    for (const auto& p : m_points)
        m_pointBox->addItem(itemText(p));
    m_pointBox->adjustSize();
    m_delBtn->setEnabled(!m_points.isEmpty());
    // There is no selection by default; it is replaced below only when z is 0 or more.
    m_pointBox->setCurrentIndex(-1);
    if (z >= 0) {
        m_heightBox->setValue(z);
        // Picks the first point with the smallest distance to z: with points at 1.0 and 3.0 and z
        // 2.0, the tie keeps index 0. With no points nearest stays -1 and nothing is selected.
        int nearest = -1;
        double best = 0;
        for (int i = 0; i < m_points.size(); ++i) {
            const double d = std::abs(m_points[i][0] - double(z));
            if (nearest < 0 || d < best) {
                nearest = i;
                best = d;
            }
        }
        m_pointBox->setCurrentIndex(nearest);
    }

    // An accepted dialog whose list equals the original, e.g. a point added and then deleted,
    // reports no change.
    if (exec() != QDialog::Accepted || m_points == points)
        return false;
    // Swap hands the edited list over without copying; m_points then holds the old list until the
    // next doEdit overwrites it.
    points.swap(m_points);
    return true;
}

void LHeightEditDlg::onAddZHeight()
{
    const double z = m_heightBox->value();
    const double ratio = m_ratioBox->value();
    // A height within kSameZ of an existing point replaces that point's ratio in place instead of
    // adding a second point, e.g. 10.003 mm matches 10.00 mm.
    for (int i = 0; i < m_points.size(); ++i) {
        if (std::abs(m_points[i][0] - z) <= kSameZ) {
            m_points[i][1] = ratio;
            m_pointBox->setItemText(i, itemText(m_points[i]));
            return;
        }
    }
    // Adding to an empty list is the only case where the delete button becomes usable again.
    if (m_pointBox->count() == 0)
        m_delBtn->setEnabled(true);
    m_points.append({z, ratio});
    // The stable sort by height keeps the list ascending, so the new point may land anywhere and
    // every item after it shifts by one.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const std::array<double, 2>& a, const std::array<double, 2>& b) { return a[0] < b[0]; });
    // One extra item keeps the combo count equal to the list size; the loop then rewrites every
    // item text from the sorted list and selects the new point.
    m_pointBox->addItem(QString());
    for (int i = 0; i < m_points.size(); ++i) {
        m_pointBox->setItemText(i, itemText(m_points[i]));
        if (std::abs(m_points[i][0] - z) <= kSameZ)
            m_pointBox->setCurrentIndex(i);
    }
    m_pointBox->adjustSize();
}

void LHeightEditDlg::onRemoveZHeight()
{
    const int i = m_pointBox->currentIndex();
    // Nothing selected (index -1) or an index past the list does nothing.
    if (i < 0 || i >= m_points.size())
        return;
    // Removing at the same index from both keeps the list and the combo box aligned.
    m_points.remove(i);
    m_pointBox->removeItem(i);
    if (m_pointBox->count() == 0)
        m_delBtn->setEnabled(false);
}

void LHeightEditDlg::onModelSizeChanged()
{
    // Without a scene or without models the top is -FLT_MAX, which the std::max below would turn
    // into a maximum of 0, so the range is left alone instead.
    if (!m_scene.modelCount || m_scene.modelCount() < 1)
        return;
    // A negative top is clamped so the range stays from 0 to the top; setting the maximum also
    // pulls a larger current value down to it.
    m_heightBox->setMaximum(std::max(0.0, double(m_scene.top())));
}
