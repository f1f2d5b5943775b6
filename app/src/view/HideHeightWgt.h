#pragma once

// The height slider at the right edge of the view in the support and hole
// modes: it sets the scene's clip height, in steps of 0.1 mm, over the height
// range of the models. On top the range's top ("7.40" over "mm"), below the
// slider a field with the height in mm and two decimals. With no model in
// the scene there is no range: both show 0.00 and the slider and field are
// disabled.

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include "DblValidator.h"

class HideHeightWgt : public QWidget {
    Q_OBJECT
public:
    explicit HideHeightWgt(QWidget* parent = nullptr);

    void setupLayout();
    void connectEvent();
    // Follows the models' heights; only in the support and hole modes.
    void updateHeightRange();

    QLabel* heightLabel() { return &m_heightLbl; }
    QSlider* heightSlider() { return &m_heightSlider; }
    QLineEdit* heightEdit() { return &m_heightEdit; }
    const DblValidator* validator() const { return &m_validator; }

public slots:
    void onFontSizeChanged(int sizeClass);
    void onHeightChanged();
    void onUndoRedo();

private:
    // The models' range rounded out to whole tenths of a millimetre; false
    // when the scene holds no model.
    static bool modelRange(float& bottom, float& top);
    void applyRange(float bottom, float top);
    void applyEmpty();

    QLabel m_heightLbl;
    QSlider m_heightSlider{Qt::Vertical};
    QLineEdit m_heightEdit;
    DblValidator m_validator;
};
