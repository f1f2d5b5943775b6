#pragma once

// A radio button that draws nothing but a picture: normal, checked, hover or
// disabled. A click anywhere on the picture checks it; the buttons of one
// parent exclude each other.

#include "LazyPixmap.h"
#include <QRadioButton>

class ImgRdoBtn : public QRadioButton {
    Q_OBJECT
public:
    // Width, height, then the normal, checked, hover and disabled pictures
    // (the disabled one may be empty).
    ImgRdoBtn(int w, int h, const QString& normal, const QString& checked, const QString& hover,
              const QString& disabled);

    // Pick the picture, then the base operation.
    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);

public slots:
    void onToggle(bool on);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum Look { NormalLook, CheckedLook, HoverLook, DisabledLook };
    void setLook(Look look);

    LazyPixmap m_pix[4]; // decoded when first shown
    Look m_look = NormalLook;
};
