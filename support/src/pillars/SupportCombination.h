#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PathNode.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

class ModelSliceData;

// One post taking part in Y joining.
struct CombinationNode;
using CombinationNodePtr = std::shared_ptr<CombinationNode>;

struct CombinationCandidate {
    CombinationNodePtr node;
    int32_t layers = 0;   // drop of the branch in layers
    int32_t distance = 0; // horizontal distance, 0.0001 mm
};

struct CombinationNode {
    ClipperLib::IntPoint point; // top of the post, below its tip
    int32_t length = 0;
    int32_t top = 0;      // highest layer a branch of another post may land on
    int32_t bottom = 0;   // lowest such layer
    int32_t layer = 0;    // where this post's own branches start (the junction)
    int32_t pathIndex = 0;
    int32_t depth = 0;    // Y levels stacked on this post
    bool onModel = false; // the post ends on the model, not on the platform
    std::vector<CombinationCandidate> candidates;
};

// One branch of a Y: from the junction of `upper` down onto `lower`.
struct CombinationPath {
    SupportPath path;
    CombinationNodePtr upper;
    CombinationNodePtr lower;
};

bool nodeSortFunc(const CombinationNodePtr& a, const CombinationNodePtr& b);

// Joins neighbouring posts into Y shapes: a post ends at a junction and two
// slanted branches carry it onto two posts on either side of it, nearly in
// line with it in plan. Runs on the posts after the descent and before any
// base is added.
class SupportCombination {
public:
    SupportCombination(ModelSliceData* sliceData, const SupportParam& param);

    void setSupportParam(const SupportParam& param);

    // Ends or removes posts of `paths` in place and appends the branches of
    // the Y joints to `branches`. Always 0.
    int combinateSupports(std::vector<SupportPath>& paths, std::vector<SupportPath>& branches, float angle,
                          ProgressCallback callback, void* context, int begin, int end);

    void convertCombinationNodes(std::vector<CombinationNodePtr>& nodes, const std::vector<SupportPath>& paths,
                                 int begin, int end);
    void sortCombinationNodes(std::vector<CombinationNodePtr>& nodes, int begin, int end);
    void makeFullCombination(std::vector<CombinationNodePtr>& nodes, std::vector<SupportPath>& paths,
                             std::vector<CombinationPath>& combined, int begin, int end);
    void filterInternalNodes(std::vector<CombinationNodePtr>& nodes, std::vector<SupportPath>& paths,
                             std::vector<SupportPath>& branches, const std::vector<CombinationPath>& combined);

    // Adds `lower` to the candidates of `upper` when a branch can reach it.
    void makeCombination(CombinationNodePtr& upper, const CombinationNodePtr& lower);
    // Chooses the two candidates of a Y; false (and no candidates) when no
    // pair lies on either side of the node within the branch angle.
    bool optimizeCombination(CombinationNodePtr& node);
    // A post on the model whose branches land only on such posts.
    bool isNodeInternal(const CombinationNodePtr& node) const;
    // The branch test alone: true on the third sampled layer near the model.
    bool isIntersectModel(const ClipperLib::IntPoint& a, int layerA, const ClipperLib::IntPoint& b, int layerB) const;

    // Joins every path onto the nearest post of `targets` that a branch can
    // reach, by adding the junction on that post as its last point.
    int combinateTargetSupports(std::vector<SupportPath>& paths, std::vector<SupportPath>& targets, float angle,
                                ProgressCallback callback, void* context, int begin, int end);
    bool makeTargetCombination(CombinationNodePtr& node, std::vector<CombinationNodePtr>& targets, float angle);

    // The posts the last joining removed as standing on the model only.
    const std::vector<SupportPath>& removedPaths() const { return m_removed; }

private:
    CombinationNodePtr makeNode(const SupportPath& path, int index) const;
    // True when ending the node's post at its junction layer keeps the post
    // out of the model: the stretch it gains below its present end, down to
    // and with the junction, lies outside the model on every layer.
    bool trunkClear(const CombinationNode& node, const SupportPath& path) const;
    // True when the branch from the node's junction onto a chosen candidate
    // lies outside the model on every layer (the candidate test only samples
    // every second layer and lets a branch graze the model).
    bool branchClear(const CombinationNode& node, const CombinationCandidate& candidate) const;
    // Number of sampled branch layers within half a post of the model, up to `limit`.
    int branchHits(const ClipperLib::IntPoint& a, int layerA, const ClipperLib::IntPoint& b, int layerB,
                   int limit) const;
    // Drop of a branch over a horizontal distance, in whole layers.
    int32_t branchLayers(float distance) const;

    ModelSliceData* m_sliceData = nullptr;
    SupportParam m_param;
    std::vector<SupportPath> m_removed;
    std::vector<SupportPath>* m_paths = nullptr;
    double m_reach2 = 0.0;
    float m_reach = 0.0f;
    float m_slope = 1.0f;
    float m_cosAngle = 1.0f;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
