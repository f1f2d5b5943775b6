#pragma once

// The multi-level mode's choice of what a click in the view does: add a
// column under the top level's platform or delete one. Two picture radio
// buttons with captions and the shortcuts Shift+A and Shift+D (the plain
// keys belong to the other modes' menus); the checked one sets the bracket
// sub-mode of the interface state.

#include <QWidget>

class ImgRdoBtn;
class QLabel;
class QVBoxLayout;

class StackMenu : public QWidget {
    Q_OBJECT
public:
    explicit StackMenu(QWidget* parent = nullptr);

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
