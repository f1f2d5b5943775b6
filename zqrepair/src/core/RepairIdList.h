#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace zqrepair {

// A short list of 32-bit ids kept inside its record: up to N ids live in
// the record itself, longer lists in one heap block whose pointer takes the
// place of the inline ids. Only the size is stored: the list is inline
// exactly while it holds at most N ids, and a heap block's capacity follows
// from the size (the next power of two, at least 2N). A repair mesh holds
// millions of these lists, so the whole list is 4 + 4N bytes.
template <class T, uint32_t N>
class alignas(8) IdList {
    static_assert(std::is_trivially_copyable<T>::value && sizeof(T) == 4, "32-bit ids only");
    static_assert(N >= 3 && N % 2 == 1, "the heap pointer sits at byte 8 of an 8-byte aligned list");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    IdList() = default;
    IdList(const IdList& o) { assign(o); }
    IdList& operator=(const IdList& o)
    {
        if (this != &o) {
            release();
            assign(o);
        }
        return *this;
    }
    ~IdList() { release(); }

    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    T& back() { return data()[m_size - 1]; }
    const T& back() const { return data()[m_size - 1]; }

    void clear() { release(); }
    void push_back(T v)
    {
        if (m_size < N) {
            m_ids[m_size++] = v;
            return;
        }
        if (m_size == N) {
            T* block = allocate(capacityFor(N + 1));
            std::memcpy(block, m_ids, N * sizeof(T));
            setHeap(block);
        } else if (m_size == capacityFor(m_size)) {
            T* old = heap();
            T* block = allocate(capacityFor(m_size + 1));
            std::memcpy(block, old, m_size * sizeof(T));
            std::free(old);
            setHeap(block);
        }
        heap()[m_size++] = v;
    }
    T* erase(T* first, T* last)
    {
        if (first == last)
            return first;
        const size_t at = static_cast<size_t>(first - data());
        std::memmove(first, last, static_cast<size_t>(end() - last) * sizeof(T));
        const uint32_t newSize = m_size - static_cast<uint32_t>(last - first);
        if (m_size > N && newSize <= N) {
            T* block = heap();
            std::memcpy(m_ids, block, newSize * sizeof(T));
            std::free(block);
        }
        m_size = newSize;
        return data() + at;
    }
    T* erase(T* pos) { return erase(pos, pos + 1); }

    bool operator==(const IdList& o) const
    {
        return m_size == o.m_size && (m_size == 0 || std::memcmp(data(), o.data(), m_size * sizeof(T)) == 0);
    }
    bool operator!=(const IdList& o) const { return !(*this == o); }

private:
    static uint32_t capacityFor(uint32_t size)
    {
        uint64_t cap = 2 * N;
        while (cap < size) cap *= 2;
        return cap > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(cap);
    }
    static T* allocate(uint64_t count)
    {
        if (count >= UINT32_MAX)
            throw std::bad_alloc();
        T* block = static_cast<T*>(std::malloc(static_cast<size_t>(count) * sizeof(T)));
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    // The heap pointer is read and written by memcpy: it shares its bytes
    // with the inline ids.
    T* heap() const
    {
        T* p;
        std::memcpy(&p, reinterpret_cast<const char*>(m_ids) + 4, sizeof(p));
        return p;
    }
    void setHeap(T* p) { std::memcpy(reinterpret_cast<char*>(m_ids) + 4, &p, sizeof(p)); }
    T* data() { return m_size > N ? heap() : m_ids; }
    const T* data() const { return m_size > N ? heap() : m_ids; }
    void release()
    {
        if (m_size > N)
            std::free(heap());
        m_size = 0;
    }
    void assign(const IdList& o)
    {
        if (o.m_size > N) {
            T* block = allocate(capacityFor(o.m_size));
            std::memcpy(block, o.heap(), o.m_size * sizeof(T));
            setHeap(block);
        } else if (o.m_size) {
            std::memcpy(m_ids, o.m_ids, o.m_size * sizeof(T));
        }
        m_size = o.m_size;
    }

    uint32_t m_size = 0;
    T m_ids[N];
};

} // namespace zqrepair
