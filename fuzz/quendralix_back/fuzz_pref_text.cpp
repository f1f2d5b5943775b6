// The one-line text forms of the slicing and support preference records, as
// the settings file stores them: any text is read without a crash, and an
// accepted text's record writes a text that reads back to itself.
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "SlicePrefDLP.h"
#include "SupportPref.h"

namespace {

template <class Record>
void roundTrip(const QString& text)
{
    Record r;
    if (!r.fromString(text))
        return;
    const QString written = r.toString();
    Record again;
    if (!again.fromString(written) || again.toString() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    roundTrip<SlicePrefDLP>(text);
    roundTrip<SupportPref>(text);
    return 0;
}
