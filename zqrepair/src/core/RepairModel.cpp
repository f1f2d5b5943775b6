#include "RepairModel.h"

#include <cstdio>
#include <new>
#include <algorithm>
#include <map>
#include <utility>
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

// True when a face the repair added shares an edge with exactly one other
// face and both run it the same way: a fill wound against its surroundings.
// (Edges of three or more faces are judged by the faulty-edge count.)
bool addedSameDirectionEdge(const std::vector<uint32_t>& indices, size_t firstAdded)
{
    struct Uses {
        int count = 0, forward = 0;
        bool added = false;
    };
    std::map<std::pair<uint32_t, uint32_t>, Uses> edges;
    for (size_t f = 0; f + 2 < indices.size(); f += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[f + k], b = indices[f + (k + 1) % 3];
            Uses& u = edges[{std::min(a, b), std::max(a, b)}];
            ++u.count;
            u.forward += a < b;
            u.added = u.added || f >= firstAdded;
        }
    for (const auto& e : edges)
        if (e.second.added && e.second.count == 2 && e.second.forward != 1)
            return true;
    return false;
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
    size_t firstAdded = live * 3; // in out.indices
    for (const Face* f : mesh.faces()) {
        if (f->is(FACE_DELETED))
            continue;
        if (firstAdded == live * 3 && static_cast<size_t>(f->id) >= mesh.initialFaceCount())
            firstAdded = 3 * k;
        for (int c = 0; c < 3; ++c) {
            out.indices[3 * k + c] = static_cast<uint32_t>(f->vertexIds[c]);
            out.normals[3 * k + c] = f->normal[static_cast<unsigned>(c)];
        }
        ++k;
    }

    // A face the repair made that runs against its neighbours is a wrong
    // result, never a success; the input comes back with the failure.
    int result = 0;
    if (addedSameDirectionEdge(out.indices, firstAdded)) {
        std::printf("RepairModel: a filled hole is wound against the mesh, keeping its faces\n");
        result = kWindingFailure;
    }
    // Never hand back a mesh worse than the one that came in.
    const bool lostEverything = out.indices.empty();
    if (result != 0 || lostEverything || mesh.countFaultyEdges() > mesh.initialFaultyEdges()) {
        if (result == 0)
            std::printf("RepairModel: repair would not improve the mesh, keeping its faces\n");
        out.normals.clear();
        out.indices.clear();
        writeInput(mesh, out);
    }
    report(100);
    return result;
}

int RepairModel::checkModel(std::vector<float>& lines)
{
    if (!m_data)
        return 0;
    return m_data->checkHole(lines);
}

} // namespace zqrepair
