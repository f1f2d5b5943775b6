#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "EngineTestKit.h"
#include "SvgParser.h"
#include "ZQConverter.h"

using engine::DlpPrintParam;
using engine::ZQConverter;
using namespace enginetest;

namespace {

struct Progress {
    std::vector<int> values;
    engine::RunControl* stopper = nullptr;
    int stopAt = -1; // asks the engine to stop once this value was reported

    static void callback(int percent, void* user)
    {
        auto* p = static_cast<Progress*>(user);
        p->values.push_back(percent);
        if (p->stopper && percent == p->stopAt)
            p->stopper->terminal();
    }
};

// Layers of rectangles whose sizes and places change from layer to layer.
std::vector<std::vector<Rect>> steppedLayers(int count)
{
    std::vector<std::vector<Rect>> layers;
    for (int k = 0; k < count; ++k) {
        std::vector<Rect> rects = {{-3.0 - 0.1 * k, -2.0, 2.5 + 0.05 * k, 1.5 + 0.07 * k}};
        if (k % 3 == 1)
            rects.push_back({4.0, -4.0, 5.3, -1.1 - 0.1 * k});
        layers.push_back(rects);
    }
    return layers;
}

struct Converted {
    int result = -1;
    std::string bytes;
    zqmesh::ZlgData data;
    int loaded = -1;
};

Converted convert(const std::string& svg, const engine::SliceProfile& req, int threads = 1,
                  const QString& preview1 = QString(), const QString& preview2 = QString())
{
    QTemporaryDir dir;
    const QString svgPath = dir.filePath("layers.svg");
    writeBytes(svgPath, svg);
    const QString out = dir.filePath("out.zlg");
    ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
    converter.setThreadCount(threads);
    Converted c;
    c.result = converter.convertGcode(out, svgPath, req, preview1, preview2);
    c.bytes = readBytes(out);
    c.loaded = zqmesh::ZlgParser::loadZlg(out.toStdString(), c.data);
    return c;
}

} // namespace

TEST(ZQConverter, HeaderAndLayerRecords)
{
    DocParams p; // 3 attach layers at 40 s, 4 ramp layers, base 8 s
    p.layerHeight = 0.05;
    const auto layers = steppedLayers(9);
    const auto req = request(160, 90, 16.0f, 9.0f, 192.0f, 120.0f, 175.0f);
    Converted c = convert(layerSvg(layers, p), req);
    ASSERT_EQ(c.result, 0);
    ASSERT_EQ(c.loaded, 0);
    const zqmesh::ZlgHeader& h = c.data.header;
    EXPECT_EQ(h.magic, 0xBD3C7AC8u);
    EXPECT_EQ(h.version, 2u);
    EXPECT_EQ(h.layerCount, 9);
    EXPECT_EQ(h.attachLayerCount, 3u);
    EXPECT_EQ(h.reserved16, 1u);
    EXPECT_EQ(h.attachLayerCount2, 3u);
    EXPECT_EQ(h.resolutionX, 160u);
    EXPECT_EQ(h.resolutionY, 90u);
    EXPECT_FLOAT_EQ(h.layerHeight, 0.05f);
    EXPECT_FLOAT_EQ(h.baseExposure, 8.0f);
    EXPECT_FLOAT_EQ(h.attachExposure, 40.0f);
    // Without previews both preview headers are empty and lie back to back.
    EXPECT_EQ(h.smallPreviewOffset, 216u);
    EXPECT_EQ(h.previewOffset, 248u);
    EXPECT_EQ(h.layerTableOffset, 280u);
    EXPECT_EQ(c.bytes.substr(216, 64), std::string(64, '\0'));
    EXPECT_EQ(h.layerCountMultiplier, 1);
    EXPECT_EQ(h.reserved64, 0x00FF00FFu);
    EXPECT_FLOAT_EQ(h.projectionX, 16.0f);
    EXPECT_FLOAT_EQ(h.projectionY, 9.0f);
    EXPECT_FLOAT_EQ(h.buildHeight, 175.0f);
    EXPECT_EQ(h.key, zqmesh::Math::zlgScrambleKey);
    EXPECT_EQ(h.encoding, 2u);
    EXPECT_EQ(h.reserved100, 76u);
    const float timing[5] = {5, 65, 5, 65, 150};
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(h.timing[k], timing[k]);
    EXPECT_EQ(c.bytes.substr(68, 12), std::string(12, '\0'));
    EXPECT_EQ(c.bytes.substr(104, 32), std::string(32, '\0'));
    EXPECT_EQ(c.bytes.substr(156, 60), std::string(60, '\0'));

    // The ramp steps from 40 s towards 8 s in steps of 32 / 5.
    const float exposures[9] = {40, 40, 40, 33.6f, 27.2f, 20.8f, 14.4f, 8, 8};
    ASSERT_EQ(c.data.layers.size(), 9u);
    float time = 0;
    const float motion = ((5.0f - 0.05f) / 150.0f + 5.0f / 65.0f) * 60.0f + 1.5f;
    EXPECT_NEAR(motion, 8.095, 0.001);
    for (size_t j = 0; j < 9; ++j) {
        EXPECT_FLOAT_EQ(c.data.layers[j].z, float(j + 1) * 0.05f);
        EXPECT_NEAR(c.data.layers[j].exposure, exposures[j], 1e-5);
        EXPECT_EQ(c.data.layers[j].reserved, 0);
        time = time + exposures[j] + motion;
    }
    EXPECT_EQ(h.printTime, uint32_t(time));

    // Records point at blocks that follow the table one after another, each
    // padded to 4 bytes and holding the code of its length.
    uint64_t next = 280 + 9 * 36;
    std::set<uint32_t> remainders;
    for (size_t j = 0; j < 9; ++j) {
        const size_t rec = 280 + j * 36;
        const uint64_t offset = wordAt(c.bytes, rec + 12) | (uint64_t(wordAt(c.bytes, rec + 20)) << 32);
        const uint32_t length = wordAt(c.bytes, rec + 16);
        EXPECT_EQ(offset, next) << j;
        EXPECT_EQ(wordAt(c.bytes, rec + 8), 0u);
        EXPECT_EQ(c.bytes.substr(rec + 24, 12), std::string(12, '\0'));
        EXPECT_EQ(c.data.layers[j].data.size(), length);
        remainders.insert(length % 4);
        next += (length + 3) / 4 * 4;
    }
    EXPECT_EQ(next, c.bytes.size());
    EXPECT_GT(remainders.size(), 1u); // padded and unpadded lengths both occur
}

TEST(ZQConverter, ExposureRampAndPrintTime)
{
    struct Case {
        unsigned attach, ramp;
        float attachTime, baseTime;
        std::vector<float> want;
    };
    const std::vector<Case> cases = {
        {3, 4, 40, 8, {40, 40, 40, 33.6f, 27.2f, 20.8f, 14.4f, 8, 8}},
        {2, 0, 30, 5, {30, 30, 5, 5}},
        {0, 1, 10, 2, {6, 2, 2}},
        {0, 0, 10, 2, {2, 2}},
    };
    for (const auto& c : cases) {
        DlpPrintParam p;
        p.attachLayers = c.attach;
        p.rampLayers = c.ramp;
        p.attachTime = c.attachTime;
        p.baseTime = c.baseTime;
        p.layerHeight = 0.05f;
        p.layerCount = unsigned(c.want.size());
        float time = 0;
        for (unsigned j = 0; j < c.want.size(); ++j) {
            EXPECT_NEAR(ZQConverter::layerExposure(p, j), c.want[j], 1e-5) << j;
            time += c.want[j] + 8.0949f;
        }
        EXPECT_NEAR(ZQConverter::calcZlgTime(p), time, 1e-3 * c.want.size());
    }
    DlpPrintParam none;
    zqmesh::ZlgHeader h;
    ZQConverter::makeZlgHeader(h, request(10, 10, 1, 1), none);
    EXPECT_EQ(h.printTime, 0u);
    EXPECT_EQ(h.previewOffset, 0u);
    EXPECT_EQ(h.smallPreviewOffset, 0u);
    EXPECT_EQ(h.layerTableOffset, 0u);
}

TEST(ZQConverter, LayersDecodeToTheDrawnRectangles)
{
    // 10 px per mm; an odd width checks that the code covers the pixels
    // without row padding.
    const auto req = request(161, 91, 16.1f, 9.1f);
    std::vector<std::vector<Rect>> layers = {{{-3, -2, 4, 1}}, {}, {{1, 1, 5, 4}, {-7, -4, -6, -3}}};
    Converted c = convert(layerSvg(layers), req);
    ASSERT_EQ(c.result, 0);
    ASSERT_EQ(c.loaded, 0);
    ASSERT_EQ(c.data.layers.size(), 3u);
    for (size_t j = 0; j < layers.size(); ++j) {
        SCOPED_TRACE(j);
        const auto pixels = decodeLayer(c.data, j);
        double area = 0;
        for (const auto& r : layers[j]) area += (r.x1 - r.x0) * (r.y1 - r.y0) * 100;
        EXPECT_NEAR(litPixels(pixels, 255), area, 0.01 * area + 1);
        // Each decoded pixel is the drawn one within the codec's merging of near values.
        QImage drawn(161, 91, QImage::Format_Grayscale8);
        const std::string doc = layerSvg({layers[j]});
        const size_t g = doc.find("<g id=\"layer-0\"");
        const std::string one = std::string(engine::SvgParser::svgFileBegin) +
                                doc.substr(g, doc.find("</g>", g) + 4 - g) + engine::SvgParser::svgFileEnd;
        ASSERT_TRUE(ZQConverter::drawSvg(drawn, one, 10.0f, 10.0f, false));
        int worst = 0;
        for (int y = 0; y < 91; ++y)
            for (int x = 0; x < 161; ++x)
                worst = std::max(worst, std::abs(int(drawn.constScanLine(y)[x]) - int(pixels[size_t(y) * 161 + x])));
        EXPECT_LE(worst, 5);
    }
    // The first layer's rectangle lands at (W/2 + x*10, H/2 + y*10).
    const PixelBox box = litBox(decodeLayer(c.data, 0), 161);
    EXPECT_EQ(box.x0, 80 - 30);
    EXPECT_EQ(box.x1, 80 + 40 - 1);
    EXPECT_EQ(box.y0, 45 - 20);
    EXPECT_EQ(box.y1, 45 + 10 - 1);
}

TEST(ZQConverter, LayersCodeAsTheWholeImageDrawn)
{
    // Each layer is drawn and coded only where it reaches; its code must be
    // that of the whole image drawn by drawSvg and coded. Shapes across the
    // image's edges, a layer larger than the image, round outlines, empty
    // layers; plain, scaled and turned.
    std::vector<std::vector<Rect>> layers = steppedLayers(9);
    layers.push_back({});
    layers.push_back({{-50, -40, 50, 40}});
    layers.push_back({{7.5, 3.2, 12, 9}, {-12, -9, -7.7, -3.1}});
    layers.push_back({{-0.05, -0.05, 0.05, 0.05}});
    std::string svg = layerSvg(layers);
    // A round outline with a hole into layer 2.
    std::string ring = "<path d=\"M";
    for (int i = 0; i < 96; ++i) {
        const double a = 2 * M_PI * i / 96;
        ring += " " + std::to_string(2.3 + 4.1 * std::cos(a)) + " " + std::to_string(-1.7 + 4.1 * std::sin(a));
        if (i == 0)
            ring += " L";
    }
    ring += " Z M 2.3 -2.5 L 3.1 -1.7 2.3 -0.9 1.5 -1.7 Z\" style=\"fill:white\" fill-rule=\"evenodd\"/>\n";
    const size_t at = svg.find("\n", svg.find("<g id=\"layer-2\"")) + 1;
    svg.insert(at, ring);

    struct Case {
        const char* name;
        engine::SliceProfile req;
        double adjustX, adjustY;
    };
    const Case cases[] = {
        {"plain", request(203, 117, 20.3f, 11.7f), 100, 100},
        {"adjusted", request(203, 117, 20.3f, 11.7f), 97, 103},
        {"turned", request(117, 203, 11.7f, 20.3f), 100, 96},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string doc = svg;
        const std::string adjust = "<projectionadjust x=\"100\" y=\"100\" />";
        doc.replace(doc.find(adjust), adjust.size(),
                    "<projectionadjust x=\"" + std::to_string(k.adjustX) + "\" y=\"" + std::to_string(k.adjustY) + "\" />");
        const Converted c = convert(doc, k.req, 3);
        ASSERT_EQ(c.result, 0);
        ASSERT_EQ(c.loaded, 0);
        ASSERT_EQ(c.data.layers.size(), layers.size());

        QTemporaryDir dir;
        writeBytes(dir.filePath("doc.svg"), doc);
        engine::SvgParser parser(dir.filePath("doc.svg").toStdString(), ZQConverter::kSvgBlockSize);
        const float pixelScale = float(k.req.resolutionX) / k.req.projectionX;
        const float sx = float(k.adjustX * 0.01) * pixelScale, sy = float(k.adjustY * 0.01) * pixelScale;
        const int w = k.req.resolutionX, h = k.req.resolutionY;
        for (size_t j = 0; j < layers.size(); ++j) {
            SCOPED_TRACE(j);
            std::vector<uint8_t> pixels(size_t(w) * h);
            QImage image(pixels.data(), w, h, w, QImage::Format_Grayscale8);
            ASSERT_TRUE(ZQConverter::drawSvg(image, parser.nextLayer(), sx, sy, ZQConverter::rotatesLayers(k.req)));
            std::vector<uint8_t> code(size_t(zqmesh::Math::zlgCompressBound(int64_t(pixels.size()))));
            int n = 0;
            ASSERT_TRUE(zqmesh::Math::compressZlgData(code.data(), n, pixels.data(), int(pixels.size()), w, true));
            code.resize(size_t(n));
            EXPECT_TRUE(code == c.data.layers[j].data);
        }
    }
}

TEST(ZQConverter, DrawPlacementScaleAndRotation)
{
    struct Case {
        const char* name;
        int w, h;
        float sx, sy;
        bool rotate;
        // Lit box of the rectangle x 1..3 mm, y -2..0 mm.
        int x0, x1, y0, y1;
    };
    const std::vector<Case> cases = {
        {"plain", 100, 60, 10, 10, false, 60, 79, 10, 29},
        {"adjusted", 100, 60, 10, 5, false, 60, 79, 20, 29},
        // (x, y) -> (W/2 - y*sx, H/2 + x*sy)
        {"rotated", 60, 100, 10, 10, true, 30, 49, 60, 79},
    };
    const std::string doc = layerSvg({{{1, -2, 3, 0}}});
    const size_t g = doc.find("<g id=\"layer-0\"");
    const std::string one = std::string(engine::SvgParser::svgFileBegin) + doc.substr(g, doc.find("</g>", g) + 4 - g) +
                            engine::SvgParser::svgFileEnd;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.w, c.h, QImage::Format_Grayscale8);
        image.fill(77);
        ASSERT_TRUE(ZQConverter::drawSvg(image, one, c.sx, c.sy, c.rotate));
        std::vector<uint8_t> pixels;
        for (int y = 0; y < c.h; ++y) pixels.insert(pixels.end(), image.constScanLine(y), image.constScanLine(y) + c.w);
        const PixelBox b = litBox(pixels, c.w);
        EXPECT_EQ(b.x0, c.x0);
        EXPECT_EQ(b.x1, c.x1);
        EXPECT_EQ(b.y0, c.y0);
        EXPECT_EQ(b.y1, c.y1);
        // Everything outside is black (the fill was cleared).
        EXPECT_NEAR(litPixels(pixels, 255), (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1), 0.5);
    }
    QImage image(10, 10, QImage::Format_Grayscale8);
    EXPECT_FALSE(ZQConverter::drawSvg(image, "<svg><g id=\"layer-0\"><path d=\"M 0 0", 1, 1, false));
}

TEST(ZQConverter, RotationChoice)
{
    struct Case {
        float bx, by;
        int rx, ry;
        bool rotate;
    };
    const std::vector<Case> cases = {
        {192, 120, 1440, 2560, true},   {192, 120, 2560, 1440, false}, {120, 192, 1440, 2560, false},
        {120.0005f, 120, 1440, 2560, false}, {120.01f, 120, 1440, 2560, true}, {192, 120, 1440, 1440, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZQConverter::rotatesLayers(request(c.rx, c.ry, 1, 1, c.bx, c.by)), c.rotate)
            << c.bx << " x " << c.by << ", " << c.rx << " x " << c.ry;

    // A portrait image of a landscape machine is drawn turned.
    Converted c = convert(layerSvg({{{1, -2, 3, 0}}}), request(60, 100, 6.0f, 10.0f, 192, 120));
    ASSERT_EQ(c.result, 0);
    const PixelBox b = litBox(decodeLayer(c.data, 0), 60);
    EXPECT_EQ(b.x0, 30);
    EXPECT_EQ(b.x1, 49);
    EXPECT_EQ(b.y0, 60);
    EXPECT_EQ(b.y1, 79);
}

TEST(ZQConverter, PreviewsAreStoredInTheirForm)
{
    QTemporaryDir dir;
    // Bands of colour, so runs and single pixels both occur.
    auto makeImage = [](int w, int h, int seed) {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, (x / 7 + y / 5 + seed) % 4 == 0 ? qRgb(x * 255 / w, y * 255 / h, seed * 40)
                                                                   : qRgb(200, 30, 90));
        return img;
    };
    const QString p1 = dir.filePath("thumb0.bmp"), p2 = dir.filePath("thumb1.bmp");
    const QImage img1 = makeImage(200, 125, 1), img2 = makeImage(400, 300, 2);
    ASSERT_TRUE(img1.save(p1, "BMP"));
    ASSERT_TRUE(img2.save(p2, "BMP"));
    Converted c = convert(layerSvg(steppedLayers(2)), request(64, 36, 6.4f, 3.6f), 1, p1, p2);
    ASSERT_EQ(c.result, 0);
    ASSERT_EQ(c.loaded, 0);

    const QImage* images[2] = {&img1, &img2};
    uint32_t at = 216;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const QImage& img = *images[k];
        EXPECT_EQ(wordAt(c.bytes, at), uint32_t(img.width()));
        EXPECT_EQ(wordAt(c.bytes, at + 4), uint32_t(img.height()));
        EXPECT_EQ(wordAt(c.bytes, at + 8), at + 32);
        const uint32_t length = wordAt(c.bytes, at + 12);
        EXPECT_EQ(c.bytes.substr(at + 16, 16), std::string(16, '\0'));
        ASSERT_EQ(length % 2, 0u);
        EXPECT_LT(length, uint32_t(img.width() * img.height() * 2)); // runs were packed
        std::vector<uint16_t> words(length / 2);
        std::memcpy(words.data(), c.bytes.data() + at + 32, length);
        std::vector<uint16_t> pixels(size_t(img.width()) * img.height());
        ASSERT_TRUE(zqmesh::Math::convertZlgToRGB565(pixels.data(), words.data(), int(words.size()), int(pixels.size())));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const uint32_t p = img.pixel(x, y);
                const uint16_t want = uint16_t(((p >> 3) & 0x1F) | ((p >> 5) & 0x7C0) | ((p >> 8) & 0xF800));
                ASSERT_EQ(pixels[size_t(y) * img.width() + x], want) << x << "," << y;
            }
        if (k == 0)
            EXPECT_EQ(c.data.header.previewOffset, at + 32 + length);
        else
            EXPECT_EQ(c.data.header.layerTableOffset, at + 32 + length);
        at += 32 + length;
    }
    // The reader keeps the second, larger preview.
    EXPECT_EQ(c.data.previewWidth, 400);
    EXPECT_EQ(c.data.previewHeight, 300);

    // A missing preview, or one that is not 32 bits deep, is stored as none.
    const QString grey = dir.filePath("grey.png");
    ASSERT_TRUE(QImage(20, 10, QImage::Format_Grayscale8).save(grey));
    Converted none = convert(layerSvg(steppedLayers(1)), request(64, 36, 6.4f, 3.6f), 1, dir.filePath("nothing.bmp"), grey);
    ASSERT_EQ(none.result, 0);
    EXPECT_EQ(none.data.header.previewOffset, 248u);
    EXPECT_EQ(none.data.header.layerTableOffset, 280u);
    EXPECT_EQ(none.bytes.substr(216, 64), std::string(64, '\0'));
}

TEST(ZQConverter, ProgressOneStepPerLayer)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("l.svg");
    writeBytes(svg, layerSvg(steppedLayers(10)));
    for (int threads : {1, 3}) {
        Progress progress;
        ZQConverter converter(nullptr, &Progress::callback, &progress, 0, 100);
        converter.setThreadCount(threads);
        ASSERT_EQ(converter.convertGcode(dir.filePath("p.zlg"), svg, request(40, 30, 4, 3), "", ""), 0);
        EXPECT_EQ(progress.values, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}));
        QFile::remove(dir.filePath("p.zlg"));
    }
    // Within a range: start + (end - start) * percent / 100, truncated.
    Progress ranged;
    ZQConverter converter(nullptr, &Progress::callback, &ranged, 60, 100);
    converter.calcPercent(2);
    converter.calcPercent(11);
    converter.calcPercent(100);
    EXPECT_EQ(ranged.values, (std::vector<int>{60, 64, 100}));
    // No reports for an empty range.
    Progress silent;
    ZQConverter flat(nullptr, &Progress::callback, &silent, 99, 99);
    flat.calcPercent(50);
    EXPECT_TRUE(silent.values.empty());
}

TEST(ZQConverter, StopLeavesEarlierFileAndNoLeftovers)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("l.svg");
    writeBytes(svg, layerSvg(steppedLayers(40)));
    const QString out = dir.filePath("print.zlg");
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        writeBytes(out, "earlier print");
        engine::RunControl run;
        Progress progress;
        progress.stopper = &run;
        progress.stopAt = 5;
        ZQConverter converter(&run, &Progress::callback, &progress, 0, 100);
        converter.setThreadCount(threads);
        EXPECT_EQ(converter.convertGcode(out, svg, request(40, 30, 4, 3), "", ""), 1);
        EXPECT_EQ(readBytes(out), "earlier print");
        EXPECT_EQ(entries(dir), (QStringList{"l.svg", "print.zlg"}));
        // The end of the range is still reported; no layer after the stop.
        EXPECT_EQ(progress.values, (std::vector<int>{0, 2, 3, 4, 5, 100}));
    }
    // Stopped before it starts.
    engine::RunControl stopped;
    stopped.terminal();
    EXPECT_TRUE(stopped.isTerminal());
    ZQConverter converter(&stopped, nullptr, nullptr, 0, 100);
    EXPECT_EQ(converter.convertGcode(dir.filePath("new.zlg"), svg, request(40, 30, 4, 3), "", ""), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("new.zlg")));

    // A stop that comes once every layer is written, or while a container
    // or a copy is written (no layers to stop between): the earlier file
    // stays all the same. The run answers "stop" from its nth question on.
    struct LateStop : engine::RunControl {
        mutable int asked = 0;
        int from;
        explicit LateStop(int n) : from(n) {}
        bool isTerminal() const override { return ++asked >= from; }
    };
    const struct {
        const char* name;
        int stopFrom; // the question that first hears "stop"
    } late[] = {{"print.zlg", 41}, {"print.svgx", 1}, {"print.svg", 1}};
    for (const auto& c : late) {
        SCOPED_TRACE(c.name);
        const QString earlier = dir.filePath(c.name);
        writeBytes(earlier, "earlier print");
        LateStop run(c.stopFrom);
        ZQConverter converter(&run, nullptr, nullptr, 0, 100);
        converter.setThreadCount(1);
        EXPECT_EQ(converter.convertGcode(earlier, svg, request(40, 30, 4, 3), "", ""), 1);
        EXPECT_EQ(run.asked, c.stopFrom) << "asked before each layer and before the output replaces the old";
        EXPECT_EQ(readBytes(earlier), "earlier print");
        QFile::remove(earlier);
    }
    EXPECT_EQ(entries(dir), QStringList{"l.svg"}) << "no file written aside is left";
}

TEST(ZQConverter, FailuresLeaveEarlierFileAndNoLeftovers)
{
    const std::string good = layerSvg(steppedLayers(4));
    std::string malformed = good;
    malformed.replace(malformed.find("<path", malformed.find("layer-2")), 5, "<path <<");
    DocParams tooMany;
    tooMany.layerCount = 6;
    DocParams huge;
    huge.layerCount = 2000000000;
    std::string noParams = good;
    noParams.erase(noParams.find("<printparams"), noParams.find("</printparams>") + 15 - noParams.find("<printparams"));

    struct Case {
        const char* name;
        std::string svg; // empty: no SVG file at all
        engine::SliceProfile req;
    };
    const auto req = request(40, 30, 4, 3);
    const std::vector<Case> cases = {
        {"a layer missing", layerSvg(steppedLayers(4), tooMany), req},
        {"a layer the renderer rejects", malformed, req},
        {"a layer count beyond the file", layerSvg(steppedLayers(4), huge), req},
        {"no print parameters", noParams, req},
        {"no SVG file", "", req},
        {"no image size", good, request(0, 30, 4, 3)},
        {"no projection size", good, request(40, 30, 0, 3)},
    };
    for (const auto& c : cases) {
        for (int threads : {1, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
            QTemporaryDir dir;
            const QString svg = dir.filePath("l.svg");
            QStringList files = {"print.zlg"};
            if (!c.svg.empty()) {
                writeBytes(svg, c.svg);
                files.prepend("l.svg");
            }
            const QString out = dir.filePath("print.zlg");
            writeBytes(out, "earlier print");
            Progress progress;
            ZQConverter converter(nullptr, &Progress::callback, &progress, 60, 100);
            converter.setThreadCount(threads);
            EXPECT_EQ(converter.convertGcode(out, svg, c.req, "", ""), 2);
            EXPECT_EQ(readBytes(out), "earlier print");
            EXPECT_EQ(entries(dir), files);
            ASSERT_FALSE(progress.values.empty());
            EXPECT_EQ(progress.values.front(), 60);
            EXPECT_EQ(progress.values.back(), 100);
        }
    }
}

TEST(ZQConverter, ThreadsWriteTheSameBytes)
{
    std::vector<std::vector<Rect>> layers = steppedLayers(37);
    DocParams p;
    p.adjustY = 97;
    const std::string svg = layerSvg(layers, p);
    const auto req = request(203, 117, 20.3f, 11.7f);
    const Converted one = convert(svg, req, 1);
    ASSERT_EQ(one.result, 0);
    ASSERT_EQ(one.loaded, 0);
    for (int threads : {2, 3, 8}) {
        const Converted many = convert(svg, req, threads);
        ASSERT_EQ(many.result, 0);
        EXPECT_TRUE(many.bytes == one.bytes) << threads << " threads";
    }
}

TEST(ZQConverter, OutputReplacedOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("l.svg");
    writeBytes(svg, layerSvg(steppedLayers(3)));
    const QString out = dir.filePath("print.ZLG");
    writeBytes(out, "earlier print");
    ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
    ASSERT_EQ(converter.convertGcode(out, svg, request(40, 30, 4, 3), "", ""), 0);
    zqmesh::ZlgData data;
    EXPECT_EQ(zqmesh::ZlgParser::loadZlg(out.toStdString(), data), 0);
    EXPECT_EQ(data.layers.size(), 3u);
    EXPECT_EQ(entries(dir), (QStringList{"l.svg", "print.ZLG"}));
    // A folder of that name cannot be replaced.
    QDir(dir.path()).mkdir("taken.zlg");
    EXPECT_EQ(converter.convertGcode(dir.filePath("taken.zlg"), svg, request(40, 30, 4, 3), "", ""), 2);
    EXPECT_EQ(entries(dir), (QStringList{"l.svg", "print.ZLG"}));
}

TEST(ZQConverter, SvgxContainer)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("l.svg");
    const std::string svgBytes = layerSvg(steppedLayers(3));
    writeBytes(svg, svgBytes);
    std::string thumb1(48054, '\0'), thumb2(360054, '\0');
    for (size_t i = 0; i < thumb1.size(); ++i) thumb1[i] = char(i * 7);
    for (size_t i = 0; i < thumb2.size(); ++i) thumb2[i] = char(i * 13 + 1);
    const QString p1 = dir.filePath("t0.bmp"), p2 = dir.filePath("t1.bmp");
    writeBytes(p1, thumb1);
    writeBytes(p2, thumb2);

    struct Case {
        const char* name;
        QString p1, p2;
        uint32_t second, svg;
    };
    const std::vector<Case> cases = {
        {"both previews", p1, p2, 48082, 408136},
        {"no previews", "", "", 28, 28},
        {"second only", "", p2, 28, 360082},
        {"unreadable first", dir.filePath("missing.bmp"), p2, 28, 360082},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath("plate.SVGX");
        Progress progress;
        ZQConverter converter(nullptr, &Progress::callback, &progress, 99, 100);
        ASSERT_EQ(converter.convertGcode(out, svg, request(40, 30, 4, 3), c.p1, c.p2), 0);
        EXPECT_EQ(progress.values, (std::vector<int>{99, 100}));
        const std::string bytes = readBytes(out);
        ASSERT_GE(bytes.size(), 28u);
        EXPECT_EQ(bytes.substr(0, 16), std::string("DLP-II 1.1\n\0\0\0\0\0", 16));
        EXPECT_EQ(wordAt(bytes, 16), 28u);
        EXPECT_EQ(wordAt(bytes, 20), c.second);
        EXPECT_EQ(wordAt(bytes, 24), c.svg);
        const std::string first = c.second > 28 ? thumb1 : std::string();
        const std::string second = c.svg > c.second ? thumb2 : std::string();
        EXPECT_TRUE(bytes.substr(28, c.second - 28) == first);
        EXPECT_TRUE(bytes.substr(c.second, c.svg - c.second) == second);
        EXPECT_TRUE(bytes.substr(c.svg) == svgBytes);
        QFile::remove(out);
    }
    // Without the SVG there is no container.
    EXPECT_EQ(ZQConverter(nullptr, nullptr, nullptr, 99, 100)
                  .convertGcode(dir.filePath("none.svgx"), dir.filePath("missing.svg"), request(40, 30, 4, 3), p1, p2),
              2);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.svgx")));
}

TEST(ZQConverter, OtherSuffixesCopyTheSvg)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("l.svg");
    // Larger than one copy piece.
    const std::string svgBytes = layerSvg(steppedLayers(300));
    ASSERT_GT(svgBytes.size(), 3 * 4096u);
    writeBytes(svg, svgBytes);
    for (const char* name : {"copy.svg", "copy.txt", "copy"}) {
        ZQConverter converter(nullptr, nullptr, nullptr, 99, 100);
        ASSERT_EQ(converter.convertGcode(dir.filePath(name), svg, request(40, 30, 4, 3), "", ""), 0) << name;
        EXPECT_TRUE(readBytes(dir.filePath(name)) == svgBytes) << name;
    }
}
