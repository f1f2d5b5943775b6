/*
 * Google Test cases for the slicer's stages: layer height planning, cutting triangles and a closed
 * box into layers, linking open polylines, platform and layer helpers, part generation, progress
 * weights, option parsing and SVG export. The small helpers build a default config,
 * counter-clockwise squares in µm and parts that hold only an area ring. ProgressMgr keeps its
 * factors in statics, so its assertions depend on the most recent init call.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "DiskFile.h"
#include "Export.h"
#include "LinkOpenPoly.h"
#include "OptParser.h"
#include "ProgressMgr.h"
#include "Slice.h"
#include "SliceUtils.h"
#include "TestFiles.h"

using namespace zqslicer;
using zqtest::TempDir;

namespace {

slicer_config_t defaults()
{
    slicer_config_t c;
    ConfigParser::set_default(c);
    return c;
}

Path square(int64_t x, int64_t y, int64_t s) { return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}; }

part_data_t partOf(const Paths& p)
{
    part_data_t part;
    part.polys[PPT_AREA] = p;
    return part;
}

} // namespace

// With the default config a 1000 µm top gives six 180 µm layers. The asserted heights are layer
// midpoints, k·180 + 90. Tops of 1079 and 1080 still give six layers.
TEST(SliceLayout, LayerStack)
{
    slicer_config_t c = defaults();
    std::vector<int32_t> t, h;
    SliceLayout::getSliceHeights(c, 1000, t, h);
    EXPECT_EQ(h, (std::vector<int32_t>{90, 270, 450, 630, 810, 990}));
    EXPECT_EQ(t, std::vector<int32_t>(6, 180));
    for (float top : {1079.0f, 1080.0f}) {
        t.clear();
        h.clear();
        SliceLayout::getSliceHeights(c, top, t, h);
        EXPECT_EQ(h.size(), 6u);
    }
    // layerHeight is in millimetres: 0.01 means 10 µm layers. No layer is expected for a 4 µm top,
    // nor for the most negative int32 top.
    c.layerHeight = 0.01f;
    t.clear();
    h.clear();
    SliceLayout::getSliceHeights(c, 4, t, h);
    EXPECT_TRUE(h.empty());
    SliceLayout::getSliceHeights(c, -2147483648.0f, t, h);
    EXPECT_TRUE(h.empty());
}

TEST(SliceFaces, PlaneThroughVerticesAndOrientation)
{
    std::vector<int32_t> thick{100}, cuts{500};
    Slice s(thick, cuts);
    slice_data_t slice;
    slice.config = defaults();
    // Lowest vertex exactly on the plane, the rest above: no segment.
    std::vector<Point3i32> v{{0, 0, 500}, {1000, 0, 900}, {0, 1000, 900},
                             // one vertex on the plane, one below, one above
                             {0, 0, 500}, {1000, 0, 0}, {0, 1000, 1000}};
    std::vector<tri_face_t> f{{{0, 1, 2}, {0, 0, 0}}, {{3, 4, 5}, {0, 0, 0}}};
    TriMesh mesh(std::move(v), std::move(f));
    opt_model_t model;
    // With no meshes and no models, doCraft is only expected to return; nothing is asserted.
    s.doCraft(std::vector<TriMesh>(), {}, slice); // no meshes: nothing
    std::vector<TriMesh> meshes;
    meshes.push_back(std::move(mesh));
    // Slice the two faces by hand through the public steps.
    Slice::segment_t seg;
    // Worked: at z 500 the edge to (1000,0,1000) is crossed at its midpoint (500,0), and the edge
    // to (0,1000,1000) at (0,500). The segment runs from (0,500) to (500,0).
    Slice::instrectZ({0, 0, 0}, {1000, 0, 1000}, {0, 1000, 1000}, 500, true, seg);
    EXPECT_EQ(seg.x0, 0);
    EXPECT_EQ(seg.y0, 500);
    EXPECT_EQ(seg.x1, 500);
    EXPECT_EQ(seg.y1, 0);
    // A counter-clockwise tetrahedron-free check: a closed box gives one positive square per layer.
    std::vector<Point3i32> pts;
    const int32_t b[8][3] = {{0, 0, 0},    {2000, 0, 0},    {0, 2000, 0},    {2000, 2000, 0},
                             {0, 0, 2000}, {2000, 0, 2000}, {0, 2000, 2000}, {2000, 2000, 2000}};
    const int tri[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    // The mesh is given as an unindexed list: each of the 12 triangles adds its three corners, 36
    // points in all.
    for (auto& t3 : tri)
        for (int k : t3) pts.push_back({b[k][0], b[k][1], b[k][2]});
    std::vector<TriMesh> box;
    box.emplace_back(std::move(pts));
    std::vector<int32_t> t2, h2;
    // With 180 µm layers, the 2000 µm box yields the 11 layers asserted below.
    SliceLayout::getSliceHeights(slice.config, 2000, t2, h2);
    Slice boxSlice(t2, h2);
    std::vector<const opt_model_t*> models{&model};
    boxSlice.doCraft(box, models, slice);
    ASSERT_EQ(slice.layers.size(), 11u);
    for (const auto& L : slice.layers) {
        ASSERT_EQ(L.volumes.size(), 1u);
        ASSERT_EQ(L.volumes[0].parts.size(), 1u);
        // Each section is the full 2000 × 2000 µm face, with positive area.
        EXPECT_DOUBLE_EQ(Polygon::area(L.volumes[0].parts[0].polys.at(PPT_AREA)), 4e6);
    }
}

TEST(LinkOpenPoly, JoinsByGapOrder)
{
    // Two halves of a 20 mm circle whose facing ends lie 1 mm apart.
    auto arc = [](double from, double to) {
        // Each arc is 21 points on a radius of 10000 about the origin. A gap of 0.1 rad gives
        // chords of about 2·10000·sin(0.05) ≈ 1000 between facing ends.
        Path p;
        for (int k = 0; k <= 20; ++k) {
            double a = from + (to - from) * k / 20;
            p.push_back({int64_t(std::lround(10000 * std::cos(a))), int64_t(std::lround(10000 * std::sin(a)))});
        }
        return p;
    };
    const double pi = 3.14159265358979323846, gap = 0.1;
    Paths halves{arc(gap / 2, pi - gap / 2), arc(pi + gap / 2, 2 * pi - gap / 2)};
    Paths open = halves;
    // The same vector is passed as both arguments, and linked paths are taken out of it. With zero
    // limits, both halves stay.
    Paths rings = LinkOpenPoly().link_open_polys(open, open, 0, 0);
    EXPECT_TRUE(rings.empty());
    EXPECT_EQ(open.size(), 2u);
    rings = LinkOpenPoly().link_open_polys(open, open, 15000, 0.5f);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(open.empty());
    // The 21 points of each half make the 42-point ring. They run by increasing angle, so the area
    // is positive.
    EXPECT_EQ(rings[0].size(), 42u);
    EXPECT_GT(Polygon::area(rings[0]), 0);
    // Already closed paths come out as rings at once, without their repeated point.
    Paths closed{{{0, 0}, {10, 0}, {10, 10}, {0, 0}}};
    rings = LinkOpenPoly().link_open_polys(closed, closed, 0, 0);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].size(), 3u);
    // A two-point polyline closes onto itself when the ratio allows a third.
    Paths two{{{0, 0}, {100, 0}}};
    rings = LinkOpenPoly().link_open_polys(two, two, 100, 0.34f);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].size(), 2u);
    two = {{{0, 0}, {100, 0}}};
    // The cutoff for closing a two-point path lies between ratios 0.3 and 0.34.
    rings = LinkOpenPoly().link_open_polys(two, two, 100, 0.3f);
    EXPECT_TRUE(rings.empty());
    EXPECT_EQ(two.size(), 1u);
    // Ends farther than the maximum gap stay apart.
    Paths far{{{0, 0}, {1000, 0}, {1000, 1000}}, {{1000, 2000}, {0, 2000}, {0, 1100}}};
    rings = LinkOpenPoly().link_open_polys(far, far, 500, 0.5f);
    EXPECT_TRUE(rings.empty());
    EXPECT_EQ(far.size(), 2u);
}

TEST(LinkOpenPoly, GapOrder)
{
    using G = LinkOpenPoly::line_str_gap_t;
    // Records are compared with operator<. Each pair differs in few fields: first the fourth field
    // alone, then the first alone, then the third, fifth and sixth together.
    G endToStart{0, 1, false, true, 5, 0.1f}, sameSide{0, 1, false, false, 5, 0.1f};
    EXPECT_TRUE(sameSide < endToStart);
    G low{0, 1, false, true, 5, 0.1f}, high{2, 1, false, true, 5, 0.1f};
    EXPECT_TRUE(high < low);
    G near{0, 1, true, true, 1, 0.9f}, farther{0, 1, false, true, 2, 0.0f};
    EXPECT_TRUE(farther < near);
}

TEST(SliceUtils, PlatformAndLayerHelpers)
{
    opt_max_size_t size;
    Paths plat = SliceUtils::get_platform_polys(size);
    // The default platform spans ±96000 by ±60000 µm, so the clip below leaves 192000 × 120000.
    EXPECT_EQ(Polygon::aabb(plat).minX, -96000);
    EXPECT_EQ(Polygon::aabb(plat).maxY, 60000);
    size.x = 64.005f;
    // Half of 64.005 mm is 32002.5 µm, which comes out as 32002.
    EXPECT_EQ(Polygon::aabb(SliceUtils::get_platform_polys(size)).maxX, 32002);
    Paths big{square(-200000, -200000, 400000)};
    SliceUtils::cut_outPlatform_poly(big, opt_max_size_t());
    EXPECT_DOUBLE_EQ(Polygon::area(big), 192000.0 * 120000.0);

    EXPECT_THROW(SliceUtils::partType2VolumeType(static_cast<obj_type_t>(5)), std::runtime_error);
    EXPECT_EQ(SliceUtils::partType2VolumeType(OT_MAKE_HOLE), VT_MAKE_HOLE);

    layer_data_t layer;
    layer.volumes.resize(2);
    layer.volumes[0].parts.push_back(partOf({square(0, 0, 1000)}));
    layer.volumes[1].type = VT_MAKE_HOLE;
    layer.volumes[1].parts.push_back(partOf({square(-3000, 0, 1000)}));
    // The part grows by 250 µm before it is taken off; make-hole parts never cut.
    Paths cut = SliceUtils::diff_layer({square(-3000, 0, 5000)}, layer, 250);
    // Worked: the grown part covers -250..1250 in x and in y. Inside the query square (x
    // -3000..2000, y 0..5000) the overlap is 1500 × 1250, taken from 5000 × 5000.
    EXPECT_DOUBLE_EQ(Polygon::area(cut), 5000.0 * 5000 - 1500.0 * 1250);
    // A box that only touches the query box is still subtracted (removing nothing).
    Paths touch = SliceUtils::diff_layer({square(1250, 0, 500)}, layer, 250);
    // The grown part ends at x 1250, where this 500-wide square begins, so all 250000 remain.
    EXPECT_DOUBLE_EQ(Polygon::area(touch), 250000);

    volume_data_t v;
    v.parts = {partOf({}), partOf({square(0, 0, 10)}), partOf({}), partOf({square(0, 0, 20)})};
    // Empty parts are removed and the rest keep their order, so the second survivor is the 20 × 20
    // square.
    SliceUtils::remove_empty_part(v);
    ASSERT_EQ(v.parts.size(), 2u);
    EXPECT_DOUBLE_EQ(Polygon::area(v.parts[1].polys[PPT_AREA]), 400);

    slice_data_t slice;
    slice.raft_layers.resize(3);
    for (auto& l : slice.raft_layers) l.thickness = 200;
    slice.layers.resize(10);
    for (auto& l : slice.layers) l.thickness = 180;
    slice.layers[2].volumes.push_back(layer.volumes[0]);
    float mn[3], mx[3];
    SliceUtils::get_print_range(slice, mn, mx);
    // Height adds raft and model thicknesses: 3·200 + 10·180 = 2400 µm, reported in mm. x and y
    // also come out in mm, from the 1000 µm square.
    EXPECT_FLOAT_EQ(mx[2], 2.4f);
    EXPECT_FLOAT_EQ(mn[0], 0);
    EXPECT_FLOAT_EQ(mx[1], 1);
    // Volume index 0 is looked up across all layers; only layer 2 has one, centred at (500,500).
    EXPECT_EQ(SliceUtils::get_volume_center(slice, 0, PPT_AREA), IntPoint(500, 500));
}

TEST(SliceGenParts, OffsetsFiltersAndSplits)
{
    slicer_config_t c = defaults();
    SliceGenParts g;
    g.initVals(c);
    EXPECT_EQ(g.m_minArea, 5000);
    volume_data_t v;
    // The 3 µm square lies inside the first 1000 µm square, so the merge absorbs it. The two
    // overlapping squares give one 1500 × 1000 part.
    g.genParts({square(0, 0, 3), square(0, 0, 1000), square(500, 0, 1000)}, v);
    ASSERT_EQ(v.parts.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(v.parts[0].polys[PPT_AREA]), 1.5e6);
    volume_data_t tiny;
    g.genParts({square(0, 0, 3)}, tiny); // no offset: no area filter
    EXPECT_EQ(tiny.parts.size(), 1u);
    // outlineOfs is in mm: 0.05 grows each side by 50 µm. The 1000 square becomes 1100 and the 50
    // square becomes 150, and the two stay apart.
    c.outlineOfs = 0.05f;
    g.initVals(c);
    volume_data_t grown;
    g.genParts({square(0, 0, 1000), square(5000, 0, 50)}, grown);
    ASSERT_EQ(grown.parts.size(), 2u);
    EXPECT_DOUBLE_EQ(Polygon::area(grown.parts[0].polys[PPT_AREA]) + Polygon::area(grown.parts[1].polys[PPT_AREA]),
                     1100.0 * 1100 + 150.0 * 150);
}

TEST(ProgressMgr, StageWeights)
{
    slicer_config_t c = defaults();
    opt_data_t opts;
    opts.models.resize(1);
    // init overwrites the static factors, so each assertion reads the result of the latest init
    // call.
    ProgressMgr::init(opts, c);
    EXPECT_FLOAT_EQ(ProgressMgr::s_totalFactor, 161);
    opts.models[0].format = OFT_SLC;
    ProgressMgr::init(opts, c);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_SLICE], 0);
    EXPECT_FLOAT_EQ(ProgressMgr::s_totalFactor, 10 + 5 + 1 + 25);
    opts.models.resize(4);
    for (int k = 1; k < 4; ++k) opts.models[size_t(k)].type = OT_MAKE_HOLE;
    opts.models[0].type = OT_POST_SUPPORT;
    c.supportSpace.space = 0.2f;
    c.infill.enable = true;
    c.raft.squareOutline = false;
    c.raft.bevelEdge = true;
    ProgressMgr::init(opts, c);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_MAKE_HOLE], 50);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_SPACE], 150);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_RAFT], 66);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_INFILL], 7 * 80 + 70);
    c.infill.density = 1;
    ProgressMgr::init(opts, c);
    EXPECT_FLOAT_EQ(ProgressMgr::s_timeFactor[CT_INFILL], 0);
}

TEST(OptParser, ValueSyntaxes)
{
    opt_max_size_t s;
    OptParser::parse_maxSize("192.5x120x200mm", s);
    EXPECT_FLOAT_EQ(s.x, 192.5f);
    EXPECT_FLOAT_EQ(s.z, 200);
    // Rejected in turn: a missing third size, an upper-case separator, a zero dimension and
    // non-numeric values. Each throws opt_exit_t.
    for (const char* bad : {"192x120", "192X120X200", "0x120x200", "axbxc"})
        EXPECT_THROW(OptParser::parse_maxSize(bad, s), opt_exit_t) << bad;
    std::vector<opt_plat_hole_t> holes;
    // Holes are triples separated by semicolons; the trailing semicolon adds no empty hole.
    OptParser::parse_platHoles("10,20,2;30,40,2;", holes);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_FLOAT_EQ(holes[1].y, 40);
    opt_model_t m;
    // With only a file field, the type defaults to a model and the format is taken from the .stl
    // extension.
    OptParser::parse_model("file:a.stl", m);
    EXPECT_EQ(m.type, OT_MODEL);
    EXPECT_EQ(m.format, OFT_STL);
    // Fields are key:value pairs joined by '*', and the empty field between "**" is skipped. file
    // and name are both stored as DiskFile objects.
    OptParser::parse_model("type:post-support-tip*file:a.zqm**format:zqm*name:n.bin", m);
    EXPECT_EQ(m.type, OT_POST_SUPPORT_TIP);
    EXPECT_EQ(m.format, OFT_ZQM);
    EXPECT_EQ(std::static_pointer_cast<DiskFile>(m.file)->path(), "a.zqm");
    EXPECT_EQ(std::static_pointer_cast<DiskFile>(m.name)->path(), "n.bin");
    // Runs of spaces, tabs and newlines split tokens, and quotes group one token. Backslashes stay
    // literal, an empty quoted string yields no token, and a carriage return stays inside the last
    // token.
    EXPECT_EQ(OptParser::tokenize("prog  \"a b\"\t-S\nx\\y \"\" c\r"),
              (std::vector<std::string>{"prog", "a b", "-S", "x\\y", "c\r"}));
}

TEST(Export, DocumentLayout)
{
    TempDir dir;
    opt_data_t opts;
    opts.svg = std::make_shared<DiskFile>(dir.file("o.svg"));
    opts.material_name = std::string(2000, 'm');
    slice_data_t slice;
    slice.config = defaults();
    slice.layers.resize(3);
    for (auto& l : slice.layers) l.thickness = 180;
    slice.layers[0].volumes.resize(2);
    // The triangle is a second ring inside the 10 mm square; the expected output below shows both
    // rings in one path.
    slice.layers[0].volumes[0].parts.push_back(partOf({square(0, 0, 10000), {{2000, 2000}, {2000, 3000}, {3000, 3000}}}));
    slice.layers[0].volumes[1].type = VT_MAKE_HOLE;
    slice.layers[0].volumes[1].parts.push_back(partOf({square(50000, 0, 1000)}));
    // Layer 1 holds only a support; layer 2 holds nothing of a model, so it is not written.
    slice.layers[1].volumes.resize(1);
    slice.layers[1].volumes[0].type = VT_POST_SUPPORT;
    slice.layers[1].volumes[0].parts.push_back(partOf({square(0, 0, 1000)}));
    slice.layers[2].volumes.resize(1);
    slice.layers[2].volumes[0].type = VT_POST_SUPPORT;
    slice.layers[2].volumes[0].parts.push_back(partOf({square(0, 0, 1000)}));
    // Layer 0 also gets an empty volume. Layer 1 gets a model volume at index 0, ahead of its
    // support, so layer 1 is written while layer 2, which holds only a support, is not.
    slice.layers[0].volumes.push_back(volume_data_t());
    slice.layers[1].volumes.insert(slice.layers[1].volumes.begin(), volume_data_t());
    slice.layers[1].volumes[0].parts.push_back(partOf({square(0, 0, 100)}));
    {
        // The inner scope ends Export before the file is read back.
        Export e(opts);
        e.doCraft(slice);
    }
    std::string text = zqtest::readFile(dir.file("o.svg"));
    EXPECT_NE(text.find(std::string(2000, 'm')), std::string::npos);
    EXPECT_NE(text.find("layercount=\"2\""), std::string::npos);
    EXPECT_NE(text.find("<projectiontime attachlayer=\"4\" buildinlayer=\"8\" attachtime=\"5\" basetime=\"3\"/>\n"),
              std::string::npos);
    EXPECT_NE(text.find("<projectionadjust x=\"100\" y=\"100\" />\n"), std::string::npos);
    // maxx 51 comes from the make-hole square reaching 51000 µm, although that square is never
    // drawn. maxz 0.54 is three 180 µm layers.
    EXPECT_NE(text.find("<printrange minx=\"0\" miny=\"0\" minz=\"0\"  maxx=\"51\" maxy=\"10\" maxz=\"0.54\" />\n"),
              std::string::npos);
    // The layer's area is 99.5 mm² (100 minus the 0.5 triangle) and its perimeter 43.414 mm (40
    // plus 2 + √2). They appear as 0.995 and 4.34142.
    EXPECT_NE(text.find("<g id=\"background\">\n</g>\n<g id=\"layer-0\" area=\"0.995\" perimeter=\"4.34142\">\n"
                        "<path d=\"M 10.000 10.000 L 0.000 10.000 0.000 0.000 10.000 0.000 Z "
                        "M 2.000 3.000 L 3.000 3.000 2.000 2.000 Z \" style=\"fill:red\" fill-rule=\"evenodd\"/>\n</g>\n"),
              std::string::npos);
    EXPECT_NE(text.find("<g id=\"layer-1\""), std::string::npos);
    EXPECT_EQ(text.find("<g id=\"layer-2\""), std::string::npos);
    EXPECT_EQ(text.find("50.000"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "</g>\n</svg>\n");
}
