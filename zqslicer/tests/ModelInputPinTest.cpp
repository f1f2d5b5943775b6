// What the engine's mesh loaders make of a set of generated files, pinned by
// hash: vertices, faces with their neighbours, the box, or the error's text.
// Any change to parsing, welding, adjacency or refusing shows here.
#include <cinttypes>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DiskFile.h"
#include "StlLoader.h"
#include "TestFiles.h"
#include "TestModelFiles.h"
#include "ZqmLoader.h"

using namespace zqslicer;

namespace {

struct PinCase {
    const char* name; // file name; ".zqm" picks the ZQM loader
    std::string bytes;
};

uint64_t loadHash(const zqtest::TempDir& dir, const PinCase& c)
{
    const std::string path = dir.file(c.name);
    zqtest::writeFile(path, c.bytes);
    const bool zqm = std::strstr(c.name, ".zqm") != nullptr;
    testkit::Fnv h;
    try {
        auto file = std::make_shared<DiskFile>(path);
        const TriMesh mesh = zqm ? ZqmLoader::load(file) : StlLoader::load(file);
        h.add(mesh.vertices.size());
        h.add(mesh.vertices.data(), mesh.vertices.size() * sizeof(Point3i32));
        h.add(mesh.faces.size());
        h.add(mesh.faces.data(), mesh.faces.size() * sizeof(tri_face_t));
        h.add(mesh.box.min);
        h.add(mesh.box.max);
    } catch (const std::exception& e) {
        h.addText(e.what());
    }
    return h.value();
}

// The engine reads any line holding "vertex" with the C format "%*s %f %f %f".
std::string oddEngineStl()
{
    std::string s = "solid odd\r\n";
    s += "facet normal 0 0 1\r\nouter loop\r\n";
    s += "vertex 1 2 3\r\n";
    s += "  VERTEX 1 2 3\n";                 // capitals: no "vertex" in it
    s += "\tvertex\t+1.5\t-2.25e+1   3.\n";
    s += "vertex .5 -0 1E-3\n";
    s += "xvertexy 4 5 6\n";                 // the word anywhere in the line
    s += "endvertex 7 8 9 10\n";
    s += "vertex 1,2,3\n";                   // stops at the comma
    s += "vertex 1 abc 3\n";
    s += "vertex\n";                         // no numbers
    s += "vertex 0x1p3 1e-3 1.5e\n";         // forms only the C library reads
    s += "vertex 1e-50 -1e-40 999999.9\n";
    s += "vertex 2.0000004 2.0000005 -2.0000005\n";
    s += "vertex 1 2 3 " + std::string(1100, '4') + "\n"; // too long: not a line
    s += "vertex 2 2 2" + std::string(1023 - 12, ' ') + "\n"; // exactly as long as a line may be
    s += std::string("vertex 5 5 5\0 6 6 6\n", 20);        // a zero byte ends the text
    s += std::string("vert\0ex 8 8 8\n", 14);
    s += "endloop\nendfacet\nendsolid odd\n";
    s += "vertex 10 10 10\nvertex 11 10 10\n";
    s += "vertex 30 30 30"; // no line feed at the end: not read
    return s;
}

std::vector<PinCase> pinCases()
{
    using namespace testkit;
    const TriangleSoup plain = gridSoup({1, 20, false});
    const TriangleSoup big = gridSoup({3, 120, false}); // 28,800 triangles, several MB of text
    const std::string plainBin = binaryStlBytes(plain);
    const IndexedSoup indexed = indexedSoup(gridSoup({4, 20, false}));
    IndexedSoup badIndex = indexed;
    badIndex.indices[40] = static_cast<uint32_t>(badIndex.points.size());
    IndexedSoup sevenMore = indexed;
    sevenMore.indices.push_back(0);
    IndexedSoup notANumber = indexed;
    notANumber.points[5][1] = std::nanf("");
    IndexedSoup far = indexed;
    far.points.back()[2] = 2.0e6f;
    const std::string zqm = zqmFileBytes(indexed);
    std::string zeroInText = asciiStlText(gridSoup({9, 4, false}), NS_EXACT);
    zeroInText[100] = '\0';
    std::string zeroLater = asciiStlText(gridSoup({10, 4, false}), NS_EXACT);
    zeroLater[400] = '\0';
    std::string hugeCount = plainBin;
    const uint32_t huge = 0xFFFFFFF0u;
    std::memcpy(&hugeCount[80], &huge, 4);

    return {
        {"plain.stl", plainBin},
        {"wild.stl", binaryStlBytes(gridSoup({2, 20, true}))},
        {"overcount.stl", binaryStlBytes(plain, 900)},
        {"undercount.stl", binaryStlBytes(plain, 500)},
        {"zerocount.stl", binaryStlBytes(plain, 0)},
        {"hugecount.stl", hugeCount},
        {"cut.stl", plainBin.substr(0, plainBin.size() - 77)},
        {"tiny.stl", plainBin.substr(0, 60)},
        {"onetriangle.stl", plainBin.substr(0, 84 + 50)},
        {"empty.stl", ""},
        {"exact.stl", asciiStlText(gridSoup({5, 20, false}), NS_EXACT)},
        {"mixed.stl", asciiStlText(gridSoup({6, 20, false}), NS_MIXED, true, true)}, // capitals: no vertex
        {"mixedcrlf.stl", asciiStlText(gridSoup({6, 20, false}), NS_MIXED, true, false)},
        {"short.stl", asciiStlText(gridSoup({7, 20, false}), NS_SHORT)},
        {"wildtext.stl", asciiStlText(gridSoup({2, 20, true}), NS_EXACT)},
        {"big.stl", asciiStlText(big, NS_MIXED)},
        {"odd.stl", oddEngineStl()},
        {"zerohead.stl", zeroInText},
        {"zerolater.stl", zeroLater},
        {"notext.stl", "solid nothing here but words that fill the kind test's 256 bytes " + std::string(300, 'x')},
        {"plain.zqm", zqm},
        {"magic.zqm", zqmFileBytes(indexed, "#Other")},
        {"short.zqm", zqm.substr(0, zqm.size() - 2)},
        {"badindex.zqm", zqmFileBytes(badIndex)},
        {"seven.zqm", zqmFileBytes(sevenMore)},
        {"nan.zqm", zqmFileBytes(notANumber)},
        {"far.zqm", zqmFileBytes(far)},
        {"header.zqm", zqm.substr(0, 20)},
    };
}

// Hashes recorded with the loaders as they were before they were made fast.
const uint64_t kPinned[] = {
    0x8bcc995fcbc5b548ull, // plain.stl
    0x400f7fb699432140ull, // wild.stl
    0x400f7fb699432140ull, // overcount.stl
    0xb28dd0f50941850cull, // undercount.stl
    0xba8cf26b747df859ull, // zerocount.stl
    0x400f7fb699432140ull, // hugecount.stl
    0x400f7fb699432140ull, // cut.stl
    0x400f7fb699432140ull, // tiny.stl
    0x400f7fb699432140ull, // onetriangle.stl
    0x400f7fb699432140ull, // empty.stl
    0x4c91e5426ec6de38ull, // exact.stl
    0xba8cf26b747df859ull, // mixed.stl
    0xad41872da008cb38ull, // mixedcrlf.stl
    0xe486ff5411d8a645ull, // short.stl
    0x400f7fb699432140ull, // wildtext.stl
    0x94cf5c3938139b03ull, // big.stl
    0x5b34f09e754c9df1ull, // odd.stl
    0x400f7fb699432140ull, // zerohead.stl
    0xbd52533fcf5f8402ull, // zerolater.stl
    0xba8cf26b747df859ull, // notext.stl
    0x40786340b3a684f1ull, // plain.zqm
    0xcdfbd2dc62293b06ull, // magic.zqm
    0xa14a9ee599d6c708ull, // short.zqm
    0x2633c52ddf4ab26full, // badindex.zqm
    0x40786340b3a684f1ull, // seven.zqm
    0x2633c52ddf4ab26full, // nan.zqm
    0x2633c52ddf4ab26full, // far.zqm
    0xa14a9ee599d6c708ull, // header.zqm
};

TEST(ModelInputPin, LoadedMeshesKeepTheirHashes)
{
    zqtest::TempDir dir;
    const std::vector<PinCase> cases = pinCases();
    std::string table;
    for (size_t i = 0; i < cases.size(); ++i) {
        const uint64_t h = loadHash(dir, cases[i]);
        char line[96];
        std::snprintf(line, sizeof line, "    0x%016" PRIx64 "ull, // %s\n", h, cases[i].name);
        table += line;
        const uint64_t pinned = i < sizeof kPinned / sizeof kPinned[0] ? kPinned[i] : 0;
        EXPECT_EQ(h, pinned) << cases[i].name;
    }
    if (HasFailure())
        std::printf("hashes now:\n%s", table.c_str());
}

} // namespace
