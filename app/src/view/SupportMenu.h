#pragma once

// The support mode's choice of what the mouse does on supports: add, delete,
// edit or select models. Four picture radio buttons with captions and the
// single-key shortcuts A, D, E and S; the checked one sets the support edit
// sub-mode of the interface state, and stays checked while the support mode
// is left and entered again.

#include <QWidget>

class ImgRdoBtn;
class QLabel;
class QVBoxLayout;

class SupportMenu : public QWidget {
    Q_OBJECT
public:
    explicit SupportMenu(QWidget* parent = nullptr);

public slots:
    void onBtnToggled(bool checked);
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    QVBoxLayout* createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl);

    static constexpr int kButtonCount = 4;
    ImgRdoBtn* m_btns[kButtonCount]; // in the order of the sub-mode values
    QLabel* m_lbls[kButtonCount];
};
