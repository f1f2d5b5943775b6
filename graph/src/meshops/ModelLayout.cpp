/*
 * Computes, for models on a plate centred on the origin, the x/y translations that pack their box
 * footprints without overlap, and lifts each box bottom to z = 0. Free space is a list of
 * rectangles: takeRectangle cuts a placed footprint out and merges the leftover strips back, and
 * removeSmallRectangle then drops strips too small to use. makeDefaultLayout and makeHighFixLayout
 * grow a block from one corner. makeHighCenterLayout fills a large region around the origin,
 * tallest model first. getOptimalPos moves a whole group among already placed models. The
 * arrangements turn centres into offsets through convertPosition; getOptimalPos builds its one
 * offset directly.
 */
#include "ModelLayout.h"

#include <algorithm>
#include <cmath>

#include "AABB.h"
#include "Model.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Vector2;
using zqmesh::Vector3;

namespace {

// Every comparison below uses this margin, in plate units, so float noise of up to 0.001 never
// decides a fit or an overlap.
constexpr float kTolerance = 0.001f;

// True only when a is below b by more than the tolerance; lessThan(1.0f, 1.0005f) is false, so
// near-equal values never order.
bool lessThan(float a, float b) { return a - b < -kTolerance; }
bool equalTo(float a, float b) { return std::fabs(a - b) <= kTolerance; }
// Whether a size of `room` holds `need`.
bool holds(float room, float need) { return room - need >= -kTolerance; }

// More than the tolerance in both directions.
bool overlaps(const Rectangle& a, const Rectangle& b)
{
    // Rectangles that only share an edge do not overlap: for a spanning x 0..10 and b spanning x
    // 10..20, lessThan(10, 10) is false.
    return lessThan(a.minX, b.maxX) && lessThan(b.minX, a.maxX) && lessThan(a.minY, b.maxY) &&
           lessThan(b.minY, a.maxY);
}

// `outer` holds `inner`, both edges of each direction within the tolerance.
bool contains(const Rectangle& outer, const Rectangle& inner)
{
    return holds(outer.width(), inner.width()) && holds(outer.height(), inner.height()) &&
           !lessThan(inner.minX, outer.minX) && !lessThan(outer.maxX, inner.maxX) &&
           !lessThan(inner.minY, outer.minY) && !lessThan(outer.maxY, inner.maxY);
}

// NaN, infinities, negatives and zero all become 0; a NaN fails the `> 0` test as well as
// isfinite.
float cleanSpacing(float spacing) { return std::isfinite(spacing) && spacing > 0.0f ? spacing : 0.0f; }

// Rejects a box with a non-finite bound or with min above max on any axis; itemsOf and
// getOptimalPos leave such a box out.
bool usableBox(const AABB& box)
{
    for (unsigned i = 0; i < 3; ++i)
        if (!std::isfinite(box.min[i]) || !std::isfinite(box.max[i]) || box.min[i] > box.max[i])
            return false;
    return true;
}

// Keeps only x and y; height plays no part in the packing.
Rectangle footprintOf(const AABB& box) { return Rectangle(box.min.x, box.min.y, box.max.x, box.max.y); }

// One model taking part in an arrangement, its box read once.
struct Item {
    const Model* model = nullptr;
    AABB box;
    // Footprint size along x; d is along y and h is the height along z.
    float w = 0.0f;
    float d = 0.0f;
    float h = 0.0f;
};

Item itemOf(const Model* model, const AABB& box)
{
    Item item;
    item.model = model;
    item.box = box;
    const Vector3 size = box.getSize();
    item.w = size.x;
    item.d = size.y;
    item.h = size.z;
    return item;
}

// The models that have something to place, in the caller's order; null
// entries and models without a box take no part.
std::vector<Item> itemsOf(const ModelPtrs& models)
{
    // Reserving for every entry is an upper bound, since skipped models add nothing.
    std::vector<Item> items;
    items.reserve(models.size());
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        const AABB& box = model->allAABB();
        if (usableBox(box))
            items.push_back(itemOf(model.get(), box));
    }
    return items;
}

bool sizeBefore(float wa, float da, float wb, float db)
{
    // Compares squared footprint diagonals; true only when a's exceeds b's by more than the
    // tolerance. A 3×4 and a 4×3 footprint both give 25, so neither comes before the other.
    return (wa * wa + da * da) - (wb * wb + db * db) > kTolerance;
}

bool sizeBefore(const Item& a, const Item& b) { return sizeBefore(a.w, a.d, b.w, b.d); }

bool highBefore(const Item& a, const Item& b)
{
    // Height decides first; only heights within the tolerance fall through to the footprint
    // comparison.
    if (a.h - b.h > kTolerance)
        return true;
    if (b.h - a.h > kTolerance)
        return false;
    return sizeBefore(a, b);
}

AABB boxOf(const ModelPtr& model)
{
    // A null pointer yields AABB::invalid, so the sort functions can be called with null entries.
    return model ? model->allAABB() : AABB::invalid;
}

float sideRatio(const Rectangle& r)
{
    // Returns the long side over the short one, at least 1 for a usable rectangle: 20×10 gives 2.
    // A zero or NaN side gives FLOAT_MAX, so a degenerate rectangle never wins a comparison.
    const float w = r.width();
    const float h = r.height();
    if (!(w > 0.0f) || !(h > 0.0f))
        return FLOAT_MAX;
    return w >= h ? w / h : h / w;
}

// A size over a plate side, the plate side taken as 1 when there is none.
float plateRatio(float size, float side) { return side > kTolerance ? size / side : size; }

// The group (w, d) just outside the envelope, above or below it when that
// keeps the whole closer to the plate's shape, else beside it; on the side
// away from the plate centre.
Vector2 outsidePosition(const Rectangle& envelope, float w, float d, float spacing, float plateWidth,
                        float plateDepth)
{
    // The envelope centre picks the side: a centre at or left of the origin sends the group past
    // maxX, otherwise before minX (likewise in y). An envelope over x -10..30 has ex = 10, so x =
    // -10 - spacing - w/2.
    const float ex = (envelope.minX + envelope.maxX) * 0.5f;
    const float ey = (envelope.minY + envelope.maxY) * 0.5f;
    Vector2 p(ex <= 0.0f ? envelope.maxX + spacing + w * 0.5f : envelope.minX - spacing - w * 0.5f,
              ey <= 0.0f ? envelope.maxY + spacing + d * 0.5f : envelope.minY - spacing - d * 0.5f);
    // Each ratio is the combined extent if the group is put beside (x) or above/below (y) the
    // envelope, measured in plate sides. Plate 200×100, envelope 50×50, group 20×20: rx = 70/200 =
    // 0.35, ry = 70/100 = 0.7.
    const float rx = plateRatio(w + envelope.width(), plateWidth);
    const float ry = plateRatio(d + envelope.height(), plateDepth);
    // When ry <= rx the group is centred on the envelope in x and keeps the outside y; otherwise
    // it is centred in y and keeps the outside x. In the example above ry > rx, so it goes beside
    // the envelope.
    if (ry <= rx)
        p.x = ex;
    else
        p.y = ey;
    return p;
}

Rectangle placedAt(const Vector2& centre, float w, float d)
{
    return Rectangle(centre.x - w * 0.5f, centre.y - d * 0.5f, centre.x + w * 0.5f, centre.y + d * 0.5f);
}

// `empty` marks that r holds nothing yet: the first call copies `by` and clears the flag, and
// later calls take the union.
void grow(Rectangle& r, const Rectangle& by, bool& empty)
{
    if (empty) {
        r = by;
        empty = false;
        return;
    }
    r.minX = std::min(r.minX, by.minX);
    r.minY = std::min(r.minY, by.minY);
    r.maxX = std::max(r.maxX, by.maxX);
    r.maxY = std::max(r.maxY, by.maxY);
}

} // namespace

bool ModelSortSizeFunc(const ModelPtr& a, const ModelPtr& b)
{
    const Vector3 sa = boxOf(a).getSize();
    const Vector3 sb = boxOf(b).getSize();
    // Compares only x and y, like the Item version, so height is ignored here.
    return sizeBefore(sa.x, sa.y, sb.x, sb.y);
}

bool ModelSortHighFunc(const ModelPtr& a, const ModelPtr& b)
{
    const AABB ba = boxOf(a);
    const AABB bb = boxOf(b);
    // Builds throwaway Items so the comparison matches the one used inside makeHighCenterLayout.
    return highBefore(itemOf(a.get(), ba), itemOf(b.get(), bb));
}

ModelLayout::ModelLayout(float width, float depth) : m_width(width), m_depth(depth) {}

void ModelLayout::makeLayout(std::vector<Vector3>& offsets, const ModelPtrs& models, LayoutType type,
                             float spacing) const
{
    // Spacing is passed through unchecked; each layout cleans it itself.
    if (type == LT_DEFAULT)
        makeDefaultLayout(offsets, models, spacing);
    else if (type == LT_HIGH_CENTER)
        makeHighCenterLayout(offsets, models, spacing);
}

// ---- Free-list operations ----

void ModelLayout::splitRemainingRectangle(Rectangles& freeList, Rectangles& pieces, const Rectangle& taken) const
{
    // Compacts in place: rectangles that `taken` misses move down to index `kept`, and overlapped
    // ones are dropped by the resize at the end.
    size_t kept = 0;
    for (size_t i = 0; i < freeList.size(); ++i) {
        const Rectangle f = freeList[i];
        if (!overlaps(f, taken)) {
            freeList[kept++] = f;
            continue;
        }
        // Each piece spans the full other extent of f, so pieces are maximal and overlap one
        // another. For f = 0,0..100,100 and taken = 20,30..50,60 the pieces are x 0..20, x
        // 50..100, y 0..30 and y 60..100, all full width or height.
        if (taken.minX - f.minX > kTolerance)
            pieces.emplace_back(f.minX, f.minY, taken.minX, f.maxY);
        if (taken.maxX - f.maxX < -kTolerance)
            pieces.emplace_back(taken.maxX, f.minY, f.maxX, f.maxY);
        if (taken.minY - f.minY > kTolerance)
            pieces.emplace_back(f.minX, f.minY, f.maxX, taken.minY);
        if (taken.maxY - f.maxY < -kTolerance)
            pieces.emplace_back(f.minX, taken.maxY, f.maxX, f.maxY);
    }
    freeList.resize(kept);
}

void ModelLayout::updateRemainingRectangle(Rectangles& freeList, const Rectangles& pieces) const
{
    // Only the first free rectangle that overlaps the piece and can absorb it is changed; `done`
    // stops the search so a piece is merged once at most.
    for (const Rectangle& n : pieces) {
        bool done = false;
        for (Rectangle& e : freeList) {
            if (!overlaps(e, n))
                continue;
            if (contains(e, n)) {
                done = true;
            } else if (contains(n, e)) {
                e = n;
                done = true;
            } else if (equalTo(e.minX, n.minX) && equalTo(e.maxX, n.maxX)) {
                if (lessThan(n.minY, e.minY)) {
                    e.minY = n.minY;
                    done = true;
                }
                if (lessThan(e.maxY, n.maxY)) {
                    e.maxY = n.maxY;
                    done = true;
                }
            } else if (equalTo(e.minY, n.minY) && equalTo(e.maxY, n.maxY)) {
                if (lessThan(n.minX, e.minX)) {
                    e.minX = n.minX;
                    done = true;
                }
                if (lessThan(e.maxX, n.maxX)) {
                    e.maxX = n.maxX;
                    done = true;
                }
            }
            if (done)
                break;
        }
        // A piece that neither fits, contains, nor lines up with an overlapping rectangle is kept
        // on its own, so the list can hold overlapping rectangles.
        if (!done)
            freeList.push_back(n);
    }
}

void ModelLayout::removeSmallRectangle(Rectangles& freeList, const Rectangle& ref, const Rectangle& envelope,
                                       float spacing) const
{
    // With ref 10 wide and spacing 2, a free rectangle 11 wide is too narrow, but it stays if it
    // touches the envelope's left or right edge, since room may continue past the envelope there.
    const float s = cleanSpacing(spacing);
    auto small = [&](const Rectangle& f) {
        const bool narrow = lessThan(f.width(), ref.width() + s) && !equalTo(f.minX, envelope.minX) &&
                            !equalTo(f.maxX, envelope.maxX);
        const bool low = lessThan(f.height(), ref.height() + s) && !equalTo(f.minY, envelope.minY) &&
                         !equalTo(f.maxY, envelope.maxY);
        return narrow || low;
    };
    // remove_if followed by erase keeps the surviving rectangles in their order.
    freeList.erase(std::remove_if(freeList.begin(), freeList.end(), small), freeList.end());
}

int ModelLayout::insertRemainingRectangle(const Rectangle& rect, const Rectangles& freeList) const
{
    // Strict lessThan keeps the earliest rectangle among bottoms within the tolerance; only size
    // is checked, position is ignored.
    int best = -1;
    for (size_t i = 0; i < freeList.size(); ++i) {
        const Rectangle& f = freeList[i];
        if (!holds(f.width(), rect.width()) || !holds(f.height(), rect.height()))
            continue;
        if (best < 0 || lessThan(f.minY, freeList[static_cast<size_t>(best)].minY))
            best = static_cast<int>(i);
    }
    return best;
}

int ModelLayout::insertRemainingRectangle(const Rectangle& rect, const Rectangles& freeList,
                                          const Vector2& point) const
{
    int best = -1;
    float bestDistance = FLOAT_MAX;
    for (size_t i = 0; i < freeList.size(); ++i) {
        const Rectangle& f = freeList[i];
        if (!holds(f.width(), rect.width()) || !holds(f.height(), rect.height()))
            continue;
        // Distance is measured from each fitting rectangle's minimum corner, since callers place
        // the model at that corner.
        const float distance = Vector2(f.minX, f.minY).squaredDistance(point);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

ModelLayout::Rectangles ModelLayout::getOptimalRectangle(const Rectangles& freeList, const Rectangle& rect,
                                                         float spacing) const
{
    const float s = cleanSpacing(spacing);
    Rectangles fitting;
    // Spacing is added once per direction, leaving room for one gap beside the model.
    for (const Rectangle& f : freeList)
        if (holds(f.width(), rect.width() + s) && holds(f.height(), rect.height() + s))
            fitting.push_back(f);
    return fitting;
}

Rectangle ModelLayout::makeMaxRectangle(const ModelPtrs& models, float spacing) const
{
    // Summing every width and depth, each with spacing, gives room for a row of all models; the
    // rectangle spans that sum both ways from the origin. Footprints 10×20 and 30×5 with spacing 2
    // give w = 44 and d = 29, so -44,-29..44,29.
    const float s = cleanSpacing(spacing);
    float w = 0.0f;
    float d = 0.0f;
    for (const Item& item : itemsOf(models)) {
        w += item.w + s;
        d += item.d + s;
    }
    return Rectangle(-w, -d, w, d);
}

Rectangle ModelLayout::calcSmallestRectangle(const ModelPtrs& models, float spacing) const
{
    const float s = cleanSpacing(spacing);
    const std::vector<Item> items = itemsOf(models);
    // With no usable model, a spacing-sized square keeps the pruning reference defined.
    if (items.empty())
        return Rectangle(0.0f, 0.0f, s, s);
    // The two minima are taken separately, so the result can be narrower and shallower than any
    // single model.
    float w = FLOAT_MAX;
    float d = FLOAT_MAX;
    for (const Item& item : items) {
        w = std::min(w, item.w);
        d = std::min(d, item.d);
    }
    return Rectangle(0.0f, 0.0f, w + s, d + s);
}

bool ModelLayout::isOutOfFrame(const Vector2& position, const Rectangle& rect) const
{
    // `rect` is relative to `position`; the plate runs from -size/2 to +size/2 in each direction,
    // and crossing by more than the tolerance counts as out.
    return lessThan(position.x + rect.minX, -m_width * 0.5f) || lessThan(position.y + rect.minY, -m_depth * 0.5f) ||
           lessThan(m_width * 0.5f, position.x + rect.maxX) || lessThan(m_depth * 0.5f, position.y + rect.maxY);
}

void ModelLayout::convertPosition(std::vector<Vector3>& offsets, const ModelPtrs& models,
                                  const std::map<const Model*, Vector2>& positions) const
{
    // Every model, null or skipped, first gets a zero offset, so the output always has one entry
    // per input model.
    offsets.assign(models.size(), Vector3::zero);
    for (size_t i = 0; i < models.size(); ++i) {
        if (!models[i])
            continue;
        const auto found = positions.find(models[i].get());
        if (found == positions.end())
            continue;
        const AABB& box = models[i]->allAABB();
        const Vector3 centre = box.getCenter();
        // x and y move the box centre onto the computed position; z moves the box bottom to 0.
        offsets[i] = Vector3(found->second.x - centre.x, found->second.y - centre.y, -box.min.z);
    }
}

void ModelLayout::getValidRectangle(Rectangles& valid, Rectangles& border, const Rectangles& freeList,
                                    const Rectangle& group, const Rectangle& envelope, float spacing) const
{
    // A rectangle too small for the group is kept as border only when it lies on an envelope edge,
    // where the group can stick out past the envelope.
    const float s = cleanSpacing(spacing);
    for (const Rectangle& f : freeList) {
        if (holds(f.width(), group.width() + s) && holds(f.height(), group.height() + s))
            valid.push_back(f);
        else if (equalTo(f.minX, envelope.minX) || equalTo(f.maxX, envelope.maxX) ||
                 equalTo(f.minY, envelope.minY) || equalTo(f.maxY, envelope.maxY))
            border.push_back(f);
    }
}

Vector2 ModelLayout::groupPosition(const Rectangle& f, const Rectangle& group, const Rectangle& envelope,
                                   float spacing) const
{
    const float s = cleanSpacing(spacing);
    const float hw = group.width() * 0.5f;
    const float hh = group.height() * 0.5f;
    // On a rectangle touching the envelope's min edge the group sits against its far side,
    // otherwise against its near side, spacing from the edge. Rectangle x 0..50, envelope minX 0,
    // group 10 wide, spacing 2: x = 50 - 2 - 5 = 43.
    return Vector2(equalTo(f.minX, envelope.minX) ? f.maxX - s - hw : f.minX + s + hw,
                   equalTo(f.minY, envelope.minY) ? f.maxY - s - hh : f.minY + s + hh);
}

Vector2 ModelLayout::getOptimalPosition(const Rectangles& rects, const Rectangle& group, const Rectangle& envelope,
                                        float spacing, float& distance) const
{
    Vector2 best(0.0f, 0.0f);
    distance = FLOAT_MAX;
    bool found = false;
    for (const Rectangle& f : rects) {
        const Vector2 p = groupPosition(f, group, envelope, spacing);
        // Squared distance from the origin, which is the plate centre; strict `<` keeps the first
        // of equal candidates.
        const float d = p.squaredLength();
        if (!found || d < distance) {
            best = p;
            distance = d;
            found = true;
        }
    }
    return best;
}

Rectangle ModelLayout::expendRectangle(const Rectangle& rect, const Vector3& halfSize, const Vector2& centre) const
{
    // Grows only; a box already inside rect leaves it unchanged.
    return Rectangle(std::min(rect.minX, centre.x - halfSize.x), std::min(rect.minY, centre.y - halfSize.y),
                     std::max(rect.maxX, centre.x + halfSize.x), std::max(rect.maxY, centre.y + halfSize.y));
}

void ModelLayout::takeRectangle(Rectangles& freeList, const Rectangle& taken) const
{
    // All overlapped rectangles are removed before any piece is merged, so a piece is never merged
    // into a rectangle that is still to be cut.
    Rectangles pieces;
    splitRemainingRectangle(freeList, pieces, taken);
    updateRemainingRectangle(freeList, pieces);
}

// ---- The arrangements ----

void ModelLayout::makeDefaultLayout(std::vector<Vector3>& offsets, const ModelPtrs& models, float spacing) const
{
    // An empty model list leaves `offsets` exactly as given.
    if (models.empty())
        return;
    const float s = cleanSpacing(spacing);
    std::vector<Item> items = itemsOf(models);
    if (items.empty()) {
        offsets.assign(models.size(), Vector3::zero);
        return;
    }
    // Largest footprint first; the last item is the smallest by diagonal, used as the reference
    // for pruning gaps.
    sortByTest(items, [](const Item& a, const Item& b) { return sizeBefore(a, b); });

    std::map<const Model*, Vector2> positions;
    std::vector<Rectangle> placed(items.size());
    // The block grows from the origin corner; blockW and blockD are its current extents, and
    // everything is centred at the end.
    placed[0] = Rectangle(0.0f, 0.0f, items[0].w, items[0].d);
    float blockW = items[0].w;
    float blockD = items[0].d;
    Rectangles freeList;
    const Rectangle smallest(0.0f, 0.0f, items.back().w, items.back().d);

    for (size_t i = 1; i < items.size(); ++i) {
        const float w = items[i].w;
        const float d = items[i].d;
        // A gap left earlier is tried first, taking the one with the lowest bottom.
        const int k = insertRemainingRectangle(Rectangle(0.0f, 0.0f, w, d), freeList);
        if (k >= 0) {
            const Rectangle f = freeList[static_cast<size_t>(k)];
            placed[i] = Rectangle(f.minX, f.minY, f.minX + w, f.minY + d);
            // Spacing is reserved only to the right and above, as the model sits at the gap's
            // minimum corner.
            takeRectangle(freeList, Rectangle(f.minX, f.minY, f.minX + w + s, f.minY + d + s));
            continue;
        }
        // The block width if the model goes to the right, and the block depth if it goes on top.
        const float x = blockW + s + w;
        const float y = blockD + s + d;
        // Right is chosen when that stays within the plate width and keeps the block no wider than
        // deep, or when going up would pass the plate depth; with both over the plate, the squarer
        // way wins. Plate 200×200, block 50×30, model 20×20, spacing 2: x = 72, y = 52, so the
        // model goes on top.
        const bool right =
            (x <= m_width && (x <= y || y > m_depth)) || (x > m_width && y > m_depth && x <= y);
        Rectangle strip;
        if (right) {
            placed[i] = Rectangle(blockW + s, 0.0f, x, d);
            // A shorter new model leaves a gap above itself up to the block top; a taller one
            // leaves a gap above the old block up to its own top, and the block depth grows to it.
            if (d < blockD) {
                strip = Rectangle(blockW + s, d + s, x, blockD);
            } else {
                strip = Rectangle(0.0f, blockD + s, blockW, d);
                blockD = d;
            }
            blockW = x;
        } else {
            placed[i] = Rectangle(0.0f, blockD + s, w, y);
            if (w < blockW) {
                strip = Rectangle(w + s, blockD + s, blockW, y);
            } else {
                strip = Rectangle(blockW + s, 0.0f, w, blockD);
                blockW = w;
            }
            blockD = y;
        }
        // Equal sizes or a stretch of less than the spacing give an empty or inverted strip, which
        // is skipped.
        if (strip.width() > 0.0f && strip.height() > 0.0f)
            updateRemainingRectangle(freeList, Rectangles{strip});
        // Gaps inside the block that are too small for the smallest model are pruned, but strips
        // on the block edge are kept.
        removeSmallRectangle(freeList, smallest, Rectangle(0.0f, 0.0f, blockW, blockD), s);
    }

    // A block larger than the plate starts at the plate's edge and runs over.
    const float usedW = std::min(blockW, m_width);
    const float usedD = std::min(blockD, m_depth);
    for (size_t i = 0; i < items.size(); ++i) {
        const Rectangle& r = placed[i];
        // Subtracting half the used size centres the block; with blockW 150 on a plate 100 wide,
        // usedW is 100, so the block starts at the plate's left edge, -50.
        positions[items[i].model] =
            Vector2((r.minX + r.maxX) * 0.5f - usedW * 0.5f, (r.minY + r.maxY) * 0.5f - usedD * 0.5f);
    }
    convertPosition(offsets, models, positions);
}

void ModelLayout::makeHighCenterLayout(std::vector<Vector3>& offsets, const ModelPtrs& models,
                                       float spacing) const
{
    // As in the default layout, an empty list leaves offsets untouched and a list of only unusable
    // models gets all zeros.
    if (models.empty())
        return;
    const float s = cleanSpacing(spacing);
    std::vector<Item> items = itemsOf(models);
    if (items.empty()) {
        offsets.assign(models.size(), Vector3::zero);
        return;
    }
    sortByTest(items, [](const Item& a, const Item& b) { return highBefore(a, b); });

    // Distances along x count less on a plate deeper than wide and more on a
    // wider one, so the models spread in the plate's shape.
    const float aspect =
        std::fabs(m_depth) <= kTolerance || std::fabs(m_width) <= kTolerance ? 1.0f : m_depth / m_width;
    // The region is symmetric about the origin, so cx and cy are the plate centre, and it is large
    // enough for the first model to always fit.
    const Rectangle all = makeMaxRectangle(models, s);
    const Rectangle smallest = calcSmallestRectangle(models, s);
    const float cx = (all.minX + all.maxX) * 0.5f;
    const float cy = (all.minY + all.maxY) * 0.5f;
    Rectangles freeList{all};
    Rectangle laid;
    bool nothingLaid = true;
    std::map<const Model*, Vector2> positions;

    for (const Item& item : items) {
        const float w = item.w;
        const float d = item.d;
        // The footprint about its own centre, used for the plate test.
        const Rectangle r(-w * 0.5f, -d * 0.5f, w * 0.5f, d * 0.5f);
        // Falls back to the region centre; this is used only when nothing fits before anything is
        // laid.
        Vector2 best(cx, cy);
        bool found = false;
        bool bestOff = false;
        float bestQ = FLOAT_MAX;
        float bestG = FLOAT_MAX;
        for (const Rectangle& f : getOptimalRectangle(freeList, r, s)) {
            const float fx = (f.minX + f.maxX) * 0.5f;
            const float fy = (f.minY + f.maxY) * 0.5f;
            float x = fx;
            float y = fy;
            // Off-centre, the model is pushed toward cx within f: it sits at cx if that keeps the
            // spacing from f's edge on the centre side, otherwise against that edge. Spacing 2, w
            // = 10, f reaching x = -5: cx + 5 = 5 passes -5 - 2 = -7, so x = -7 - 5 = -12.
            if (!equalTo(fx, cx)) {
                if (fx - cx <= kTolerance)
                    x = lessThan(f.maxX - s, cx + w * 0.5f) ? f.maxX - s - w * 0.5f : cx;
                else
                    x = lessThan(cx - w * 0.5f, f.minX + s) ? f.minX + s + w * 0.5f : cx;
            }
            if (!equalTo(fy, cy)) {
                if (fy - cy <= kTolerance)
                    y = lessThan(f.maxY - s, cy + d * 0.5f) ? f.maxY - s - d * 0.5f : cy;
                else
                    y = lessThan(cy - d * 0.5f, f.minY + s) ? f.minY + s + d * 0.5f : cy;
            }
            // q is the plain squared distance from the centre; g weights x by the aspect.
            const bool off = isOutOfFrame(Vector2(x, y), r);
            const float q = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            const float g = (aspect * (x - cx)) * (aspect * (x - cx)) + (y - cy) * (y - cy);
            // A place off the plate never wins over one on it.
            const bool take = off ? (!found || bestOff) && g < bestG : !found || bestOff || q < bestQ;
            if (take) {
                best = Vector2(x, y);
                bestQ = q;
                bestG = g;
                bestOff = off;
                found = true;
            }
        }
        // No free rectangle fits: outside all laid so far, where nothing can overlap.
        if (!found && !nothingLaid)
            best = outsidePosition(laid, w, d, s, m_width, m_depth);
        // The footprint is taken without spacing; the spacing is kept because candidates must fit
        // the model plus spacing.
        const Rectangle taken = placedAt(best, w, d);
        takeRectangle(freeList, taken);
        // Pruning uses the whole region as envelope, so strips on its border survive.
        removeSmallRectangle(freeList, smallest, all, s);
        // `laid` encloses every footprint so far, which outsidePosition needs to stay clear of all
        // of them.
        grow(laid, taken, nothingLaid);
        positions[item.model] = best;
    }
    convertPosition(offsets, models, positions);
}

void ModelLayout::makeHighFixLayout(std::vector<Vector3>& offsets, const ModelPtrs& models, const ModelPtrs& fixed,
                                    float spacing) const
{
    if (models.empty())
        return;
    const float s = cleanSpacing(spacing);
    std::vector<Item> items = itemsOf(models);
    if (items.empty()) {
        offsets.assign(models.size(), Vector3::zero);
        return;
    }
    // Largest footprint first; the first item keeps its place and is never given a position.
    sortByTest(items, [](const Item& a, const Item& b) { return sizeBefore(a, b); });
    const std::vector<Item> obstacles = itemsOf(fixed);

    const Item& first = items[0];
    // The envelope starts at the first model's footprint and its max corner reaches out to cover
    // the fixed models; its min corner stays at the first model's.
    Rectangle e = footprintOf(first.box);
    for (const Item& o : obstacles) {
        e.maxX = std::max(e.maxX, o.box.max.x);
        e.maxY = std::max(e.maxY, o.box.max.y);
    }
    Rectangles freeList{e};
    for (const Item& o : obstacles)
        takeRectangle(freeList, Rectangle(o.box.min.x - s, o.box.min.y - s, o.box.max.x + s, o.box.max.y + s));
    // The first model gets spacing only to the right and above, as the others pack from its
    // minimum corner.
    takeRectangle(freeList, Rectangle(first.box.min.x, first.box.min.y, first.box.max.x + s, first.box.max.y + s));

    const Rectangle smallest(0.0f, 0.0f, items.back().w, items.back().d);
    const float halfW = m_width * 0.5f;
    const float halfD = m_depth * 0.5f;
    std::vector<Rectangle> placed(items.size());
    for (size_t i = 1; i < items.size(); ++i) {
        const float w = items[i].w;
        const float d = items[i].d;
        // Among fitting gaps, the one whose corner is nearest the envelope's minimum corner wins.
        const int k = insertRemainingRectangle(Rectangle(0.0f, 0.0f, w, d), freeList, Vector2(e.minX, e.minY));
        if (k >= 0) {
            const Rectangle f = freeList[static_cast<size_t>(k)];
            placed[i] = Rectangle(f.minX, f.minY, f.minX + w, f.minY + d);
            takeRectangle(freeList, Rectangle(f.minX, f.minY, f.minX + w + s, f.minY + d + s));
            continue;
        }
        const float x = w + e.width() + s;
        const float y = d + e.height() + s;
        // The same right-or-up choice as the default layout, but compared with half the plate
        // size.
        const bool right = (x <= halfW && (x <= y || y > halfD)) || (x > halfW && y > halfD && x <= y);
        Rectangle strip;
        if (right) {
            // A model going right sits at the envelope's bottom, spacing beyond its right edge.
            const Rectangle r(e.maxX + s, e.minY, e.maxX + s + w, e.minY + d);
            placed[i] = r;
            // When the new model reaches past the envelope's top, the gap is above the old
            // envelope and the envelope grows; otherwise the gap is above the new model.
            if (r.maxY >= e.maxY) {
                strip = Rectangle(e.minX, e.maxY + s, e.maxX, r.maxY);
                e.maxY = r.maxY;
            } else {
                strip = Rectangle(r.minX, r.maxY + s, r.maxX, e.maxY);
            }
            e.maxX = r.maxX;
        } else {
            const Rectangle r(e.minX, e.maxY + s, e.minX + w, e.maxY + s + d);
            placed[i] = r;
            if (r.maxX >= e.maxX) {
                strip = Rectangle(e.maxX + s, e.minY, r.maxX, e.maxY);
                e.maxX = r.maxX;
            } else {
                strip = Rectangle(r.maxX + s, r.minY, e.maxX, r.maxY);
            }
            e.maxY = r.maxY;
        }
        if (strip.width() > 0.0f && strip.height() > 0.0f)
            updateRemainingRectangle(freeList, Rectangles{strip});
        removeSmallRectangle(freeList, smallest, e, s);
    }

    std::map<const Model*, Vector2> positions;
    // Starting at 1 leaves the first model without a position, so convertPosition gives it a zero
    // offset.
    for (size_t i = 1; i < items.size(); ++i)
        positions[items[i].model] =
            Vector2((placed[i].minX + placed[i].maxX) * 0.5f, (placed[i].minY + placed[i].maxY) * 0.5f);
    convertPosition(offsets, models, positions);
}

void ModelLayout::getOptimalPos(Vector3& offset, const ModelPtrs& placed, const ModelPtrs& group,
                                float spacing) const
{
    const float s = cleanSpacing(spacing);
    // Reset first so every early return yields a zero offset.
    offset = Vector3::zero;
    const AABB box = PublicFunc::getModelAABB(group, true);
    // An unusable group box yields a zero offset.
    if (!usableBox(box))
        return;
    const Vector3 centre = box.getCenter();
    const Rectangle groupRect = footprintOf(box);
    const std::vector<Item> others = itemsOf(placed);
    if (others.empty()) {
        // With nothing placed, the group centre goes to the origin and its bottom to z = 0.
        offset = Vector3(-centre.x, -centre.y, -box.min.z);
        return;
    }

    Rectangle e;
    bool empty = true;
    // The envelope is the union of all placed footprints; the free list starts as that whole area.
    for (const Item& o : others) grow(e, footprintOf(o.box), empty);
    Rectangles freeList{e};
    for (const Item& o : others) {
        // Footprints are cut without spacing; the spacing enters through the fit tests in pruning
        // and in getValidRectangle.
        takeRectangle(freeList, footprintOf(o.box));
        removeSmallRectangle(freeList, groupRect, e, s);
    }

    Rectangles valid;
    Rectangles border;
    // valid holds rectangles that fit the group with spacing; border holds edge strips the group
    // can stick out of.
    getValidRectangle(valid, border, freeList, groupRect, e, s);
    // Pruning left only border rectangles on the envelope's edge in each
    // direction the group does not fit, and the group reaches out of them
    // across that edge: no placed model is in its way.
    const float bw = groupRect.width();
    const float bh = groupRect.height();

    float distance = FLOAT_MAX;
    Vector2 position;
    if (!valid.empty()) {
        // Any fitting rectangle beats every outside or border position; the one nearest the origin
        // wins.
        position = getOptimalPosition(valid, groupRect, e, s, distance);
    } else {
        // Outside the envelope is the default; a border position replaces it only when the
        // combined footprint comes out squarer, for example a side ratio of 1.2 beats 2.
        position = outsidePosition(e, bw, bh, s, m_width, m_depth);
        if (!border.empty()) {
            const Vector2 atBorder = getOptimalPosition(border, groupRect, e, s, distance);
            const Vector3 half = box.getHalfSize();
            if (sideRatio(expendRectangle(e, half, atBorder)) < sideRatio(expendRectangle(e, half, position)))
                position = atBorder;
        }
    }
    // Moves the group's box centre to the chosen position and its bottom to z = 0.
    offset = Vector3(position.x - centre.x, position.y - centre.y, -box.min.z);
}

} // namespace graph
