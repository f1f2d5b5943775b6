#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PathNode.h"
#include "PillarClearance.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

class ModelSliceData;
struct SupportNode;
using SupportNodePtr = std::shared_ptr<SupportNode>;

// The links between one pillar and one neighbour. `other` is null once the
// entry has been erased, until its list is compacted.
struct SupportLinkInfo {
    SupportNode* other = nullptr;
    std::vector<PathNodePtr> paths;
};

// The linking view of one pillar.
struct SupportNode {
    ClipperLib::IntPoint point; // top of the post
    int32_t height = 0;         // linkable height in layers
    bool reduced = false;       // its links have been thinned
    std::vector<SupportLinkInfo> links;
};

// Braces neighbouring pillars with thin diagonal cross links: between two
// pillars a zigzag of links climbing about as much as they span, over the
// height both offer; then thins the links out so that each pillar keeps its
// best pair of neighbours plus at most one more.
//
// Links and pillars list each other as connections (a reference cycle):
// whoever keeps the nodes calls releaseConnections when dropping them.
class SupportLink {
public:
    void init(ModelSliceData* sliceData, const SupportParam& param);

    // Links all pillars of a run; `out` receives the surviving links, then
    // all pillars.
    void linkSupports(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out);
    // Links one new pillar to existing ones; `out` receives the surviving new
    // links, all to the one neighbour with most links per unit of distance.
    void linkSupports(const std::vector<PathNodePtr>& pillars, const PathNodePtr& newPillar,
                      std::vector<PathNodePtr>& out);

    void makeFullLinks(const std::vector<PathNodePtr>& pillars, std::vector<PathNodePtr>& out,
                       std::vector<SupportNodePtr>& nodes);
    bool canMakeLinks(const std::vector<PathNodePtr>& pillars, const PathNodePtr& newPillar,
                      unsigned long index) const;
    void makeLinks(const PathNodePtr& a, const PathNodePtr& b, std::vector<PathNodePtr>& out, SupportNode& nodeA,
                   SupportNode& nodeB, float radius);
    bool getZSection(const PathNodePtr& a, const PathNodePtr& b, int rise, int& a1, int& a2, int& b1,
                     int& b2) const;
    void layoutNodeZ(int lo1, int hi1, int lo2, int hi2, int rise, std::vector<int>& z1, std::vector<int>& z2) const;
    void linkNodeZList(const PathNodePtr& a, const PathNodePtr& b, const std::vector<int>& za,
                       const std::vector<int>& zb, std::vector<PathNodePtr>& out, SupportNode& nodeA,
                       SupportNode& nodeB);
    void linkNodeZ(const PathNodePtr& x, const PathNodePtr& y, int zx, int zy, std::vector<PathNodePtr>& out,
                   SupportLinkInfo& infoX, SupportLinkInfo& infoY);
    static ClipperLib::IntPoint getPoint(const PathNodePtr& pillar, int layer);
    bool isIntersectModel(const ClipperLib::IntPoint& p1, int z1, const ClipperLib::IntPoint& p2, int z2) const;
    static void eraseRemovedDstNodes(std::vector<PathNodePtr>& out);
    SupportNode newSupportNode(const PathNodePtr& pillar) const;
    int getBestZ1(int lo1, int hi1, int lo2, int hi2, int rise) const;

    // Thinning of a run's links.
    void reduceLinks(std::vector<SupportNodePtr>& nodes, std::vector<PathNodePtr>& out);
    void removeLappedLinks(SupportNode& node);
    void reduceNodeLinks(SupportNode& node);
    void removeUnnecessaryLinks(SupportNode& node);
    void eraseLink(SupportNode& node, int index);
    int calcLinkPairVal(SupportNode& node, int i, int k);
    int findHighValLink(SupportNode& node, int i, int k);
    int calcLinkPair3Val(SupportNode& node, int i, int k, int t);

    // Clears the connection lists of the nodes, breaking the cycles between
    // pillars and their links.
    static void releaseConnections(const std::vector<PathNodePtr>& nodes);

    float minDistance() const { return m_minDistance; }
    float nearRadius() const { return m_nearRadius; }
    float farRadius() const { return m_farRadius; }
    int32_t minRise() const { return m_minRise; }
    int32_t shortHeight() const { return m_shortHeight; }
    int32_t postLayers() const { return m_postLayers; }
    int32_t footLayers() const { return m_footLayers; }

private:
    static void compact(SupportNode& node);

    bool m_exterior = false;
    float m_postDiameter = 0.0f;
    float m_minDistance = 0.0f;
    float m_nearRadius = 0.0f;
    float m_farRadius = 0.0f;
    float m_halfSpace = 0.0f;
    float m_spread = 0.0f;
    int32_t m_layerUnits = 0;
    int32_t m_footLayers = 0;
    int32_t m_postLayers = 0;
    int32_t m_minRise = 0;
    int32_t m_shortHeight = 0;
    float m_angle = 0.7853982f;
    ModelSliceData* m_sliceData = nullptr;
    std::shared_ptr<PillarClearance> m_clearance;
};

} // namespace support
