#pragma once

#include <cstdint>
#include <vector>

#include "BooleanApi.h"

namespace vodizaveduz {

// The module's triangle mesh: flat positions and three indices per face.
class BooleanMesh final : public IMesh {
public:
    bool setVertices(const float* xyz, unsigned count) override;
    bool setFaceCount(unsigned count) override;
    bool addFace(unsigned corners, const uint32_t* indices) override;
    bool getVertices(const float** xyz, unsigned* count) const override;
    bool getFace(unsigned face, FaceRecord* record) const override;
    unsigned faceCount() const override;

    void clear();
    bool empty() const { return m_indices.empty(); }
    // False after a face that was not a triangle.
    bool facesAccepted() const { return !m_faceRejected; }
    // Changes with every edit, so prepared copies can tell they are stale.
    uint64_t revision() const { return m_revision; }

    std::vector<float>& positions() { return m_xyz; }
    const std::vector<float>& positions() const { return m_xyz; }
    std::vector<uint32_t>& indices() { return m_indices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }

private:
    std::vector<float> m_xyz;
    std::vector<uint32_t> m_indices;
    bool m_faceRejected = false;
    uint64_t m_revision = 0;
};

} // namespace vodizaveduz
