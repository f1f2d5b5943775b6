/*
 * Greedily closes open polylines into rings. init copies the inputs with their lengths and moves
 * those already closed into rings. It registers each other line's two ends in a grid and heaps
 * every admissible gap between ends. Each round pops the smallest gap, merges its lines into a new
 * appended line, deactivates the parents, and registers the new ends and gaps. The result moves to
 * rings once its ends coincide. Popped gaps that name an inactive line are dropped, and lines
 * still active at the end become the unlinked output.
 */
#include "LinkOpenPoly.h"

#include <algorithm>
#include <cmath>

namespace zqslicer {

// The std heap functions keep the greatest element on top, so every test is inverted. The shortest
// gap pops first, then the lower ratio, then a start-to-end pair before one needing a reversal,
// then lower line indexes, and an end before a start.
bool LinkOpenPoly::line_str_gap_t::operator<(const line_str_gap_t& b) const
{
    if (distance != b.distance)
        return distance > b.distance;
    if (ratio != b.ratio)
        return ratio > b.ratio;
    const bool aSame = firstStart == secondStart, bSame = b.firstStart == b.secondStart;
    if (aSame != bSame)
        return aSame;
    if (first != b.first)
        return first > b.first;
    if (second != b.second)
        return second > b.second;
    if (firstStart != b.firstStart)
        return firstStart;
    if (secondStart != b.secondStart)
        return secondStart;
    return false;
}

Paths LinkOpenPoly::link_open_polys(const Paths& in, Paths& unlinked, float maxGap, float ratio)
{
    Paths rings;
    init(in, int(maxGap), ratio, rings);
    for (;;) {
        int n = link_best_gap();
        if (n < 0)
            break;
        try_make_poly(n, rings);
    }
    get_unlinked_paths(unlinked);
    return rings;
}

void LinkOpenPoly::init(const Paths& in, int maxGap, float ratio, Paths& rings)
{
    m_maxGap = maxGap;
    m_maxRatio = ratio;
    // With cells as wide as maxGap, any two ends within maxGap lie in neighbouring cells, which
    // get_nearby searches.
    m_grid.reset(new GridMap<line_str_terminal_t>(maxGap));
    m_lines.clear();
    m_lines.reserve(in.size() * 2);
    for (const auto& p : in) {
        line_str_t l;
        l.points = p;
        l.length = float(Polygon::length(p, false));
        m_lines.push_back(std::move(l));
    }
    for (int i = 0; i < int(m_lines.size()); ++i) try_make_poly(i, rings);
    for (int i = 0; i < int(m_lines.size()); ++i)
        if (m_lines[size_t(i)].active)
            insert_terminal(i);
    m_heap.clear();
    // insert_gap pairs a line only with lines of no greater index, so each pair of distinct lines
    // is heaped once.
    for (int i = 0; i < int(m_lines.size()); ++i)
        if (m_lines[size_t(i)].active)
            insert_gap(i);
}

void LinkOpenPoly::try_make_poly(int line, Paths& rings)
{
    line_str_t& l = m_lines[size_t(line)];
    if (!l.active || l.points.empty() || !(l.points.front() == l.points.back()))
        return;
    // Must run while points still hold the ends, or the grid entries would be left behind.
    remove_gap(line);
    l.points.pop_back();
    rings.push_back(std::move(l.points));
    l.points.clear();
    l.active = false;
}

void LinkOpenPoly::insert_terminal(int line)
{
    const Path& p = m_lines[size_t(line)].points;
    if (p.empty())
        return;
    m_grid->insert(int32_t(p.front().X), int32_t(p.front().Y), {line, true});
    m_grid->insert(int32_t(p.back().X), int32_t(p.back().Y), {line, false});
}

// Removes the line's two end entries from the grid; its heap entries stay, and link_best_gap skips
// them.
void LinkOpenPoly::remove_gap(int line)
{
    const Path& p = m_lines[size_t(line)].points;
    if (p.empty())
        return;
    auto mine = [line](const line_str_terminal_t& t) { return t.line == line; };
    m_grid->remove_if(int32_t(p.front().X), int32_t(p.front().Y), mine);
    m_grid->remove_if(int32_t(p.back().X), int32_t(p.back().Y), mine);
}

void LinkOpenPoly::insert_gap(int n)
{
    const Path& p = m_lines[size_t(n)].points;
    if (p.empty())
        return;
    for (int side = 0; side < 2; ++side) {
        const bool start = side == 0;
        const IntPoint& q = start ? p.front() : p.back();
        for (const auto& t : m_grid->get_nearby(int32_t(q.X), int32_t(q.Y))) {
            if (t.line > n)
                continue;
            if (t.line == n && t.start == start)
                continue;
            make_gap(n, start, t.line, t.start);
        }
    }
}

void LinkOpenPoly::make_gap(int own, bool ownStart, int other, bool otherStart)
{
    const line_str_t& a = m_lines[size_t(own)];
    const line_str_t& b = m_lines[size_t(other)];
    const IntPoint& pa = ownStart ? a.points.front() : a.points.back();
    const IntPoint& pb = otherStart ? b.points.front() : b.points.back();
    const double dx = double(pa.X - pb.X), dy = double(pa.Y - pb.Y);
    const float dist = float(std::sqrt(dx * dx + dy * dy));
    if (!(float(m_maxGap) >= dist))
        return;
    const float ratio = dist / (a.length + b.length + dist);
    if (!(m_maxRatio >= ratio))
        return; // also refuses a ratio that is not a number
    m_heap.push_back({own, other, ownStart, otherStart, dist, ratio});
    std::push_heap(m_heap.begin(), m_heap.end());
}

int LinkOpenPoly::link_best_gap()
{
    while (!m_heap.empty()) {
        std::pop_heap(m_heap.begin(), m_heap.end());
        line_str_gap_t g = m_heap.back();
        m_heap.pop_back();
        if (!m_lines[size_t(g.first)].active || !m_lines[size_t(g.second)].active)
            continue;
        // The new line has the highest index, so insert_gap pairs it with every registered end
        // nearby.
        int n = link_line_str(g);
        insert_terminal(n);
        insert_gap(n);
        return n;
    }
    return -1;
}

// Concatenates the two point lists so the gap's ends become adjacent. Start-to-end pairs keep both
// directions, while two starts or two ends reverse the shorter line, or the second on a tie. The
// gap itself becomes one segment.
Path LinkOpenPoly::link_line_str_point2(const line_str_gap_t& g)
{
    const line_str_t& P = m_lines[size_t(g.first)];
    const line_str_t& Q = m_lines[size_t(g.second)];
    Path out;
    out.reserve(P.points.size() + Q.points.size());
    auto append = [&out](const Path& p, bool reverse) {
        if (reverse)
            out.insert(out.end(), p.rbegin(), p.rend());
        else
            out.insert(out.end(), p.begin(), p.end());
    };
    if (g.firstStart && !g.secondStart) {
        append(Q.points, false);
        append(P.points, false);
    } else if (!g.firstStart && g.secondStart) {
        append(P.points, false);
        append(Q.points, false);
    } else if (g.firstStart && g.secondStart) {
        if (Q.length > P.length) {
            append(P.points, true);
            append(Q.points, false);
        } else {
            append(Q.points, true);
            append(P.points, false);
        }
    } else {
        if (Q.length > P.length) {
            append(Q.points, false);
            append(P.points, true);
        } else {
            append(P.points, false);
            append(Q.points, true);
        }
    }
    return out;
}

int LinkOpenPoly::link_line_str(const line_str_gap_t& g)
{
    line_str_t nl;
    if (g.first == g.second) {
        line_str_t& l = m_lines[size_t(g.first)];
        nl.points = l.points;
        // Repeating the first point lets try_make_poly see the line as closed.
        nl.points.push_back(l.points.front());
        remove_gap(g.first);
        l.active = false;
    } else {
        nl.points = link_line_str_point2(g);
        remove_gap(g.first);
        remove_gap(g.second);
        m_lines[size_t(g.first)].active = false;
        m_lines[size_t(g.second)].active = false;
    }
    // The length now includes the gap segment, so later ratios see the joined length.
    nl.length = float(Polygon::length(nl.points, false));
    m_lines.push_back(std::move(nl));
    return int(m_lines.size()) - 1;
}

// Active lines in index order: surviving inputs first, then joined lines in the order they were
// made.
void LinkOpenPoly::get_unlinked_paths(Paths& out) const
{
    Paths result;
    for (const auto& l : m_lines)
        if (l.active)
            result.push_back(l.points);
    out.swap(result);
}

} // namespace zqslicer
