// Renders the interface pictures at build time.
//
//   app_picture_tool <pictures.txt> <output folder>
//
// The table (its own head explains it) gives each control's glyph source,
// the frame and palettes of its style and the looks to render; every look is
// the same drawing in other colours, so the looks of a control cannot drift
// apart. The tool writes one PNG per picture and pictures.qrc, whose aliases
// are the picture names. Any fault in the table or a source stops the build
// with file and line.

#include <QCoreApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

// The one exception type the tool throws for faults in the table or a source; main catches it,
// prints its message and returns 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins place and fault as "where: what", e.g. "pictures.txt:12: unknown entry 'box'";
// [[noreturn]] lets callers use it in place of a return value.
[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw Failure((where + ": " + what).toStdString());
}

// One colouring of a style; its suffix is appended to the control name to make the picture name.
struct Look {
    QString suffix;
    QMap<QString, QString> colours; // variable -> "#rrggbb" or "#rrggbb/opacity"
};

// A frame, view box and stroke width shared by all the looks of one style.
struct Style {
    QString frame; // SVG fragment drawn under the glyph (may be empty)
    // Also fixes the shape of the style's pictures: addPicture accepts only sizes in the same
    // proportion.
    QSize viewBox;
    // Kept as the table's text, so it goes into the SVG unchanged; addStyle has checked that it
    // reads as a positive number.
    QString strokeWidth;
    QMap<QString, Look> looks; // by suffix ("" is the bare name)
    // If a look does not colour a variable that another look colours, that variable's elements get
    // "none" in that look.
    QSet<QString> variables;   // every variable any look colours
};

// One picture line of the table; where is kept so that faults found while rendering still name
// that line.
struct Picture {
    QString control;
    QString style;
    QSize size;
    QStringList suffixes;
    QString where;
};

// "-" stands for the empty suffix, so the picture is named by the control alone.
QString lookSuffix(const QString& word)
{
    return word == "-" ? QString() : word;
}

// "32x24" gives 32 by 24; a word with no 'x' or more than one leaves okH false, and each side must
// lie in 1..4096.
QSize parseSize(const QString& word, const QString& where)
{
    const QStringList parts = word.split('x');
    bool okW = false, okH = false;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
    if (!okW || !okH || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        fail(where, QString("'%1' is not a size WxH").arg(word));
    return QSize(w, h);
}

// Reads the whole file as UTF-8; a file that cannot be opened fails at where.
QString readText(const QString& path, const QString& where)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(where, QString("cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// The drawing inside the root <svg> element of a source, without the root.
QString svgBody(const QString& path, const QString& where)
{
    const QString text = readText(path, where);
    // The capture runs from the end of the first <svg ...> tag to the last </svg> in the text; the
    // expression is compiled once.
    static const QRegularExpression root(R"(<svg\b[^>]*>([\s\S]*)</svg>)");
    const QRegularExpressionMatch m = root.match(text);
    if (!m.hasMatch())
        fail(where, QString("%1 holds no <svg> element").arg(path));
    return m.captured(1);
}

const QRegularExpression& classAttribute()
{
    // Matches only double-quoted values; the captured value is the class name.
    static const QRegularExpression attr(R"re(\bclass\s*=\s*"([^"]*)")re");
    return attr;
}

// The colour attributes that class "X" (stroke) or "Xf" (fill) stands for.
// Written as attributes, not as a style sheet: QtSvg ignores the sheet for an
// element that carries any attribute of its own.
QString colourAttributes(const Style& style, const Look& look, const QString& cls, const QString& where)
{
    // A trailing 'f' marks a fill: "ink" strokes and "inkf" fills with variable ink; addLook
    // forbids variable names ending in f, so the split is unambiguous.
    const bool fill = cls.endsWith('f');
    const QString var = fill ? cls.chopped(1) : cls;
    // The class must name a variable that some look of this style colours, else the build stops.
    if (!style.variables.contains(var))
        fail(where, QString("class '%1' has no colour in its style").arg(cls));
    // A variable this look leaves out counts as "none", hiding its elements in this look.
    const QString value = look.colours.value(var, "none");
    const QString colour = value.section('/', 0, 0);
    // "#ff0000/0.5" gives colour "#ff0000" and opacity "0.5"; without a slash the opacity is "1".
    const QString opacity = value.contains('/') ? value.section('/', 1) : "1";
    if (colour == "none")
        return "fill=\"none\" stroke=\"none\"";
    // Each class paints only one way: a fill class clears the stroke and a stroke class clears the
    // fill.
    if (fill)
        return QString("fill=\"%1\" fill-opacity=\"%2\" stroke=\"none\"").arg(colour, opacity);
    return QString("fill=\"none\" stroke=\"%1\" stroke-opacity=\"%2\"").arg(colour, opacity);
}

// The drawing with every class replaced by the look's colours.
QString coloured(const QString& svg, const Style& style, const Look& look, const QString& where)
{
    // Copies the text between matches unchanged and swaps each whole class="..." attribute, so
    // <path class="ink" d="..."/> becomes <path fill="none" stroke="#222222" stroke-opacity="1"
    // d="..."/>; last marks where the previous match ended.
    QString out;
    int last = 0;
    for (auto it = classAttribute().globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += svg.midRef(last, m.capturedStart() - last);
        // Trimmed, so class=" ink " still names ink.
        out += colourAttributes(style, look, m.captured(1).trimmed(), where);
        last = m.capturedEnd();
    }
    out += svg.midRef(last);
    return out;
}

// The frame is drawn first, outside the group, so the glyph lies on top and only the glyph takes
// the style's stroke width and round ends; QString::arg fills every %1 and %2, so width and height
// equal the view box.
QString compose(const Style& style, const Look& look, const QString& glyph, const QString& where)
{
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\">%3"
                   "<g stroke-width=\"%4\" stroke-linecap=\"round\" stroke-linejoin=\"round\">%5</g></svg>")
        .arg(style.viewBox.width())
        .arg(style.viewBox.height())
        .arg(coloured(style.frame, style, look, where), style.strokeWidth, coloured(glyph, style, look, where));
}

// Parses the table in the constructor, then render draws it; a look or picture must come after the
// style it names, since each line is checked as it is read.
class Table {
public:
    explicit Table(const QString& path) : m_dir(QFileInfo(path).absolutePath())
    {
        const QString text = readText(path, path);
        int lineNo = 0;
        // Blank and comment lines are counted too, so where gives the line as an editor shows it.
        for (const QString& raw : text.split('\n')) {
            ++lineNo;
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // The line is trimmed and not empty, so w[0] always exists.
            const QStringList w = line.split(QRegularExpression("\\s+"));
            const QString where = QString("%1:%2").arg(path).arg(lineNo);
            if (w[0] == "style")
                addStyle(w, where);
            else if (w[0] == "look")
                addLook(w, where);
            else if (w[0] == "picture")
                addPicture(w, where);
            else
                fail(where, QString("unknown entry '%1'").arg(w[0]));
        }
    }

    // Reads each control's glyph once and renders one PNG per suffix, then writes pictures.qrc
    // listing them all.
    void render(const QString& outDir) const
    {
        if (!QDir().mkpath(outDir))
            fail(outDir, "cannot create the folder");
        QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        QSet<QString> names;
        for (const Picture& pic : m_pictures) {
            const Style& style = m_styles[pic.style];
            const QString source = m_dir + "/" + pic.control + ".svg";
            const QString glyph = svgBody(source, pic.where);
            for (const QString& suffix : pic.suffixes) {
                const QString name = pic.control + suffix;
                // Names are checked across all lines: control "ab" bare and control "a" with
                // suffix "b" both make "ab".
                if (names.contains(name))
                    fail(pic.where, QString("picture '%1' is made twice").arg(name));
                names.insert(name);
                // The source path is passed as where, so a class fault names the SVG file;
                // addPicture has checked the look exists.
                QSvgRenderer svg(compose(style, style.looks[suffix], glyph, source).toUtf8());
                if (!svg.isValid())
                    fail(source, QString("not a valid SVG drawing (look '%1')").arg(suffix));
                // Painted premultiplied, then converted to plain ARGB32 before saving.
                QImage image(pic.size, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                // Fills the whole picture; addPicture's proportion check keeps the drawing
                // undistorted.
                svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pic.size)));
                // Painting must end before the image is converted and saved.
                painter.end();
                const QString file = name + ".png";
                if (!image.convertToFormat(QImage::Format_ARGB32).save(outDir + "/" + file, "PNG"))
                    fail(outDir, QString("cannot write %1").arg(file));
                // The alias is the picture name; the file path is relative to the folder of
                // pictures.qrc.
                qrc += QString("  <file alias=\"%1\">%2</file>\n").arg(name, file);
            }
        }
        qrc += "</qresource>\n</RCC>\n";
        // QSaveFile replaces the old file only on commit, so a failed write leaves it as it was.
        QSaveFile out(outDir + "/pictures.qrc");
        if (!out.open(QIODevice::WriteOnly) || out.write(qrc.toUtf8()) < 0 || !out.commit())
            fail(outDir, "cannot write pictures.qrc");
        std::printf("%d pictures in %s\n", int(names.size()), qPrintable(outDir));
    }

private:
    // style <name> <frame.svg|-> <view W>x<H> <stroke width>
    void addStyle(const QStringList& w, const QString& where)
    {
        // Exactly five words, the last being the stroke width.
        if (w.size() != 5)
            fail(where, "expected: style <name> <frame.svg|-> <WxH> <stroke width>");
        if (m_styles.contains(w[1]))
            fail(where, QString("style '%1' is given twice").arg(w[1]));
        Style s;
        // With "-" the frame stays empty and coloured returns it empty.
        if (w[2] != "-")
            s.frame = svgBody(m_dir + "/" + w[2], where);
        s.viewBox = parseSize(w[3], where);
        bool ok = false;
        if (w[4].toDouble(&ok) <= 0 || !ok)
            fail(where, QString("'%1' is not a stroke width").arg(w[4]));
        s.strokeWidth = w[4];
        m_styles.insert(w[1], s);
    }

    // look <style> <suffix|-> <variable>=<colour>[/<opacity>] ...
    void addLook(const QStringList& w, const QString& where)
    {
        // The style must be declared on an earlier line.
        if (w.size() < 3 || !m_styles.contains(w[1]))
            fail(where, "expected: look <known style> <suffix|-> <variable>=<colour>...");
        // A reference, so the variables of this look are added to the style itself.
        Style& s = m_styles[w[1]];
        Look look;
        look.suffix = lookSuffix(w[2]);
        // One look per suffix in a style; "-" given twice collides.
        if (s.looks.contains(look.suffix))
            fail(where, QString("look '%1' is given twice").arg(w[2]));
        for (int i = 3; i < w.size(); ++i) {
            // "ink=#222222/0.5" gives variable "ink" and value "#222222/0.5"; a word without '='
            // gives an empty value, which fails the colour check.
            const QString var = w[i].section('=', 0, 0);
            const QString value = w[i].section('=', 1);
            static const QRegularExpression name("^[a-z][a-z0-9]*$");
            if (!name.match(var).hasMatch() || var.endsWith('f'))
                fail(where, QString("'%1' is not a variable name (lower case, not ending in f)").arg(var));
            const QString colour = value.section('/', 0, 0);
            bool ok = true;
            const double opacity = value.contains('/') ? value.section('/', 1).toDouble(&ok) : 1.0;
            // Only "#..." colours that QColor accepts, or none; names such as "red" are refused.
            if (colour != "none" && (!QColor::isValidColor(colour) || !colour.startsWith('#')))
                fail(where, QString("'%1' is not a colour #rrggbb or none").arg(value));
            // Opacity 0 and 1 are both accepted; "#222222/abc" fails because ok is false.
            if (!ok || opacity < 0 || opacity > 1)
                fail(where, QString("'%1' has no opacity between 0 and 1").arg(value));
            look.colours.insert(var, value);
            s.variables.insert(var);
        }
        s.looks.insert(look.suffix, look);
    }

    // picture <control> <style> <W>x<H> <suffix|->...
    void addPicture(const QStringList& w, const QString& where)
    {
        // At least one suffix after the size.
        if (w.size() < 5 || !m_styles.contains(w[2]))
            fail(where, "expected: picture <control> <known style> <WxH> <suffix|->...");
        Picture p;
        p.control = w[1];
        p.style = w[2];
        p.size = parseSize(w[3], where);
        p.where = where;
        const Style& s = m_styles[p.style];
        // Compared by cross-multiplying integers: against a 24x18 view box, 32x24 passes (32*18 =
        // 24*24 = 576) and 32x32 fails.
        if (p.size.width() * s.viewBox.height() != p.size.height() * s.viewBox.width())
            fail(where, QString("size %1 does not have the shape of the style's %2x%3")
                            .arg(w[3]).arg(s.viewBox.width()).arg(s.viewBox.height()));
        // Each suffix must be a look of this style; one given twice in a line stops the build in
        // render as a picture made twice.
        for (int i = 4; i < w.size(); ++i) {
            const QString suffix = lookSuffix(w[i]);
            if (!s.looks.contains(suffix))
                fail(where, QString("style '%1' has no look '%2'").arg(p.style, w[i]));
            p.suffixes << suffix;
        }
        m_pictures << p;
    }

    // Frame and glyph sources are looked up in the table's folder.
    QString m_dir;
    QMap<QString, Style> m_styles;
    // In table order, which is the order of rendering and of pictures.qrc.
    QList<Picture> m_pictures;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 for wrong usage, 1 for any fault of the table or a source, 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures.txt> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        // The whole run in one expression: parse the table, then render it.
        Table(QString::fromLocal8Bit(argv[1])).render(QString::fromLocal8Bit(argv[2]));
    } catch (const Failure& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
