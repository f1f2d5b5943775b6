/*
 * Keeps a vertical slider, a text field and a label in step over the models' z range and turns the
 * chosen height into the scene's clip plane. modelRange reads the model box and rounds it out to
 * tenths; applyRange or applyEmpty then sets the slider (in tenths of a millimetre), the
 * validator, the label and the field. onHeightChanged copies the value between slider and field,
 * and the field's text is always what reaches setClipPlane. Mode changes, undo/redo and font-size
 * changes arrive as signals from GraphMgr and UiStateMgr.
 */
#include "HideHeightWgt.h"

#include <cmath>

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVector3D>

#include "AppUtils.h"
#include "GraphMgr.h"
#include "UiStateMgr.h"

HideHeightWgt::HideHeightWgt(QWidget* parent)
    : QWidget(parent)
{
    m_validator.setNotation(QDoubleValidator::StandardNotation);
    // Until a range is applied the validator accepts only 0 with no decimals.
    m_validator.setRange(0, 0, 0);
    m_heightEdit.setValidator(&m_validator);
    setupLayout();
    connectEvent();
    // Sets the label and field widths for the current size class from the start.
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
}

void HideHeightWgt::setupLayout()
{
    m_heightLbl.setWordWrap(true);
    m_heightLbl.setAlignment(Qt::AlignCenter);
    m_heightEdit.setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Utils::newCenterWgtsLayout(&m_heightLbl, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(&m_heightSlider, QBoxLayout::LeftToRight));
    layout->addLayout(Utils::newCenterWgtsLayout(&m_heightEdit, QBoxLayout::LeftToRight));
}

void HideHeightWgt::connectEvent()
{
    connect(&m_heightSlider, SIGNAL(valueChanged(int)), this, SLOT(onHeightChanged()));
    connect(&m_heightEdit, SIGNAL(editingFinished()), this, SLOT(onHeightChanged()));
    connect(GraphMgr::instance(), SIGNAL(undoRedoEdit()), this, SLOT(onUndoRedo()));
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int)));
    connect(ui, &UiStateMgr::uiModeChanged, this, [this] { updateHeightRange(); });
}

bool HideHeightWgt::modelRange(float& bottom, float& top)
{
    QVector3D min, max;
    // Only the z values of the box are used here.
    GraphMgr::instance()->getModelAabb(min, max, false);
    // The box of an empty scene is inverted (or not finite): no range.
    if (!std::isfinite(min.z()) || !std::isfinite(max.z()) || min.z() > max.z())
        return false;
    // To 0.01 mm first, then out to whole tenths.
    bottom = std::floor(std::round(min.z() * 100.0f) / 10.0f) / 10.0f;
    // Example: max.z 7.353 gives round(735.3) = 735, then 73.5, ceil to 74, so top is 7.4; min.z
    // 0.04 gives 4, 0.4, floor to 0, so bottom is 0.0.
    top = std::ceil(std::round(max.z() * 100.0f) / 10.0f) / 10.0f;
    return true;
}

void HideHeightWgt::updateHeightRange()
{
    const UiMode mode = Singleton<UiStateMgr>::instance()->getUiMode();
    // In any other mode the widgets keep whatever they last showed.
    if (mode != UM_SUPPORT && mode != UM_MAKE_HOLE)
        return;
    float bottom = 0, top = 0;
    if (modelRange(bottom, top))
        applyRange(bottom, top);
    else
        applyEmpty();
}

void HideHeightWgt::applyRange(float bottom, float top)
{
    m_heightSlider.setEnabled(true);
    m_heightEdit.setEnabled(true);
    // Two decimals in the field, within the rounded range.
    m_validator.setRange(bottom, top, 2);
    m_heightLbl.setText(QString("%1\nmm").arg(QString::number(top, 'f', 2)));
    // Slider units are tenths: 0.0 to 7.4 gives 0 to 74; rounding stops 7.4 * 10 from truncating
    // to 73.
    m_heightSlider.setRange(static_cast<int>(std::round(bottom * 10.0f)), static_cast<int>(std::round(top * 10.0f)));
    // Not blocked: if the value changes, onHeightChanged runs and sets the clip height to the
    // bottom.
    m_heightSlider.setValue(m_heightSlider.minimum());
    m_heightEdit.setText(QString::number(bottom, 'f', 2));
}

void HideHeightWgt::applyEmpty()
{
    m_validator.setRange(0, 0, 2);
    m_heightLbl.setText(QString("%1\nmm").arg(QString::number(0.0, 'f', 2)));
    {
        // Nothing to clip: the slider's move to 0 is no height change.
        const QSignalBlocker block(&m_heightSlider);
        m_heightSlider.setRange(0, 0);
        m_heightSlider.setValue(0);
    }
    m_heightEdit.setText(QString::number(0.0, 'f', 2));
    m_heightSlider.setEnabled(false);
    m_heightEdit.setEnabled(false);
}

void HideHeightWgt::onHeightChanged()
{
    if (sender() == &m_heightSlider) {
        // A slider value of 37 shows as "3.70".
        m_heightEdit.setText(QString::number(m_heightSlider.value() / 10.0, 'f', 2));
    } else {
        // Blocked so that the slider's own valueChanged does not run this slot again.
        const QSignalBlocker block(&m_heightSlider);
        // A typed 3.76 puts the slider at 38, but the clip height below still uses 3.76 from the
        // field.
        m_heightSlider.setValue(static_cast<int>(std::round(m_heightEdit.text().toDouble() * 10.0)));
    }
    GraphMgr::instance()->setClipPlane(m_heightEdit.text().toFloat());
}

void HideHeightWgt::onUndoRedo()
{
    if (Singleton<UiStateMgr>::instance()->getUiMode() != UM_SUPPORT)
        return;
    float bottom = 0, top = 0;
    if (!modelRange(bottom, top)) {
        applyEmpty();
        return;
    }
    // When the slider is on and the range is the same to within 0.001 mm, the chosen height is
    // kept; applyRange would move it back to the bottom.
    if (m_heightSlider.isEnabled() && std::fabs(bottom - m_heightSlider.minimum() / 10.0f) <= 0.001f &&
        std::fabs(top - m_heightSlider.maximum() / 10.0f) <= 0.001f)
        return;
    applyRange(bottom, top);
}

void HideHeightWgt::onFontSizeChanged(int sizeClass)
{
    // Label and field widths of 44, 66 or 88 px for the small, middle and other size classes.
    const int width = sizeClass == FS_SMALL ? 44 : sizeClass == FS_MIDDLE ? 66 : 88;
    m_heightLbl.setFixedWidth(width);
    m_heightEdit.setFixedWidth(width);
    // The widget's width then follows the layout's new size hint.
    setFixedWidth(sizeHint().width());
}
