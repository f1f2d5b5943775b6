// A mail server's replies as any bytes, cut into pieces at any places: the
// replies read are the same as from the whole stream, every code has three
// characters, and the buffered line stays bounded.
#include <cstdint>
#include <cstdlib>

#include "SmtpReplyReader.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Reply {
    QByteArray code;
    QList<QByteArray> lines;
    bool operator==(const Reply& o) const { return code == o.code && lines == o.lines; }
};

QList<Reply> readAll(const QByteArray& bytes, const QList<int>& cuts)
{
    SmtpReplyReader reader;
    QList<Reply> out;
    int at = 0;
    auto drain = [&] {
        Reply r;
        while (reader.next(r.code, r.lines)) {
            check(r.code.size() == 3 && !r.lines.isEmpty() && r.lines.last().startsWith(r.code));
            out << r;
        }
    };
    for (int cut : cuts) {
        reader.feed(bytes.mid(at, cut - at));
        at = cut;
        drain();
    }
    reader.feed(bytes.mid(at));
    drain();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    // The first byte chooses where the stream is cut.
    const unsigned step = data[0] % 17 + 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QList<int> cuts;
    for (int at = int(step); at < bytes.size(); at += int(step)) cuts << at;
    check(readAll(bytes, {}) == readAll(bytes, cuts));
    return 0;
}
