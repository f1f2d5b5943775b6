#pragma once

// The drain-hole mode's choice of what a click in the view does: add a hole
// or delete one. Two picture radio buttons with captions and the single-key
// shortcuts A and D; the checked one sets the hole sub-mode of the interface
// state, which stays as it is while the hole mode is left and entered again.

#include <QWidget>

class ImgRdoBtn;
class QLabel;
class QVBoxLayout;

class MakeHoleMenu : public QWidget {
    Q_OBJECT
public:
    explicit MakeHoleMenu(QWidget* parent = nullptr);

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

    ImgRdoBtn* m_addBtn;
    ImgRdoBtn* m_delBtn;
    QLabel* m_addLbl;
    QLabel* m_delLbl;
};
