#pragma once

// Helpers of the print start and slice flow tests: the connection dialog
// answered with the simulated printer's address typed as a person does, and
// files compared byte for byte.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <string>

#include "AppTestModal.h"
#include "Ip4Edit.h"
#include "TextMgr.h"

namespace printflow {

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QAbstractButton* visibleButton(QWidget* dialog, const QString& label)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text() == label)
            return b;
    }
    return nullptr;
}

// An address and port typed into the connection dialog's fields as a person
// does, after a click on the first field: the address (the fields move on by
// themselves and on "."), End, the port over what stands there (an empty
// port erases it). The keys go to the dialog's own focus field, where a
// person's land: the application's focus widget is none while another
// window on the display (a test running beside) has the focus.
inline void typeAddress(QWidget* dialogWindow, const QString& ip, const QString& port)
{
    const auto key = [dialogWindow](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(dialogWindow->focusWidget(), k, mods);
    };
    const auto text = [dialogWindow](const QString& s) {
        for (QChar c : s)
            QTest::keyClick(dialogWindow->focusWidget(), c.toLatin1());
    };
    key(Qt::Key_A, Qt::ControlModifier);
    text(ip);
    key(Qt::Key_End);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    text(port);
}

// The connection dialog answered: "127.0.0.1", End, the port typed into the
// address fields, then Connect, clicked from the dialog's own event loop so
// that what the connection opens in turn can be answered too.
inline apptest::ModalAction typeAddressAndConnect(quint16 port)
{
    return [port](QWidget* dialog) {
        const QList<_Ip4PartEdit*> fields = dialog->findChildren<_Ip4PartEdit*>();
        if (fields.isEmpty()) {
            ADD_FAILURE() << "not the connection dialog";
            dialog->close();
            return;
        }
        QApplication::setActiveWindow(dialog->window());
        QTest::mouseClick(fields[0], Qt::LeftButton);
        typeAddress(dialog->window(), "127.0.0.1", QString::number(port));
        QPointer<QAbstractButton> connect(visibleButton(dialog, TextMgr::text(TI_124_CONNECT)));
        if (!connect) {
            ADD_FAILURE() << "no Connect button";
            dialog->close();
            return;
        }
        QTimer::singleShot(0, [connect] {
            if (connect)
                QTest::mouseClick(connect, Qt::LeftButton);
        });
    };
}

} // namespace printflow
