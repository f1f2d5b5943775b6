/*
 * Builds and runs the message box. The constructor stacks the text row above the button row and
 * ties each button to done() with its own index. ask() fills in the title, text and buttons, sets
 * the label's width and runs the dialog modally. The other statics only supply text-table titles
 * and button texts before calling showMsg(), which calls ask().
 */
#include "MsgDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "TextMgr.h"

MsgDlg::MsgDlg(QWidget* parent, Qt::WindowFlags flags)
    : TitleDlg(parent, flags), m_label(new QLabel), m_buttons{new QPushButton, new QPushButton, new QPushButton}
{
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignHCenter);

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(10, 30, 10, 15);
    textRow->addWidget(m_label);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(9);
    buttonRow->setContentsMargins(10, 15, 10, 15);
    // The stretch pushes the buttons to the right edge.
    buttonRow->addStretch(1);
    for (QPushButton* b : m_buttons) buttonRow->addWidget(b);

    mainLayout()->setContentsMargins(0, 0, 0, 0);
    mainLayout()->setSpacing(0);
    mainLayout()->addLayout(textRow);
    mainLayout()->addLayout(buttonRow);

    // Each button closes the dialog with its index, so exec() returns 0, 1 or 2.
    for (int i = 0; i < 3; ++i)
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { done(i); });
}

// Enter, or anything else that accepts the dialog, counts as the first button.
void MsgDlg::accept()
{
    done(0);
}

void MsgDlg::reject()
{
    // Escape and the window's close both reject the dialog, giving 2, the same as the third
    // button.
    done(2);
}

int MsgDlg::showMsg(QWidget* parent, const QString& title, const QString& text, const QString& first,
                    const QString& second, const QString& third)
{
    return ask(parent, title, text, first, second, third, nullptr, nullptr);
}

int MsgDlg::ask(QWidget* parent, const QString& title, const QString& text, const QString& first,
                const QString& second, const QString& third, const QObject* sender, const char* signal)
{
    MsgDlg dlg(parent, Qt::WindowFlags());
    // A string-based connection, so `signal` must come from SIGNAL(). The connection ends when the
    // local dialog is destroyed on return.
    if (sender)
        connect(sender, signal, &dlg, SLOT(reject()));
    dlg.setWindowFlags(dlg.windowFlags() | Qt::WindowCloseButtonHint);
    dlg.setWindowTitle(title);
    // As wide as the text on one line, within 300 to 640 pixels; longer texts wrap.
    const int oneLine = QFontMetrics(dlg.m_label->font()).boundingRect(text).width();
    // For example, a text 100 pixels long on one line gives 284 + 16 = 300; one 800 pixels long
    // gives 624 + 16 = 640.
    dlg.m_label->setFixedWidth(std::min(std::max(oneLine, 284), 624) + 16);
    dlg.m_label->setText(text);
    const QString texts[3] = {first, second, third};
    for (int i = 0; i < 3; ++i) dlg.m_buttons[i]->setText(texts[i]);
    // The loop starts at 1, so the first button is always shown, even with an empty text.
    for (int i = 1; i < 3; ++i) {
        dlg.m_buttons[i]->setEnabled(!texts[i].isEmpty());
        dlg.m_buttons[i]->setVisible(!texts[i].isEmpty());
    }
    // Blocks in the dialog's own event loop until done() is called.
    return dlg.exec();
}

void MsgDlg::critical(QWidget* parent, const QString& text)
{
    showMsg(parent, TextMgr::text(TI_148_ERROR), text, TextMgr::text(TI_126_OK), QString(), QString());
}

void MsgDlg::error(QWidget* parent, const QString& text)
{
    // The same box as critical().
    critical(parent, text);
}

void MsgDlg::information(QWidget* parent, const QString& text)
{
    information(parent, TextMgr::text(TI_17_INFORMATION), text);
}

void MsgDlg::information(QWidget* parent, const QString& title, const QString& text)
{
    showMsg(parent, title, text, TextMgr::text(TI_126_OK), QString(), QString());
}

void MsgDlg::warning(QWidget* parent, const QString& text)
{
    showMsg(parent, TextMgr::text(TI_31_WARNING), text, TextMgr::text(TI_126_OK), QString(), QString());
}

int MsgDlg::question(QWidget* parent, const QString& text)
{
    return question3(parent, text, TextMgr::text(TI_268_YES), TextMgr::text(TI_269_NO), QString());
}

int MsgDlg::question(QWidget* parent, const QString& text, const QObject* sender, const char* signal)
{
    // Calls ask() directly, because question3() cannot pass the sender and signal on.
    return ask(parent, TextMgr::text(TI_17_INFORMATION), text, TextMgr::text(TI_268_YES), TextMgr::text(TI_269_NO),
                QString(), sender, signal);
}

int MsgDlg::question2(QWidget* parent, const QString& text)
{
    return question3(parent, text, TextMgr::text(TI_268_YES), TextMgr::text(TI_269_NO), TextMgr::text(TI_123_CANCEL));
}

int MsgDlg::question3(QWidget* parent, const QString& text, const QString& first, const QString& second,
                      const QString& third)
{
    return showMsg(parent, TextMgr::text(TI_17_INFORMATION), text, first, second, third);
}
