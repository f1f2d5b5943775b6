// What the slicing program writes, in pieces of any size: progress must stay
// a fraction, the kept messages bounded, and a line split anywhere must read
// as the same line whole.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QtGlobal>

#include "ZQCaller.h"

namespace {

class FedCaller : public engine::ZQCaller {
public:
    using engine::ZQCaller::consumeOutput;
    float progress() const { return m_progress; }
};

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte sets the piece length; the rest is the output.
    const size_t piece = size_t(data[0]) + 1;
    const QByteArray output(reinterpret_cast<const char*>(data + 1), int(size - 1));

    FedCaller pieces;
    pieces.beginParseProgress();
    for (int at = 0; at < output.size(); at += int(piece))
        pieces.consumeOutput(output.mid(at, int(piece)), false);
    pieces.consumeOutput(QByteArray(), true);

    FedCaller whole;
    whole.beginParseProgress();
    whole.consumeOutput(output, true);

    const float p = pieces.progress();
    if (!(p >= 0.0f && p <= 1.0f) || p != whole.progress())
        std::abort();
    const QStringList kept = pieces.messages();
    if (kept.size() > engine::ZQCaller::kKeptMessages || kept != whole.messages())
        std::abort();
    return 0;
}
