/*
 * Tests the package scan that measures, before any loading, how deep components objects nest and
 * how many object paths and build-item paths a 3MF model expands to. Small string helpers build
 * model text, and each case is fed to scanParts as named parts. Every case runs three times:
 * whole, and cut into 1-byte and 7-byte pieces, so the answer must not depend on where chunks
 * split markup. Each run checks the result code and, unless a cycle is reported, the depth and
 * both path counts. The second test writes a real package file and scans it through scan, then
 * tries plain text and a missing file.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredZip.h"
#include "_3mfPackageScan.h"

namespace {

using graph::_3mfPackageScan;
using Parts = std::vector<std::pair<std::string, std::string>>;

// Name of the root model part; parts refer to each other by absolute path, as the cycle case does
// with "/3D/3dmodel.model".
const char* const kRoot = "3D/3dmodel.model";

// Wraps resources and build text in a model element that declares both the core and the production
// namespace; component paths spelled with the p: prefix depend on the second one.
std::string model(const std::string& resources, const std::string& build)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<model unit=\"millimeter\" xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\" "
           "xmlns:p=\"http://schemas.microsoft.com/3dmanufacturing/production/2015/06\"><resources>" +
           resources + "</resources><build>" + build + "</build></model>";
}

// A one-triangle mesh object: a leaf that adds no nesting depth and counts as one path.
std::string meshObject(const std::string& id)
{
    return "<object id=\"" + id +
           "\" type=\"model\"><mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"1\" y=\"0\" z=\"0\"/>"
           "<vertex x=\"0\" y=\"1\" z=\"0\"/></vertices><triangles><triangle v1=\"0\" v2=\"1\" v3=\"2\"/>"
           "</triangles></mesh></object>";
}

// Each string is pasted in as the attribute text of one component element, so a case can add
// transforms, part paths or odd spellings to it.
std::string componentsObject(const std::string& id, const std::vector<std::string>& components)
{
    std::string out = "<object id=\"" + id + "\" type=\"model\"><components>";
    for (const std::string& c : components) out += "<component " + c + "/>";
    return out + "</components></object>";
}

// Objects 1 (a mesh) ... levels + 1, each using the one below `width` times.
std::string tower(int levels, int width)
{
    // Object 1 is the only mesh; with width w the build item reaches 1 + w + ... + w^levels paths,
    // e.g. tower(4, 1) gives 5 item paths and 1+2+3+4+5 = 15 object paths.
    std::string resources = meshObject("1");
    // Level numbers double as object ids, so level L refers to id L - 1 and the top object levels
    // + 1 is the single build item.
    for (int level = 2; level <= levels + 1; ++level)
        resources += componentsObject(std::to_string(level),
                                      std::vector<std::string>(width, "objectid=\"" + std::to_string(level - 1) + "\""));
    return model(resources, "<item objectid=\"" + std::to_string(levels + 1) + "\"/>");
}

TEST(ThreeMfScan, MeasuresDepthAndPathsWhateverTheSpelling)
{
    // Object 2 uses object 1 twice, once moved 5 along x; each use is its own path, so object 2
    // alone has 3 paths and items 2 and 1 reach 3 + 1 = 4.
    const std::string twice = componentsObject("2", {"objectid=\"1\"", "objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 5 0 0\""});
    // Each case lists its parts as name and text, then the expected result, depth, object paths
    // and item paths.
    const struct {
        const char* what;
        Parts parts;
        _3mfPackageScan::Result result;
        unsigned depth;
        uint64_t objectPaths, itemPaths;
    } cases[] = {
        {"a mesh used twice by a components object", {{kRoot, model(meshObject("1") + twice, "<item objectid=\"2\"/><item objectid=\"1\"/>")}},
         _3mfPackageScan::SCAN_FITS, 1, 4, 4},
        {"'>' inside values and an apostrophe inside a comment",
         {{kRoot, model(meshObject("1") + "<!-- don't > stop --><object id=\"2\" name=\"a>b\"><components>"
                        "<component note='x>\"y' objectid=\"1\"/><component objectid=\"1\"/></components></object>",
                        "<item objectid=\"2\"/>")}},
         _3mfPackageScan::SCAN_FITS, 1, 4, 3},
        {"prefixed names, character references, leading zeros",
         {{kRoot, model("<m:object id=\"1\"><m:mesh/></m:object><m:object id=\"&#50;\"><m:components>"
                        "<m:component objectid=\"001\"/><m:component objectid = '&#x31;'/></m:components></m:object>",
                        "<m:item objectid=\" 2 \"/>")}},
         _3mfPackageScan::SCAN_FITS, 1, 4, 3},
        {"markup inside character data and instructions is text",
         {{kRoot, model(meshObject("1") + "<object id=\"2\"><components><![CDATA[<component objectid=\"1\"/>]]>"
                        "<?note <component objectid=\"1\"/> ?><component objectid=\"1\"/></components></object>",
                        "<item objectid=\"2\"/>")}},
         _3mfPackageScan::SCAN_FITS, 1, 3, 2},
        {"closing tags with spaces end their object",
         {{kRoot, model(meshObject("1") + "<object id=\"2\"><components><component objectid=\"1\"/></components>"
                        "</object ><component objectid=\"1\"/>",
                        "<item objectid=\"2\"/>")}},
         _3mfPackageScan::SCAN_FITS, 1, 3, 2},
        {"components in another part",
         {{kRoot, model(componentsObject("5", {"p:path=\"/3D/Other.model\" objectid=\"1\""}), "<item objectid=\"5\"/>")},
          {"3D/other.model", model(componentsObject("1", {"objectid=\"2\""}) + meshObject("2"), "")}},
         _3mfPackageScan::SCAN_FITS, 2, 6, 3},
        {"an object using itself", {{kRoot, model(componentsObject("1", {"objectid=\"1\""}), "<item objectid=\"1\"/>")}},
         _3mfPackageScan::SCAN_CYCLE, 0, 0, 0},
        {"two parts using each other",
         {{kRoot, model(componentsObject("1", {"p:path=\"/3D/b.model\" objectid=\"1\""}), "<item objectid=\"1\"/>")},
          {"3D/b.model", model(componentsObject("1", {"p:path=\"/3D/3dmodel.model\" objectid=\"1\""}), "")}},
         _3mfPackageScan::SCAN_CYCLE, 0, 0, 0},
        {"as deep as allowed", {{kRoot, tower(4, 1)}}, _3mfPackageScan::SCAN_FITS, 4, 15, 5},
        {"one level deeper", {{kRoot, tower(5, 1)}}, _3mfPackageScan::SCAN_TOO_DEEP, 5, 21, 6},
        // 1, 4, 13, 40 and 121 paths: the count stops one past the bound.
        {"paths past the bound", {{kRoot, tower(4, 3)}}, _3mfPackageScan::SCAN_TOO_MANY, 4, 101, 101},
        {"items past the bound", {{kRoot, model(meshObject("1"), [] {
                                                   // 101 items of one mesh each give one path, one more
                                                   // than the bound of 100 the scan is built with.
                                                   std::string items;
                                                   for (int i = 0; i < 101; ++i) items += "<item objectid=\"1\"/>";
                                                   return items;
                                               }())}},
         _3mfPackageScan::SCAN_TOO_MANY, 0, 1, 101},
        {"an element too long to read",
         {{kRoot, model("<object id=\"1\" name=\"" + std::string(1 << 21, 'x') + "\"><mesh/></object>",
                        "<item objectid=\"1\"/>")}},
         _3mfPackageScan::SCAN_BAD_ELEMENT, 0, 1, 1},
    };
    // The depth and path bounds below (4 and 100) are what make the "as deep as allowed" and "past
    // the bound" cases land on each side of them.
    for (const auto& c : cases) {
        // Whole, and in pieces as a file's chunks would cut it.
        for (size_t piece : {size_t(SIZE_MAX), size_t(1), size_t(7)}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            // A fresh scan for each run, so no count carries over from an earlier case or piece
            // size.
            _3mfPackageScan scan(4, 100);
            EXPECT_EQ(scan.scanParts(c.parts, piece), c.result);
            // A cycle ends the scan with no meaningful depth or counts, so only the result is
            // compared.
            if (c.result == _3mfPackageScan::SCAN_CYCLE)
                continue;
            EXPECT_EQ(scan.depth(), c.depth);
            EXPECT_EQ(scan.objectPaths(), c.objectPaths);
            EXPECT_EQ(scan.itemPaths(), c.itemPaths);
        }
    }
}

TEST(ThreeMfScan, ReadsEveryPartOfAPackageFile)
{
    // The temporary directory and the files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString packaged = QDir(dir.path()).filePath("tower.3mf");
    // Six levels of width 2: 2^0 + ... + 2^6 = 127 item paths, well inside the bounds used next.
    const std::string bytes = testkit::threeMfPackage(tower(6, 2));
    QFile file(packaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    file.close();

    // Bounds far above the model's size, so the scan reports its real depth and counts.
    _3mfPackageScan scan(32, 1000000);
    EXPECT_EQ(scan.scan(packaged), _3mfPackageScan::SCAN_FITS);
    EXPECT_EQ(scan.depth(), 6u);
    EXPECT_EQ(scan.itemPaths(), 127u); // 2^7 - 1
    // A depth bound of 5 against a depth of 6 gives SCAN_TOO_DEEP.
    EXPECT_EQ(_3mfPackageScan(5, 1000000).scan(packaged), _3mfPackageScan::SCAN_TOO_DEEP);

    const QString text = QDir(dir.path()).filePath("text.3mf");
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("solid nothing\n");
    plain.close();
    // A file that is not a zip and a file that does not exist give the same result.
    EXPECT_EQ(scan.scan(text), _3mfPackageScan::SCAN_NOT_A_ZIP);
    EXPECT_EQ(scan.scan(QDir(dir.path()).filePath("missing.3mf")), _3mfPackageScan::SCAN_NOT_A_ZIP);
}

} // namespace
