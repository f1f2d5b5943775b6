#pragma once

// The base of every dialog: frameless and translucent, a rounded TitleBar
// over a content layout, the body painted white with a light grey outline
// and rounded bottom corners, the size fixed to the contents, and the title
// in the user's font size.

#include <QDialog>
#include <QPainterPath>

class QVBoxLayout;
class TitleBar;

// Where the keyboard goes when a dialog opens: its first input field in tab
// order (a text, number, choice or list field that is shown and enabled),
// else its default button (the first auto-default push button when none is
// set), else the dialog itself, so that no key typed presses a button.
QWidget* openingFocus(QWidget* dialog);
// Gives that widget the focus.
void focusOpeningField(QWidget* dialog);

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
    // On each show, after the subclass's own handling: the focus as
    // focusOpeningField places it.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TitleBar* m_titleBar;
    QVBoxLayout* m_mainLayout;

private:
    void buildPath();
    // The bar as wide as the dialog, or as its title needs when that is more.
    void fitTitleBar();

    QPainterPath m_path;
};
