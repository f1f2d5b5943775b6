// Removal of faces that cut through or fold onto others of their piece.
#include <algorithm>

#include "Intersect.h"
#include "ModelRepairData.h"
#include "SpatialHash.h"

namespace zqrepair {

bool ModelRepairData::compareSortIntersectFaceCount(const Face* a, const Face* b)
{
    if (a->intersectFaceIds.size() != b->intersectFaceIds.size())
        return a->intersectFaceIds.size() > b->intersectFaceIds.size();
    return a->perimeter > b->perimeter;
}

int ModelRepairData::removeSelfInterSectFace()
{
    removeIsolateFace(10);
    const SpatialHash hash(m_faces, Box3());
    if (!hash.isValid())
        return 0; // no live face with a finite box: nothing to test
    for (Face* f : m_faces)
        if (!f->is(FACE_DELETED))
            f->flags &= ~uint32_t(FACE_QUERIED | FACE_VISITED);

    std::vector<Face*> crossing;
    std::vector<Face*> candidates;
    for (Face* e : m_faces) {
        if (e->is(FACE_DELETED))
            continue;
        e->flags |= FACE_QUERIED;
        hash.query(SpatialHash::faceBox(e), candidates);
        for (Face* f : candidates) {
            // Faces of other pieces and faces sharing an edge are never tested.
            if (f != e && !f->is(FACE_DELETED) && f->subModelId == e->subModelId &&
                !listContains(e->adjFaceIds, uint32_t(f->id)) && Intersect::testFaceFaceIntersection(e, f)) {
                appendUnique(e->intersectFaceIds, uint32_t(f->id));
                appendUnique(f->intersectFaceIds, uint32_t(e->id));
            }
            f->flags &= ~uint32_t(FACE_VISITED);
        }
        if (!e->intersectFaceIds.empty())
            crossing.push_back(e);
    }

    // Greedy: faces with the most partners go first; a pass keeps a face
    // once its partners have dropped below the threshold.
    std::vector<uint32_t> deleted;
    auto pass = [&](size_t threshold) {
        std::sort(crossing.begin(), crossing.end(), compareSortIntersectFaceCount);
        std::vector<Face*> kept;
        kept.reserve(crossing.size());
        for (Face* f : crossing) {
            if (f->intersectFaceIds.size() < threshold) {
                kept.push_back(f);
                continue;
            }
            f->flags |= FACE_DELETED;
            deleted.push_back(uint32_t(f->id));
            for (uint32_t partner : f->intersectFaceIds) removeAll(m_faces.at(partner)->intersectFaceIds, uint32_t(f->id));
        }
        crossing.swap(kept);
    };
    pass(2);
    pass(1);

    updateAdjFaceForDelFace(deleted);
    formNormalDisplayLists();
    return static_cast<int>(deleted.size());
}

} // namespace zqrepair
