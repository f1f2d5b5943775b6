#pragma once

#include <vector>

#include <QImage>

namespace graph {

// A stamp: a rectangular block of the given base thickness with the picture
// as raised relief on top, mirrored top to bottom so that it prints the
// right way round. Same vertex and index conventions as ReliefImage.
class Image2Stl {
public:
    static void makeSeal(std::vector<float>& vertices, std::vector<unsigned>& indices, const QImage& image,
                         float width, float length, float base, float range, float resolution, bool invert);

    static QImage preprocessImage(const QImage& image, float width, float length, float resolution);
    static void genVertexs(std::vector<float>& vertices, const QImage& image, float width, float length, float base,
                           float range, bool invert);
    // Bottom fan, walls and top grid of a w × h stamp whose first vertex is `first`.
    static void genIndexs(std::vector<unsigned>& indices, int w, int h, unsigned first);
};

} // namespace graph
