#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AABB.h"
#include "BulkArena.h"
#include "GcodeCommands.h"
#include "GcodeConsume.h"
#include "GraphDefs.h"
#include "PreviewModel.h"
#include "Vector3.h"

namespace graph {

// One drawn segment between two moves: a box-shaped tube of the bead's
// width and height, from 0.2 mm before the start to 0.2 mm past the end.
// Travel, retraction, tool changes and beads too thin or too wide for their
// length are kept but not drawn. A print holds millions of segments: only
// the ends, the width and the height are kept, and the box's corners and
// normals follow from them when asked for (the same numbers each time, as
// one function makes them), which keeps a segment at 36 bytes.
class GcodePath {
public:
    // Tool 1's nozzle sits 34 mm along x from tool 0's.
    static constexpr float toolOffset = 34.0f;
    // π × 0.875²: filament cross-section per unit of E.
    static constexpr double filamentArea = 2.405281875404685;

    GcodePath() = default;
    GcodePath(const G1Command& from, const G1Command& to, float height) { setPath(from, to, height); }

    // False when the segment is at most 0.001 mm long (not to be kept).
    bool setPath(const G1Command& from, const G1Command& to, float height);
    // The box from `start` to `end` of that width and height: the segment's
    // ends and bead become these.
    void generateMesh(const zqmesh::Vector3& start, const zqmesh::Vector3& end, float width, float height);
    // Four quads (both sides, bottom, top), each after its normal; the ends
    // stay open. Nothing for a travel segment.
    void render() const;
    // The same quads inside a glBegin(GL_QUADS) the caller opened.
    void emitQuads() const;

    // Corners 0-7: A bottom, A+D bottom, B bottom, B+D bottom, B top, B+D
    // top, A top, A+D top (A and B the two sides, D the box's length).
    zqmesh::Vector3 corner(int i) const;
    // Normals 0-3: side through A, bottom, side through B, top.
    zqmesh::Vector3 normal(int i) const;
    bool isTravel() const { return travel != 0; }

    uint8_t travel = 1;
    uint8_t extruder = 2; // ExtruderType
    float width = 0.0f;
    float height = 0.0f;
    zqmesh::Vector3 start;
    zqmesh::Vector3 end;

private:
    struct Box;
    Box box() const;
};

// The segments of one source path with the path's bead height. A large
// print holds millions: they live in bulk memory on huge pages, as the moves do.
using GcodePathList = std::vector<GcodePath, zqread::BulkAllocator<GcodePath>>;
struct GcodePathGroup {
    float lineHeight = 0.0f;
    GcodePathList paths;
};

// One layer of the preview: its model and support segments.
class GcodeLayer {
public:
    // From the paths of a marked layer: one model and one support group per
    // path. A segment between a model and a support move is dropped.
    void setPath(const std::vector<PathCommand>& paths);
    // From a run of moves, with bead heights measured from `lowerZ`: into
    // the layer's one model and one support group.
    void setPath(MoveList::const_iterator first, MoveList::const_iterator last,
                 float lowerZ);
    // As from paths, each a run of moves with its bead height.
    struct Run {
        MoveList::const_iterator first, last;
        float lineHeight;
    };
    void setPath(const std::vector<Run>& runs);
    void renderModel(const ExtruderType& type) const;
    void renderSupport(const ExtruderType& type) const;
    void merge(const GcodeLayer& other);
    // The ends of every drawn segment; AABB::invalid for none.
    zqmesh::AABB getAABB() const;

    bool hasNoVisibleSegment() const { return m_noVisibleSegment; }
    const std::vector<GcodePathGroup>& modelGroups() const { return m_modelGroups; }
    const std::vector<GcodePathGroup>& supportGroups() const { return m_supportGroups; }

private:
    void add(GcodePathGroup& model, GcodePathGroup& support, const G1Command& a, const G1Command& b, float height);
    void addRun(MoveList::const_iterator first, MoveList::const_iterator last, float lineHeight);
    static void renderGroups(const std::vector<GcodePathGroup>& groups, const ExtruderType& type);

    bool m_noVisibleSegment = true;
    std::vector<GcodePathGroup> m_modelGroups;
    std::vector<GcodePathGroup> m_supportGroups;
};

// Preview of a G-code, "gx" or "x3g" print file: its extrusion paths layer
// by layer as tubes in the model and support colours of each extruder, up to
// the current layer, with the file's print time and material. Until its
// paths are built it draws nothing and has the empty box.
class GcodeModel : public PreviewModel {
public:
    explicit GcodeModel(const std::string& path);
    // A print that declares its range: the box is fixed at (-x, -y, 0) to (x, y, z).
    GcodeModel(const std::string& path, const zqmesh::Vector3& range);
    ~GcodeModel() override;

    // Builds the layers and the box, and the time and material record: from
    // the moves when `compute`, else the given values. Returns 0; running
    // out of memory leaves no layers and no record and throws on.
    int setCommands(const std::vector<LayerCommand>& layers, bool compute, float minutes, float filament2,
                    float filament1);
    // Layers as marked in the file; a single layer is layered by its heights.
    void initlize(const std::vector<LayerCommand>& layers);
    // Layers found from the heights of the moves, for files without markers.
    void initlize(const MoveList& moves);
    void calcAABB();

    void render() override;
    void beginRender();
    void endRender();

    // 0 for n < 0, else at most the layer count; stored and returned.
    int setCurrentLayer(int n);
    int currentLayer() const { return m_currentLayer; }
    int layerCount() const { return int(m_layers.size()); }
    // Path groups (model and support) of the first n layers; -1 for all.
    int getPathCount(int n) const;
    // Minutes and filament from the record; 0 before setCommands.
    float getTimeConsume() const;
    float getExtrusionConsume(const ExtruderType& type) const;
    void clearLayerList();

    const std::vector<GcodeLayer>& layers() const { return m_layers; }
    bool computesBox() const { return m_computeBox; }

private:
    // Builds m_layers[k] with build(k) for every k, on several threads: the
    // layers are independent of each other.
    void buildLayers(size_t count, const std::function<void(size_t)>& build);

    int m_currentLayer = 0;
    std::unique_ptr<GcodeConsume> m_gcodeConsume;
    bool m_computeBox = true;
    std::vector<GcodeLayer> m_layers;
};

} // namespace graph
