/*
 * Stores waiting directed edges in a linear-probing hash table whose size is a power of two, keyed
 * by packing both vertex indices into 64 bits. A later face entered on an edge already present
 * goes to a deque taken from a recycled pool. take serves the slot's face first, then refills the
 * slot from that deque. Once nothing waits on the edge, take frees the slot by backward shift.
 */
#include "EdgeMap.h"

namespace zqmesh {

namespace {

// from fills the high 32 bits and to the low ones, so (1,2) and (2,1) get different keys.
uint64_t edgeKey(uint32_t from, uint32_t to) { return (uint64_t(from) << 32) | to; }

// Scrambles the key so that the low bits kept by the mask depend on both vertex indices.
size_t mix(uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key);
}

} // namespace

// 256 slots with mask 255: every size is a power of two, so masking replaces the modulo.
EdgeMap::EdgeMap() : m_slots(256), m_mask(255) {}

size_t EdgeMap::find(uint64_t key) const
{
    size_t i = mix(key) & m_mask;
    while (m_slots[i].key != kFree && m_slots[i].key != key)
        i = (i + 1) & m_mask;
    return i;
}

void EdgeMap::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    // find is reused to reinsert the old slots, so the mask must match the new size before the
    // loop.
    m_mask = m_slots.size() - 1;
    for (const Slot& s : old)
        if (s.key != kFree)
            m_slots[find(s.key)] = s;
}

void EdgeMap::insert(uint32_t from, uint32_t to, uint32_t face)
{
    // Grows before more than half the slots would be used, so find always meets a free slot: with
    // 128 of 256 used, the next insert doubles to 512 first, even when the edge already exists.
    if (2 * (m_used + 1) > m_slots.size())
        grow();
    const uint64_t key = edgeKey(from, to);
    Slot& s = m_slots[find(key)];
    if (s.key == kFree) {
        s.key = key;
        s.face = face;
        s.more = kNone;
        ++m_used;
        return;
    }
    if (s.more == kNone) {
        if (!m_freeQueues.empty()) {
            s.more = m_freeQueues.back();
            m_freeQueues.pop_back();
        } else {
            s.more = static_cast<uint32_t>(m_queues.size());
            m_queues.emplace_back();
        }
    }
    m_queues[s.more].push_back(face);
}

bool EdgeMap::take(uint32_t from, uint32_t to, uint32_t& face)
{
    const size_t i = find(edgeKey(from, to));
    Slot& s = m_slots[i];
    if (s.key == kFree)
        return false;
    face = s.face;
    if (s.more != kNone) {
        auto& queue = m_queues[s.more];
        s.face = queue.front();
        queue.pop_front();
        // The emptied deque's number goes back to the pool, and the deque itself stays in m_queues
        // to be reused.
        if (queue.empty()) {
            m_freeQueues.push_back(s.more);
            s.more = kNone;
        }
        return true;
    }
    erase(i);
    return true;
}

// Backward-shift deletion keeps every probe sequence unbroken without
// tombstones.
void EdgeMap::erase(size_t i)
{
    size_t hole = i;
    size_t j = i;
    for (;;) {
        j = (j + 1) & m_mask;
        if (m_slots[j].key == kFree)
            break;
        const size_t home = mix(m_slots[j].key) & m_mask;
        // Move j into the hole unless its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!stays) {
            m_slots[hole] = m_slots[j];
            hole = j;
        }
    }
    m_slots[hole] = Slot();
    --m_used;
}

} // namespace zqmesh
