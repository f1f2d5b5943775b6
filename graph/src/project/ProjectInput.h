#pragma once

// Bounded reading of a project file: every read is checked against the bytes
// the file still holds before anything is sized from it, floats must be
// finite and matrices affine. A failure is sticky and says where it happened.

#include <cstdint>
#include <istream>
#include <string>

#include "Matrix4.h"
#include "Progress.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

class ProjectInput {
public:
    // `position` is where the stream stands, `size` the file's size.
    ProjectInput(std::istream& in, uint64_t size, uint64_t position, zqmesh::ProgressCallback cb, void* user);

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    uint64_t errorPosition() const { return m_errorPosition; }
    uint64_t position() const { return m_position; }
    uint64_t remaining() const { return m_size > m_position ? m_size - m_position : 0; }

    // False (and the input failed) unless `count` records of at least
    // `minBytes` each can still follow.
    bool fits(uint64_t count, uint64_t minBytes, const char* what);
    bool fail(const char* what);

    bool read(void* out, uint64_t bytes, const char* what);
    bool skip(uint64_t bytes, const char* what);
    bool i32(int32_t& v, const char* what);
    bool u32(uint32_t& v, const char* what);
    bool u16(uint16_t& v, const char* what);
    bool u8(uint8_t& v, const char* what);
    // Any non-finite value fails.
    bool f32(float& v, const char* what);
    bool vec3(zqmesh::Vector3& v, const char* what);
    // 16 floats in row order; non-finite entries or a last row other than
    // 0 0 0 1 fail.
    bool matrix(zqmesh::Matrix4& m, const char* what);
    // A uint32 byte count and the bytes, cut at the first NUL.
    bool name(std::string& out, const char* what);
    // Fixed text of `width` bytes, cut at the first NUL.
    bool fixedText(std::string& out, int width, const char* what);

    // Percent = position / size, reported through the callback.
    void progress() const;

    static bool finite(const float* values, uint64_t count);

private:
    std::istream& m_in;
    uint64_t m_size;
    uint64_t m_position;
    zqmesh::ProgressCallback m_cb;
    void* m_user;
    bool m_ok = true;
    std::string m_error;
    uint64_t m_errorPosition = 0;
};

} // namespace graph
