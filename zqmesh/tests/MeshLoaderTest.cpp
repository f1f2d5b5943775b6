/*
 * Tests MeshLoader's choice of reader and writer by file extension. Each case saves or loads files
 * in a ScratchDir, then checks the mesh that comes back, the return codes and what is printed to
 * stdout. Save and load run as pairs, so a round trip through each format and both binary flags
 * must rebuild the same 3×2×1 box. Further cases cover unknown extensions, empty requests,
 * progress callbacks with their user pointer, and folders named like model files.
 */
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "MeshUtils.h"
#include "TestMeshes.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

TEST(MeshLoader, DispatchesByExtensionWhateverItsCase)
{
    ScratchDir dir;
    const auto box = testkit::box({0, 0, 0}, {3, 2, 1});
    const auto mesh = toMesh(box);
    // Upper-, mixed- and lower-case forms of the three extensions must all be recognised, and each
    // name gets its own file.
    for (const char* name : {"a.STL", "b.Obj", "c.ZQM", "d.stl", "e.obj", "f.zqm"}) {
        SCOPED_TRACE(name);
        // The binary flag is passed for every format, and the round trip must succeed either way.
        for (bool binary : {false, true}) {
            ASSERT_EQ(MeshLoader::saveMesh(dir.file(name), {{mesh, Matrix4::identity}}, binary, nullptr, nullptr), 0);
            auto back = MeshLoader::loadMesh(dir.file(name), nullptr, nullptr);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->name(), dir.file(name));
            EXPECT_EQ(back->triangleCount(), 12u);
            EXPECT_EQ(back->vertices().size(), 8u);
            EXPECT_EQ(back->box().max, Vector3(3, 2, 1)); // brought up to date
            // The box is 3×2×1, so its signed volume must come back as 6.
            EXPECT_NEAR(testkit::signedVolume(toIndexed(*back)), 6.0, 1e-5);
        }
    }
}

TEST(MeshLoader, UnknownExtensionsAndEmptyRequests)
{
    ScratchDir dir;
    const auto mesh = toMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    writeBytes(dir.file("m.txt"), "solid\nfacet normal\nvertex 0 0 0\n");

    // An unrecognised extension, or none at all, makes loadMesh return an empty pointer and print
    // nothing. The .txt file even holds STL-like text, so the file's content does not rescue it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadMesh(dir.file("m.txt"), nullptr, nullptr));
    EXPECT_FALSE(MeshLoader::loadMesh(dir.file("noext"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // no message

    testing::internal::CaptureStdout();
    EXPECT_EQ(MeshLoader::saveMesh(dir.file("m.ply"), {{mesh, Matrix4::identity}}, true, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File(" + dir.file("m.ply") + ") Is Not STL/OBJ File!");
    EXPECT_FALSE(fileExists(dir.file("m.ply")));

    // An empty path and an empty mesh list both count as success (0), and the empty list creates
    // no file.
    EXPECT_EQ(MeshLoader::saveMesh("", {{mesh, Matrix4::identity}}, true, nullptr, nullptr), 0);
    EXPECT_EQ(MeshLoader::saveMesh(dir.file("empty.stl"), {}, true, nullptr, nullptr), 0);
    EXPECT_FALSE(fileExists(dir.file("empty.stl")));
}

TEST(MeshLoader, ProgressCarriesTheUserValue)
{
    ScratchDir dir;
    const auto mesh = toMesh(testkit::uvSphere({0, 0, 0}, 2, 48, 24));
    for (const char* name : {"p.stl", "p.obj", "p.zqm"}) {
        SCOPED_TRACE(name);
        ProgressLog saving, loading;
        // The user pointer given to saveMesh and loadMesh is handed back to ProgressLog::callback,
        // so each log collects only its own values. Both logs must end at 100.
        ASSERT_EQ(MeshLoader::saveMesh(dir.file(name), {{mesh, Matrix4::identity}}, true, ProgressLog::callback, &saving), 0);
        ASSERT_TRUE(MeshLoader::loadMesh(dir.file(name), ProgressLog::callback, &loading));
        EXPECT_FALSE(saving.values.empty());
        EXPECT_FALSE(loading.values.empty());
        EXPECT_EQ(saving.values.back(), 100);
        EXPECT_EQ(loading.values.back(), 100);
    }
}

TEST(MeshLoader, RefusesFoldersNamedLikeModelFiles)
{
    // A folder is refused as an unreadable file is, by every reader, without an exception.
    ScratchDir dir;
    for (const char* name : {"part.stl", "part.STL", "part.obj", "part.zqm", "part.slc", "part.zlg"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        // mkdir must succeed, so each name is a real directory at the very path the readers open.
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        // getFileExt returns the extension lower-cased, so part.STL takes the loadMesh branch with
        // the others.
        const std::string ext = MeshUtils::getFileExt(path);
        bool refused = false;
        EXPECT_NO_THROW({
            if (ext == "slc")
                refused = !MeshLoader::loadSlcModel(path, nullptr, nullptr);
            else if (ext == "zlg")
                refused = !MeshLoader::loadZlgModel(path, nullptr, nullptr);
            else
                refused = !MeshLoader::loadMesh(path, nullptr, nullptr);
        });
        EXPECT_TRUE(refused);
    }
}

} // namespace
