#pragma once

#include <string>

#include "AABB.h"

namespace graph {

// A print file shown in the print-file preview mode: what the scene and the
// managers call on it. The scene owns the preview it is given and deletes it.
class PreviewModel {
public:
    explicit PreviewModel(const std::string& path) : m_fileName(path) {}
    virtual ~PreviewModel() = default;
    PreviewModel(const PreviewModel&) = delete;
    PreviewModel& operator=(const PreviewModel&) = delete;

    // Drawn in the current context in the preview mode.
    virtual void render() = 0;
    // The box of what is drawn; the empty box (AABB::invalid) for nothing.
    virtual const zqmesh::AABB& aabb() const { return m_aabb; }
    // The path the preview was made with.
    const std::string& fileName() const { return m_fileName; }

protected:
    std::string m_fileName;
    zqmesh::AABB m_aabb = zqmesh::AABB::invalid;
};

} // namespace graph
