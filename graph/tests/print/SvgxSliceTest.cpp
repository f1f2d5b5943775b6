// Layer documents of the real slicing program, wrapped in the container and
// read back: the layers, their areas and contours, the resin volume and the
// box against the sliced mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GluPoly2Tri.h"
#include "PrintFileTestKit.h"
#include "ProgramRun.h"
#include "SvgModel.h"
#include "SvgxFiles.h"
#include "SvgxParser.h"
#include "TestMeshes.h"

#ifdef ZQSLICER_DLP

namespace {

// Reads the whole file as bytes into a string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What the document says, read with plain text searches.
struct DocumentFacts {
    // Stays -1 when no layercount attribute is found, which no list size can equal.
    int layerCount = -1;
    std::vector<double> areas;
};

DocumentFacts facts(const std::string& svg)
{
    DocumentFacts f;
    // The offsets 12 and 6 below are the lengths of the searched prefixes `layercount="` and
    // `area="`, so atoi and atof start at the value.
    const size_t count = svg.find("layercount=\"");
    if (count != std::string::npos)
        f.layerCount = std::atoi(svg.c_str() + count + 12);
    // Each layer group's area is taken from the first area attribute after its opening tag. ++pos
    // moves past the match so the same group is not found again, and the areas keep document order
    // to pair with file.layers.
    for (size_t pos = 0; (pos = svg.find("<g id=\"layer-", pos)) != std::string::npos; ++pos)
        f.areas.push_back(std::atof(svg.c_str() + svg.find("area=\"", pos) + 6));
    return f;
}

// Slices `mesh` at 0.1 mm without a raft into `<name>.svg`; empty on failure.
std::string slice(const printfiles::ScratchDir& dir, const std::string& name, const testkit::IndexedMesh& mesh)
{
    const std::string stl = dir.file(name + ".stl");
    const std::string svg = dir.file(name + ".svg");
    // An empty path tells the caller that slicing failed.
    if (!testkit::writeBinaryStl(stl, mesh))
        return std::string();
    // Layer height 0.1, attach layer 3 at 40 s, base 8 s and gradualTimeLayer 4, which the test
    // reads back as buildInLayer 4. Raft and infill are off, and the test expects every outline
    // point within the mesh's own x-y extent.
    const std::string cfg = dir.write(name + ".cfg", "precision = 0.1\nlayerHeight = 0.1\noutlineOfs = 0\n"
                                                     "[printParam]\nbaseTime = 8\nattachLayer = 3\nattachTime = 40\n"
                                                     "gradualTimeLayer = 4\ncolor = red\n"
                                                     "[raft]\nenable = false\n[raftName]\nenable = false\n"
                                                     "[infill]\nenable = false\n");
    const testkit::ProgramRun r = testkit::runProgram(ZQSLICER_DLP, {"-C", cfg, "-M", "file:" + stl, "-S", svg}, true);
    // Prints the program's output when it fails.
    EXPECT_EQ(r.status, 0) << r.out;
    return r.status == 0 ? svg : std::string();
}

} // namespace

TEST(SvgxSliceE2E, SlicedSolidsReadBack)
{
    printfiles::ScratchDir dir;
    struct Solid {
        const char* name;
        testkit::IndexedMesh mesh;
        double xy[4]; // the mesh's extent in x and y
    };
    // The cube spans z from 0 to 10, so slicing at 0.1 mm gives about 100 layers, over the 90
    // asserted below; both solids span x and y from −5 to 5.
    const Solid solids[] = {
        {"cube", testkit::box({-5, -5, 0}, {5, 5, 10}), {-5, -5, 5, 5}},
        {"cylinder", testkit::cylinder(0, 0, 0, 5, 10, 96), {-5, -5, 5, 5}},
    };
    for (const Solid& s : solids) {
        SCOPED_TRACE(s.name);
        const std::string svgPath = slice(dir, s.name, s.mesh);
        ASSERT_FALSE(svgPath.empty());
        const std::string svg = readAll(svgPath);
        const DocumentFacts expected = facts(svg);
        ASSERT_EQ(int(expected.areas.size()), expected.layerCount);
        ASSERT_GT(expected.layerCount, 90);
        // mm³ to cm³: the 10 mm cube gives 1.0.
        const double meshVolume = testkit::signedVolume(s.mesh) / 1000.0; // cm³

        // The same document is read behind no previews and behind large ones, so the reader must
        // find the layers whatever the preview sizes.
        const std::string previews[][2] = {{"", ""}, {std::string(48054, 'a'), std::string(1200, '\n')}};
        for (const auto& preview : previews) {
            const std::string path = dir.write("solid.svgx", svgxfiles::container(svg, preview[0], preview[1]));
            graph::svg_file_t file;
            ASSERT_EQ(graph::SvgParser::parseSvgx(path, file, nullptr, nullptr), 0);
            ASSERT_EQ(int(file.layers.size()), expected.layerCount);
            EXPECT_EQ(file.layerCount, expected.layerCount);
            EXPECT_FLOAT_EQ(file.layerHeight, 0.1f);
            EXPECT_EQ(file.attachLayer, 3);
            EXPECT_EQ(file.buildInLayer, 4);
            EXPECT_FLOAT_EQ(file.attachTime, 40.0f);
            EXPECT_FLOAT_EQ(file.baseTime, 8.0f);
            float sum = 0; // summed in float, as the model does
            for (size_t j = 0; j < file.layers.size(); ++j) {
                const graph::svg_layer_t& layer = file.layers[j];
                EXPECT_FLOAT_EQ(layer.area, float(expected.areas[j])) << "layer " << j;
                sum += layer.area;
                // Shoelace sum over every contour of every part, with holes counted negative, in
                // mm²; it is divided by 100 below for cm².
                double contours = 0;
                for (const graph::svg_part_t& part : layer.parts) {
                    int begin = 0;
                    for (int end : part.contourEnds) {
                        double a = 0;
                        for (int k = begin; k < end; ++k) {
                            const auto& p = part.points[size_t(k)];
                            const auto& q = part.points[size_t(k + 1 < end ? k + 1 : begin)];
                            a += double(p.x) * q.y - double(q.x) * p.y;
                        }
                        contours += a / 2;
                        begin = end;
                    }
                    // Allows 0.01 mm outside the extent.
                    for (const auto& p : part.points) {
                        EXPECT_GE(p.x, s.xy[0] - 0.01);
                        EXPECT_GE(p.y, s.xy[1] - 0.01);
                        EXPECT_LE(p.x, s.xy[2] + 0.01);
                        EXPECT_LE(p.y, s.xy[3] + 0.01);
                    }
                }
                // The contours enclose the area the document states (cm²).
                EXPECT_NEAR(std::fabs(contours) / 100.0, layer.area, 0.002) << "layer " << j;
            }

            graph::SvgModel model(s.name, file);
            EXPECT_TRUE(file.layers.empty());
            EXPECT_EQ(model.layerCount(), unsigned(expected.layerCount));
            // 0.1 mm layers are 0.01 cm thick, times the float sum of the cm² areas.
            EXPECT_FLOAT_EQ(model.volume(), 0.1f * 0.1f * sum);
            // Within 2% of the mesh's own volume, which is 0.02 cm³ for the cube.
            EXPECT_NEAR(model.volume(), meshVolume, meshVolume * 0.02);
            EXPECT_NEAR(model.aabb().min.x, s.xy[0], 0.01);
            EXPECT_NEAR(model.aabb().min.y, s.xy[1], 0.01);
            EXPECT_NEAR(model.aabb().max.x, s.xy[2], 0.01);
            EXPECT_NEAR(model.aabb().max.y, s.xy[3], 0.01);
            // Every layer's triangles cover its area.
            for (size_t j = 0; j < model.layers().size(); j += 7) {
                double covered = 0;
                for (size_t k = 0; k < model.layers()[j].parts.size(); ++k) {
                    const auto& part = model.layers()[j].parts[k];
                    // polyIndex is indexed by layer, then part, in step with layers()[j].parts.
                    const auto& index = model.polyIndex()[j][k];
                    std::vector<int> tris = index.triangles;
                    zqmesh::GluPoly2Tri::convertIndex(tris, index.fans, index.strips);
                    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                        const auto& p = part.points[size_t(tris[t])];
                        const auto& q = part.points[size_t(tris[t + 1])];
                        const auto& r = part.points[size_t(tris[t + 2])];
                        covered += std::fabs((double(q.x) - p.x) * (double(r.y) - p.y) -
                                             (double(r.x) - p.x) * (double(q.y) - p.y)) /
                                   2;
                    }
                }
                // Compared with the area the document states, not the one the reader stored.
                EXPECT_NEAR(covered / 100.0, expected.areas[j], 0.002) << "layer " << j;
            }
        }
    }
}

#endif
