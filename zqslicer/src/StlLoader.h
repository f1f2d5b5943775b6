#pragma once

#include <istream>
#include <memory>
#include <vector>

#include "IVirtualFile.h"
#include "TextWindows.h"
#include "ZqsTriMesh.h"

namespace zqslicer {

using zqread::TextSplit;

// Reads ASCII and binary STL files into a welded TriMesh.
class StlLoader {
public:
    static TriMesh load(const std::shared_ptr<IVirtualFile>& file);

    // True for ASCII, false for binary; throws "read stl failed!" when neither fits.
    static bool isAscii(std::istream& in);
    static void loadBin(std::istream& in, std::vector<Point3i32>& points);
    // Every line holding "vertex" (at most 1023 characters, ended by a line
    // feed) gives a point; the points of an incomplete last triangle are
    // dropped. Large texts are parsed on several threads, with the same result.
    static void loadAscii(std::istream& in, std::vector<Point3i32>& points, const TextSplit& split = TextSplit());
    static size_t countAsciiVertex(std::istream& in);
};

} // namespace zqslicer
