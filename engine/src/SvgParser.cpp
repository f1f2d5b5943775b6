/*
 * Reads a layer SVG file in fixed-size blocks and pulls out the text between pairs of tokens
 * without loading the whole file. Construction opens the file and finds the printparams element.
 * It wraps that element in a small XML document, parses it into m_param, then rewinds so nextLayer
 * starts at the top. findNodeText, and through it nextLayer, share m_buffer, m_pos and m_len;
 * m_pos marks where the next search begins, so successive calls walk forward through the file.
 * refill moves the tail that may hold part of a token to the buffer's front and reads new bytes
 * behind it.
 */
#include "SvgParser.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include <QByteArray>

#include "Utils.h"
#include "XmlParser.h"

namespace engine {

namespace {

// Large enough for every token the parser looks for, so that a block always
// has room for new bytes behind a kept token start.
constexpr unsigned kMinBlockSize = 16;

} // namespace

const char* const SvgParser::svgFileBegin =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";
const char* const SvgParser::svgFileEnd = "</svg>";
const char* const SvgParser::xmlFileBegin = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<root>\n";
const char* const SvgParser::xmlFileEnd = "</root>";

// One byte more than the block holds the zero that readBlockData writes; e.g. a block size of 4
// becomes 16, with a buffer of 17.
SvgParser::SvgParser(const std::string& path, unsigned blockSize)
    : m_buffer(std::max(blockSize, kMinBlockSize) + 1, '\0'), m_blockSize(std::max(blockSize, kMinBlockSize))
{
    parserFile(path);
}

SvgParser::~SvgParser()
{
    if (m_file.is_open())
        m_file.close();
}

// Throws when the file cannot be opened; a missing printparams element only leaves m_hasParam
// false.
int SvgParser::parserFile(const std::string& path)
{
    if (!Utils::openFileStream(m_file, path, false, false)) {
        std::printf("SvgParser: Fail To Open File (%s)\n", path.c_str());
        throw std::runtime_error("fail to open svg file");
    }
    rewind();
    parserPrintParam();
    return 0;
}

void SvgParser::rewind()
{
    // clear() drops the end-of-file and fail flags; seekg would not work after a read reached the
    // end.
    std::fill(m_buffer.begin(), m_buffer.end(), '\0');
    m_pos = 0;
    m_len = 0;
    m_file.clear();
    m_file.seekg(0, std::ios::beg);
}

int SvgParser::parserPrintParam()
{
    m_param = DlpPrintParam();
    m_hasParam = false;
    if (!m_file.is_open())
        return -1;
    const std::string text = findNodeText("<printparams ", "</printparams>");
    rewind();
    if (text.empty()) {
        std::printf("SvgParser: Not Found \"printparams\" Node\n");
        return -1;
    }
    // The engine writes the material name raw; an ampersand in it would stop
    // the XML reader.
    QByteArray xml = QByteArray(xmlFileBegin) + QByteArray(text.data(), static_cast<int>(text.size())) + xmlFileEnd;
    xml.replace("&", "&amp;");
    if (XmlParser(xml).getPrintParam(m_param) != 0)
        return -1;
    m_hasParam = true;
    return 0;
}

std::string SvgParser::nextLayer()
{
    for (;;) {
        // Empty once no group remains; each layer is returned as a standalone SVG document.
        const std::string group = findNodeText("<g ", "</g>");
        if (group.empty())
            return group;
        // The first group is the empty background.
        if (group.find("layer-") != std::string::npos)
            return svgFileBegin + group + svgFileEnd;
    }
}

// Returns -1 once the stream has reached its end, and otherwise the count read, which may be 0.
int SvgParser::readBlockData(char* buffer, int size)
{
    if (!m_file.is_open() || m_file.eof() || size < 0)
        return -1;
    m_file.read(buffer, size);
    const int count = static_cast<int>(m_file.gcount());
    buffer[count] = '\0';
    return count;
}

// E.g. m_len 16 and keep 3: bytes 13 to 15 move to 0 to 2, and up to m_blockSize - 3 bytes are
// read behind them. False when nothing new came; the buffer then holds only the kept bytes.
bool SvgParser::refill(size_t keep)
{
    keep = std::min(keep, m_len);
    std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_len - keep),
              m_buffer.begin() + static_cast<std::ptrdiff_t>(m_len), m_buffer.begin());
    m_len = keep;
    m_pos = 0;
    m_buffer[m_len] = '\0';
    const int count = readBlockData(m_buffer.data() + keep, static_cast<int>(m_blockSize - keep));
    if (count <= 0)
        return false;
    m_len += static_cast<size_t>(count);
    return true;
}

std::string SvgParser::findNodeText(const std::string& begin, const std::string& end)
{
    std::string result;
    // Each token must be shorter than a block, so the kept tail plus new bytes can hold a whole
    // token.
    if (!m_file.is_open() || begin.empty() || end.empty() || begin.size() >= m_blockSize ||
        end.size() >= m_blockSize)
        return result;

    // The begin token, which may straddle two blocks: keep the bytes that
    // could be its start when reading on.
    size_t from;
    for (;;) {
        const std::string_view held(m_buffer.data() + m_pos, m_len - m_pos);
        const size_t at = held.find(begin);
        if (at != std::string_view::npos) {
            from = m_pos + at;
            break;
        }
        // Keeping begin.size() - 1 bytes keeps any partial start of the token; for "<g " that is 2
        // bytes.
        if (!refill(std::min(begin.size() - 1, m_len - m_pos))) {
            m_pos = m_len;
            return result;
        }
    }

    // Everything up to and including the end token.
    for (;;) {
        const std::string_view held(m_buffer.data() + from, m_len - from);
        const size_t at = held.find(end);
        if (at != std::string_view::npos) {
            // The result runs from the begin token through the end token, inclusive.
            result.append(held.data(), at + end.size());
            m_pos = from + at + end.size();
            return result;
        }
        // The last end.size() - 1 bytes stay in the buffer in case the end token straddles blocks;
        // everything before them is already part of the result.
        const size_t keep = std::min(end.size() - 1, held.size());
        result.append(held.data(), held.size() - keep);
        if (!refill(keep)) {
            // At file end without the end token, the result holds everything from the begin token
            // to the file's end.
            result.append(m_buffer.data(), m_len);
            m_pos = m_len;
            return result;
        }
        from = 0;
    }
}

// Pieces equal to "L" are dropped; e.g. "1 L 2" split at " " gives "1" and "2". Adjacent
// separators give empty pieces, and a trailing separator adds none.
void SvgParser::splitString(const std::string& text, std::vector<std::string>& out, const std::string& separator)
{
    if (separator.empty()) {
        if (!text.empty() && text != "L")
            out.push_back(text);
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos)
            at = text.size();
        std::string piece = text.substr(start, at - start);
        if (piece != "L")
            out.push_back(std::move(piece));
        start = at + separator.size();
    }
}

} // namespace engine
