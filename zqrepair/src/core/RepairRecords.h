#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "RepairBlockAllocator.h"
#include "RepairIdList.h"
#include "RepairVector.h"

namespace zqrepair {

enum FaceFlag : uint32_t {
    FACE_VISITED = 0x01,
    FACE_DELETED = 0x02,
    FACE_HIDDEN = 0x08,
    FACE_ISOLATED = 0x40,
    FACE_QUERIED = 0x80,
};

enum EdgeFlag : uint32_t {
    EDGE_VISITED = 0x01,
    EDGE_DELETED = 0x02,
    EDGE_ADDED = 0x04,
    EDGE_BOUNDARY = 0x10,
    EDGE_ERR2 = 0x20,
    EDGE_ERR3 = 0x40,
    EDGE_ERR4 = 0x80,
};

enum VertexFlag : uint32_t {
    VERTEX_VISITED = 0x01,
    VERTEX_DELETED = 0x02,
};

// Short id lists live inside the record; most faces have three neighbours,
// most edges two faces and most vertices six or seven.
using FaceIdList = IdList<uint32_t, 3>;
using EdgeFaceList = IdList<uint32_t, 3>;
using VertexEdgeList = IdList<int32_t, 7>;
using VertexFaceList = IdList<uint32_t, 7>;

template <class List, class T>
inline bool listContains(const List& list, T value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class T>
inline void appendUnique(List& list, T value)
{
    if (!listContains(list, value))
        list.push_back(value);
}

template <class List, class T>
inline void removeAll(List& list, T value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// One triangle; edgeIds[j] joins vertexIds[j] and vertexIds[(j+1) % 3].
struct Face {
    Face(PointArray* pts, int32_t a, int32_t b, int32_t c) : vertexIds{a, b, c}, points(pts) {}

    // Unit normal of the corners in winding order; throws std::out_of_range
    // for a corner outside the point array.
    void calNormal()
    {
        const Vector3& p0 = points->at(static_cast<size_t>(vertexIds[0]));
        const Vector3& p1 = points->at(static_cast<size_t>(vertexIds[1]));
        const Vector3& p2 = points->at(static_cast<size_t>(vertexIds[2]));
        normal = (p1 - p0).crossProduct(p2 - p0);
        normal.normalise();
    }
    // Turns the winding; edgeIds follow so that edge j still joins corners j and j+1.
    void flip()
    {
        std::swap(vertexIds[1], vertexIds[2]);
        calNormal();
        std::swap(edgeIds[0], edgeIds[2]);
    }
    bool is(uint32_t flag) const { return (flags & flag) != 0; }
    int cornerOf(int32_t vertexId) const
    {
        for (int k = 0; k < 3; ++k)
            if (vertexIds[k] == vertexId)
                return k;
        return -1;
    }
    int edgeSlot(int32_t edgeId) const
    {
        for (int k = 0; k < 3; ++k)
            if (edgeIds[k] == edgeId)
                return k;
        return -1;
    }
    // The corner across from the edge, or -1 when the edge is not the face's.
    int oppositeCorner(int32_t edgeId) const
    {
        const int k = edgeSlot(edgeId);
        return k < 0 ? -1 : (k + 2) % 3;
    }

    int32_t id = -1;
    int32_t vertexIds[3];
    int32_t edgeIds[3] = {-1, -1, -1};
    uint32_t flags = 0;
    Vector3 normal;
    float perimeter = 0.0f;
    int32_t subModelId = 0;
    FaceIdList adjFaceIds;
    PointArray* points;
    IdList<uint32_t, 3> intersectFaceIds;
};

// The smaller vertex id comes first.
struct Edge {
    Edge(PointArray* pts, int32_t a, int32_t b) : vertexIds{std::min(a, b), std::max(a, b)}, points(pts) {}
    Edge(const Edge* other, int32_t a, int32_t b)
        : vertexIds{std::min(a, b), std::max(a, b)}, points(other->points)
    {
    }

    bool is(uint32_t flag) const { return (flags & flag) != 0; }
    bool joins(int32_t a, int32_t b) const
    {
        return (vertexIds[0] == a && vertexIds[1] == b) || (vertexIds[0] == b && vertexIds[1] == a);
    }
    int32_t otherEnd(int32_t v) const { return vertexIds[0] == v ? vertexIds[1] : vertexIds[0]; }

    int32_t id = -1;
    int32_t vertexIds[2];
    uint32_t flags = 0;
    PointArray* points;
    EdgeFaceList faceIds;
};

struct Vertex {
    Vertex(PointArray* pts, uint32_t index) : pointIndex(index), points(pts) {}
    Vertex(PointArray* pts, uint32_t index, int32_t id_) : id(id_), pointIndex(index), points(pts) {}

    bool is(uint32_t flag) const { return (flags & flag) != 0; }

    int32_t id = -1;
    uint32_t pointIndex;
    uint32_t flags = 0;
    VertexEdgeList edgeIds;
    VertexFaceList faceIds;
    PointArray* points;
    Vector3 normal;
    Vector3 lapacianCoord;
};

// Adjacency record of the boundary graph of hole detection.
struct EdgeNode {
    EdgeNode(int32_t a, int32_t b, int32_t c, uint32_t d) : to(b), edgeId(d), from(a), weight(c) {}

    int32_t to;
    uint32_t edgeId;
    int32_t from;
    bool visited = false;
    int32_t weight;
    EdgeNode* next = nullptr;
};

} // namespace zqrepair
