// Writes the user guide as a PDF at build time.
//
//   app_guide_tool <guide.html> <output.pdf>
//
// The guide is kept as HTML; Qt's rich text engine lays it out on A4 pages
// with page numbers. A missing or empty source stops the build.

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    // No display is needed: fonts and layout come from the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: app_guide_tool <guide.html> <output.pdf>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());
    if (html.trimmed().isEmpty()) {
        std::fprintf(stderr, "%s: empty\n", argv[1]);
        return 1;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Written beside the target and renamed, so a failed run leaves no half file.
    const QString part = target + ".part";
    {
        QPdfWriter pdf(part);
        pdf.setTitle(QStringLiteral("Quendralix User Guide"));
        pdf.setCreator(QStringLiteral("Quendralix"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        QTextDocument doc;
        doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #1f1f1f; } h2 { color: #b0182a; }"));
        doc.setHtml(html);
        doc.print(&pdf);
    }
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        QFile::remove(part);
        return 1;
    }
    return 0;
}
