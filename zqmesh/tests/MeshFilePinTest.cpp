// What the mesh readers make of a set of generated files, pinned by hash:
// vertices, indices and normals bit for bit, the box, and every message
// printed on the way. Any change to parsing, welding or refusing shows here.
#include <cinttypes>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "TestModelFiles.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

// One generated input: the file written to the scratch folder and loaded as one case; bytes may be
// empty.
struct PinCase {
    const char* name; // file name; its extension picks the reader
    std::string bytes;
};

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The next search starts after the inserted text, so a replacement that contains the searched
    // text is not rescanned.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Loads one case and folds everything observable into one hash: printed stdout, whether a mesh
// came back, then each array's length followed by its raw bytes, then the box. Hashing the length
// before each array keeps two results apart that only differ in where one array ends and the next
// begins. Raw bytes make the pin bit for bit, so even a sign change on a zero coordinate shows.
uint64_t loadHash(const ScratchDir& dir, const PinCase& c)
{
    const std::string path = dir.file(c.name);
    writeBytes(path, c.bytes);
    testing::internal::CaptureStdout();
    const MeshPtr mesh = MeshLoader::loadMesh(path, nullptr, nullptr);
    const std::string printed = testing::internal::GetCapturedStdout();
    testkit::Fnv h;
    // The scratch folder's name is random, so it is replaced by "<dir>/" before hashing; otherwise
    // every message that prints a path would change the hash on each run.
    h.addText(replaceAll(printed, dir.file(""), "<dir>/"));
    // A refused file still contributes its printed messages, so the wording of refusals is pinned
    // as well.
    h.add(static_cast<bool>(mesh));
    if (mesh) {
        h.add(mesh->vertices().size());
        h.add(mesh->vertices().data(), mesh->vertices().size() * sizeof(Vector3));
        h.add(mesh->indices().size());
        h.add(mesh->indices().data(), mesh->indices().size() * sizeof(uint32_t));
        h.add(mesh->normals().size());
        h.add(mesh->normals().data(), mesh->normals().size() * sizeof(Vector3));
        h.add(mesh->box().min);
        h.add(mesh->box().max);
    }
    return h.value();
}

// The order of this list must match kPinned entry for entry, since the test pairs them by
// position.
std::vector<PinCase> pinCases()
{
    using namespace testkit;
    const TriangleSoup plain = gridSoup({1, 20, false});
    const TriangleSoup wild = gridSoup({2, 20, true});
    const TriangleSoup big = gridSoup({3, 120, false}); // 28,800 triangles, several MB of text
    const std::string plainBin = binaryStlBytes(plain);
    std::string solidHeader = plainBin;
    // The 20 copied bytes are exactly "solid binary\n  facet" without a terminator, so a binary
    // file starts like text; its pin equals onlyfacets.stl.
    std::memcpy(&solidHeader[0], "solid binary\n  facet", 20);
    const IndexedSoup indexed = indexedSoup(gridSoup({4, 20, false}));
    const IndexedSoup indexedWild = indexedSoup(wild);
    IndexedSoup badIndex = indexed;
    // Index 40 now equals the point count, one past the last valid point.
    badIndex.indices[40] = static_cast<uint32_t>(badIndex.points.size());
    IndexedSoup sevenMore = indexed;
    // One extra index makes the count no longer a multiple of three; its pin equals plain.zqm, so
    // the loaded result is the same.
    sevenMore.indices.push_back(0);
    const std::string zqm = zqmFileBytes(indexed);

    // The cut variants drop bytes from the end (77 for cut.stl, 2 for short.zqm) or keep a prefix
    // (60 bytes for tiny.stl, less than the 84-byte binary STL header; 20 bytes for header.zqm).
    // Equal pins, such as tiny.stl, empty.stl and nofacet.stl, mean identical printed text and
    // outcome.
    return {
        {"plain.stl", plainBin},
        {"wild.stl", binaryStlBytes(wild)},
        {"overcount.stl", binaryStlBytes(plain, 900)},
        {"zerocount.stl", binaryStlBytes(plain, 0)},
        {"cut.stl", plainBin.substr(0, plainBin.size() - 77)},
        {"solidheader.stl", solidHeader},
        {"tiny.stl", plainBin.substr(0, 60)},
        {"empty.stl", ""},
        {"exact.stl", asciiStlText(gridSoup({5, 20, false}), NS_EXACT)},
        {"mixed.stl", asciiStlText(gridSoup({6, 20, false}), NS_MIXED, true, true)},
        {"short.stl", asciiStlText(gridSoup({7, 20, false}), NS_SHORT)},
        {"wildtext.stl", asciiStlText(wild, NS_EXACT)},
        {"big.stl", asciiStlText(big, NS_MIXED)},
        {"odd.stl", oddAsciiStl()},
        {"nofacet.stl", "solid x\nvertex 1 2 3\nvertex 4 5 6\nvertex 7 8 9\nendsolid x\n"},
        {"onlyfacets.stl", "solid x\nfacet normal 0 0 1\nendfacet\nendsolid x\n"},
        {"plain.obj", objText(indexed, NS_EXACT)},
        {"mixed.obj", objText(indexedSoup(gridSoup({8, 20, false})), NS_MIXED)},
        {"wild.obj", objText(indexedWild, NS_EXACT)},
        {"odd.obj", oddObj()},
        {"zero.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 0 1 2\n"},
        {"negative.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\nf -1 -2 -3\n"},
        {"beyond.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\nf 2 3 4\n"},
        {"novertex.obj", "f 1 2 3\n"},
        {"noface.obj", "v 1 2 3\n"},
        {"plain.zqm", zqm},
        {"wild.zqm", zqmFileBytes(indexedWild)},
        {"magic.zqm", zqmFileBytes(indexed, "#Other")},
        {"short.zqm", zqm.substr(0, zqm.size() - 2)},
        {"badindex.zqm", zqmFileBytes(badIndex)},
        {"seven.zqm", zqmFileBytes(sevenMore)},
        {"header.zqm", zqm.substr(0, 20)},
    };
}

// Hashes recorded with the readers as they were before they were made fast.
const uint64_t kPinned[] = {
    0x922c22c16a6c735bull, // plain.stl
    0xe2888a5c6960ac98ull, // wild.stl
    0x569e99d9b1bde00cull, // overcount.stl
    0x5cbcb2dc53b84213ull, // zerocount.stl
    0x9545f8fb7c94c548ull, // cut.stl
    0x2f982b8962be41aeull, // solidheader.stl
    0xcf034055278d3bc0ull, // tiny.stl
    0xcf034055278d3bc0ull, // empty.stl
    0x5c7f969aea4c5300ull, // exact.stl
    0x6b7240d053bffa9dull, // mixed.stl
    0x39decb785fb1d859ull, // short.stl
    0xe2888a5c6960ac98ull, // wildtext.stl
    0x2a876cf631f7a5c0ull, // big.stl
    0xeca4d7e7de6b4a0aull, // odd.stl
    0xcf034055278d3bc0ull, // nofacet.stl
    0x2f982b8962be41aeull, // onlyfacets.stl
    0x01f4047c637b10edull, // plain.obj
    0xfbd70216b0455fc1ull, // mixed.obj
    0x188efb251765507dull, // wild.obj
    0xe9ac1201d294c843ull, // odd.obj
    0x3c8facd296b47bc3ull, // zero.obj
    0x8042288fb2342798ull, // negative.obj
    0x8042288fb2342798ull, // beyond.obj
    0xe604823a249029bfull, // novertex.obj
    0xe604823a249029bfull, // noface.obj
    0x01f4047c637b10edull, // plain.zqm
    0x188efb251765507dull, // wild.zqm
    0x01f4047c637b10edull, // magic.zqm
    0x61a7b620c88ffebcull, // short.zqm
    0x1151c312c9ac8a3bull, // badindex.zqm
    0x01f4047c637b10edull, // seven.zqm
    0xc5616fab9ae70396ull, // header.zqm
};

// Every case is checked even after a failure, and the current hashes are collected into a table so
// the pins can be refreshed in one go.
TEST(MeshFilePin, LoadedMeshesKeepTheirHashes)
{
    ScratchDir dir;
    const std::vector<PinCase> cases = pinCases();
    std::string table;
    for (size_t i = 0; i < cases.size(); ++i) {
        const uint64_t h = loadHash(dir, cases[i]);
        char line[96];
        // Each line is formatted exactly like a kPinned entry, so the printed table can be pasted
        // over the array.
        std::snprintf(line, sizeof line, "    0x%016" PRIx64 "ull, // %s\n", h, cases[i].name);
        table += line;
        // A case beyond the end of kPinned is compared with 0, so a newly added case fails and
        // prints its hash.
        const uint64_t pinned = i < sizeof kPinned / sizeof kPinned[0] ? kPinned[i] : 0;
        EXPECT_EQ(h, pinned) << cases[i].name;
    }
    // The table is printed only when some expectation in this test failed.
    if (HasFailure())
        std::printf("hashes now:\n%s", table.c_str());
}

} // namespace
