/*
 * Wraps an input stream in reads bounded by the file size given at construction, so each count can
 * be checked against the bytes left before anything is allocated from it. Every typed reader goes
 * through read, and skip follows the same checks; both advance the tracked position only on
 * success. The first failure clears the ok state and keeps its message and position, and each
 * later call then returns false without touching the stream. On top of that, floats must be finite
 * and matrices must end in the row 0 0 0 1.
 */
#include "ProjectInput.h"

#include <cmath>
#include <cstring>
#include <vector>

// Integers and floats are copied byte for byte into host variables, so the host's byte order must
// match the file's.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "project files are little-endian, read as they lie in memory");

namespace graph {

ProjectInput::ProjectInput(std::istream& in, uint64_t size, uint64_t position, zqmesh::ProgressCallback cb,
                           void* user)
    : m_in(in), m_size(size), m_position(position), m_cb(cb), m_user(user)
{
}

bool ProjectInput::fail(const char* what)
{
    // Only the first failure is kept, and later calls leave its message and position as they were.
    // Returning false lets callers write return fail(...).
    if (m_ok) {
        m_ok = false;
        m_error = what ? what : "";
        m_errorPosition = m_position;
    }
    return false;
}

bool ProjectInput::fits(uint64_t count, uint64_t minBytes, const char* what)
{
    if (!m_ok)
        return false;
    // count * minBytes <= remaining, without overflow.
    if (minBytes != 0 && count > remaining() / minBytes)
        return fail(what);
    return true;
}

bool ProjectInput::read(void* out, uint64_t bytes, const char* what)
{
    if (!m_ok)
        return false;
    // Checked before the stream is touched, so a count taken from the file cannot ask for more
    // than the file still holds.
    if (bytes > remaining())
        return fail(what);
    // A zero-byte read succeeds without touching the stream or the output pointer, which lets name
    // pass the buffer of an empty string.
    if (bytes == 0)
        return true;
    m_in.read(static_cast<char*>(out), static_cast<std::streamsize>(bytes));
    if (!m_in || static_cast<uint64_t>(m_in.gcount()) != bytes)
        return fail(what);
    // The position moves only after a complete read, so errorPosition names where the failing
    // field began.
    m_position += bytes;
    return true;
}

bool ProjectInput::skip(uint64_t bytes, const char* what)
{
    if (!m_ok)
        return false;
    // The same bound as read, so a seek can never pass the stated file size.
    if (bytes > remaining())
        return fail(what);
    if (bytes == 0)
        return true;
    m_in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
    if (!m_in)
        return fail(what);
    m_position += bytes;
    return true;
}

bool ProjectInput::i32(int32_t& v, const char* what) { return read(&v, 4, what); }
bool ProjectInput::u32(uint32_t& v, const char* what) { return read(&v, 4, what); }
bool ProjectInput::u16(uint16_t& v, const char* what) { return read(&v, 2, what); }
bool ProjectInput::u8(uint8_t& v, const char* what) { return read(&v, 1, what); }

bool ProjectInput::finite(const float* values, uint64_t count)
{
    for (uint64_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

bool ProjectInput::f32(float& v, const char* what)
{
    float f = 0.0f;
    if (!read(&f, 4, what))
        return false;
    // The value is consumed either way, but v is left unchanged when it is not finite.
    if (!std::isfinite(f))
        return fail(what);
    v = f;
    return true;
}

bool ProjectInput::vec3(zqmesh::Vector3& v, const char* what)
{
    float f[3];
    if (!read(f, sizeof(f), what))
        return false;
    if (!finite(f, 3))
        return fail(what);
    v = zqmesh::Vector3(f[0], f[1], f[2]);
    return true;
}

bool ProjectInput::matrix(zqmesh::Matrix4& m, const char* what)
{
    float f[16];
    if (!read(f, sizeof(f), what))
        return false;
    // Entries 12 to 15 are the last row in row order, so this rejects any matrix that is not
    // affine.
    if (!finite(f, 16) || f[12] != 0.0f || f[13] != 0.0f || f[14] != 0.0f || f[15] != 1.0f)
        return fail(what);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = f[4 * r + c];
    return true;
}

bool ProjectInput::name(std::string& out, const char* what)
{
    uint32_t length = 0;
    // One byte per character lets fits bound the string allocation by the bytes left, so a huge
    // stored length fails instead of allocating.
    if (!u32(length, what) || !fits(length, 1, what))
        return false;
    std::string text(length, '\0');
    if (!read(&text[0], length, what))
        return false;
    const size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    out.swap(text);
    return true;
}

bool ProjectInput::fixedText(std::string& out, int width, const char* what)
{
    // A non-positive width reads nothing and leaves out unchanged.
    if (width <= 0)
        return true;
    std::vector<char> text(static_cast<size_t>(width));
    if (!read(text.data(), text.size(), what))
        return false;
    const void* nul = std::memchr(text.data(), '\0', text.size());
    // Without a NUL the whole width is kept.
    const size_t used = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text.data()) : text.size();
    out.assign(text.data(), used);
    return true;
}

void ProjectInput::progress() const
{
    // Nothing is reported without a callback or for an empty file. For example, 512 of 2048 bytes
    // reports 25, since the float percent is truncated to int.
    if (m_cb && m_size > 0)
        m_cb(static_cast<int>(static_cast<float>(m_position) / static_cast<float>(m_size) * 100.0f), m_user);
}

} // namespace graph
