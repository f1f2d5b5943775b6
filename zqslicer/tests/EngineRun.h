/*
 * Runs the built engine as a child process and reads its standard output back as text and as
 * separate lines. It also turns the engine's layer SVG into plain numbers by string searching
 * alone: the printparams attributes first, then each layer group's attributes and the rings of its
 * paths. configWithoutRaft and writeConfig give a configuration file in a TempDir that can be
 * passed in the engine's arguments. runEngine then runs the engine, and parseSvg reads the SVG
 * text once it has been taken from the output.
 */
#pragma once

// Runs the built engine as a child process and reads its layer SVG back.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "ProgramRun.h"
#include "TestFiles.h"

namespace zqtest {

// status stays -1 unless runEngine copies the child's status into it; lines is out cut at each
// line feed.
struct RunResult {
    int status = -1;
    std::string out;
    std::vector<std::string> lines;
};

// The engine's defaults without the raft, so layers hold the model alone.
inline zqslicer::slicer_config_t configWithoutRaft()
{
    zqslicer::slicer_config_t c;
    zqslicer::ConfigParser::set_default(c);
    c.raft.enable = false;
    return c;
}

// Saves the configuration as `name` in the folder and gives its path.
inline std::string writeConfig(const TempDir& dir, const zqslicer::slicer_config_t& c,
                               const std::string& name = "job.cfg")
{
    zqslicer::ConfigParser().save(std::make_shared<zqslicer::DiskFile>(dir.file(name)), c);
    return dir.file(name);
}

// Standard error goes to /dev/null so that only standard output is seen.
inline RunResult runEngine(const std::vector<std::string>& args)
{
    testkit::ProgramRun run = testkit::runProgram(ZQSLICER_DLP, args, false);
    RunResult r;
    r.status = run.status;
    r.out = std::move(run.out);
    // Splits at line feeds without keeping them, and a final line feed adds no empty line:
    // "a\nb\n" gives "a" and "b", "a\n\nb" gives "a", "" and "b", and empty output gives no lines.
    size_t start = 0;
    while (start < r.out.size()) {
        size_t e = r.out.find('\n', start);
        if (e == std::string::npos)
            e = r.out.size();
        r.lines.push_back(r.out.substr(start, e - start));
        start = e + 1;
    }
    return r;
}

struct SvgRing {
    std::vector<std::pair<double, double>> pts;
    // Signed shoelace area, with the modulo closing the ring from the last point back to the
    // first; the sign follows the winding, and a ring with no points gives 0.
    double area() const
    {
        double a = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& p = pts[i];
            const auto& q = pts[(i + 1) % pts.size()];
            a += p.first * q.second - q.first * p.second;
        }
        return a / 2;
    }
};

struct SvgLayer {
    int id = -1;
    double area = 0, perimeter = 0;
    std::vector<std::vector<SvgRing>> paths; // each path: outer ring then holes
    bool closed = true;                      // every ring ended by Z
};

struct SvgDoc {
    std::string head;
    std::string params; // the printparams element
    int layerCount = -1;
    double volume = 0, layerHeight = 0;
    // Filled in the order minx, miny, minz, maxx, maxy, maxz, as listed in parseSvg.
    double range[6] = {0, 0, 0, 0, 0, 0};
    std::vector<SvgLayer> layers;
};

inline double attr(const std::string& text, const std::string& name)
{
    // The leading space and the opening quote stop the key from matching inside a longer name, so
    // " area=\"" does not match " perimeter=\"". Only the first match counts; atof reads the
    // number and stops at the closing quote, so area="12.5" gives 12.5, and a missing attribute
    // gives NaN.
    const std::string key = " " + name + "=\"";
    size_t p = text.find(key);
    return p == std::string::npos ? NAN : std::atof(text.c_str() + p + key.size());
}

inline SvgDoc parseSvg(const std::string& text)
{
    SvgDoc d;
    size_t pp = text.find("<printparams");
    size_t pe = text.find("</printparams>");
    // Without a printparams element the document comes back empty, with layerCount still -1 and no
    // layers.
    if (pp == std::string::npos || pe == std::string::npos)
        return d;
    d.head = text.substr(0, pp);
    d.params = text.substr(pp, pe - pp);
    d.layerCount = int(attr(d.params, "layercount"));
    d.volume = attr(d.params, "volume");
    d.layerHeight = attr(d.params, "layerheight");
    const char* names[6] = {"minx", "miny", "minz", "maxx", "maxy", "maxz"};
    for (int k = 0; k < 6; ++k) d.range[k] = attr(d.params, names[k]);
    // Layer groups are searched only after the printparams element.
    size_t pos = pe;
    for (;;) {
        size_t g = text.find("<g id=\"layer-", pos);
        if (g == std::string::npos)
            break;
        size_t ge = text.find("</g>", g);
        std::string block = text.substr(g, ge - g);
        SvgLayer L;
        // 13 is the length of the `<g id="layer-` prefix, so atoi reads the number that follows
        // it.
        L.id = std::atoi(block.c_str() + 13);
        L.area = attr(block, "area");
        L.perimeter = attr(block, "perimeter");
        size_t q = 0;
        for (;;) {
            size_t ps = block.find("<path d=\"", q);
            if (ps == std::string::npos)
                break;
            // 9 is the length of `<path d="`, so d2 holds the whole d attribute without its
            // quotes.
            size_t pe2 = block.find('"', ps + 9);
            std::string d2 = block.substr(ps + 9, pe2 - ps - 9);
            std::vector<SvgRing> rings;
            size_t m = 0;
            while ((m = d2.find('M', m)) != std::string::npos) {
                size_t z = d2.find('Z', m);
                // A ring without Z marks the whole layer as open and ends the reading of this
                // path; the rings found so far are still kept.
                if (z == std::string::npos) {
                    L.closed = false;
                    break;
                }
                std::string body = d2.substr(m + 1, z - m - 1);
                // With each L turned into a space, strtod reads alternating x and y values; they
                // must be separated by spaces, since a comma stops the reading, and a lone
                // trailing x is dropped.
                for (char& c : body)
                    if (c == 'L')
                        c = ' ';
                SvgRing ring;
                const char* s = body.c_str();
                char* e;
                for (;;) {
                    double x = std::strtod(s, &e);
                    if (e == s)
                        break;
                    s = e;
                    double y = std::strtod(s, &e);
                    if (e == s)
                        break;
                    s = e;
                    ring.pts.push_back({x, y});
                }
                rings.push_back(ring);
                // The next search starts at this Z, so the next M begins the next ring.
                m = z;
            }
            L.paths.push_back(rings);
            q = pe2;
        }
        d.layers.push_back(L);
        pos = ge;
    }
    return d;
}

} // namespace zqtest
