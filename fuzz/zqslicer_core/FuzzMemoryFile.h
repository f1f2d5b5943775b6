/*
 * An in-memory VirtualFile that copies the given bytes when built. Opening resets the position to
 * zero, and any mode other than OM_READ also empties the data, so a save and re-read means opening
 * to write, writing, then opening to read. Read, write and seek return -1 while the file is
 * closed.
 */
#pragma once

// A file in memory for the fuzz targets, so each input costs no disk I/O.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "VirtualFile.h"

class FuzzMemoryFile : public zqslicer::VirtualFile {
public:
    FuzzMemoryFile(const uint8_t* data, size_t size) : m_data(data, data + size) {}
    void open(open_mode_t mode) override
    {
        if (mode != OM_READ)
            m_data.clear();
        m_open = true;
        m_pos = 0;
    }
    void close() override { m_open = false; }
    void flush() override {}
    int read(void* buffer, int count) override
    {
        if (!m_open)
            return -1;
        // Clamping the position lets a seek past the end read zero bytes: with 10 bytes and
        // position 12, n is 0. A negative count also reads nothing.
        size_t n = std::min<size_t>(size_t(std::max(count, 0)), m_data.size() - std::min(m_pos, m_data.size()));
        if (n)
            std::memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
        return int(n);
    }
    int write(const void* data, int count) override
    {
        if (!m_open)
            return -1;
        const uint8_t* p = static_cast<const uint8_t*>(data);
        // Writes always append at the end, whatever the current position.
        m_data.insert(m_data.end(), p, p + std::max(count, 0));
        return count;
    }
    int seek(int64_t offset, seek_dir_t dir) override
    {
        if (!m_open)
            return -1;
        int64_t base = dir == SD_BEGIN ? 0 : dir == SD_CURRENT ? int64_t(m_pos) : int64_t(m_data.size());
        if (base + offset < 0)
            return -1;
        m_pos = size_t(base + offset);
        return 0;
    }

private:
    std::vector<uint8_t> m_data;
    size_t m_pos = 0;
    bool m_open = false;
};
