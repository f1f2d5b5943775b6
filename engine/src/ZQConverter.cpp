#include "ZQConverter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <new>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTransform>
#include <QtEndian>

#include "Maths.h"
#include "PrintFileWords.h"
#include "SvgParser.h"
#include "Utils.h"

namespace engine {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the file records are written as they lie in memory");

namespace {

constexpr uint32_t kPreviewHeader1 = sizeof(zqmesh::ZlgHeader);
constexpr uint32_t kZlgVersion = 2;
constexpr uint32_t kGreyEncoding = 2;
constexpr uint32_t kScrambleTail = 76;
constexpr int kMaxThreads = 8;
// A layer touches only the part of the image it covers, which stays in the
// drawing thread's cache, so every core can draw.
constexpr int kDefaultThreads = kMaxThreads;
// Every drawing thread holds an image and a code buffer of the full
// resolution; beyond this much memory in all, fewer threads draw.
constexpr int64_t kCanvasBudget = int64_t(256) << 20;
constexpr qint64 kCopyPiece = 4096;
// Layer codes gathered before they are written.
constexpr size_t kWriteBatch = size_t(4) << 20;
const char kDlpMagic[] = "DLP-II 1.1\n";
constexpr int kDlpHeaderSize = 28;

bool writeAll(QIODevice& out, const void* data, qint64 size)
{
    return size == 0 || out.write(static_cast<const char*>(data), size) == size;
}

// Size of a preview file as the container will hold it: 0 for no path or
// a file that cannot be read.
uint32_t previewSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<uint32_t>(file.size());
}

struct DrawSettings {
    int width;
    int height;
    float scaleX;
    float scaleY;
    bool rotate;
    uint32_t key;
    bool grey;
};

// What one drawing thread reuses for every layer: the pixels of the part of
// the image a layer reaches (the rest is black) and the code buffer. Both grow
// to the largest layer met and stay; a layer touches only what it covers.
struct LayerCanvas {
    std::vector<uint8_t> pixels;
    std::unique_ptr<uint8_t[]> code; // left as allocated: only its used part is touched
    size_t codeSize = 0;
};

// One layer on its way to the file: its text, then its scrambled code.
struct LayerJob {
    std::string svg;
    std::vector<uint8_t> code; // padded to 4 bytes
    int length = 0;            // code bytes before padding
    bool drawn = false;
};

// Consecutive layers handed to one drawing thread at once: a thread wakes
// and reports once per batch, not per layer.
struct LayerBatch {
    unsigned first = 0; // number of its first layer
    std::vector<LayerJob> layers;
    bool done = false;
};

// The pixels a document can reach when drawn as drawSvg draws it: its content
// box (a layer document has no view box of its own, so the renderer's is the
// box of what it holds) mapped to the image, widened by two pixels on each
// side for anti-aliasing; the whole image when that box is not usable.
QRect reachOf(const QSvgRenderer& renderer, const QTransform& toImage, const QRect& whole)
{
    const QRectF box = toImage.mapRect(renderer.viewBoxF());
    const qreal limit = 1e7;
    if (!(std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.right()) &&
          std::isfinite(box.bottom())) ||
        std::fabs(box.left()) > limit || std::fabs(box.right()) > limit || std::fabs(box.top()) > limit ||
        std::fabs(box.bottom()) > limit)
        return whole;
    return box.toAlignedRect().adjusted(-2, -2, 2, 2) & whole;
}

// Draws one layer as drawSvg does, into the canvas's pixels of the part of
// the image it reaches (`reach`; the rest of the image is black): the painter
// is moved by whole pixels, which leaves every pixel's coverage as it is.
bool drawLayer(LayerCanvas& canvas, const std::string& svg, const DrawSettings& s, QRect& reach)
{
    reach = QRect();
    QSvgRenderer renderer;
    if (!renderer.load(QByteArray::fromRawData(svg.data(), static_cast<int>(std::min<size_t>(svg.size(), INT_MAX))))) {
        std::printf("Can't load svg bytes: %s\n", svg.c_str());
        return false;
    }
    QTransform toImage;
    toImage.translate(s.width / 2, s.height / 2);
    toImage.scale(s.scaleX, s.scaleY);
    if (s.rotate)
        toImage.rotate(90.0);
    reach = reachOf(renderer, toImage, QRect(0, 0, s.width, s.height));
    if (reach.isEmpty())
        return true;
    const size_t bytes = static_cast<size_t>(reach.width()) * static_cast<size_t>(reach.height());
    if (canvas.pixels.size() < bytes)
        canvas.pixels.resize(bytes);
    std::memset(canvas.pixels.data(), 0, bytes);
    QImage part(canvas.pixels.data(), reach.width(), reach.height(), reach.width(), QImage::Format_Grayscale8);
    QPainter painter(&part);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(s.width / 2 - reach.left(), s.height / 2 - reach.top());
    painter.scale(s.scaleX, s.scaleY);
    if (s.rotate)
        painter.rotate(90.0);
    renderer.render(&painter, renderer.viewBoxF());
    painter.end();
    return true;
}

void encodeLayer(LayerCanvas& canvas, LayerJob& job, unsigned index, const DrawSettings& s)
{
    job.drawn = false;
    try {
        QRect reach;
        if (drawLayer(canvas, job.svg, s, reach)) {
            int length = 0;
            const zqmesh::Math::ZlgBox box{reach.left(), reach.top(), reach.left() + reach.width(),
                                           reach.top() + reach.height()};
            if (!canvas.code) {
                canvas.codeSize = static_cast<size_t>(
                    zqmesh::Math::zlgCompressBound(static_cast<int64_t>(s.width) * static_cast<int64_t>(s.height)));
                canvas.code.reset(new uint8_t[canvas.codeSize]);
            }
            if (zqmesh::Math::compressZlgDataInBox(canvas.code.get(), length, canvas.pixels.data(), reach.width(),
                                                   s.width, s.height, s.grey, box)) {
                const int padded = (length + 3) & ~3;
                // The padding means nothing, but zeros keep the file the same on every run.
                std::fill(canvas.code.get() + length, canvas.code.get() + padded, uint8_t(0));
                zqmesh::Math::encrypteDecrypteData(canvas.code.get(), padded, s.key, static_cast<int>(index),
                                                   static_cast<int>(kScrambleTail));
                job.code.assign(canvas.code.get(), canvas.code.get() + padded);
                job.length = length;
                job.drawn = true;
            }
        }
    } catch (const std::exception& e) {
        std::printf("layer index (%u) failed: %s\n", index, e.what());
    }
    std::string().swap(job.svg);
}

// Draws and encodes layers, on worker threads that each take the next
// waiting layer, while the caller reads the texts ahead and writes the
// results in layer order; so the file does not depend on the number of
// threads. With one thread everything runs on the caller's thread.
class LayerPipeline {
public:
    LayerPipeline(int threads, const DrawSettings& settings)
        : m_settings(settings), m_window(static_cast<size_t>(threads) * kBatchesPerThread)
    {
        if (threads <= 1) {
            m_window = 1;
            m_canvases.push_back(std::make_unique<LayerCanvas>());
            return;
        }
        for (int k = 0; k < threads; ++k) m_canvases.push_back(std::make_unique<LayerCanvas>());
        try {
            for (int k = 0; k < threads; ++k) m_workers.emplace_back(&LayerPipeline::run, this, k);
        } catch (...) {
            stop();
            throw;
        }
    }
    ~LayerPipeline() { stop(); }

    // Layers handed in together: several when threads draw, since waking a
    // sleeping thread costs about as much as drawing a small layer.
    size_t batchSize() const { return m_workers.empty() ? 1 : kBatchLayers; }
    // Whether another batch may be handed in before the oldest is taken.
    bool hasRoom() const { return m_batches.size() < m_window; }

    // The texts of the layers from `first` on.
    void submit(unsigned first, std::vector<std::string> svgs)
    {
        LayerBatch batch;
        batch.first = first;
        batch.layers.resize(svgs.size());
        for (size_t i = 0; i < svgs.size(); ++i) batch.layers[i].svg = std::move(svgs[i]);
        bool wake;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_batches.push_back(std::move(batch));
            wake = m_idle > 0;
        }
        if (wake)
            m_work.notify_one();
    }

    // The oldest layer handed in and not yet released, encoded.
    LayerJob& take()
    {
        LayerBatch& batch = m_batches.front();
        if (m_workers.empty()) {
            if (!batch.done)
                encodeBatch(*m_canvases.front(), batch);
            return batch.layers[m_taken];
        }
        if (m_taken == 0) {
            // Once seen done, a batch stays done: only its first layer looks.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_waiting = true;
            m_done.wait(lock, [&] { return batch.done; });
            m_waiting = false;
        }
        return batch.layers[m_taken];
    }

    // Drops the oldest layer after it was written.
    void release()
    {
        if (++m_taken < m_batches.front().layers.size())
            return;
        m_taken = 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_batches.pop_front();
        ++m_base;
    }

private:
    static constexpr size_t kBatchLayers = 4;
    static constexpr size_t kBatchesPerThread = 3;

    void encodeBatch(LayerCanvas& canvas, LayerBatch& batch)
    {
        for (size_t i = 0; i < batch.layers.size(); ++i)
            encodeLayer(canvas, batch.layers[i], batch.first + static_cast<unsigned>(i), m_settings);
        batch.done = true;
    }

    void run(int k)
    {
        LayerCanvas& canvas = *m_canvases[static_cast<size_t>(k)];
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (!m_quit && m_next >= m_base + m_batches.size()) {
                ++m_idle;
                m_work.wait(lock, [&] { return m_quit || m_next < m_base + m_batches.size(); });
                --m_idle;
            }
            if (m_quit)
                return;
            const size_t index = m_next++;
            // Elements of a deque stay where they are while others come and go.
            LayerBatch& batch = m_batches[index - m_base];
            lock.unlock();
            for (size_t i = 0; i < batch.layers.size(); ++i)
                encodeLayer(canvas, batch.layers[i], batch.first + static_cast<unsigned>(i), m_settings);
            lock.lock();
            batch.done = true;
            if (m_waiting && index == m_base)
                m_done.notify_one();
        }
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_work.notify_all();
        for (auto& t : m_workers) t.join();
        m_workers.clear();
    }

    DrawSettings m_settings;
    size_t m_window;
    std::vector<std::unique_ptr<LayerCanvas>> m_canvases;
    std::deque<LayerBatch> m_batches; // batches m_base, m_base + 1, ...
    size_t m_base = 0;                // number of the oldest batch
    size_t m_next = 0;                // next batch a worker takes
    size_t m_taken = 0;               // layers of the oldest batch already released
    int m_idle = 0;                   // workers asleep for want of batches
    bool m_waiting = false;           // the writer sleeps until the oldest batch is done
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    bool m_quit = false;
};

int defaultThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return std::max(1, std::min(kDefaultThreads, static_cast<int>(n)));
}

} // namespace

ZQConverter::ZQConverter(const RunControl* engine, ProgressCallback callback, void* user, int start, int end)
    : m_engine(engine), m_callback(callback), m_user(user), m_start(start), m_end(end), m_threads(defaultThreads())
{
}

void ZQConverter::setThreadCount(int count)
{
    m_threads = std::max(1, std::min(kMaxThreads, count));
}

void ZQConverter::calcPercent(int percent)
{
    if (!m_callback || m_start == m_end)
        return;
    const float value = static_cast<float>(m_start) +
                        static_cast<float>(m_end - m_start) * static_cast<float>(percent) / 100.0f;
    m_callback(static_cast<int>(value), m_user);
}

float ZQConverter::layerExposure(const DlpPrintParam& param, unsigned index)
{
    if (index < param.attachLayers)
        return param.attachTime;
    if (static_cast<uint64_t>(index) < static_cast<uint64_t>(param.attachLayers) + param.rampLayers) {
        const float steps = static_cast<float>(index - param.attachLayers + 1);
        return param.attachTime +
               steps * (param.baseTime - param.attachTime) / static_cast<float>(static_cast<uint64_t>(param.rampLayers) + 1);
    }
    return param.baseTime;
}

float ZQConverter::calcZlgTime(const DlpPrintParam& param)
{
    // Per layer: lowering and raising the plate (5 mm at 65 and 150 mm/min,
    // as the header's figures say) plus a settling pause.
    const float motion = ((5.0f - param.layerHeight) / 150.0f + 0.07692308f) * 60.0f + 1.5f;
    float sum = 0.0f;
    for (unsigned j = 0; j < param.layerCount; ++j) sum = (sum + layerExposure(param, j)) + motion;
    return sum;
}

bool ZQConverter::rotatesLayers(const SliceProfile& request)
{
    return request.buildX - request.buildY > 0.001f && request.resolutionX < request.resolutionY;
}

void ZQConverter::makeZlgHeader(zqmesh::ZlgHeader& header, const SliceProfile& request, const DlpPrintParam& param)
{
    std::memset(&header, 0, sizeof(header));
    header.magic = zqmesh::ZlgHeader::magicWord;
    header.version = kZlgVersion;
    header.layerCount = static_cast<int32_t>(std::min<unsigned>(param.layerCount, INT32_MAX));
    header.attachLayerCount = param.attachLayers;
    header.reserved16 = 1;
    header.attachLayerCount2 = param.attachLayers;
    header.resolutionX = static_cast<uint32_t>(request.resolutionX);
    header.resolutionY = static_cast<uint32_t>(request.resolutionY);
    header.layerHeight = param.layerHeight;
    header.baseExposure = param.baseTime;
    header.attachExposure = param.attachTime;
    header.printTime = param.layerCount == 0 ? 0 : saturatedWord(calcZlgTime(param));
    header.layerCountMultiplier = 1;
    header.reserved64 = 0x00FF00FFu;
    header.projectionX = request.projectionX;
    header.projectionY = request.projectionY;
    header.buildHeight = request.buildZ;
    header.key = zqmesh::Math::zlgScrambleKey;
    header.encoding = kGreyEncoding;
    header.reserved100 = kScrambleTail;
    const float timing[5] = {5.0f, 65.0f, 5.0f, 65.0f, 150.0f};
    std::copy(timing, timing + 5, header.timing);
}

void ZQConverter::convertImageData(std::vector<uint16_t>& words, zqmesh::ZlgPreviewHeader& header,
                                   const QString& path, uint32_t position)
{
    words.clear();
    header = zqmesh::ZlgPreviewHeader();
    if (path.isEmpty())
        return;
    const QImage image(path);
    if (image.isNull() || image.depth() != 32)
        return;
    // 32-bit rows have no padding, so the pixels lie one after another.
    const int64_t count = static_cast<int64_t>(image.width()) * image.height();
    if (count < 1 || count > INT_MAX)
        return;
    words.resize(static_cast<size_t>(count));
    int written = 0;
    zqmesh::Math::convertRGB888ToZlg(words.data(), written, reinterpret_cast<const uint32_t*>(image.constBits()),
                                     static_cast<int>(count));
    words.resize(static_cast<size_t>(written));
    header.width = static_cast<uint32_t>(image.width());
    header.height = static_cast<uint32_t>(image.height());
    header.offset = position + sizeof(zqmesh::ZlgPreviewHeader);
    header.length = static_cast<uint32_t>(words.size() * 2);
}

bool ZQConverter::drawSvg(QImage& image, const std::string& svg, float scaleX, float scaleY, bool rotate)
{
    QSvgRenderer renderer;
    if (!renderer.load(QByteArray::fromRawData(svg.data(), static_cast<int>(std::min<size_t>(svg.size(), INT_MAX))))) {
        std::printf("Can't load svg bytes: %s\n", svg.c_str());
        return false;
    }
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(image.width() / 2, image.height() / 2);
    painter.scale(scaleX, scaleY);
    if (rotate)
        painter.rotate(90.0);
    // Into the document's own view box, so that one unit (1 mm) is scaled by
    // the painter alone.
    renderer.render(&painter, renderer.viewBoxF());
    painter.end();
    return true;
}

int ZQConverter::convertToZlg(QIODevice& out, const SliceProfile& request, const QString& svgPath,
                              const QString& preview1, const QString& preview2)
{
    const std::string svgFile = Utils::toNativeStdFilePath(svgPath);
    SvgParser parser(svgFile, kSvgBlockSize);
    if (!parser.hasPrintParam()) {
        std::printf("zqconverter: no print parameters in %s\n", svgFile.c_str());
        return 2;
    }
    const DlpPrintParam& param = parser.printParam();

    const int width = request.resolutionX;
    const int height = request.resolutionY;
    if (width <= 0 || height <= 0 ||
        static_cast<int64_t>(width) * height > INT_MAX - 8 ||
        !std::isfinite(request.projectionX) || request.projectionX == 0.0f) {
        std::printf("zqconverter: bad image geometry %d x %d over %g mm\n", width, height, request.projectionX);
        return 2;
    }
    // Every layer group takes bytes of the document, so a count beyond its
    // size cannot be met; refusing it early avoids writing a huge table.
    const qint64 svgSize = QFileInfo(svgPath).size();
    if (param.layerCount > INT32_MAX || static_cast<qint64>(param.layerCount) > svgSize) {
        std::printf("zqconverter: layer count (%u) exceeds the layer file\n", param.layerCount);
        return 2;
    }

    zqmesh::ZlgHeader header;
    makeZlgHeader(header, request, param);
    header.smallPreviewOffset = kPreviewHeader1;

    std::vector<uint16_t> words1, words2;
    zqmesh::ZlgPreviewHeader image1, image2;
    convertImageData(words1, image1, preview1, kPreviewHeader1);
    const uint32_t preview2At = kPreviewHeader1 + sizeof(zqmesh::ZlgPreviewHeader) + image1.length;
    convertImageData(words2, image2, preview2, preview2At);
    header.previewOffset = preview2At;
    header.layerTableOffset = preview2At + sizeof(zqmesh::ZlgPreviewHeader) + image2.length;

    const qint64 tableBytes = static_cast<qint64>(sizeof(zqmesh::ZlgLayerRecord)) * param.layerCount;
    bool ok = out.seek(0) && writeAll(out, &header, sizeof(header)) && writeAll(out, &image1, sizeof(image1)) &&
              writeAll(out, words1.data(), image1.length) && writeAll(out, &image2, sizeof(image2)) &&
              writeAll(out, words2.data(), image2.length);
    const std::vector<char> zeros(64 * 1024, 0);
    for (qint64 left = tableBytes; ok && left > 0; left -= static_cast<qint64>(zeros.size()))
        ok = writeAll(out, zeros.data(), std::min<qint64>(left, static_cast<qint64>(zeros.size())));
    if (!ok) {
        std::printf("zqconverter write error: header, previews or layer table\n");
        return 2;
    }
    if (param.layerCount == 0)
        return 0;

    const float pixelScale = static_cast<float>(width) / request.projectionX;
    DrawSettings settings;
    settings.width = width;
    settings.height = height;
    settings.scaleX = param.adjustX * pixelScale;
    settings.scaleY = param.adjustY * pixelScale;
    settings.rotate = rotatesLayers(request);
    settings.key = zqmesh::Math::zlgScrambleKey;
    settings.grey = header.encoding > 1;
    const int64_t canvas = 2 * static_cast<int64_t>(width) * height;
    const int64_t affordable = std::max<int64_t>(1, kCanvasBudget / canvas);
    const int threads = static_cast<int>(
        std::min<int64_t>({static_cast<int64_t>(m_threads), static_cast<int64_t>(param.layerCount), affordable}));
    LayerPipeline pipeline(threads, settings);

    // Layer codes are gathered and written in large pieces behind the
    // table, whose records are written together at the end: a few writes
    // instead of four calls per layer.
    int result = 0;
    const qint64 tableAt = header.layerTableOffset;
    const qint64 dataStart = tableAt + tableBytes;
    qint64 dataPos = dataStart;
    std::vector<zqmesh::ZlgLayerRecord> records;
    records.reserve(param.layerCount);
    std::vector<char> pending;
    pending.reserve(kWriteBatch + (size_t(1) << 20));
    qint64 pendingAt = dataStart;
    auto flush = [&]() {
        const qint64 size = static_cast<qint64>(pending.size());
        qint64 written = -1;
        if (size == 0 || out.seek(pendingAt))
            written = size == 0 ? 0 : out.write(pending.data(), size);
        if (written < size) {
            std::printf("zqconverter write error, count(%lld), needed(%lld), datalen(%lld)\n",
                        static_cast<long long>(size), static_cast<long long>(written),
                        static_cast<long long>(zqmesh::Math::zlgCompressBound(static_cast<int64_t>(width) * height)));
            return false;
        }
        pendingAt += size;
        pending.clear();
        return true;
    };
    float percentage = 0.0f;
    int threshold = 1;
    unsigned submitted = 0;
    bool missing = false;
    for (unsigned j = 0; j < param.layerCount; ++j) {
        if (m_engine && m_engine->isTerminal()) {
            std::printf("terminal: layer index %u\n", j);
            result = 1;
            break;
        }
        // Keep the drawing threads busy with the layers that follow.
        while (!missing && submitted < param.layerCount && pipeline.hasRoom()) {
            std::vector<std::string> texts;
            while (texts.size() < pipeline.batchSize() && submitted + texts.size() < param.layerCount) {
                std::string text = parser.nextLayer();
                if (text.empty()) {
                    missing = true;
                    break;
                }
                texts.push_back(std::move(text));
            }
            if (texts.empty())
                break;
            const unsigned first = submitted;
            submitted += static_cast<unsigned>(texts.size());
            pipeline.submit(first, std::move(texts));
        }
        if (j >= submitted) {
            std::printf("layer index (%u) empty.\n", j);
            result = 2;
            break;
        }
        LayerJob& layer = pipeline.take();
        if (!layer.drawn) {
            std::printf("layer index (%u) draw svg error.\n", j);
            result = 2;
            break;
        }

        zqmesh::ZlgLayerRecord record;
        std::memset(&record, 0, sizeof(record));
        record.z = static_cast<float>(j + 1) * param.layerHeight;
        record.exposure = layerExposure(param, j);
        record.reserved = 0;
        record.offsetLow = static_cast<uint32_t>(static_cast<quint64>(dataPos));
        record.offsetHigh = static_cast<uint32_t>(static_cast<quint64>(dataPos) >> 32);
        record.length = static_cast<uint32_t>(layer.length);
        records.push_back(record);
        pending.insert(pending.end(), layer.code.begin(), layer.code.end());
        dataPos += static_cast<qint64>(layer.code.size());
        pipeline.release();
        if (pending.size() >= kWriteBatch && !flush()) {
            result = 2;
            break;
        }

        percentage += 100.0f / static_cast<float>(param.layerCount);
        if (percentage > static_cast<float>(threshold)) {
            ++threshold;
            calcPercent(threshold);
        }
    }
    if (result == 0) {
        const qint64 tableSize = static_cast<qint64>(records.size() * sizeof(zqmesh::ZlgLayerRecord));
        if (!flush() || !out.seek(tableAt) || !writeAll(out, records.data(), tableSize)) {
            if (pending.empty())
                std::printf("zqconverter write error: layer table\n");
            result = 2;
        }
    }
    std::fflush(stdout);
    return result;
}

bool ZQConverter::writeDlpHeader(QIODevice& out, const QString& preview1, const QString& preview2)
{
    char header[kDlpHeaderSize] = {};
    std::memcpy(header, kDlpMagic, sizeof(kDlpMagic) - 1);
    const uint32_t first = kDlpHeaderSize;
    const uint32_t second = first + previewSize(preview1);
    const uint32_t svg = second + previewSize(preview2);
    putWord(header + 16, first);
    putWord(header + 20, second);
    putWord(header + 24, svg);
    return writeAll(out, header, sizeof(header));
}

bool ZQConverter::writeThumb(QIODevice& out, const QString& path)
{
    if (path.isEmpty())
        return true;
    QFile file(path);
    // An unreadable preview counts as none, as in the header.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    const QByteArray bytes = file.readAll();
    return bytes.size() == size && writeAll(out, bytes.constData(), bytes.size());
}

bool ZQConverter::writeFile(QIODevice& out, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("zqconverter: Fail To Open File (%s)\n", QFile::encodeName(path).constData());
        return false;
    }
    char piece[kCopyPiece];
    for (;;) {
        const qint64 n = file.read(piece, kCopyPiece);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(out, piece, n))
            return false;
    }
}

int ZQConverter::convertGcode(const QString& outputPath, const QString& svgPath, const SliceProfile& request,
                              const QString& preview1, const QString& preview2)
{
    calcPercent(0);
    int result = 2;
    try {
        // Written aside and moved over the output only when complete; a
        // stop or failure discards it and leaves any earlier file alone.
        QSaveFile file(outputPath);
        if (!file.open(QIODevice::WriteOnly)) {
            std::printf("zqconverter: Fail To Open File (%s)\n", QFile::encodeName(outputPath).constData());
        } else if (outputPath.endsWith(QLatin1String(".svgx"), Qt::CaseInsensitive)) {
            result = writeDlpHeader(file, preview1, preview2) && writeThumb(file, preview1) &&
                             writeThumb(file, preview2) && writeFile(file, svgPath)
                         ? 0
                         : 2;
        } else if (outputPath.endsWith(QLatin1String(".zlg"), Qt::CaseInsensitive)) {
            result = convertToZlg(file, request, svgPath, preview1, preview2);
        } else {
            result = writeFile(file, svgPath) ? 0 : 2;
        }
        // A stop that came after the last layer, or while a container was
        // copied, still counts: nothing has replaced the output yet.
        if (result == 0 && m_engine && m_engine->isTerminal())
            result = 1;
        if (result == 0 && !file.commit()) {
            std::printf("zqconverter: Fail To Write File (%s)\n", QFile::encodeName(outputPath).constData());
            result = 2;
        }
    } catch (const std::exception&) {
        std::printf("[%s, %d]: Unknown Exception!\n", "src/ZQConverter", __LINE__);
        result = 2;
    }
    std::fflush(stdout);
    calcPercent(100);
    return result;
}

} // namespace engine
