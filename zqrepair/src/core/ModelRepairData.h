#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/pool/pool.hpp>

#include "ModelData.h"
#include "RepairMeshData.h"
#include "RepairRecords.h"

namespace zqrepair {

// The repair mesh: the points and index triples of one triangle mesh turned
// into vertex, face and edge records with full adjacency. Records are only
// added or flagged, never taken out of their lists, so every id stays the
// record's index for the mesh's life.
class ModelRepairData : public ModelData {
public:
    ModelRepairData();
    // Copies the complete triples of the record and builds the topology;
    // throws std::out_of_range for an index outside the points.
    explicit ModelRepairData(const _s_mesh_data& data);
    explicit ModelRepairData(const ModelData& other);
    ~ModelRepairData() override;

    // The repair mesh draws nothing itself.
    bool formNormalDisplayLists() override { return true; }

    void init();
    void createTopology();
    void clear();

    Vertex* newVertex(PointArray* points, uint32_t pointIndex);
    Vertex* newVertex(PointArray* points, uint32_t pointIndex, int32_t id);
    Edge* newEdge(PointArray* points, int32_t a, int32_t b);
    Edge* newEdge(const Edge* other, int32_t a, int32_t b);
    Face* newFace(PointArray* points, int32_t a, int32_t b, int32_t c);
    void deleteVertex(Vertex* v);
    void deleteEdge(Edge* e);
    void deleteFace(Face* f);
    void clearFaceVisitFlag();
    void clearEdgeVisitFlag();
    void clearVertexVisitFlag();

    float calPerimeter(Face* face) const;
    Vector3 getOppositeVertex(const Face* face, int32_t edgeId) const;
    float getOppositeAngleCos(const Face* face, int32_t edgeId) const;

    // Detaches faces the caller has already flagged FACE_DELETED.
    void updateAdjFaceForDelFace(const std::vector<uint32_t>& faceIds);
    // Links faces the caller has appended to the face list (id and corners set).
    void updateTopologyForAddFace(std::vector<Face*> faces);

    void checkFaceNormal();
    int removeIsolateFace(int limit);
    void subModel();

    std::vector<Vertex*>& vertices() { return m_vertices; }
    const std::vector<Vertex*>& vertices() const { return m_vertices; }
    std::vector<Face*>& faces() { return m_faces; }
    const std::vector<Face*>& faces() const { return m_faces; }
    std::vector<Edge*>& edges() { return m_edges; }
    const std::vector<Edge*>& edges() const { return m_edges; }

protected:
    void releaseRecords();
    void createFaceVertexTopology();
    void createFaceEdgeTopology();
    void createFace2FaceTopology();
    void createVertexToEdge();
    // Step 1 of detaching: the face leaves its edges' and vertices' lists.
    void detachFaceFromEdgesAndVertices(const Face* face);
    void walkPieces(std::vector<uint32_t>* deleted, int limit);

    Face* m_pickedFace = nullptr;
    std::vector<Vertex*> m_vertices;
    std::vector<Face*> m_faces;
    std::vector<Edge*> m_edges;
    boost::pool<> m_vertexPool{sizeof(Vertex), 32, 0};
    boost::pool<> m_edgePool{sizeof(Edge), 32, 0};
    boost::pool<> m_facePool{sizeof(Face), 32, 0};
    std::vector<int32_t> m_boundaryEdges;
    std::vector<int32_t> m_errEdges2;
    std::vector<int32_t> m_errEdges3;
    std::vector<int32_t> m_errEdges4;
    std::vector<std::vector<uint32_t>> m_holes;
    std::vector<int32_t> m_pickedVertices;
};

} // namespace zqrepair
