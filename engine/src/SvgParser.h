#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "DlpPrintParam.h"

namespace engine {

// Reads the engine's layer SVG block by block: the print parameters once,
// then each layer group as a small standalone SVG document, so memory stays
// at one block plus the largest layer.
class SvgParser {
public:
    // Opens the file and reads its print parameters; throws
    // std::runtime_error("fail to open svg file") when it cannot be opened.
    SvgParser(const std::string& path, unsigned blockSize);
    ~SvgParser();
    SvgParser(const SvgParser&) = delete;
    SvgParser& operator=(const SvgParser&) = delete;

    int parserFile(const std::string& path);
    // 0 when the print parameters were read; -1 when the file is not open,
    // has no printparams element or the element does not parse (the
    // parameters then keep their defaults). Layers are read from the start
    // afterwards.
    int parserPrintParam();
    // The next layer group as a document, or empty when there is none.
    std::string nextLayer();
    // From the next `begin` through the end of the following `end`; a text
    // cut off by the end of the file is returned as far as it goes.
    std::string findNodeText(const std::string& begin, const std::string& end);
    // Up to `size` bytes into `buffer`, then a zero byte; -1 when the file is
    // not open or has ended.
    int readBlockData(char* buffer, int size);
    // Cuts at every separator; pieces equal to "L" are dropped, and a final
    // separator adds no empty piece.
    static void splitString(const std::string& text, std::vector<std::string>& out, const std::string& separator);

    const DlpPrintParam& printParam() const { return m_param; }
    // Whether the last parserPrintParam found and read the parameters.
    bool hasPrintParam() const { return m_hasParam; }

    // The first two lines of the engine's layer SVG, and the closing tag.
    static const char* const svgFileBegin;
    static const char* const svgFileEnd;
    // Wraps the printparams text for the XML reader.
    static const char* const xmlFileBegin;
    static const char* const xmlFileEnd;

private:
    // Moves the last `keep` bytes to the buffer's start and reads behind
    // them; false when the file gave nothing more (the kept bytes stay).
    bool refill(size_t keep);
    void rewind();

    DlpPrintParam m_param;
    std::fstream m_file;
    std::vector<char> m_buffer; // block size + 1
    size_t m_pos = 0;           // read position in the buffer
    size_t m_len = 0;           // bytes held
    unsigned m_blockSize;
    bool m_hasParam = false;
};

} // namespace engine
