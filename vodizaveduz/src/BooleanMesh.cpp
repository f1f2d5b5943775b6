/*
 * Implements the module's triangle mesh behind the IMesh slots. The setters fill flat position and
 * index vectors, the getters hand out pointers into them, and every editing call advances the
 * revision so that solids cached from the mesh are rebuilt.
 */
#include "BooleanMesh.h"

#include <new>

namespace vodizaveduz {

// Nothing may throw across the module's interface: allocation failures
// become false.

bool BooleanMesh::setVertices(const float* xyz, unsigned count)
{
    // The revision changes before any check, so even a failed call counts as an edit.
    ++m_revision;
    // A null pointer with a nonzero count empties the positions; a null pointer with zero count
    // assigns an empty range.
    if (!xyz && count > 0) {
        m_xyz.clear();
        return false;
    }
    try {
        m_xyz.assign(xyz, xyz + size_t(count) * 3);
    } catch (const std::bad_alloc&) {
        // Swapping with an empty vector also releases the memory.
        std::vector<float>().swap(m_xyz);
        return false;
    }
    return true;
}

bool BooleanMesh::setFaceCount(unsigned count)
{
    ++m_revision;
    m_indices.clear();
    m_faceRejected = false;
    try {
        // Reserving is only a hint: addFace may add more or fewer faces than count, and faceCount
        // follows the indices actually stored.
        m_indices.reserve(size_t(count) * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool BooleanMesh::addFace(unsigned corners, const uint32_t* indices)
{
    ++m_revision;
    // A rejected face sets the flag, and only setFaceCount or clear resets it.
    if (corners != 3 || !indices) {
        m_faceRejected = true;
        return false;
    }
    try {
        m_indices.insert(m_indices.end(), indices, indices + 3);
    } catch (const std::bad_alloc&) {
        // A lost face would leave a hole, so the mesh must not be used.
        m_faceRejected = true;
        return false;
    }
    return true;
}

bool BooleanMesh::getVertices(const float** xyz, unsigned* count) const
{
    if (!xyz || !count)
        return false;
    *xyz = m_xyz.data();
    *count = static_cast<unsigned>(m_xyz.size() / 3);
    return true;
}

bool BooleanMesh::getFace(unsigned face, FaceRecord* record) const
{
    if (!record || face >= faceCount())
        return false;
    // The pointer points into m_indices, so a later addFace may invalidate it.
    record->indices = m_indices.data() + size_t(face) * 3;
    record->cornerCount = 3;
    return true;
}

unsigned BooleanMesh::faceCount() const
{
    // E.g. 9 stored indices give 3 faces.
    return static_cast<unsigned>(m_indices.size() / 3);
}

void BooleanMesh::clear()
{
    ++m_revision;
    std::vector<float>().swap(m_xyz);
    std::vector<uint32_t>().swap(m_indices);
    m_faceRejected = false;
}

} // namespace vodizaveduz
