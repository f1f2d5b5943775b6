// The picture bundle: every picture the windows ask for is there and drawn,
// and the looks of a control are told apart the way users expect.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "AppTestEnv.h"

namespace {

// The controls of the windows and the looks each is asked for in.
struct Control {
    QString name;
    QStringList looks; // suffixes; "" is the bare name
};

// Builds the list once in a function-local static, so every test sees the same Control objects.
// Two suffix styles coexist: capitalised ones for tool buttons ("Press", "Hover") and hyphenated
// lower-case ones for title, arrow and check pictures; the tests match each style by its exact
// spelling.
const std::vector<Control>& controls()
{
    const QStringList tool3 = {"", "Press", "Hover"};
    const QStringList tool4 = {"", "Press", "Hover", "Disable"};
    const QStringList edit5 = {"", "Press", "Hover", "Expand", "Disable"};
    const QStringList title = {"", "-hover", "-disable"};
    const QStringList arrow = {"", "-hover", "-press", "-disable"};
    const QStringList check = {"", "-hover", "-press"};
    static const std::vector<Control> all = {
        {"title-logo", {""}},
        {"title-min", title},
        {"title-max", title},
        {"title-close", title},
        {"logo", {""}},
        {"file-save", {""}},
        {"file-load", {""}},
        {"file-quit", {""}},
        {"file-pref", {""}},
        {"edit-undo", {""}},
        {"edit-redo", {""}},
        {"print-connect", {""}},
        {"print-disconnect", {""}},
        {"print-print", {""}},
        {"menu-load", tool3},
        {"menu-support", tool4},
        {"menu-print", tool4},
        {"menu-supportOpt", tool4},
        {"menu-autoSupport", tool4},
        {"menu-clear", tool4},
        {"menu-back", tool4},
        {"menu-separate", tool4},
        {"menu-addDel", tool4},
        {"menu-ok", {"", "Press", "Hover", "HoverDisable"}},
        {"menu-view", {"", "Press", "Hover", "Expand"}},
        {"menu-move", edit5},
        {"menu-rotate", edit5},
        {"menu-scale", edit5},
        {"menu-cut", edit5},
        {"menu-add", tool4},
        {"menu-del", tool3},
        {"menu-edit", tool3},
        {"menu-sel", tool3},
        {"menu-close", tool3},
        {"status-pause", tool3},
        {"status-continue", tool3},
        {"status-abort", tool3},
        {"status-vandrel", {"Connect", "ConnectPress", "ConnectHover", "Disconnect"}},
        {"ad-close", {"", "Press"}},
        {"input-up", arrow},
        {"input-down", arrow},
        {"checkbox", check},
        {"checkbox-active", check},
        {"radiobutton", check},
        {"radiobutton-active", check},
        {"grip", {""}},
    };
    return all;
}

// Joins each control name with each of its suffixes in list order, e.g. "menu-ok" with
// "HoverDisable" gives "menu-okHoverDisable"; the "" suffix yields the bare name.
QStringList allNames()
{
    QStringList names;
    for (const Control& c : controls())
        for (const QString& look : c.looks)
            names << c.name + look;
    return names;
}

// Converts to ARGB32 so that pixel() returns the alpha channel alongside the colour, whatever
// format the file was stored in.
QImage picture(const QString& name)
{
    return QImage(":/" + name).convertToFormat(QImage::Format_ARGB32);
}

// Backgrounds the pictures are drawn on.
const QColor kViewGrey(240, 240, 240); // the 3D view behind the tool buttons
const QColor kTitleBar(34, 34, 34);

// Weights the channels with the Rec. 709 luma coefficients, which sum to 1, so the result runs
// from 0 for black to 255 for white.
double luminance(QRgb c)
{
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

// Blends the pixel over an opaque background by its alpha and drops the alpha; e.g. white at alpha
// 128 over the title bar's 34 gives 0.502 * 255 + 0.498 * 34, about 144.9, rounded to 145.
QRgb over(QRgb c, const QColor& bg)
{
    const double a = qAlpha(c) / 255.0;
    auto mix = [a](int fg, int back) { return int(std::lround(a * fg + (1 - a) * back)); };
    return qRgb(mix(qRed(c), bg.red()), mix(qGreen(c), bg.green()), mix(qBlue(c), bg.blue()));
}

// Mean luminance of the picture laid on a background.
double meanLuminance(const QImage& img, const QColor& bg)
{
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += luminance(over(img.pixel(x, y), bg));
    return sum / (img.width() * img.height());
}

// Mean luminance distance from the background: how much the picture stands out.
double contrast(const QImage& img, const QColor& bg)
{
    // The background's own luminance is the reference: fully transparent pixels blend to exactly
    // the background and add nothing to the sum.
    const double back = luminance(bg.rgb());
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += std::abs(luminance(over(img.pixel(x, y), bg)) - back);
    return sum / (img.width() * img.height());
}

// Share of pixels that differ by at least `levels` in some channel.
double changedShare(const QImage& a, const QImage& b, int levels = 32)
{
    // Pictures of different sizes count as entirely changed, so a size mismatch between looks
    // never passes as too similar.
    if (a.size() != b.size())
        return 1.0;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Takes the largest difference over all four channels, alpha included, so a change of
            // transparency alone counts; e.g. alpha 255 against 200 differs by 55, over the
            // default 32.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            changed += d >= levels;
        }
    return double(changed) / (a.width() * a.height());
}

std::string joined(const QStringList& faults)
{
    return faults.join("\n").toStdString();
}

TEST(Pictures, EveryNameLoadsAsADrawnPicture)
{
    QStringList faults;
    for (const QString& name : allNames()) {
        const QImage img = picture(name);
        if (img.isNull()) {
            faults << name + ": missing or unreadable";
            continue;
        }
        // A picture passes only with at least one fully opaque pixel and at least two distinct
        // QRgb values; since QRgb holds alpha, one colour at two opacities counts as two.
        bool opaque = false;
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                opaque = opaque || qAlpha(img.pixel(x, y)) == 255;
                colours.insert(img.pixel(x, y));
            }
        if (!opaque || colours.size() < 2)
            faults << QString("%1: blank (%2 colours, %3opaque pixels)")
                          .arg(name)
                          .arg(colours.size())
                          .arg(opaque ? "" : "no ");
    }
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

TEST(Pictures, TheBundleHoldsNoPictureBeyondTheList)
{
    QStringList extra;
    const QStringList names = allNames();
    const QSet<QString> listed(names.begin(), names.end());
    // Only files QImageReader can read count as pictures, so other files in the bundle are
    // ignored; any readable one whose name allNames does not build is reported.
    for (const QString& file : QDir(":/").entryList(QDir::Files))
        if (QImageReader(":/" + file).canRead() && !listed.contains(file))
            extra << file;
    EXPECT_TRUE(extra.isEmpty()) << "pictures no window asks for: " << joined(extra);
    // Pins the total of names, so a control or look added or dropped shows up here as well as in
    // the bundle checks.
    EXPECT_EQ(allNames().size(), 135);
}

TEST(Pictures, LooksOfAControlDifferVisibly)
{
    QStringList faults;
    // Compares every pair of looks of one control, e.g. six pairs for a four-look tool button, and
    // flags a pair where under 1% of pixels change by 32 levels or more.
    for (const Control& c : controls())
        for (int i = 0; i < c.looks.size(); ++i)
            for (int j = i + 1; j < c.looks.size(); ++j) {
                const QString a = c.name + c.looks[i], b = c.name + c.looks[j];
                const double share = changedShare(picture(a), picture(b));
                if (share < 0.01)
                    faults << QString("%1 and %2: only %3% of the pixels differ").arg(a, b).arg(share * 100, 0, 'f', 2);
            }
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

// Buttons with a tile: under the mouse the tile lightens, pressed it darkens,
// as seen on what lies behind them.
TEST(Pictures, HoverIsLighterAndPressDarker)
{
    struct Case {
        QString hover, normal, press;
        QColor background;
    };
    std::vector<Case> cases;
    // Cases come from tool buttons with both "Hover" and "Press", the connect looks of
    // status-vandrel, and title buttons with "-hover", which have no press look and are judged on
    // the title bar's colour. The list yields 23, 1 and 3 cases, 27 in all, so the bound of 20
    // catches a suffix match that stopped finding them.
    for (const Control& c : controls()) {
        if (c.looks.contains("Hover") && c.looks.contains("Press"))
            cases.push_back({c.name + "Hover", c.name, c.name + "Press", kViewGrey});
        if (c.looks.contains("ConnectHover"))
            cases.push_back({c.name + "ConnectHover", c.name + "Connect", c.name + "ConnectPress", kViewGrey});
        if (c.name.startsWith("title-") && c.looks.contains("-hover"))
            cases.push_back({c.name + "-hover", c.name, QString(), kTitleBar});
    }
    ASSERT_GT(cases.size(), 20u);
    QStringList faults;
    for (const Case& k : cases) {
        const double normal = meanLuminance(picture(k.normal), k.background);
        const double hover = meanLuminance(picture(k.hover), k.background);
        // A margin of 2 luminance levels is required, so a hover look only a rounding step
        // brighter still fails.
        if (hover <= normal + 2)
            faults << QString("%1 (%2) is not lighter than %3 (%4)").arg(k.hover).arg(hover).arg(k.normal).arg(normal);
        if (k.press.isEmpty())
            continue;
        const double press = meanLuminance(picture(k.press), k.background);
        if (press >= normal - 2)
            faults << QString("%1 (%2) is not darker than %3 (%4)").arg(k.press).arg(press).arg(k.normal).arg(normal);
    }
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

// A disabled control is grey and fades into its background.
TEST(Pictures, DisabledLooksAreGreyAndFaded)
{
    int checked = 0;
    QStringList faults;
    for (const Control& c : controls())
        for (const QString& look : c.looks) {
            // The case-insensitive match takes "Disable", "-disable" and "HoverDisable" alike; the
            // list has 19 such looks, above the bound of 15.
            if (!look.contains("disable", Qt::CaseInsensitive))
                continue;
            ++checked;
            const QString name = c.name + look;
            const QImage img = picture(name);
            int coloured = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
                    // A pixel counts as coloured when it is not fully transparent and its channels
                    // spread by more than 8 levels; transparent pixels are ignored whatever colour
                    // they hold.
                    coloured += qAlpha(p) > 0 && spread > 8;
                }
            if (coloured > 0)
                faults << QString("%1: %2 coloured pixels").arg(name).arg(coloured);
            // Each disabled look is judged on the background its control is drawn on: the title
            // bar for title buttons, white for the input arrows, the view grey otherwise.
            const QColor bg = c.name.startsWith("title-") ? kTitleBar : c.name.startsWith("input-") ? Qt::white : kViewGrey;
            const double disabled = contrast(img, bg), normal = contrast(picture(c.name), bg);
            // The disabled look must stand out from that background by less than 60% of what the
            // bare look does.
            if (disabled >= normal * 0.6)
                faults << QString("%1 stands out as much as %2 (%3 against %4)").arg(name, c.name).arg(disabled).arg(normal);
        }
    EXPECT_GT(checked, 15);
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

// The edit menu's buttons are 56 x 48 with a 48 x 48 hit area: the mark of
// the open panel sits in the strip beside it, and only the open look has it.
TEST(Pictures, OpenPanelMarkLiesBesideTheHitArea)
{
    int checked = 0;
    for (const Control& c : controls()) {
        // Only menu-view and the four edit5 controls have an "Expand" look; their 24 looks in all
        // satisfy the bound of 20 below.
        if (!c.looks.contains("Expand"))
            continue;
        for (const QString& look : c.looks) {
            const QImage img = picture(c.name + look);
            // Requires the 56:48 shape exactly, checked by cross-multiplying so that integer
            // division cannot hide a mismatch.
            ASSERT_EQ(img.width() * 48, img.height() * 56) << qPrintable(c.name + look);
            // The strip starts where the 48-wide hit area ends, scaled to the picture: a 112 x 96
            // picture has its strip in columns 96 to 111.
            const int strip = img.width() * 48 / 56;
            int marked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = strip; x < img.width(); ++x)
                    marked += qAlpha(img.pixel(x, y)) > 128;
            const double share = double(marked) / ((img.width() - strip) * img.height());
            // The open look needs more than 5% of strip pixels above half opacity; every other
            // look may have none there at all.
            if (look == "Expand")
                EXPECT_GT(share, 0.05) << qPrintable(c.name + look);
            else
                EXPECT_EQ(marked, 0) << qPrintable(c.name + look);
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

// Every picture at the size it is drawn, on white and on the title bar's grey,
// for people to look at: build/screens/pictures.png.
TEST(Pictures, ContactSheet)
{
    // With five looks at most, the sheet is 150 + 5 * (2 * 160 + 10) = 1800 pixels wide.
    const int swatchW = 160, labelH = 18, gap = 10, nameW = 150;
    int maxLooks = 0;
    for (const Control& c : controls())
        maxLooks = std::max(maxLooks, int(c.looks.size()));
    // Pictures rendered at twice their drawn size are shown at half.
    auto shown = [](const QImage& img) { return img.width() >= 24 ? img.size() / 2 : img.size(); };
    // Sizes a row to its tallest look as shown, counting a small picture at four times its height
    // because its enlarged copy is drawn too, plus 16 pixels of padding, the label and the gap;
    // the same lambda gives the total height and each row's height, so both agree.
    auto rowHeight = [&](const Control& c) {
        int h = 0;
        for (const QString& look : c.looks) {
            const QSize size = shown(picture(c.name + look));
            h = std::max(h, size.width() <= 24 ? size.height() * 4 : size.height());
        }
        return h + 16 + labelH + gap;
    };
    int height = gap;
    for (const Control& c : controls())
        height += rowHeight(c);
    QImage sheet(nameW + maxLooks * (2 * swatchW + gap), height, QImage::Format_ARGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    // Smooth scaling applies to the halved and the fourfold copies alike.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    int drawn = 0, y = gap;
    for (const Control& c : controls()) {
        const int rowH = rowHeight(c);
        p.setPen(Qt::black);
        p.drawText(QRect(gap, y, nameW - gap, rowH - labelH - gap), Qt::AlignVCenter | Qt::AlignLeft, c.name);
        int x = nameW;
        for (const QString& look : c.looks) {
            const QImage img = picture(c.name + look);
            const QSize size = shown(img);
            const int boxH = rowH - labelH - gap;
            // Each look gets two swatches side by side, white then the title bar colour, and x
            // advances by one swatch after each.
            for (const QColor& bg : {QColor(Qt::white), kTitleBar}) {
                const QRect box(x, y, swatchW, boxH);
                p.fillRect(box, bg);
                // Small pictures also four times larger, to judge their detail.
                const bool small = size.width() <= 24;
                // A small picture sits at a fifth across its swatch so its fourfold copy, centred
                // at five eighths, stays clear of it: a 24-wide picture spans 20 to 44 and its
                // 96-wide copy 52 to 148 of the 160.
                const int cx = small ? box.left() + swatchW / 5 : box.center().x();
                p.drawImage(QRect(QPoint(cx - size.width() / 2, box.center().y() - size.height() / 2), size), img);
                if (small) {
                    const QSize zoomed = size * 4;
                    p.drawImage(QRect(QPoint(box.left() + swatchW * 5 / 8 - zoomed.width() / 2,
                                             box.center().y() - zoomed.height() / 2),
                                      zoomed),
                                img);
                }
                x += swatchW;
            }
            p.setPen(QColor(60, 60, 60));
            // After both swatches x lies two swatches past the look's start, so the label is
            // centred under the pair.
            p.drawText(QRect(x - 2 * swatchW, y + boxH, 2 * swatchW, labelH), Qt::AlignCenter, c.name + look);
            x += gap;
            // Counts only pictures that loaded; equality with the name total below means every
            // name was drawn, not just laid out.
            drawn += !img.isNull();
        }
        y += rowH;
    }
    p.end();
    EXPECT_EQ(drawn, allNames().size());
    const QString path = apptest::screensDir() + "/pictures.png";
    ASSERT_TRUE(QDir().mkpath(apptest::screensDir()));
    ASSERT_TRUE(sheet.save(path, "PNG")) << qPrintable(path);
    // Reloads the saved file to check that it was written as a complete image of the sheet's size.
    EXPECT_EQ(QImage(path).size(), sheet.size());
}

} // namespace
