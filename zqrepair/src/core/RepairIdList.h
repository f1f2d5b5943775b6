#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace zqrepair {

// A short list of ids kept inside its record: up to N ids need no heap
// block. Size and capacity are 32-bit to keep the records small, since a
// repair mesh holds millions of these lists.
template <class T, uint32_t N>
class IdList {
    static_assert(std::is_trivially_copyable<T>::value, "ids only");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    IdList() : m_data(m_inline) {}
    IdList(const IdList& o) : m_data(m_inline) { assign(o); }
    IdList& operator=(const IdList& o)
    {
        if (this != &o) {
            m_size = 0;
            assign(o);
        }
        return *this;
    }
    ~IdList()
    {
        if (m_data != m_inline)
            std::free(m_data);
    }

    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    size_t size() const { return m_size; }
    size_t capacity() const { return m_cap; }
    bool empty() const { return m_size == 0; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T& front() { return m_data[0]; }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }

    void clear() { m_size = 0; }
    void reserve(size_t n)
    {
        if (n > m_cap)
            grow(n);
    }
    void push_back(T v)
    {
        if (m_size == m_cap)
            grow(m_cap * 2 > m_cap ? m_cap * 2 : m_cap + 1);
        m_data[m_size++] = v;
    }
    T* erase(T* first, T* last)
    {
        if (first == last)
            return first;
        std::memmove(first, last, static_cast<size_t>(end() - last) * sizeof(T));
        m_size -= static_cast<uint32_t>(last - first);
        return first;
    }
    T* erase(T* pos) { return erase(pos, pos + 1); }
    T* insert(T* pos, T v)
    {
        const size_t at = static_cast<size_t>(pos - m_data);
        push_back(v);
        std::memmove(m_data + at + 1, m_data + at, (m_size - 1 - at) * sizeof(T));
        m_data[at] = v;
        return m_data + at;
    }

    bool operator==(const IdList& o) const
    {
        return m_size == o.m_size && (m_size == 0 || std::memcmp(m_data, o.m_data, m_size * sizeof(T)) == 0);
    }
    bool operator!=(const IdList& o) const { return !(*this == o); }

private:
    void assign(const IdList& o)
    {
        reserve(o.m_size);
        if (o.m_size)
            std::memcpy(m_data, o.m_data, o.m_size * sizeof(T));
        m_size = o.m_size;
    }
    void grow(size_t n)
    {
        if (n > UINT32_MAX)
            throw std::bad_alloc();
        T* block = static_cast<T*>(std::malloc(n * sizeof(T)));
        if (!block)
            throw std::bad_alloc();
        if (m_size)
            std::memcpy(block, m_data, m_size * sizeof(T));
        if (m_data != m_inline)
            std::free(m_data);
        m_data = block;
        m_cap = static_cast<uint32_t>(n);
    }

    T* m_data;
    uint32_t m_size = 0;
    uint32_t m_cap = N;
    T m_inline[N];
};

} // namespace zqrepair
