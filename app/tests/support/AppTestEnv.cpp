/*
 * Gives gtest readable printouts of QString and QRect, hands tests the home and temporary folders
 * the test main stores in the shared state for the running test, and saves screenshots named after
 * that test.
 */
#include "AppTestEnv.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include "AppTestState.h"

void PrintTo(const QString& s, std::ostream* os)
{
    if (s.isNull())
        *os << "(null)";
    else
        *os << '"' << s.toStdString() << '"';
}

void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace apptest {

QString testHome()
{
    return state().home;
}

QString testTemp()
{
    return state().temp;
}

QString screensDir()
{
    return QStringLiteral(ZQ_SCREENS_DIR);
}

QString saveScreenImage(const QImage& image, const QString& name)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString dir = screensDir();
    // The result is empty when there is no picture, no test is running, or the folder cannot be
    // made.
    if (image.isNull() || !test || !QDir().mkpath(dir))
        return {};
    // For suite Foo, test Bar and name "open" this gives <screens>/Foo.Bar-open.png.
    const QString path = QString("%1/%2.%3-%4.png").arg(dir, test->test_suite_name(), test->name(), name);
    return image.save(path, "PNG") ? path : QString();
}

QString saveScreen(QWidget* widget, const QString& name)
{
    return widget ? saveScreenImage(widget->grab().toImage(), name) : QString();
}

} // namespace apptest
