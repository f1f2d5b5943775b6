/*
 * Records the addresses handed to the desktop services in one list, held by a recorder never
 * deleted that handles three schemes.
 */
#include "AppTestUrls.h"

#include <QDesktopServices>
#include <QObject>

namespace apptest {

namespace {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // A slot, since setUrlHandler invokes it by the name "open".
    void open(const QUrl& url) { urls << url; }
};

UrlRecorder& recorder()
{
    static UrlRecorder* r = new UrlRecorder; // lives as long as the application
    return *r;
}

} // namespace

QList<QUrl> openedUrls()
{
    return recorder().urls;
}

void installUrlRecorder()
{
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(scheme, &recorder(), "open");
}

void clearOpenedUrls()
{
    recorder().urls.clear();
}

} // namespace apptest

#include "AppTestUrls.moc"
