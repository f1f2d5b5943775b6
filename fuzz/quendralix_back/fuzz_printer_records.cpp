// Printer replies become the records the interface shows: whatever bytes a
// printer sends, a successful query yields a known machine, a state of the
// status table and a percentage within 0 to 100.
#include "../../com/tests/MemoryLink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ComCmd.h"
#include "MachineId.h"

namespace {

template <class Cmd>
Cmd& run(Cmd& cmd, const std::string& bytes)
{
    comtest::MemoryLink link;
    link.feed(bytes.substr(0, bytes.size() / 2));
    link.feed(bytes.substr(bytes.size() / 2));
    cmd.exec(&link);
    return cmd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    ComGetInfo info;
    if (run(info, bytes).m_ret.ret == 0) {
        if (info.m_ret.machineId < DM_VANDREL || info.m_ret.machineId > kMachineCount)
            std::abort();
        if (machineName(info.m_ret.machineId) != info.m_ret.type)
            std::abort();
    } else if (info.m_ret.ret == 1 && machineIdOfName(info.m_ret.type) != DM_NONE) {
        std::abort();
    }

    ComGetStatus status;
    if (run(status, bytes).m_ret.ret == 0 && (status.m_ret.state < CS_READY || status.m_ret.state > CS_PRINTING))
        std::abort();

    ComGetPrintInfo progress;
    if (run(progress, bytes).m_ret.ret == 0 && (progress.m_ret.percent < 0 || progress.m_ret.percent > 100))
        std::abort();

    ComGetTemp temp;
    run(temp, bytes);
    ComGetPos pos;
    run(pos, bytes);
    ComGetExtruderDist dist;
    run(dist, bytes);
    return 0;
}
