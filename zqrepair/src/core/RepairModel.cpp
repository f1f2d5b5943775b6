#include "RepairModel.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "ModelRepairData.h"

namespace zqrepair {

namespace {

bool hasFace(const std::vector<uint32_t>& indices)
{
    for (size_t f = 0; f + 2 < indices.size(); f += 3)
        if (indices[f] != indices[f + 1] && indices[f + 1] != indices[f + 2] && indices[f] != indices[f + 2])
            return true;
    return false;
}

// The input's own faces, degenerate ones left out, with recomputed normals.
void writeInput(const ModelRepairData& mesh, _s_mesh_data& out)
{
    const auto& points = mesh.points();
    const auto& indices = mesh.indices();
    for (size_t f = 0; f + 2 < indices.size(); f += 3) {
        const uint32_t a = indices[f], b = indices[f + 1], c = indices[f + 2];
        if (a == b || b == c || a == c)
            continue;
        Face face(const_cast<PointArray*>(&points), int32_t(a), int32_t(b), int32_t(c));
        face.calNormal();
        out.indices.insert(out.indices.end(), {a, b, c});
        out.normals.insert(out.normals.end(), {face.normal.x, face.normal.y, face.normal.z});
    }
}

} // namespace

RepairModel::RepairModel(const _s_mesh_data& data)
{
    try {
        if (!hasFace(data.indices))
            return; // nothing to repair is a failure, not an empty success
        m_data = std::make_unique<ModelRepairData>(data);
    } catch (const std::exception& e) {
        std::printf("RepairModel: the mesh cannot be repaired (%s)\n", e.what());
        m_data.reset();
    } catch (...) {
        m_data.reset();
    }
}

RepairModel::~RepairModel() = default;

int RepairModel::repairAuto(_s_mesh_data& out, ProgressCallback callback, void* user)
{
    if (!m_data)
        return -1;
    ModelRepairData& mesh = *m_data;
    auto report = [&](int percent) {
        if (callback)
            callback(percent, user);
    };
    mesh.removeIsolateFace(10);
    report(10);
    mesh.removeEdgeErr4Face();
    report(20);
    mesh.removeEdgeErr3Face();
    report(30);
    mesh.removeEdgeErr2Face();
    report(40);
    mesh.removeHangUpFace();
    report(50);
    mesh.findHole();
    report(60);
    mesh.fillHole();

    out.vertices.clear();
    out.normals.clear();
    out.indices.clear();
    const auto& points = mesh.points();
    out.vertices.resize(points.size() * 3);
    for (size_t i = 0; i < points.size(); ++i) {
        out.vertices[3 * i] = points[i].x;
        out.vertices[3 * i + 1] = points[i].y;
        out.vertices[3 * i + 2] = points[i].z;
    }
    const size_t live = static_cast<size_t>(mesh.getFacesCount());
    out.indices.resize(live * 3);
    out.normals.resize(live * 3);
    size_t k = 0;
    for (const Face* f : mesh.faces()) {
        if (f->is(FACE_DELETED))
            continue;
        for (int c = 0; c < 3; ++c) {
            out.indices[3 * k + c] = static_cast<uint32_t>(f->vertexIds[c]);
            out.normals[3 * k + c] = f->normal[static_cast<unsigned>(c)];
        }
        ++k;
    }

    // Never hand back a mesh worse than the one that came in.
    const bool lostEverything = out.indices.empty();
    if (lostEverything || mesh.countFaultyEdges() > mesh.initialFaultyEdges()) {
        std::printf("RepairModel: repair would not improve the mesh, keeping its faces\n");
        out.normals.clear();
        out.indices.clear();
        writeInput(mesh, out);
    }
    report(100);
    return 0;
}

int RepairModel::checkModel(std::vector<float>& lines)
{
    if (!m_data)
        return 0;
    return m_data->checkHole(lines);
}

} // namespace zqrepair
