// The overlay painter without a scene: separating the drag texts, the cut
// line and the pick rectangle painted into a picture, and the number
// validator of the height field.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "DblValidator.h"
#include "GScenePainter.h"

namespace {

graph::TextInfo text(const QString& s, int y)
{
    graph::TextInfo t;
    t.x = 10;
    t.y = y;
    t.text = s;
    return t;
}

QVector<int> ys(const QVector<graph::TextInfo>& texts)
{
    QVector<int> out;
    for (const graph::TextInfo& t : texts) out << t.y;
    return out;
}

TEST(GScenePainter, AdjustTextSeparatesOverlappingTexts)
{
    const QFontMetrics fm{QFont()};
    const QRect r = fm.boundingRect("12.5 mm");
    ASSERT_GT(r.height(), 4);
    // Texts at y0 < y1 overlap by n when the first box's bottom lies n below
    // the second's top, counted as QRect counts (bottom = top + height - 1).
    auto overlapAt = [&](int y0, int n) { return y0 + r.bottom() - r.top() - n; };
    const int span = r.bottom() - r.top();

    struct Case {
        const char* name;
        QVector<int> in;       // y of each text, in the order given
        QVector<int> expected; // y after, sorted by the input y
    };
    const Case cases[] = {
        {"overlap 10", {100, overlapAt(100, 10)}, {95, overlapAt(100, 10) + 5}},
        {"overlap 11", {100, overlapAt(100, 11)}, {95, overlapAt(100, 11) + 5}},
        {"overlap 1", {100, overlapAt(100, 1)}, {100, overlapAt(100, 1)}},
        {"given in reverse", {overlapAt(100, 10), 100}, {95, overlapAt(100, 10) + 5}},
        {"apart", {100, 100 + 3 * span}, {100, 100 + 3 * span}},
        {"one", {50}, {50}},
        // Three: the middle stays, the outer ones move by their overlap with it.
        {"three", {200, overlapAt(200, 6), overlapAt(overlapAt(200, 6), 4)},
         {194, overlapAt(200, 6), overlapAt(overlapAt(200, 6), 4) + 4}},
        {"three, only the first overlaps", {200, overlapAt(200, 6), overlapAt(200, 6) + 3 * span},
         {194, overlapAt(200, 6), overlapAt(200, 6) + 3 * span}},
        // Only the first three of more are moved.
        {"four", {0, overlapAt(0, 4), overlapAt(overlapAt(0, 4), 2), overlapAt(overlapAt(0, 4), 2) + 1},
         {-4, overlapAt(0, 4), overlapAt(overlapAt(0, 4), 2) + 2, overlapAt(overlapAt(0, 4), 2) + 1}},
    };
    for (const Case& c : cases) {
        QVector<graph::TextInfo> texts;
        for (int y : c.in) texts << text("12.5 mm", y);
        GScenePainter::adjustText(texts, fm);
        EXPECT_EQ(ys(texts), c.expected) << c.name;
    }
}

TEST(GScenePainter, LinesAndRectanglesEndTrueOnlyWithASize)
{
    struct Case {
        QPointF a, b;
        bool sized;
    };
    const Case cases[] = {
        {{10, 10}, {10, 10}, false},
        {{10, 10}, {10 + 1e-13, 10 - 1e-13}, false},
        {{10, 10}, {11, 10}, true},
        {{10, 10}, {10, 9.5}, true},
    };
    for (const Case& c : cases) {
        GScenePainter p;
        EXPECT_FALSE(p.isDrawingCutLine());
        p.beginDrawCutLine(c.a);
        EXPECT_TRUE(p.isDrawingCutLine());
        p.moveCutLine(c.b);
        EXPECT_EQ(p.cutLineStart(), c.a);
        EXPECT_EQ(p.endDrawCutLine(), c.sized);
        EXPECT_FALSE(p.isDrawingCutLine());

        EXPECT_FALSE(p.isDrawingPickRect());
        p.beginDrawPickRect(c.a);
        EXPECT_TRUE(p.isDrawingPickRect());
        p.movePickRect(c.b);
        EXPECT_EQ(p.endDrawPickRect(), c.sized);
        EXPECT_FALSE(p.isDrawingPickRect());
    }
}

// The painter's overlay of a picture h pixels high, on transparent pixels.
QImage paintOverlay(GScenePainter& p, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    p.drawCutLine(&painter, QRectF(0, 0, w, h));
    p.drawPickRect(&painter, QRectF(0, 0, w, h));
    return image;
}

QRect coloured(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

bool near(QRgb px, int r, int g, int b, int a)
{
    return std::abs(qRed(px) - r) <= 2 && std::abs(qGreen(px) - g) <= 2 && std::abs(qBlue(px) - b) <= 2 &&
           std::abs(qAlpha(px) - a) <= 2;
}

TEST(GScenePainter, CutLineIsDrawnInBlueWhereTheMouseWas)
{
    const int w = 200, h = 100;
    GScenePainter p;
    EXPECT_TRUE(coloured(paintOverlay(p, w, h)).isEmpty());
    // Mouse rows 30 and 30, the pixel centres of the window rows h - 31.
    p.beginDrawCutLine(QPointF(20, h - 30.5));
    p.moveCutLine(QPointF(180, h - 30.5));
    const QImage image = paintOverlay(p, w, h);
    const QRect area = coloured(image);
    EXPECT_NEAR(area.left(), 19, 1);
    EXPECT_NEAR(area.right(), 180, 1);
    EXPECT_NEAR(area.top(), 29, 1);
    EXPECT_NEAR(area.bottom(), 30, 1);
    EXPECT_TRUE(near(image.pixel(100, 30), 0, 128, 255, 192) || near(image.pixel(100, 29), 0, 128, 255, 192))
        << std::hex << image.pixel(100, 30);
    p.endDrawCutLine();
    EXPECT_TRUE(coloured(paintOverlay(p, w, h)).isEmpty());
}

TEST(GScenePainter, PickRectangleIsFilledBetweenItsCorners)
{
    const int w = 200, h = 100;
    GScenePainter p;
    p.beginDrawPickRect(QPointF(20, h - 10.5));   // mouse at (20, 10)
    p.movePickRect(QPointF(120, h - 70.5));        // mouse at (120, 70)
    const QImage image = paintOverlay(p, w, h);
    const QRect area = coloured(image);
    EXPECT_NEAR(area.left(), 20, 1);
    EXPECT_NEAR(area.right(), 120, 1);
    EXPECT_NEAR(area.top(), 10, 1);
    EXPECT_NEAR(area.bottom(), 70, 1);
    EXPECT_TRUE(near(image.pixel(70, 40), 30, 144, 255, 64)) << std::hex << image.pixel(70, 40);
    // The outline, pen over brush.
    const QRgb edge = image.pixel(20, 40);
    EXPECT_TRUE(near(edge, 30, 144, 255, qAlpha(edge)));
    EXPECT_GE(qAlpha(edge), 128);
    // Dragged up and to the left it covers the same pixels.
    GScenePainter q;
    q.beginDrawPickRect(QPointF(120, h - 70.5));
    q.movePickRect(QPointF(20, h - 10.5));
    EXPECT_NEAR(coloured(paintOverlay(q, w, h)).top(), area.top(), 1);
    EXPECT_NEAR(coloured(paintOverlay(q, w, h)).width(), area.width(), 2);
}

TEST(DblValidator, FixupPullsToTheNearerEndAndWritesTheDecimals)
{
    DblValidator v;
    v.setRange(2.0, 7.4, 2);
    EXPECT_DOUBLE_EQ(v.bottom(), 1.9999);
    EXPECT_DOUBLE_EQ(v.top(), 7.4001);
    EXPECT_EQ(v.decimals(), 2);
    struct Case {
        const char* in;
        const char* fixed;
        QValidator::State state;
    };
    const Case cases[] = {
        {"9", "7.40", QValidator::Intermediate}, {"1", "2.00", QValidator::Intermediate},
        {"5", "5.00", QValidator::Acceptable},   {"7.4", "7.40", QValidator::Acceptable},
        {"7.40", "7.40", QValidator::Acceptable}, {"2.00", "2.00", QValidator::Acceptable},
        {"7.41", "7.40", QValidator::Intermediate}, {"1.99", "2.00", QValidator::Intermediate},
        {"3.456", "3.46", QValidator::Invalid},
    };
    for (const Case& c : cases) {
        QString s = c.in;
        int pos = 0;
        EXPECT_EQ(v.validate(s, pos), c.state) << c.in;
        v.fixup(s);
        EXPECT_EQ(s, c.fixed) << c.in;
    }
    // Whole numbers: the range ends must themselves be acceptable.
    v.setRange(0, 74, 0);
    QString top = "74", bottom = "0";
    int pos = 0;
    EXPECT_EQ(v.validate(top, pos), QValidator::Acceptable);
    EXPECT_EQ(v.validate(bottom, pos), QValidator::Acceptable);
}

} // namespace
