#pragma once

// Helpers of the window kit's tests: pictures of widgets as the screen shows
// them, the bundle's pictures drawn the way a button draws them, and a
// language switch through a translation file of the tests.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "ConfigMgr.h"
#include "PathMgr.h"
#include "TextMgr.h"

namespace kittest {

// What the widget and its children paint, over transparency (no window
// background), in one pixel format for comparisons.
inline QImage shot(QWidget* w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// A picture of the bundle scaled into `size`, as the picture buttons paint it
// over a transparent background.
inline QImage drawnPicture(const QString& name, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), QPixmap(name));
    return img;
}

// Which of the named pictures the widget shows now ("" for none of them).
inline QString shownPicture(QWidget* w, const QStringList& names)
{
    const QImage now = shot(w);
    for (const QString& n : names) {
        if (now == drawnPicture(n, w->size()))
            return n;
    }
    return QString();
}

// Before the first manager: the program folder of this test, whose data
// folder holds the tests' translation files.
inline void installTestTranslations()
{
    const QString app = apptest::testTemp() + "/app";
    QDir().mkpath(app + "/data");
    for (const QString& f : QDir(ZQ_UI_TEST_QM_DIR).entryList({"*.qm"}))
        QFile::copy(QString(ZQ_UI_TEST_QM_DIR) + "/" + f, app + "/data/" + f);
    PathMgr::setAppDir(app);
}

// Switches the program's language as the preferences dialog does.
inline void switchLanguage(const QString& code)
{
    Singleton<ConfigMgr>::instance()->m_language = code;
    TextMgr::retranslate();
}

} // namespace kittest
