#pragma once

// The layer chooser of the sliced-file preview: the print file's layer count,
// a vertical slider and a number field, both 1 to the count. Choosing a layer
// makes the 3D view show the print file up to that layer. The overlay places
// it and shows it in the preview mode only.

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include "IntValidator.h"

class QEvent;

class GlayerWgt : public QWidget {
    Q_OBJECT
public:
    GlayerWgt();

    void translate();

    // For the tests.
    QLabel* countLbl() { return &m_countLbl; }
    QSlider* slider() { return &m_slider; }
    QLineEdit* layerEdit() { return &m_layerEdit; }

public slots:
    void onFontSizeChanged(int sizeClass);
    void onLayerChanged();
    void onGCodeLoaded();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel m_countLbl;
    QSlider m_slider;
    QLineEdit m_layerEdit;
    IntValidator m_validator;
};
