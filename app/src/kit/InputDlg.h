#pragma once

// Asks for one line of text (the name of a new profile or material). OK is
// enabled only while the text is not blank; the result is 1 for OK, 0 for
// Cancel or closing.

#include "TitleDlg.h"

class QLineEdit;
class QPushButton;
class QValidator;

class InputDlg : public TitleDlg {
public:
    // Parent, window title, label text, initial text (trimmed), window flags.
    InputDlg(QWidget* parent, const QString& title, const QString& label, const QString& text,
             Qt::WindowFlags flags = Qt::WindowFlags());

    // The dialog does not own the validator: give it the dialog as parent.
    void setValidator(QValidator* validator);
    // The text without blanks at either end.
    QString textValue() const;

    // A name that can serve as a file name of at most `byteLimit` bytes in
    // UTF-8; the initial text is cleaned to fit. Empty when cancelled.
    static QString getFileNameText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                                   int byteLimit);

private:
    QLineEdit* m_edit;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
};
