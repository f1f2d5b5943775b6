#pragma once

// A look at the component graph of a 3MF package before lib3mf reads it.
// lib3mf 1.8 walks every components object recursively while reading, once
// per path and without a depth bound: a package of a few kilobytes whose
// objects each use the one below twice keeps it busy for minutes, and deep
// enough nesting overflows the stack. The scan streams every part of the
// package through a small tag reader, links objects to the objects their
// components use, and measures depth and paths without recursion.

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace graph {

class _3mfPackageScan {
public:
    enum Result {
        SCAN_FITS = 0,     // within the bounds
        SCAN_NOT_A_ZIP,    // not a package this scan can open; left for lib3mf to report
        SCAN_TOO_DEEP,     // components nested past the depth bound
        SCAN_TOO_MANY,     // more component paths than the bound
        SCAN_CYCLE,        // an object that contains itself
        SCAN_BAD_ELEMENT,  // an object, component or item element too long to read
    };

    _3mfPackageScan(unsigned maxDepth, uint64_t maxPaths) : m_maxDepth(maxDepth), m_maxPaths(maxPaths) {}

    Result scan(const QString& path);
    // The same over parts already in memory: (part name, contents), each
    // handed to the reader in pieces of `piece` bytes as a file's chunks are.
    Result scanParts(const std::vector<std::pair<std::string, std::string>>& parts, size_t piece = SIZE_MAX);

    // What the last scan of a file saw besides: the name of every entry,
    // and (name, contents) of every relationship part.
    const std::vector<std::string>& entryNames() const { return m_entryNames; }
    const std::vector<std::pair<std::string, std::string>>& relationshipParts() const { return m_relationshipParts; }

    // Measures of the last scan (as far as it got).
    unsigned depth() const { return m_depth; }
    uint64_t objectPaths() const { return m_objectPaths; }
    uint64_t itemPaths() const { return m_itemPaths; }
    static const char* describe(Result result);

private:
    // Streams one part; it keeps its state between chunks.
    class PartReader;
    uint32_t node(const std::string& key);
    Result measure();

    unsigned m_maxDepth;
    uint64_t m_maxPaths;
    std::vector<std::string> m_entryNames;
    std::vector<std::pair<std::string, std::string>> m_relationshipParts;
    std::unordered_map<std::string, uint32_t> m_nodes;
    std::vector<std::vector<uint32_t>> m_children;
    std::vector<uint32_t> m_items;
    bool m_badElement = false;
    bool m_tooMany = false;
    uint64_t m_links = 0;
    unsigned m_depth = 0;
    uint64_t m_objectPaths = 0;
    uint64_t m_itemPaths = 0;
};

} // namespace graph
