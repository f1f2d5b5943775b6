// Draws the pictures of the first-run tour at build time, one set per language.
//
//   app_wizard_tool <output folder> <language code> [<translation .qm>]
//
// Writes <folder>/1_<code>.png, 2_<code>.png and 3_<code>.png. The words come
// from the translation context "wizard" (and the program's own captions, so
// a picture names a button as the button does); without a translation file
// they stay English. Each card is laid out for the smallest font class: the
// tour shows the pictures at 1x, 1.5x and 2x. Page 1 points left at the edit
// buttons, page 2 up at Load, Supports and Print; the close button sits at
// the card's top right and "Continue" at its bottom right, so those corners
// stay free of words. Page 3 carries kPage3Spare transparent rows on top,
// which the tour cuts away. Any failure stops the build.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "AppResources.h"

namespace {

// Font class 0: body and title pixel sizes of the interface.
constexpr int kBodyPx = 12;
constexpr int kTitlePx = 14;
constexpr int kPage3Spare = 17;
// The corners the tour's buttons take (margins 9 plus the buttons).
constexpr int kCloseRoom = 40;   // 9 + 24 close button + a gap
constexpr int kContinueRoom = 44; // 9 + a "Continue" button + a gap
constexpr int kPad = 16;
constexpr int kTail = 22; // the pointer toward the explained buttons

const QColor kCard(250, 250, 250);
const QColor kCardEdge(190, 190, 190);
const QColor kInk(34, 34, 34);
const QColor kSoftInk(88, 88, 88);
const QColor kAccent(194, 23, 45);

// The words, marked for lupdate; looked up when drawn.
const char* const kPage1Title = QT_TRANSLATE_NOOP("wizard", "Edit your models");
const char* const kPage1Lines[5] = {
    QT_TRANSLATE_NOOP("wizard", "Turn, pan and zoom the view; the models stay put."),
    QT_TRANSLATE_NOOP("wizard", "Drag a picked model over the plate, or type its position."),
    QT_TRANSLATE_NOOP("wizard", "Turn a picked model, or lay one of its faces on the plate."),
    QT_TRANSLATE_NOOP("wizard", "Make a picked model larger or smaller."),
    QT_TRANSLATE_NOOP("wizard", "Cut a picked model in two with a plane."),
};
const char* const kPage2Title = QT_TRANSLATE_NOOP("wizard", "From model to print");
const char* const kPage2Lines[3] = {
    QT_TRANSLATE_NOOP("wizard", "Put models, projects or sliced files on the plate."),
    QT_TRANSLATE_NOOP("wizard", "Add supports automatically or place them one by one."),
    QT_TRANSLATE_NOOP("wizard", "Slice the plate for your machine and send or save the job."),
};
const char* const kPage3Title = QT_TRANSLATE_NOOP("wizard", "Next steps");
const char* const kPage3Heads[4] = {
    QT_TRANSLATE_NOOP("wizard", "Menus"),
    QT_TRANSLATE_NOOP("wizard", "Slicing"),
    QT_TRANSLATE_NOOP("wizard", "Printing"),
    QT_TRANSLATE_NOOP("wizard", "This tour"),
};
const char* const kPage3Lines[4] = {
    QT_TRANSLATE_NOOP("wizard", "Everything else is in the menus above the view: files, editing, printing, the view and help."),
    QT_TRANSLATE_NOOP("wizard", "Print opens the slice settings: check the machine, the resin and the layer height, then slice."),
    QT_TRANSLATE_NOOP("wizard", "Connect the printer from the Print menu to send the sliced job, or save the file and print it from a USB stick."),
    QT_TRANSLATE_NOOP("wizard", "You can take this tour again at any time: %1 > %2."),
};
// The program's own captions (context "def").
const char* const kToolNames[5] = {"View", "Move", "Rotate", "Scale", "Cut"};
const char* const kToolPictures[5] = {":/menu-view", ":/menu-move", ":/menu-rotate", ":/menu-scale", ":/menu-cut"};
const char* const kTopNames[3] = {"Load", "Supports", "Print"};
const char* const kTopPictures[3] = {":/menu-load", ":/menu-support", ":/menu-print"};

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString wz(const char* text)
{
    return translated("wizard", text);
}

// A menu title without its shortcut mark.
QString plainMenu(const char* text)
{
    QString s = translated("def", text);
    s.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return s.remove('&');
}

QFont font(int px, bool bold)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int wrappedHeight(const QFont& f, int width, const QString& text)
{
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

void drawWrapped(QPainter& p, const QFont& f, const QColor& c, const QRect& r, const QString& text, int flags = 0)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop | flags, text);
}

enum class Tail { None, Left, Top };

// The card outline, with its pointer on one side.
QPainterPath cardPath(const QRectF& card, Tail tail)
{
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    QPainterPath pointer;
    if (tail == Tail::Left) {
        const qreal y = card.center().y();
        pointer.moveTo(card.left() + 1, y - kTail * 0.6);
        pointer.lineTo(card.left() - kTail + 6, y);
        pointer.lineTo(card.left() + 1, y + kTail * 0.6);
        pointer.closeSubpath();
    } else if (tail == Tail::Top) {
        const qreal x = card.center().x();
        pointer.moveTo(x - kTail * 0.7, card.top() + 1);
        pointer.lineTo(x, card.top() - kTail + 4);
        pointer.lineTo(x + kTail * 0.7, card.top() + 1);
        pointer.closeSubpath();
    }
    return path.united(pointer);
}

QImage newPicture(const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void drawCard(QPainter& p, const QRect& card, Tail tail)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = cardPath(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(path.translated(0, 2));
    p.setPen(QPen(kCardEdge, 1));
    p.setBrush(kCard);
    p.drawPath(path);
}

QPixmap picture(const char* name)
{
    const QPixmap pix(QString::fromLatin1(name));
    if (pix.isNull())
        throw std::runtime_error(std::string("picture missing from the bundle: ") + name);
    return pix;
}

// Page 1: the five edit tools in a column, as they stand beside the view.
QImage page1()
{
    const QFont title = font(kTitlePx, true), name = font(kBodyPx, true), body = font(kBodyPx, false);
    const int width = 420;
    const QSize icon(42, 36);
    const int textX = kTail + kPad + icon.width() + 10;
    const int textW = width - textX - kPad;
    std::vector<int> rowH;
    int y = kPad + QFontMetrics(title).height() + 10;
    const int top = y;
    for (int i = 0; i < 5; ++i) {
        const int h = QFontMetrics(name).height() + 2 + wrappedHeight(body, textW, wz(kPage1Lines[i]));
        rowH.push_back(std::max(icon.height(), h));
        y += rowH.back() + 8;
    }
    const QSize size(width, y + kContinueRoom - 8);
    QImage img = newPicture(size);
    QPainter p(&img);
    drawCard(p, QRect(kTail, 0, width - kTail, size.height()), Tail::Left);
    drawWrapped(p, title, kAccent, QRect(kTail + kPad, kPad, width - kTail - kPad - kCloseRoom, 100),
                wz(kPage1Title));
    y = top;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 5; ++i) {
        p.drawPixmap(QRect(QPoint(kTail + kPad, y), icon), picture(kToolPictures[i]));
        drawWrapped(p, name, kInk, QRect(textX, y, textW, 100), translated("def", kToolNames[i]));
        const int lineY = y + QFontMetrics(name).height() + 2;
        drawWrapped(p, body, kSoftInk, QRect(textX, lineY, textW, 1000), wz(kPage1Lines[i]));
        y += rowH[size_t(i)] + 8;
    }
    return img;
}

// Page 2: Load, Supports and Print side by side, as in the row above it.
QImage page2()
{
    const QFont title = font(kTitlePx, true), name = font(kBodyPx, true), body = font(kBodyPx, false);
    const int colW = 150, gap = 14;
    const int width = 2 * kPad + 3 * colW + 2 * gap;
    const QSize icon(40, 40);
    const int titleY = kTail + kPad;
    const int colY = titleY + QFontMetrics(title).height() + 12;
    int colH = 0;
    for (int i = 0; i < 3; ++i) {
        colH = std::max(colH, icon.height() + 6 + QFontMetrics(name).height() + 2 +
                                  wrappedHeight(body, colW, wz(kPage2Lines[i])));
    }
    const QSize size(width, colY + colH + kContinueRoom);
    QImage img = newPicture(size);
    QPainter p(&img);
    drawCard(p, QRect(0, kTail, width, size.height() - kTail), Tail::Top);
    drawWrapped(p, title, kAccent, QRect(kPad, titleY, width - kPad - kCloseRoom, 100), wz(kPage2Title));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 3; ++i) {
        const int x = kPad + i * (colW + gap);
        p.drawPixmap(QRect(QPoint(x + (colW - icon.width()) / 2, colY), icon), picture(kTopPictures[i]));
        const int nameY = colY + icon.height() + 6;
        drawWrapped(p, name, kInk, QRect(x, nameY, colW, 100), translated("def", kTopNames[i]), Qt::AlignHCenter);
        drawWrapped(p, body, kSoftInk, QRect(x, nameY + QFontMetrics(name).height() + 2, colW, 1000),
                    wz(kPage2Lines[i]), Qt::AlignHCenter);
    }
    return img;
}

// Page 3: where to go next; no "Continue", so no room kept for it.
QImage page3()
{
    const QFont title = font(kTitlePx, true), head = font(kBodyPx, true), body = font(kBodyPx, false);
    const int width = 440;
    const int textW = width - 2 * kPad - 14;
    QStringList lines;
    for (int i = 0; i < 4; ++i) lines << wz(kPage3Lines[i]);
    lines[3] = lines[3].arg(plainMenu("&Help"), translated("def", "First Run Wizard"));
    const int titleY = kPage3Spare + kPad;
    int y = titleY + QFontMetrics(title).height() + 10;
    const int top = y;
    for (int i = 0; i < 4; ++i)
        y += QFontMetrics(head).height() + 2 + wrappedHeight(body, textW, lines[i]) + 10;
    const QSize size(width, y + kPad - 10);
    QImage img = newPicture(size);
    QPainter p(&img);
    drawCard(p, QRect(0, kPage3Spare, width, size.height() - kPage3Spare - 2), Tail::None);
    drawWrapped(p, title, kAccent, QRect(kPad, titleY, width - kPad - kCloseRoom, 100), wz(kPage3Title));
    y = top;
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(kPad, y + 4, 7, 7));
        drawWrapped(p, head, kInk, QRect(kPad + 14, y, textW, 100), wz(kPage3Heads[i]));
        const int lineY = y + QFontMetrics(head).height() + 2;
        drawWrapped(p, body, kSoftInk, QRect(kPad + 14, lineY, textW, 1000), lines[i]);
        y = lineY + wrappedHeight(body, textW, lines[i]) + 10;
    }
    return img;
}

void save(const QImage& img, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !img.save(&file, "PNG") || !file.commit())
        throw std::runtime_error(QString("%1: cannot be written").arg(path).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed: fonts come from the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: app_wizard_tool <output folder> <language code> [<translation .qm>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString code = QString::fromLocal8Bit(argv[2]);
    // The code becomes part of a file name the program matches.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]{2,4})?$")).match(code).hasMatch()) {
        std::fprintf(stderr, "%s: not a language code\n", argv[2]);
        return 2;
    }
    QTranslator translator;
    if (argc == 4) {
        if (!translator.load(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "%s: not a translation file\n", argv[3]);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    AppResources::init();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot be made\n", argv[1]);
        return 1;
    }
    try {
        const QImage pages[3] = {page1(), page2(), page3()};
        for (int i = 0; i < 3; ++i)
            save(pages[i], QDir(folder).filePath(QString("%1_%2.png").arg(i + 1).arg(code)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "app_wizard_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}
