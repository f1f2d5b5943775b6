#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "GraphDefs.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

// An axis-aligned rectangle in the plate plane (millimetres).
struct Rectangle {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    Rectangle() = default;
    constexpr Rectangle(float x0, float y0, float x1, float y1) : minX(x0), minY(y0), maxX(x1), maxY(y1) {}
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    bool operator==(const Rectangle& o) const
    {
        return minX == o.minX && minY == o.minY && maxX == o.maxX && maxY == o.maxY;
    }
    bool operator!=(const Rectangle& o) const { return !(*this == o); }
};

enum LayoutType : int32_t {
    LT_DEFAULT = 0,     // one compact block centred on the plate
    LT_HIGH_CENTER = 1, // the tallest models nearest the plate centre
};

// Orders a list by a test "a comes before b". The layouts' tests tie values
// within 0.001, so they are no strict weak order (a chain of ties may even
// turn in a circle) and std::sort could run off the range with them. An
// insertion sort compares only inside the range: the result is always a
// permutation, in which the test never puts an element before its left
// neighbour. Its quadratic worst case is cheap for plate-sized lists.
template <class T, class Before> void sortByTest(std::vector<T>& list, Before before)
{
    for (size_t i = 1; i < list.size(); ++i) {
        T moving = std::move(list[i]);
        size_t j = i;
        while (j > 0 && before(moving, list[j - 1])) {
            list[j] = std::move(list[j - 1]);
            --j;
        }
        list[j] = std::move(moving);
    }
}

// Larger footprint diagonal first; diagonals within 0.001 (squared) tie.
bool ModelSortSizeFunc(const ModelPtr& a, const ModelPtr& b);
// Taller first; heights within 0.001 tie and go by ModelSortSizeFunc.
bool ModelSortHighFunc(const ModelPtr& a, const ModelPtr& b);

// Packs models on a plate centred on the origin without overlaps. Nothing is
// moved here: every arrangement returns the translations the caller applies,
// one per model in the caller's order. Footprints are the models' boxes with
// their supports; coordinates are compared with a tolerance of 0.001 mm.
//
// Free space is kept as a list of maximal, possibly overlapping rectangles:
// a placed rectangle is cut out of every free rectangle it overlaps, and the
// pieces are merged back into the list.
//
// Models without a box (nothing to place) and null entries get a zero
// translation and take no room. A negative or broken spacing counts as 0, as
// it would otherwise let models overlap.
class ModelLayout {
  public:
    using Rectangles = std::vector<Rectangle>;

    ModelLayout(float width, float depth);

    // Runs the default or the high-centre layout; another type does nothing.
    void makeLayout(std::vector<zqmesh::Vector3>& offsets, const ModelPtrs& models, LayoutType type,
                    float spacing) const;
    // Sorted by footprint, the models grow one block, each going where the
    // block stays squarest, into a gap left earlier when one fits. The block
    // is centred on the plate; a block larger than the plate starts at its
    // left (front) edge.
    void makeDefaultLayout(std::vector<zqmesh::Vector3>& offsets, const ModelPtrs& models, float spacing) const;
    // Tallest first, each model takes the free place nearest the centre,
    // preferring places on the plate.
    void makeHighCenterLayout(std::vector<zqmesh::Vector3>& offsets, const ModelPtrs& models, float spacing) const;
    // The largest model stays as it is; the others are packed beside it and
    // kept the spacing away from the fixed models, which do not move. No
    // centring on the plate.
    void makeHighFixLayout(std::vector<zqmesh::Vector3>& offsets, const ModelPtrs& models, const ModelPtrs& fixed,
                           float spacing) const;
    // One translation that takes the whole group to a free place among the
    // placed models, nearest the plate centre, or outside them when no place
    // is free; with nothing placed, to the plate centre. Bottom at z = 0.
    void getOptimalPos(zqmesh::Vector3& offset, const ModelPtrs& placed, const ModelPtrs& group,
                       float spacing) const;

    // ---- Free-list operations ----
    // Removes every free rectangle that `taken` overlaps and appends its parts
    // outside `taken` to `pieces`.
    void splitRemainingRectangle(Rectangles& freeList, Rectangles& pieces, const Rectangle& taken) const;
    // Merges the pieces back: a piece inside a free rectangle goes, one
    // holding a free rectangle replaces it, one of the same width or height
    // lengthens it, any other is appended.
    void updateRemainingRectangle(Rectangles& freeList, const Rectangles& pieces) const;
    // Drops the rectangles too narrow (too low) for `ref` plus the spacing
    // that touch neither side edge (neither the bottom nor the top) of the envelope.
    void removeSmallRectangle(Rectangles& freeList, const Rectangle& ref, const Rectangle& envelope,
                              float spacing) const;
    // The free rectangle with the lowest bottom that `rect`'s size fits; -1 for none.
    int insertRemainingRectangle(const Rectangle& rect, const Rectangles& freeList) const;
    // The fitting free rectangle whose minimum corner is nearest `point`; -1 for none.
    int insertRemainingRectangle(const Rectangle& rect, const Rectangles& freeList,
                                 const zqmesh::Vector2& point) const;
    // The free rectangles that hold `rect` plus the spacing, in list order.
    Rectangles getOptimalRectangle(const Rectangles& freeList, const Rectangle& rect, float spacing) const;
    // Room for every model side by side in both directions, about the origin.
    Rectangle makeMaxRectangle(const ModelPtrs& models, float spacing) const;
    // The smallest width and the smallest depth (each over all models) plus the spacing.
    Rectangle calcSmallestRectangle(const ModelPtrs& models, float spacing) const;
    // Whether `rect` moved to `position` leaves the plate.
    bool isOutOfFrame(const zqmesh::Vector2& position, const Rectangle& rect) const;
    // Each model's translation from its box to the box centre at its
    // position, bottom to z = 0; models without a position get none.
    void convertPosition(std::vector<zqmesh::Vector3>& offsets, const ModelPtrs& models,
                         const std::map<const Model*, zqmesh::Vector2>& positions) const;
    // Splits the free rectangles into those that hold `group` plus the
    // spacing (valid) and, of the rest, those on an edge of the envelope (border).
    void getValidRectangle(Rectangles& valid, Rectangles& border, const Rectangles& freeList, const Rectangle& group,
                           const Rectangle& envelope, float spacing) const;
    // The group centre in the rectangle nearest the plate centre and its
    // squared distance from the origin; (0, 0) and the largest float for no rectangle.
    zqmesh::Vector2 getOptimalPosition(const Rectangles& rects, const Rectangle& group, const Rectangle& envelope,
                                       float spacing, float& distance) const;
    // `rect` grown to hold the box of `halfSize` about `centre`.
    Rectangle expendRectangle(const Rectangle& rect, const zqmesh::Vector3& halfSize,
                              const zqmesh::Vector2& centre) const;

  private:
    // Where the group centre goes in one free rectangle.
    zqmesh::Vector2 groupPosition(const Rectangle& rect, const Rectangle& group, const Rectangle& envelope,
                                  float spacing) const;
    // Cuts `taken` out of the free list and merges the pieces back.
    void takeRectangle(Rectangles& freeList, const Rectangle& taken) const;

    float m_width;
    float m_depth;
};

} // namespace graph
