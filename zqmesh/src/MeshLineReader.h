#pragma once

#include <cstddef>
#include <istream>
#include <memory>

namespace zqmesh {

// Line reader of the text mesh formats, with the results of
// `istream::getline(buf, 1024)` but reading the stream in large blocks.
// Internal to the readers.
class MeshLineReader {
public:
    static constexpr int maxText = 1023;

    enum Result {
        LR_LINE,     // a whole line, its line feed dropped
        LR_LAST,     // text that ends at the end of the file without a line feed
        LR_TOO_LONG, // the first maxText characters of a longer line; the rest is still unread
        LR_END       // nothing left
    };

    explicit MeshLineReader(std::istream& stream) : m_stream(stream), m_buffer(new char[bufferSize]) {}

    // Fills text (maxText + 1 bytes) with a zero-terminated line; length
    // gets its length (zero bytes inside it stay, as getline keeps them).
    Result next(char* text, int& length);
    // Drops the rest of the current line up to and including its line feed.
    void skipLine();
    // Back to the start of the stream.
    void rewind();

    // Hands every line that fits to visit(text), skipping longer ones, until
    // the end of the stream or until visit returns false. False when the
    // stream broke on the way.
    template <class Visit>
    bool forEachLine(Visit visit)
    {
        char text[maxText + 1];
        for (;;) {
            int length = 0;
            const Result r = next(text, length);
            if (m_stream.bad())
                return false;
            if (r == LR_END)
                return true;
            if (r == LR_TOO_LONG) {
                skipLine();
                continue;
            }
            if (!visit(text) || r == LR_LAST)
                return true;
        }
    }

    // The number of lines forEachLine would hand over, found without copying
    // them: lines of at most maxText characters, the last one also without a
    // line feed. Stops at the end of the stream or where it broke (the line
    // read into then is not counted).
    size_t countLines();

private:
    bool fill();

    std::istream& m_stream;
    static constexpr size_t bufferSize = 1 << 15;

    std::unique_ptr<char[]> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
};

} // namespace zqmesh
