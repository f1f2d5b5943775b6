#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/pool/pool.hpp>

#include "ModelData.h"
#include "RepairBlockAllocator.h"
#include "RepairMeshData.h"
#include "RepairRecords.h"

namespace zqrepair {

class HoleGraph;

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
    // Makes a face over three points, with its normal and perimeter, and
    // appends it to the face list (its id is its place there). Linking it
    // into the topology is left to the caller.
    Face* appendFace(int32_t a, int32_t b, int32_t c);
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

    // Vertex pairs of the live faces used by other than two faces, or twice
    // in one direction: zero for a closed, consistently wound mesh.
    size_t countFaultyEdges() const;
    // The same count taken when the mesh was built, before any face was turned.
    size_t initialFaultyEdges() const { return m_initialFaultyEdges; }
    // Faces in the list when the mesh was built; the steps append theirs after.
    size_t initialFaceCount() const { return m_initialFaceCount; }

    void checkFaceNormal();
    // True when no live neighbour runs a shared edge the same way as the face.
    bool windsWithNeighbours(const Face* face) const;
    int removeIsolateFace(int limit);
    void subModel();

    // Edges by the faces that share them.
    int detectErrEdge();
    int detectErrEdge(std::vector<float>& lines);
    void detectErrEdge2();
    void detectErrEdge3();
    void detectErrEdge4();
    void detectBoundaryEdge();
    bool isHangUpFace(const Face* face, int32_t edgeId) const;
    bool is2FaceOnSamePlaneAndEdgeIntersect(const Edge* edge, Face* a, Face* b, Face*& narrower) const;
    void removeHangUpFaceForErrEdge(std::vector<int32_t>& edgeIds, std::vector<uint32_t>& deleted);
    void removeNarrowFaceErrEdge(const std::vector<int32_t>& edgeIds, float threshold,
                                 std::vector<uint32_t>& deleted);
    int removeEdgeErr4Face();
    int removeEdgeErr3Face();
    int removeEdgeErr2Face();
    int removeHangUpFace();

    // Holes: closed chains of edges with one face.
    int findHole();
    void fillTriAnleHole(std::vector<std::vector<uint32_t>> loops);
    int checkHole(std::vector<float>& lines);
    HoleGraph* createGraph();
    int getExistEdge(const VertexEdgeList& edgeIds, int32_t a, int32_t b) const;
    int getExistEdge(std::vector<int32_t> edgeIds, int32_t a, int32_t b) const;
    int getExistFace(std::vector<uint32_t> faceIds, int32_t a, int32_t b, int32_t c) const;
    // Turns a face added into a hole to agree with the faces around it.
    void orientNewFace(Face* face) const;
    // How the faces around a hole use its boundary edges, taken in loop
    // order: 1 when most run along the loop (a fill in loop order must be
    // turned), -1 when most run against it, 0 when they do not tell.
    int loopWinding(const std::vector<uint32_t>& loop) const;
    // Winds a face added into a hole: against the hole's boundary when the
    // loop tells (`winding` from loopWinding), by its neighbours otherwise.
    void windNewFace(Face* face, int winding) const;

    int fillHole();
    Vector3 calVertexNormalAngleAverage(int32_t vertexId);
    float getVertexAngleCos(const Face* face, int32_t vertexId) const;

    // Vertices where surface parts only touch get one vertex per extra fan.
    int removeNonManiflofVertex();
    void separateVertexFaceLoop(int32_t vertexId, const std::vector<std::vector<uint32_t>>& groups);
    static bool compareSortFaceLoop(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    // Editing of the picked face or the three picked vertices.
    bool delSelFace();
    void antiFaceNormal();
    void addFace();
    bool hideFace();
    bool showAll();

    // Deletes faces that cut through or fold onto others of their piece.
    int removeSelfInterSectFace();
    static bool compareSortIntersectFaceCount(const Face* a, const Face* b);

    int getFacesCount() const;
    std::string getPickedFaceInfo() const;
    // Nearest live, shown face along the ray, from either side; remembered as the picked face.
    bool pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal);
    // Needs a current OpenGL context: picks a vertex near a window point by selection.
    bool pickFacePnt(const Vector2& screenPoint, Vector3& point, float aspect, float zNear, float zFar,
                     const Matrix4& modelView);
    Face* pickedFace() const { return m_pickedFace; }
    std::vector<int32_t>& pickedVertices() { return m_pickedVertices; }

    RepairArray<Vertex*>& vertices() { return m_vertices; }
    const RepairArray<Vertex*>& vertices() const { return m_vertices; }
    RepairArray<Face*>& faces() { return m_faces; }
    const RepairArray<Face*>& faces() const { return m_faces; }
    RepairArray<Edge*>& edges() { return m_edges; }
    const RepairArray<Edge*>& edges() const { return m_edges; }
    const std::vector<int32_t>& boundaryEdges() const { return m_boundaryEdges; }
    const std::vector<int32_t>& errEdges2() const { return m_errEdges2; }
    const std::vector<int32_t>& errEdges3() const { return m_errEdges3; }
    const std::vector<int32_t>& errEdges4() const { return m_errEdges4; }
    std::vector<std::vector<uint32_t>>& holes() { return m_holes; }
    const std::vector<std::vector<uint32_t>>& holes() const { return m_holes; }

protected:
    void releaseRecords();
    void createFaceVertexTopology();
    void createFaceEdgeTopology();
    void createFace2FaceTopology();
    void createVertexToEdge();
    // Step 1 of detaching: the face leaves its edges' and vertices' lists.
    void detachFaceFromEdgesAndVertices(const Face* face);
    void walkPieces(std::vector<uint32_t>* deleted, int limit);
    bool isFolded(const Edge* edge, const Face* a, const Face* b) const;
    bool isFoldedTwoFaceEdge(const Edge* edge) const;
    void clearLiveEdgeBits(uint32_t bits);
    // Lists the edges of exactly one face (and of three, for the hole check).
    void listBoundaryEdges(bool withThreeFaceEdges);

    Face* m_pickedFace = nullptr;
    RepairArray<Vertex*> m_vertices;
    RepairArray<Face*> m_faces;
    RepairArray<Edge*> m_edges;
    boost::pool<RepairBlockAllocator> m_vertexPool{sizeof(Vertex), 32, 0};
    boost::pool<RepairBlockAllocator> m_edgePool{sizeof(Edge), 32, 0};
    boost::pool<RepairBlockAllocator> m_facePool{sizeof(Face), 32, 0};
    std::vector<int32_t> m_boundaryEdges;
    std::vector<int32_t> m_errEdges2;
    std::vector<int32_t> m_errEdges3;
    std::vector<int32_t> m_errEdges4;
    std::vector<std::vector<uint32_t>> m_holes;
    std::vector<int32_t> m_pickedVertices;
    size_t m_initialFaultyEdges = 0;
    size_t m_initialFaceCount = 0;
};

} // namespace zqrepair
