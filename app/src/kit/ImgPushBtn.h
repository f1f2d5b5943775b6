#pragma once

// A push button that draws nothing but a picture of the resource bundle,
// chosen by its state: normal, pressed, hover or disabled. The pictures are
// scaled to the button's fixed size.

#include <QAbstractButton>
#include "LazyPixmap.h"

class ImgPushBtn : public QAbstractButton {
public:
    // Width, height, then the normal, pressed, hover and disabled pictures
    // (the disabled one may be empty: a disabled button then looks normal).
    ImgPushBtn(int w, int h, const QString& normal, const QString& pressed, const QString& hover,
               const QString& disabled);

    // Pick the picture, then enable or disable the widget.
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    // New pictures; the button keeps showing the same role (a hovered button
    // shows the new hover picture).
    void resetImage(const QString& normal, const QString& pressed, const QString& hover, const QString& disabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Look { NormalLook, PressedLook, HoverLook, DisabledLook };
    void setLook(Look look);

    LazyPixmap m_pix[4]; // decoded when first shown
    Look m_look = NormalLook;
};
