#pragma once

#include <vector>

#include "AABB.h"
#include "GraphDefs.h"
#include "Ray.h"
#include "Vector3.h"

namespace graph {

// The printer's build volume as drawn in the view: its outline with the axes,
// the floor border and grid, and six fences that light up when models leave
// the volume. A side of it can be picked to choose a view. Centred on the
// origin in x and y, standing on z = 0. Drawn with the fixed-function
// pipeline in the caller's context.
class BaseFrame {
public:
    enum FramePicked { FP_NONE = 0, FP_FRONT = 1, FP_BACK = 2, FP_LEFT = 3, FP_RIGHT = 4, FP_TOP = 5, FP_BOTTOM = 6 };

    // The grid is drawn at this height, just under the plate.
    static constexpr float kFloorLevel = -0.05f;

    BaseFrame(const zqmesh::Vector3& size, Scene* scene);
    ~BaseFrame();
    BaseFrame(const BaseFrame&) = delete;
    BaseFrame& operator=(const BaseFrame&) = delete;

    // Width, depth and build height (drawn at full height until `update`).
    void setFrameSize(const zqmesh::Vector3& size);
    void updateBoundingBox();
    // Drawn height, grid spacing and the fences for the models' box.
    void update(const zqmesh::AABB& box);
    void resetFenceFlag();
    bool isOutofFrame() const;
    void enableFenceCheck(bool on) { m_fenceCheck = on; }
    bool isFenceCheckEnabled() const { return m_fenceCheck; }

    // Width, depth and the drawn height.
    const zqmesh::Vector3& size() const { return m_size; }
    float buildHeight() const { return m_viewBox.max.z; }
    bool isFullHeight() const { return m_fullHeight; }
    int gridSpacing() const { return m_gridSpacing; }
    // The region views and window fits work in: 1.75 times the frame's
    // diagonal around it, from the plate to the build height.
    const zqmesh::AABB& viewBox() const { return m_viewBox; }
    bool isLeftOut() const { return m_left; }
    bool isRightOut() const { return m_right; }
    bool isTopOut() const { return m_top; }
    bool isBottomOut() const { return m_bottom; }
    bool isFrontOut() const { return m_front; }
    bool isBackOut() const { return m_back; }

    void setScene(Scene* scene) { m_scene = scene; }
    Scene* scene() const { return m_scene; }

    void render();
    void beginRender();
    void endRender();
    void renderFrame(bool outline);
    void renderAxis();
    // The plate grid, fading with distance; `faint` draws the lines faintly.
    void renderFloor(bool faint);
    void renderLeftFence();
    void renderRightFence();
    void renderTopFence();
    void renderBottomFence();
    void renderFrontFence();
    void renderBackFence();
    static Color frameColor(bool outOfFrame, bool picked);

    // The side the ray meets first; a change asks the scene for a redraw.
    bool pointPick(FramePicked& face, const zqmesh::Ray& ray);
    // True when a side was picked.
    bool resetPickedFrame();
    FramePicked pickedFrame() const { return m_picked; }

    // The eight corners: the floor's four from (-w/2, d/2) going clockwise
    // seen from above, then the same at the drawn height.
    std::vector<zqmesh::Vector3> frameVertices() const;

private:
    void fence(const zqmesh::Vector3& normal, const zqmesh::Vector3 (&corners)[4], bool out, FramePicked face);

    bool m_left = false, m_right = false, m_top = false, m_bottom = false, m_front = false, m_back = false;
    bool m_fullHeight = true;
    bool m_fenceCheck = true;
    unsigned int m_displayList = 0;
    float m_floorLevel = kFloorLevel;
    int m_gridSpacing = 10;
    zqmesh::Vector3 m_size;
    Scene* m_scene = nullptr;
    zqmesh::AABB m_viewBox;
    FramePicked m_picked = FP_NONE;
};

} // namespace graph
