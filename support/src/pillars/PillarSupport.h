#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "PathNode.h"
#include "PillarClearance.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

class ModelSliceData;

// Grows every tip into a pillar, layer by layer: a short tip segment leaning
// along the surface normal, a vertical post that keeps clear of the model,
// and either a bottom tip on the model below or a base on the platform.
// Optionally joins the posts into Y shapes and braces them with cross links.
// Every geometric question goes to the slice cache, which must hold the
// slices and outlines of the same models and settings.
class PillarSupport {
public:
    explicit PillarSupport(ModelSliceData* sliceData);

    // The whole stage; `out` receives the pillars (after their cross links
    // when posts are linked) followed by the Y branches. Always 0.
    int generatePaths(std::vector<PathNodePtr>& out, const std::vector<SupportPath>& paths,
                      const SupportParam& param, ProgressCallback callback, void* context, int begin, int end);

    // The steps of generatePaths, each on the list in place.
    void makeSupportTop(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end);
    void makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end);
    void makeSupportBase(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end);
    void removeAttachedSupport(std::vector<SupportPath>& paths, const SupportParam& param, int begin, int end);
    static void removeSamePoints(std::vector<SupportPath>& paths);

    // Looks round a grazing post for a point inside the model at the layer.
    bool getPointInPolygon(const ClipperLib::IntPoint& point, int layer, const SupportParam& param,
                           ClipperLib::IntPoint& out) const;
    // True when no layer of the path's straight segments lies inside the model.
    bool checkPath(const SupportPath& path) const;
    // Position of the polyline at a layer, on the first segment that reaches
    // below it; the first point when none does.
    static ClipperLib::IntPoint getIinterpolationPoint(const std::vector<SupportPoint>& points, int layer);

    // Tips left without a pillar in the last run: no pillar from them could
    // reach the platform or the model without running through the model, or
    // (exterior supports) their post and its Y branches stood on the model
    // only, and no other way down was clear (rescueTips). The paths as they
    // were dropped, the tip first.
    const std::vector<SupportPath>& droppedTips() const { return m_dropped; }

    // Another way down for each dropped tip, and (exterior supports) for each
    // pillar that ends on the model: a tip leaning another way onto a clear
    // column, a post shifted aside at 45 degrees under its tip, or a branch
    // onto a standing post of `standing`. Every piece is tested exactly.
    // Rescued pillars go to `rescued` (those that ended on the model leave
    // `standing`); the tips that found no way stay dropped.
    void rescueTips(std::vector<SupportPath>& standing, std::vector<SupportPath>& rescued, const SupportParam& param);

    int32_t tipLayers() const { return m_tipLayers; }
    int32_t baseLayers() const { return m_baseLayers; }

private:
    enum class Descent { Clear, OnModel, Dropped };
    // The descent of one post from its last point towards the base layers:
    // OnModel when it stopped on the model (the path then ends there),
    // Dropped when no post from there keeps out of the model.
    Descent descend(SupportPath& path, const SupportParam& param) const;
    // The layer walk on the outlines alone: true when it stopped on the model.
    bool walk(SupportPath& path, const SupportParam& param) const;
    // Ends the post on the highest point of the model under its cylinder,
    // with a foot that keeps out of the model but at its contact; false when
    // no such foot exists.
    bool endOnObstacle(SupportPath& path, const PillarClearance::Point& hit) const;
    // The path's tip cone and, when it ends on the model, its foot are clear;
    // the post between them is given.
    bool endsClear(const SupportPath& path) const;
    // Records the path as a dropped tip and empties it.
    void drop(SupportPath& path);
    // Stands a post that walked clear on the platform, with a base where its
    // cone keeps out of the model.
    void addBase(SupportPath& path) const;
    // One tip's way down; false when none is clear. `targets` are the
    // standing posts a branch may land on.
    bool rescue(SupportPath& path, const std::vector<const SupportPath*>& targets, const SupportParam& param) const;
    // The post from the path's last point down, ended as the pillar needs:
    // on the platform, or (when allowed) on the model below.
    bool standsFrom(SupportPath& path, const SupportParam& param) const;
    static std::tuple<int64_t, int64_t, int32_t> postKey(const SupportPoint& p) { return {p.X, p.Y, p.layer}; }
    bool inModel(const ClipperLib::IntPoint& p, int layer) const;
    bool inClearance(const ClipperLib::IntPoint& p, int layer) const;
    // Ends a post that met the model at layer k: a bottom tip of tipLayers
    // above the touch point, or the post's lower end moved halfway down when
    // it is too short for one.
    void endOnModel(SupportPath& path, int k, const ClipperLib::IntPoint& touch) const;
    void report(int begin, int end, float fraction) const;

    // Ends of the posts whose descent walked down to the base layers without
    // meeting the model in this run; the base step need not walk them again.
    std::set<std::tuple<int64_t, int64_t, int32_t>> m_clearPosts;
    // Ends of the Y posts the base step had to drop: their branches go too.
    std::set<std::tuple<int64_t, int64_t, int32_t>> m_droppedEnds;
    std::vector<SupportPath> m_dropped;
    std::unique_ptr<PillarClearance> m_clearance;
    int32_t m_tipLayers = 1;
    int32_t m_baseLayers = 0;
    float m_layerHeight = 0.0f;
    ModelSliceData* m_sliceData = nullptr;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
