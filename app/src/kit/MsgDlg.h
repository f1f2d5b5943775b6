#pragma once

// The program's message box: a TitleDlg with one word-wrapped text and up to
// three buttons, opened only through the statics, which block until the user
// closes it. Titles and button texts come from the text table. The result is
// the button's place: 0, 1 or 2; Escape and the title bar's close button give
// 2, the same as the third button.

#include "TitleDlg.h"

class QLabel;
class QPushButton;

class MsgDlg : public TitleDlg {
public:
    static void critical(QWidget* parent, const QString& text);
    static void error(QWidget* parent, const QString& text);
    static void information(QWidget* parent, const QString& text);
    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& text);
    // 0 Yes, 1 No, 2 closed.
    static int question(QWidget* parent, const QString& text);
    // The same, but the box also closes (2) by itself when `sender` emits
    // `signal` (given with SIGNAL()): what it asks about is over.
    static int question(QWidget* parent, const QString& text, const QObject* sender, const char* signal);
    // 0 Yes, 1 No, 2 Cancel or closed.
    static int question2(QWidget* parent, const QString& text);
    // Text, then the three button texts.
    static int question3(QWidget* parent, const QString& text, const QString& first, const QString& second,
                         const QString& third);
    // Title, text, then the three button texts; an empty second or third text
    // leaves that button out.
    static int showMsg(QWidget* parent, const QString& title, const QString& text, const QString& first,
                       const QString& second, const QString& third);

    void accept() override;
    void reject() override;

private:
    MsgDlg(QWidget* parent, Qt::WindowFlags flags);

    // showMsg(), closed as by its close button when `sender`, if any, emits `signal`.
    static int ask(QWidget* parent, const QString& title, const QString& text, const QString& first,
                   const QString& second, const QString& third, const QObject* sender, const char* signal);

    QLabel* m_label;
    QPushButton* m_buttons[3];
};
