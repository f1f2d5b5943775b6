#pragma once

// Model files of every kind the readers take, generated from a seed: a
// triangle soup over a jittered grid (shuffled, corners rotated, some corners
// nudged by one float step or set to tiny values, so welding has decisions
// to make) written as binary or ASCII STL, OBJ or ZQM, and files full of the
// odd forms real files hold. Plus a hash to pin what a reader makes of them.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace testkit {

// FNV-1a over the bytes handed in.
class Fnv {
public:
    void add(const void* data, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) m_value = (m_value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v)
    {
        add(&v, sizeof v);
    }
    void addText(const std::string& s)
    {
        add(s.size());
        add(s.data(), s.size());
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 14695981039346656037ull;
};

// The same numbers on every platform, unlike the standard engines' distributions.
class Lcg {
public:
    explicit Lcg(uint64_t seed) : m_state(seed * 6364136223846793005ull + 1442695040888963407ull) {}
    uint32_t next()
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(m_state >> 33);
    }
    uint32_t below(uint32_t n) { return next() % n; }

private:
    uint64_t m_state;
};

using Point3f = std::array<float, 3>;

// Three points per triangle, as an STL file holds them.
struct TriangleSoup {
    std::vector<Point3f> corners;
    size_t triangleCount() const { return corners.size() / 3; }
};

// Options of the soup: `wild` adds values only the mesh library keeps (not a
// number, infinities, coordinates beyond 1e10 mm).
struct SoupShape {
    uint64_t seed = 1;
    int cells = 20; // grid cells per side: 2 * cells * cells triangles
    bool wild = false;
};

inline TriangleSoup gridSoup(const SoupShape& shape)
{
    Lcg rng(shape.seed);
    const int n = shape.cells + 1;
    std::vector<Point3f> grid(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            Point3f& p = grid[static_cast<size_t>(i) * n + j];
            p[0] = static_cast<float>(i) * 0.37f - 3.0f + static_cast<float>(rng.below(1000)) * 1e-5f;
            p[1] = static_cast<float>(j) * 0.29f + 1.0f + static_cast<float>(rng.below(1000)) * 1e-5f;
            p[2] = static_cast<float>(rng.below(200000)) * 1e-5f;
            // A few points on the plate, where tiny values and signed zeros lie.
            if (rng.below(16) == 0)
                p[2] = static_cast<float>(static_cast<int>(rng.below(7)) - 3) * 3e-9f;
            if (rng.below(32) == 0)
                p[2] = rng.below(2) ? -0.0f : 0.0f;
        }
    struct Tri {
        int a, b, c;
    };
    std::vector<Tri> tris;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const int v00 = i * n + j, v10 = (i + 1) * n + j, v01 = i * n + j + 1, v11 = (i + 1) * n + j + 1;
            tris.push_back({v00, v10, v11});
            tris.push_back({v00, v11, v01});
        }
    for (size_t k = tris.size(); k > 1; --k) std::swap(tris[k - 1], tris[rng.below(static_cast<uint32_t>(k))]);

    TriangleSoup soup;
    for (const Tri& t : tris) {
        int v[3] = {t.a, t.b, t.c};
        const int turn = static_cast<int>(rng.below(3));
        for (int k = 0; k < 3; ++k) {
            Point3f p = grid[static_cast<size_t>(v[(k + turn) % 3])];
            const uint32_t roll = rng.below(64);
            if (roll == 0) // one float step away: welds in micrometres, not in the 1e-8 mm key
                p[0] = std::nextafter(p[0], 1e9f);
            else if (roll == 1)
                p[1] = std::nextafter(p[1], -1e9f);
            if (shape.wild) {
                const uint32_t w = rng.below(97);
                if (w == 0)
                    p[2] = std::numeric_limits<float>::quiet_NaN();
                else if (w == 1)
                    p[0] = rng.below(2) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
                else if (w == 2)
                    p[1] = (rng.below(2) ? 1.0f : -1.0f) * (4.0e10f + static_cast<float>(rng.below(4)) * 2.5e10f);
            }
            soup.corners.push_back(p);
        }
    }
    return soup;
}

inline void appendRaw(std::string& s, const void* data, size_t n) { s.append(static_cast<const char*>(data), n); }

template <class T>
void appendValue(std::string& s, const T& v)
{
    appendRaw(s, &v, sizeof v);
}

// Binary STL; `declared` replaces the triangle count of the header when set.
inline std::string binaryStlBytes(const TriangleSoup& soup, int64_t declared = -1)
{
    std::string s(80, '\0');
    std::memcpy(&s[0], "soup", 4);
    appendValue(s, static_cast<uint32_t>(declared >= 0 ? declared : static_cast<int64_t>(soup.triangleCount())));
    for (size_t t = 0; t < soup.triangleCount(); ++t) {
        const float normal[3] = {0.0f, 0.0f, static_cast<float>(t % 3) - 1.0f};
        appendRaw(s, normal, sizeof normal);
        for (int k = 0; k < 3; ++k) appendRaw(s, soup.corners[3 * t + k].data(), 12);
        appendValue(s, static_cast<uint16_t>(t));
    }
    return s;
}

// Ways of writing one number in text.
enum NumberStyle { NS_EXACT, NS_SHORT, NS_EXPONENT, NS_MIXED };

inline std::string numberText(float v, NumberStyle style, uint32_t pick)
{
    char buf[64];
    switch (style == NS_MIXED ? static_cast<NumberStyle>(pick % 3) : style) {
    case NS_EXACT: std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v)); break;
    case NS_SHORT: std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(v)); break;
    default: std::snprintf(buf, sizeof buf, "%.8E", static_cast<double>(v)); break;
    }
    return buf;
}

// ASCII STL in the common layout; `crlf` ends lines with CR LF, and
// `upper` writes the keywords in capitals.
inline std::string asciiStlText(const TriangleSoup& soup, NumberStyle style, bool crlf = false, bool upper = false)
{
    const char* eol = crlf ? "\r\n" : "\n";
    std::string s = std::string(upper ? "SOLID soup" : "solid soup") + eol;
    uint32_t pick = 0;
    for (size_t t = 0; t < soup.triangleCount(); ++t) {
        s += std::string(upper ? "  FACET NORMAL 0 0 1" : "  facet normal 0 0 1") + eol;
        s += std::string(upper ? "    OUTER LOOP" : "    outer loop") + eol;
        for (int k = 0; k < 3; ++k) {
            s += upper ? "      VERTEX" : "      vertex";
            for (float c : soup.corners[3 * t + k]) {
                s += pick % 5 == 4 ? "\t" : " ";
                s += numberText(c, style, pick++);
            }
            s += eol;
        }
        s += std::string(upper ? "    ENDLOOP" : "    endloop") + eol;
        s += std::string(upper ? "  ENDFACET" : "  endfacet") + eol;
    }
    return s + (upper ? "ENDSOLID soup" : "endsolid soup") + eol;
}

// The soup as an indexed mesh: points in order of first appearance (exact
// float equality), faces as index triples.
struct IndexedSoup {
    std::vector<Point3f> points;
    std::vector<uint32_t> indices;
};

inline IndexedSoup indexedSoup(const TriangleSoup& soup)
{
    IndexedSoup out;
    std::vector<std::pair<std::array<uint32_t, 3>, uint32_t>> seen; // linear search is fine for test sizes
    for (const Point3f& p : soup.corners) {
        std::array<uint32_t, 3> bits;
        std::memcpy(bits.data(), p.data(), 12);
        uint32_t index = static_cast<uint32_t>(out.points.size());
        bool found = false;
        for (const auto& s : seen)
            if (s.first == bits) {
                index = s.second;
                found = true;
                break;
            }
        if (!found) {
            seen.push_back({bits, index});
            out.points.push_back(p);
        }
        out.indices.push_back(index);
    }
    return out;
}

// OBJ text: vertex lines, then faces written in the forms files use
// ("7", "7/3", "7//2", "7/3/2"), neighbouring triangles as quads where they
// make one.
inline std::string objText(const IndexedSoup& mesh, NumberStyle style)
{
    std::string s = "# soup\nmtllib none.mtl\no soup\n";
    uint32_t pick = 0;
    for (const Point3f& p : mesh.points) {
        s += (pick % 7 == 3) ? "V" : "v";
        for (float c : p) s += " " + numberText(c, style, pick++);
        s += "\n";
        if (pick % 11 == 0)
            s += "vn 0 0 1\nvt 0.5 0.5\n";
    }
    s += "g faces\ns off\n";
    auto ref = [](uint32_t i, uint32_t form) {
        const std::string n = std::to_string(i + 1);
        switch (form % 4) {
        case 0: return n;
        case 1: return n + "/" + std::to_string(form % 5 + 1);
        case 2: return n + "//" + std::to_string(form % 3 + 1);
        default: return n + "/1/1";
        }
    };
    const size_t tris = mesh.indices.size() / 3;
    for (size_t t = 0; t < tris; ++t) {
        const uint32_t* a = &mesh.indices[3 * t];
        const uint32_t form = static_cast<uint32_t>(t);
        // (a0 a1 a2) followed by (a0 a2 x) is the quad (a0 a1 a2 x).
        if (t + 1 < tris && mesh.indices[3 * t + 3] == a[0] && mesh.indices[3 * t + 4] == a[2]) {
            s += "f " + ref(a[0], form) + " " + ref(a[1], form) + "\t" + ref(a[2], form) + " " +
                 ref(mesh.indices[3 * t + 5], form) + "\n";
            ++t;
            continue;
        }
        s += (t % 9 == 4 ? "F " : "f ") + ref(a[0], form) + " " + ref(a[1], form) + " " + ref(a[2], form) + "\n";
    }
    return s;
}

// ZQM: the 16-byte magic field, the counts, the points and the indices.
inline std::string zqmFileBytes(const IndexedSoup& mesh, const char* magic = "#Harvostine100")
{
    std::string s(16, '\0');
    std::memcpy(&s[0], magic, std::min<size_t>(std::strlen(magic), 16));
    appendValue(s, static_cast<uint32_t>(mesh.points.size()));
    appendValue(s, static_cast<uint32_t>(mesh.indices.size()));
    for (const Point3f& p : mesh.points) appendRaw(s, p.data(), 12);
    for (uint32_t i : mesh.indices) appendValue(s, i);
    return s;
}

// An ASCII STL full of what real files hold besides the plain layout: case
// and spacing variants, number forms, over-long lines, zero bytes, several
// solids, a word that merely starts like a keyword.
inline std::string oddAsciiStl()
{
    std::string s = "solid odd name with words\r\n";
    s += "\t facet normal 0 0 1\r\n  outer loop\r\n";
    s += "vertex 1 2 3\r\n";
    s += "   VERTEX\t+1.5\t-2.25e+1   3.\r\n";
    s += "Vertex .5 -0 1E-3\n";
    s += "  endloop\n endfacet\n";
    s += "facet normal 0 0 1\nouter loop\n";
    s += "vertex 0x1p3 1.5abc 7\n";         // forms only the C library reads
    s += "vertex 1e-50 3.4028235e38 -1e-40\n"; // underflow, the largest float, a subnormal
    s += "vertex 4.00000001 4.000000011 -4.0000000049\n";
    s += "vertexes 9 9 9\n";                // not the keyword
    s += "vertex 9 9\n";                    // too few numbers
    s += "vertex " + std::string(1100, '1') + " 2 3\n"; // too long: dropped
    s += "vertex 2 2 2" + std::string(1023 - 12, ' ') + "\n"; // exactly as long as a line may be
    s += std::string("vertex 5 5 5\0 6 6 6\n", 20);        // a zero byte ends the text
    s += std::string("vert\0ex 8 8 8\n", 14);
    s += "endloop\nendfacet\nendsolid odd\n";
    s += "solid second\nfacet normal 0 0 0\nouter loop\n";
    s += "vertex 10 10 10\nvertex 11 10 10\nvertex 10 11 10\n";
    s += "endloop\nendfacet\n";
    s += "endsolid second and more words\n"; // four words: reading stops here
    s += "facet normal 0 0 1\nouter loop\nvertex 20 20 20\nvertex 21 20 20\nvertex 20 21 20\nendloop\nendfacet\n";
    s += "vertex 30 30 30"; // no line feed at the end
    return s;
}

// An OBJ file with the forms a reader must get right or refuse alike.
inline std::string oddObj()
{
    std::string s = "# odd\r\n";
    s += "v 1 2 3\r\n";
    s += "v\t4 5 6\n";          // tab after v: not a vertex line
    s += "v  4 5 6\n";          // two blanks
    s += "V 7.5e0 -8 +9\n";
    s += " v 1 1 1\n";          // indented: ignored
    s += "v 1 2\n";             // too few numbers
    s += "v 0x1p-2 1e400 -1e-400 extra\n";
    s += "v 3\t4 5\n";          // a tab inside a number's token: too few numbers
    s += "v 3 4 5\nv 6 7 8 9\n";
    s += "vn 0 0 1\nvt 0 0\nvp 1\n";
    s += "v " + std::string(1100, '2') + " 1 1\n"; // too long
    s += "f 1 3 4\r\n";
    s += "f 1/1 3/2/1 4//3 5\n";
    s += "f 2 3 4 0\n";         // fourth value 0: one triangle
    s += "f 1 2 3 4 5 6\n";     // five and more corners: two triangles
    s += "f 1 2\n";
    s += "f\t1 2 3\n";          // tab after f: not a face line
    s += "F 5 4 3\n";
    s += "f 6 5 4";             // no line feed at the end
    return s;
}

} // namespace testkit
