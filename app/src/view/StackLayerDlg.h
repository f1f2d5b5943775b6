#pragma once

// "Layer Operators": a small free-standing window of the multi-level mode
// that adds a bracket level over the top one, deletes the top level or
// copies it. Each button is enabled only while its operation can work, as
// the scene is now, from the window's first showing on. The window is placed
// beside the main window's upper right corner when first shown; later it
// stays where the user leaves it.

#include <QDialog>
#include <QPointer>

class GraphMgr;
class QPushButton;

class StackLayerDlg : public QDialog {
    Q_OBJECT
public:
    // The parent is the main window (MainWndPtr::s_ptr).
    explicit StackLayerDlg(QWidget* parent = nullptr);

public slots:
    void onAddLayer();
    void onDeleteLayer();
    void onCopyLayer();
    void onUpdateBtnState();
    void onFontSizeChanged(int size);

protected:
    // Never narrower than its buttons' words (the font size's width is a floor).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    // Follows the scene facade once it exists (the 3D view makes it).
    void connectScene();
    void fitWidth();

    int m_fontSize = 0;
    QPushButton* m_addBtn;
    QPushButton* m_deleteBtn;
    QPushButton* m_copyBtn;
    QPointer<GraphMgr> m_scene;
    bool m_placed = false;
};
