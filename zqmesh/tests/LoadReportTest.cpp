// What the model readers say about a file that did not load, or that loaded
// only in part: the fault, its numbers, and what reached the mesh.

#include <cstdio>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "LoadReport.h"
#include "MeshFileTestKit.h"
#include "MeshLoader.h"
#include "TestMeshes.h"

using namespace zqmesh;
using namespace meshfiles;

namespace {

const std::string oneFacet =
    "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n endloop\nendfacet\n";

// A sphere of `triangles` facets as binary STL bytes.
std::string sphereStl(const ScratchDir& dir, size_t& triangles)
{
    const auto sphere = testkit::uvSphere({0, 0, 0}, 5, 24, 12);
    triangles = sphere.triangleCount();
    EXPECT_TRUE(testkit::writeBinaryStl(dir.file("sphere.stl"), sphere));
    return readBytes(dir.file("sphere.stl"));
}

TEST(LoadReport, ReadersNameTheFault)
{
    ScratchDir dir;
    size_t triangles = 0;
    const std::string sphere = sphereStl(dir, triangles);
    ASSERT_GT(triangles, 100u);
    const size_t kept = 37;
    const std::string cut = sphere.substr(0, 84 + 50 * kept + 21);
    const std::string prose(300, 'x');
    const std::string fourVertices = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        LoadReport::Fault fault;
        bool loads; // the model loads (in part when the fault says so)
        uint64_t count;
        uint64_t total;
        size_t meshTriangles;
    } cases[] = {
        {"whole binary STL", "whole.stl", sphere, LoadReport::LF_NONE, true, 0, 0, triangles},
        {"whole text STL", "whole-text.stl", "solid a\n" + oneFacet + "endsolid a\n", LoadReport::LF_NONE, true, 0, 0, 1},
        {"empty STL", "empty.stl", "", LoadReport::LF_EMPTY, false, 0, 0, 0},
        {"empty OBJ", "empty.obj", "", LoadReport::LF_EMPTY, false, 0, 0, 0},
        {"binary STL cut short", "cut.stl", cut, LoadReport::LF_CUT_SHORT, true, kept, triangles, kept},
        {"binary STL cut inside its first record", "cut0.stl", sphere.substr(0, 84 + 30), LoadReport::LF_CUT_SHORT,
         false, 0, triangles, 0},
        {"header alone", "head.stl", sphere.substr(0, 80) + std::string(4, '\0'), LoadReport::LF_NO_FACETS, false,
         0, 0, 0},
        {"shorter than a header", "short.stl", sphere.substr(0, 50), LoadReport::LF_NO_HEADER, false, 0, 0, 0},
        {"text under an STL name", "prose.stl", "Shopping list:\n" + prose + "\n", LoadReport::LF_NO_HEADER, false, 0,
         0, 0},
        {"short text under an STL name", "note.stl", "hello\n", LoadReport::LF_NO_HEADER, false, 0, 0, 0},
        {"text STL cut inside a facet", "cut-text.stl",
         "solid a\n" + oneFacet + oneFacet + "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vert",
         LoadReport::LF_FACETS_CUT, true, 2, 3, 2},
        {"text STL without vertices", "novertex.stl", "solid a\nfacet normal 0 0 1\nendfacet\nendsolid\n",
         LoadReport::LF_NO_VERTICES, false, 0, 0, 0},
        {"OBJ without vertices", "novertex.obj", "f 1 2 3\n", LoadReport::LF_NO_VERTICES, false, 0, 0, 0},
        {"OBJ without faces", "noface.obj", fourVertices, LoadReport::LF_NO_FACES, false, 0, 0, 0},
        {"OBJ faces past the vertices", "past.obj", fourVertices + "f 1 2 3\nf 1 2 9\nf 1 3 4 7\n",
         LoadReport::LF_BAD_FACES, false, 2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir.file(c.name), c.bytes);
        LoadReport report;
        report.set(LoadReport::LF_PACKAGE); // a report is always filled anew
        testing::internal::CaptureStdout();
        const MeshPtr mesh = MeshLoader::loadMesh(dir.file(c.name), nullptr, nullptr, &report);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(report.fault, c.fault);
        EXPECT_EQ(report.partial, c.loads && c.fault != LoadReport::LF_NONE);
        EXPECT_EQ(report.failed(), !c.loads);
        EXPECT_EQ(report.count, c.count);
        EXPECT_EQ(report.total, c.total);
        ASSERT_EQ(bool(mesh), c.loads);
        if (mesh) {
            EXPECT_EQ(mesh->triangleCount(), c.meshTriangles);
        }
    }
}

// The fault MeshLoader and checkFile give for `path`, as one number
// (checkFile's fault times 100 plus the loader's), or -1 when it could not be
// found out. With `asOther` the superuser asks as the unprivileged user
// "nobody" in a child process, since for itself every mode lets it read.
int faultsOf(const std::string& path, bool asOther)
{
    auto ask = [&path] {
        LoadReport report;
        testing::internal::CaptureStdout();
        const bool loaded = bool(MeshLoader::loadMesh(path, nullptr, nullptr, &report));
        testing::internal::GetCapturedStdout();
        LoadReport direct;
        const bool readable = direct.checkFile(path);
        if (loaded || readable || !report.failed())
            return 99;
        return int(direct.fault) * 10 + int(report.fault);
    };
    if (!asOther || geteuid() != 0)
        return ask();
    std::fflush(nullptr); // the child must not write the parent's buffered output again
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const gid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(255);
        _exit(ask());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// What the file system says comes first: the readers never see such paths
// as files of their kind. The permission cases run as another user when the
// test runs as the superuser.
TEST(LoadReport, PathsThatAreNoReadableFile)
{
    ScratchDir dir;
    ASSERT_EQ(chmod(dir.file("").c_str(), 0755), 0); // open to "nobody"
    ASSERT_EQ(mkdir(dir.file("x.stl").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.file("shut").c_str(), 0755), 0);
    writeBytes(dir.file("shut/in.stl"), "solid a\n" + oneFacet + "endsolid a\n");
    writeBytes(dir.file("locked.stl"), "solid a\n" + oneFacet + "endsolid a\n");
    ASSERT_EQ(chmod(dir.file("locked.stl").c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.file("shut").c_str(), 0), 0);

    struct Case {
        const char* what;
        std::string path;
        LoadReport::Fault fault;
        bool locked;
    } cases[] = {
        {"missing file", dir.file("nope.stl"), LoadReport::LF_MISSING, false},
        {"missing folder on the way", dir.file("none/nope.obj"), LoadReport::LF_MISSING, false},
        {"a file on the way", dir.file("x.stl/../locked.stl/x.stl"), LoadReport::LF_MISSING, false},
        {"folder named x.stl", dir.file("x.stl"), LoadReport::LF_FOLDER, false},
        {"unreadable file", dir.file("locked.stl"), LoadReport::LF_NO_PERMISSION, true},
        {"file in a folder that may not be entered", dir.file("shut/in.stl"), LoadReport::LF_NO_PERMISSION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int faults = faultsOf(c.path, c.locked);
        if (faults < 0) {
            std::printf("%s: no other user to read as; case skipped\n", c.what);
            continue;
        }
        EXPECT_EQ(faults, int(c.fault) * 10 + int(c.fault));
    }
    chmod(dir.file("shut").c_str(), 0755);
    chmod(dir.file("locked.stl").c_str(), 0644);
}

} // namespace
