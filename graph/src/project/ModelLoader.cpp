/*
 * Turns print files into preview models and pictures into relief meshes. The G-code, x3g and SVG
 * readers parse the file into layer commands or a file structure, then build a model on the heap
 * and hand it to the caller. Any parse or build failure returns null, and the unique_ptr frees a
 * half-built model. The relief builder fills a flat coordinate array and the mesh's index array
 * through the generator the kind selects, then packs the coordinates into vertices and derives the
 * normals and the box.
 */
#include "ModelLoader.h"

#include <memory>
#include <vector>

#include "GcodeModel.h"
#include "GcodeParser.h"
#include "GraphTrace.h"
#include "Image2Stl.h"
#include "PublicFunc.h"
#include "ReliefImage.h"
#include "SvgModel.h"
#include "SvgxParser.h"
#include "X3gParser.h"

namespace graph {

GcodeModel* ModelLoader::getGcodeModel(const std::string& path, zqmesh::ProgressCallback cb, void* user,
                                       const CalConsumeType& consume)
{
    GcodeParser parser;
    std::vector<LayerCommand> commands;
    if (parser.loadGcode(path, commands, cb, user) != 0)
        return nullptr;
    trace("print file read");

    // Moves are planned unless the caller asks for the file's values. CCT_AUTO also plans, except
    // for a "gx" file; the extension is lower-cased first, so "PART.GX" counts as "gx".
    bool compute = consume != CCT_FROM_FILE;
    if (consume == CCT_AUTO && PublicFunc::toLower(PublicFunc::getFileExt(path)) == "gx")
        compute = false;
    // These are read whether or not compute is set and are passed on with it.
    const float minutes = parser.getPrintTime();
    const float material2 = float(parser.getExtrusionConsume(ET_SECOND));
    const float material1 = float(parser.getExtrusionConsume(ET_FIRST));

    zqmesh::Vector3 range;
    // A declared print range fixes the model's box; without one, the path-only constructor is
    // used.
    std::unique_ptr<GcodeModel> model = parser.hasPrintRange(range) ? std::make_unique<GcodeModel>(path, range)
                                                                    : std::make_unique<GcodeModel>(path);
    // Returning here destroys the unique_ptr, so the model is freed.
    if (model->setCommands(commands, compute, minutes, material2, material1) != 0)
        return nullptr;
    trace("preview built");
    // Ownership passes to the caller.
    return model.release();
}

SvgModel* ModelLoader::getSvgModel(const std::string& path, zqmesh::ProgressCallback cb, void* user)
{
    svg_file_t file;
    // The callback is not passed to the parser, so progress jumps from nothing to 50 after parsing
    // and to 100 once the model exists.
    if (SvgParser::parseSvgx(path, file, nullptr, nullptr) != 0)
        return nullptr;
    if (cb)
        cb(50, user);
    auto* model = new SvgModel(path, file);
    if (cb)
        cb(100, user);
    return model;
}

GcodeModel* ModelLoader::getX3GModel(const std::string& path, zqmesh::ProgressCallback cb, void* user)
{
    X3gParser parser;
    std::vector<LayerCommand> commands;
    if (parser.loadX3g(path, commands, cb, user) != 0)
        return nullptr;
    auto model = std::make_unique<GcodeModel>(path);
    // An x3g stream declares no time or material, so planning is forced on and zero values are
    // passed.
    if (model->setCommands(commands, true, 0.0f, 0.0f, 0.0f) != 0)
        return nullptr;
    return model.release();
}

std::shared_ptr<zqmesh::Mesh> ModelLoader::getReliefImageMesh(const QImage& image, const AnaglyphParam& p,
                                                              zqmesh::ProgressCallback, void*)
{
    auto mesh = std::make_shared<zqmesh::Mesh>();
    std::vector<float> positions;
    std::vector<unsigned>& indices = mesh->indices();
    // Each column generator takes radii, so both diameters are halved, e.g. a diameter of 40
    // becomes a radius of 20.
    const float r10 = p.diameter1 * 0.5f;
    const float r11 = p.diameter2 * 0.5f;
    switch (p.kind) {
    case 0:
        ReliefImage::makeReliefImage(positions, indices, image, p.width, p.length, p.range, p.base, p.resolution,
                                     p.invert);
        break;
    case 1:
        // Kind 1 passes a bottom thickness of 0.
        ReliefImage::makeReliefImagecolumn(positions, indices, image, r10, r11, p.height, p.range, p.base, 0.0f,
                                           p.resolution, p.invert, true);
        break;
    case 2:
        ReliefImage::makeReliefImagecolumn(positions, indices, image, r10, r11, p.height, p.range, p.base,
                                           p.bottom2, p.resolution, p.invert, true);
        break;
    case 3:
        // Kind 3 swaps the two radii, uses bottom3 and passes false as the last flag.
        ReliefImage::makeReliefImagecolumn(positions, indices, image, r11, r10, p.height, p.range, p.base,
                                           p.bottom3, p.resolution, p.invert, false);
        break;
    default:
        Image2Stl::makeSeal(positions, indices, image, p.width, p.length, p.height, p.sealRange, p.resolution,
                            p.invert);
        break;
    }

    std::vector<zqmesh::Vector3>& vertices = mesh->vertices();
    vertices.reserve(positions.size() / 3);
    // The i + 2 bound drops one or two trailing floats when the count is not a multiple of three;
    // for example, 7 floats give 2 vertices, matching the reserve of 7 / 3.
    for (size_t i = 0; i + 2 < positions.size(); i += 3)
        vertices.emplace_back(positions[i], positions[i + 1], positions[i + 2]);
    // Normals and the box are computed only after every vertex is in place.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace graph
