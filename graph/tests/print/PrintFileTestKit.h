#pragma once

// Helpers of the print-file reader tests: a scratch folder, files written
// from bytes, a compact text form of parsed layers, and a progress recorder.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "GcodeCommands.h"

namespace printfiles {

class ScratchDir {
public:
    ScratchDir()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zq-print-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()))
            m_path = buf.data();
    }
    ~ScratchDir()
    {
        if (!m_path.empty())
            std::system(("rm -rf '" + m_path + "'").c_str());
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = file(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    std::string m_path;
};

inline std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", v);
    return text;
}

// "[h0.2{x,y,z fF eE; ...}h0.3{...}][...]": one bracket per layer, one
// brace per path with its bead height; a move of extruder type 1 ends in
// " t1" (type 2 prints nothing), a support move in " s".
inline std::string dump(const std::vector<graph::LayerCommand>& layers)
{
    std::string out;
    for (const auto& layer : layers) {
        out += "[";
        for (const auto& path : layer.paths) {
            out += "h" + number(path.lineHeight) + "{";
            for (size_t i = 0; i < path.moves.size(); ++i) {
                const graph::G1Command& m = path.moves[i];
                if (i)
                    out += "; ";
                out += number(m.position.x) + "," + number(m.position.y) + "," + number(m.position.z) + " f" +
                       number(m.feedrate) + " e" + number(m.extrusion);
                if (m.extruder != 2)
                    out += " t" + number(m.extruder);
                if (!m.isModel)
                    out += " s";
            }
            out += "}";
        }
        out += "]";
    }
    return out;
}

struct ProgressLog {
    std::vector<int> values;
    static void record(int percent, void* user) { static_cast<ProgressLog*>(user)->values.push_back(percent); }
    bool strictlyIncreasing() const
    {
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] <= values[i - 1])
                return false;
        return true;
    }
};

} // namespace printfiles
