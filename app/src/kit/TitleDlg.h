#pragma once

// The base of every dialog: frameless and translucent, a rounded TitleBar
// over a content layout, the body painted white with a light grey outline
// and rounded bottom corners, the size fixed to the contents, and the title
// in the user's font size.

#include <QDialog>
#include <QPainterPath>

class QVBoxLayout;
class TitleBar;

class TitleDlg : public QDialog {
    Q_OBJECT
public:
    // The flags decide the title bar's buttons; FramelessWindowHint is added.
    explicit TitleDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QVBoxLayout* mainLayout() const { return m_mainLayout; }
    // Keeps FramelessWindowHint and updates the title bar's buttons.
    void setWindowFlags(Qt::WindowFlags flags);

public slots:
    // The class and its five pixel sizes; the title takes the first.
    void onFontSizeChanged(int size, int* pixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TitleBar* m_titleBar;
    QVBoxLayout* m_mainLayout;

private:
    void buildPath();

    QPainterPath m_path;
};
