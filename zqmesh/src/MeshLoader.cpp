/*
 * Routes each model load and save to the parser chosen by the path's lower-cased extension, and
 * shapes the results for callers. loadMesh builds a shared Mesh named by the path, lets the parser
 * fill it and returns it with its bounding box updated, or null with the report saying why. The
 * save methods return the parser's code directly, and the SLC and ZLG loaders return fresh shared
 * data or null. Each parser is a local object that lives only for one call.
 */
#include "MeshLoader.h"

#include <cstdio>

#include "MeshUtils.h"
#include "ObjParser.h"
#include "STLParser.h"
#include "SlcParser.h"
#include "ZQMParser.h"
#include "ZlgParser.h"

namespace zqmesh {

MeshPtr MeshLoader::loadMesh(const std::string& path, ProgressCallback progress, void* user, LoadReport* report)
{
    LoadReport scratch;
    // Parsers always get a report to write to; without the caller's, a local one is used and
    // dropped.
    LoadReport& r = report ? *report : scratch;
    // Reset, so a report reused by the caller carries nothing from an earlier load.
    r = LoadReport();
    const std::string ext = MeshUtils::getFileExt(path);
    auto mesh = std::make_shared<Mesh>(path);
    int result = -1;
    if (ext == "stl") {
        STLParser parser(user);
        result = parser.loadMesh(*mesh, path, progress, &r);
    } else if (ext == "obj") {
        ObjParser parser(user);
        result = parser.loadMesh(path, *mesh, progress, &r);
    } else if (ext == "zqm") {
        ZQMParser parser;
        // The ZQM parser takes the user pointer but no report.
        result = parser.load(*mesh, path, progress, user);
    } else {
        return nullptr;
    }
    // A nonzero parser result is a failure, and the partly filled mesh is dropped.
    if (result != 0) {
        // A file that is not there or cannot be read says more than what the
        // reader made of it.
        LoadReport file;
        // checkFile failing means the file itself is the problem, and its report replaces the
        // parser's.
        if (!file.checkFile(path))
            r = file;
        // Nothing is returned, so the report must not claim a partial load.
        r.partial = false;
        return nullptr;
    }
    // Only a mesh that loaded gets its bounding box computed.
    mesh->updateBoundingBox();
    return mesh;
}

int MeshLoader::saveMesh(const std::string& path, const MeshList& list, bool binary, ProgressCallback progress,
                         void* user)
{
    // With nothing to write, no parser is made and the call counts as a success.
    if (path.empty() || list.empty())
        return 0;
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext == "stl") {
        STLParser parser(user);
        return parser.saveMesh(path, list, binary, progress);
    }
    if (ext == "obj") {
        ObjParser parser(user);
        return parser.saveMesh(path, list, progress);
    }
    if (ext == "zqm") {
        ZQMParser parser;
        return parser.save(path, list, progress, user);
    }
    std::printf("File(%s) Is Not STL/OBJ File!", path.c_str());
    return -1;
}

std::shared_ptr<slc_data_t> MeshLoader::loadSlcModel(const std::string& path, ProgressCallback progress, void* user)
{
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        std::printf("Unsupport slc file ext (%s)\n", ext.c_str());
        return nullptr;
    }
    auto data = std::make_shared<slc_data_t>();
    SlcParser parser;
    // Any nonzero code from the SLC parser is a failure.
    if (parser.loadSlc(*data, path, progress, user) != 0) {
        std::puts("load slc model fail!");
        return nullptr;
    }
    return data;
}

int MeshLoader::saveSlcModel(const std::shared_ptr<slc_data_t>& data, const std::string& path, const Matrix4& m,
                             ProgressCallback progress, void* user)
{
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        std::printf("Unsupport slc file ext (%s)\n", ext.c_str());
        return -1;
    }
    // The extension is checked before the data, so a wrong extension is reported even with empty
    // data.
    if (!data)
        return -1;
    SlcParser parser;
    return parser.saveSlc(path, *data, m, progress, user);
}

std::shared_ptr<ZlgData> MeshLoader::loadZlgModel(const std::string& path, ProgressCallback, void*)
{
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "zlg") {
        std::printf("unsupport zlg file ext (%s)\n", ext.c_str());
        return nullptr;
    }
    auto data = std::make_shared<ZlgData>();
    // The ZLG reader is a static call; the progress callback and user pointer are never passed on.
    if (ZlgParser::loadZlg(path, *data) != 0)
        return nullptr;
    return data;
}

} // namespace zqmesh
