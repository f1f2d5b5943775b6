#pragma once

// Shows one picture on black: fitted and centred at first, dragged with the
// mouse (snapping to the edges when it fits the width or height), zoomed with
// the wheel about the point under the cursor, between the fitting scale and
// twice the picture's size. A new picture of the same size keeps the view, so
// stepping through the layers of one print keeps the zoom.

#include <QImage>
#include <QPoint>
#include <QWidget>

class ImgViewWgt : public QWidget {
public:
    explicit ImgViewWgt(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // Whole picture centred in the widget.
    void fitImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_x = 0; // top left corner of the drawn picture
    int m_y = 0;
    float m_scale = 1;
    float m_fitScale = 1;
    float m_imgW = 0;
    float m_imgH = 0;
    QImage m_image;
    QPoint m_lastPos;
};
