/*
 * Computes one 64-bit value over a nested list of generated support structures, so two generation
 * runs can be compared by a single number. Hash folds raw bytes in one at a time, and hashResult
 * walks the lists in order, feeding each count before its elements so that differently split
 * contents hash differently. Links are pointers that differ between runs, so they are hashed as
 * positions within the same list.
 */
#pragma once

// A hash over everything a generated support result holds (kinds, flags,
// points, piece kinds and matrices, links by position), to tell whether two
// runs produced exactly the same supports.

#include <cstdint>
#include <vector>

#include "SupportRecords.h"

namespace supporttest {

class Hash {
public:
    // Each byte is xored in and then multiplied by the fixed constant, wrapping modulo 2^64, so
    // byte order changes the result.
    void add(const void* data, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) m_value = (m_value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the object's raw bytes, so floats that compare equal but differ in bits, such as 0.0
    // and -0.0, give different hashes.
    template <class T>
    void add(const T& v)
    {
        add(&v, sizeof v);
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 14695981039346656037ull;
};

inline uint64_t hashResult(const std::vector<std::vector<support::SupportStructurePtr>>& result)
{
    Hash h;
    h.add(result.size());
    for (const auto& list : result) {
        h.add(list.size());
        for (const auto& s : list) {
            h.add(static_cast<int32_t>(s->type));
            h.add(s->data.reserved);
            h.add(s->data.topOnModel);
            h.add(s->data.bottomEnd);
            h.add(s->data.points.size());
            for (const auto& p : s->data.points) {
                h.add(p.x);
                h.add(p.y);
                h.add(p.z);
            }
            h.add(s->meshes.size());
            for (const auto& m : s->meshes) {
                h.add(static_cast<int32_t>(m.type));
                h.add(m.matrix.m);
            }
            h.add(s->links.size());
            for (const auto& l : s->links) {
                // A link not found in the list hashes as -1; if a pointer appears twice, the last
                // position wins.
                int64_t at = -1;
                for (size_t i = 0; i < list.size(); ++i)
                    if (list[i] == l)
                        at = static_cast<int64_t>(i);
                h.add(at);
            }
            h.add(s->linkedIndices.size());
            for (int32_t i : s->linkedIndices) h.add(i);
        }
    }
    return h.value();
}

} // namespace supporttest
