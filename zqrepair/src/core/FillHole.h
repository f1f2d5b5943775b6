#pragma once

#include <cstdint>
#include <vector>

#include "DList.h"
#include "RepairRecords.h"

namespace zqrepair {

class ModelRepairData;

// One element of a hole front: the loop vertex and the face on the hole
// edge from it to the next front vertex.
struct HoleEdge {
    int32_t vertexId = -1;
    int32_t faceId = -1;
    float angle = 0.0f;
    bool angleValid = false;
};

// One filling pass: every hole front is closed by cutting off the ear with
// the smallest weighted angle until three vertices are left.
class FillHole {
public:
    FillHole(ModelRepairData* mesh, std::vector<std::vector<uint32_t>> loops);
    ~FillHole();
    FillHole(const FillHole&) = delete;
    FillHole& operator=(const FillHole&) = delete;

    void createHoleEdgeDoubleList(const std::vector<std::vector<uint32_t>>& loops);
    int fillAllHole();
    // Returns the number of fronts left with fewer than three elements.
    int triangulateHole();
    float getAngleForTriangulation(const DList* front, const Node* n, const Node* p, const Node* q) const;
    int addNewFace(const Node* n, const Node* p, const Node* q);
    Vector3 getLapacianCoord(Vertex* vertex) const;

    const std::vector<DList*>& holeLists() const { return m_holeLists; }
    const std::vector<Face*>& newFaces() const { return m_newFaces; }

private:
    std::vector<DList*> m_holeLists;
    ModelRepairData* m_mesh;
    std::vector<Face*> m_newFaces;
    // Per front, how its surrounding faces run (ModelRepairData::loopWinding);
    // m_winding is that of the front being filled.
    std::vector<int> m_windings;
    int m_winding = 0;
};

} // namespace zqrepair
