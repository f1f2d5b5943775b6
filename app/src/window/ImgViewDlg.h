#pragma once

// The sliced-layer file viewer: the file's name, layer count, layer height
// and print time in the title, its stored preview and each layer's image,
// chosen with a vertical slider or by typing the layer number. Slider value 0
// is the preview, 1 to n the layers. It only displays. The main window holds
// one for its whole life; each file the load task reads replaces the held one
// and runs the viewer modally until the user closes it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QString>

#include "GraphMgr.h"
#include "ImgViewWgt.h"
#include "IntValidator.h"
#include "TitleBar.h"

class ImgViewDlg : public QDialog {
    Q_OBJECT
public:
    // Built without a parent, as a window of its own; `parent` is not kept.
    explicit ImgViewDlg(QWidget* parent = nullptr);

    // A number with three decimals, trailing zeros and then a trailing point
    // dropped: 8 for eight, 0.5 for one half.
    static QString toString(float value);
    // The image view's size for a picture of `resX` × `resY` pixels: 735 wide
    // for a landscape picture, otherwise 560 high.
    static QSize imageViewSize(int resX, int resY);

    // For the tests: the parts the user looks at, and whether a file is held.
    QSlider* slider() { return &m_slider; }
    QLineEdit* layerEdit() { return &m_layerEdit; }
    QLabel* infoLabel() { return &m_infoLabel; }
    ImgViewWgt* imageView() { return &m_imgView; }
    TitleBar* titleBar() { return &m_titleBar; }
    bool holdsFile() const { return bool(m_zlg); }

public slots:
    void onZlgLoaded(graph::ZlgModelPtr zlg, QString fileName);
    void onLayerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    // The label follows the slider when the layout moves or sizes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initWidget(const QString& fileName);
    void updateLayer(int layer);
    void updateInfoLabelPos(int value);
    void fitImageView();

    TitleBar m_titleBar;
    QSlider m_slider;
    QLabel m_infoLabel;
    QLineEdit m_layerEdit;
    IntValidator m_validator;
    ImgViewWgt m_imgView;
    graph::ZlgModelPtr m_zlg;
    int m_layerCount = 0;
};
