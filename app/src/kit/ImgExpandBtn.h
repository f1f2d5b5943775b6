#pragma once

// A picture radio button that opens and closes a panel: the first click on an
// unchecked button checks and arms it ("ready"); each further click opens or
// closes its panel. Only clicks inside the hit area count, which may be
// smaller than the picture (the edit menu leaves its right strip for the
// panel's mark). Pictures: normal, checked, hover, expanded (the open panel,
// also the hover look of a checked button) and disabled.

#include "LazyPixmap.h"
#include <QRadioButton>
#include <QRect>

class ImgExpandBtn : public QRadioButton {
    Q_OBJECT
public:
    // Width, height, hit area width and height, then the normal, checked,
    // hover, expanded and disabled pictures (the disabled one may be empty).
    ImgExpandBtn(int w, int h, int hitW, int hitH, const QString& normal, const QString& checked,
                 const QString& hover, const QString& expanded, const QString& disabled);

    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    // Opens or closes the panel without a click; signals readyed only.
    void setExpanded(bool expanded);
    // Arms or disarms the button, with no signal.
    void setReadyed(bool ready);
    // The hit area from the top left corner: width, then height.
    void setHitSize(int w, int h);
    // After the panel was closed elsewhere: leaves the open look unless the
    // mouse is over the button.
    void updateExpandPix();

signals:
    // A click opened or closed the panel, or the button was unchecked while open.
    void expanded(bool open);
    // The panel opened or closed (by a click or by setExpanded).
    void readyed(bool open);

public slots:
    void onClick();
    void onToggle(bool on);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum Look { NormalLook, CheckedLook, HoverLook, ExpandedLook, DisabledLook };
    void setLook(Look look);

    bool m_expanded = false;
    bool m_ready = false;
    bool m_hover = false;
    QRect m_hitRect;
    Look m_look = NormalLook;
    LazyPixmap m_pix[5]; // decoded when first shown
};
