#pragma once

// Shared by the print-file fuzz targets: the input goes to a scratch file of
// the reader's extension, the readers' messages go to /dev/null, and what a
// read returns must be usable by the preview and the estimate.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "GcodeCommands.h"
#include "GcodeConsume.h"

namespace fuzzprint {

inline std::string scratchPath(const char* ext)
{
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-print-" +
           std::to_string(getpid()) + "." + ext;
}

inline bool writeScratch(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

inline void silenceStdout()
{
    if (!std::freopen("/dev/null", "w", stdout))
        return;
}

// Every recorded number is finite and the move count stays within what the
// input can hold; then the estimate runs over the layers.
inline void checkLayers(const std::vector<graph::LayerCommand>& layers, size_t maxMoves)
{
    size_t moves = 0;
    for (const auto& layer : layers) {
        for (const auto& path : layer.paths) {
            if (!std::isfinite(path.lineHeight))
                __builtin_trap();
            for (const auto& m : path.moves) {
                if (!std::isfinite(m.position.x) || !std::isfinite(m.position.y) || !std::isfinite(m.position.z) ||
                    !std::isfinite(m.feedrate) || !std::isfinite(m.extrusion) || (m.extruder != 1 && m.extruder != 2) ||
                    m.isModel > 1)
                    __builtin_trap();
            }
            moves += path.moves.size();
        }
    }
    if (moves > maxMoves)
        __builtin_trap();
    graph::GcodeConsume record(layers);
    (void)record.getTimeConsume();
}

} // namespace fuzzprint
