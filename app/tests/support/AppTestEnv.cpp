#include "AppTestEnv.h"

#include <QDir>
#include <QPixmap>
#include <QRect>
#include <QWidget>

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

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString dir = QStringLiteral(ZQ_SCREENS_DIR);
    if (!widget || !QDir().mkpath(dir))
        return {};
    const QString path = dir + "/" + name + ".png";
    return widget->grab().save(path, "PNG") ? path : QString();
}

} // namespace apptest
