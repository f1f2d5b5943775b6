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
        // The keys go to the dialog's focus field, where a person's would:
        // the application's focus widget is none while a late focus event
        // from the X server has the dialog inactive for a moment.
        const auto focused = [dialog] { return dialog->window()->focusWidget(); };
        const auto type = [&](Qt::Key key) { QTest::keyClick(focused(), key); };
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        for (QChar c : QString("127.0.0.1"))
            QTest::keyClick(focused(), c.toLatin1());
        type(Qt::Key_End);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(Qt::Key_Backspace);
        for (QChar c : QString::number(port))
            QTest::keyClick(focused(), c.toLatin1());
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
