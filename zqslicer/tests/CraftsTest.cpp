#include <gtest/gtest.h>

#include "ConfigParser.h"
#include "Infill.h"
#include "Space.h"

using namespace zqslicer;

namespace {

Path square(int64_t x, int64_t y, int64_t s) { return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}; }

part_data_t partOf(const Paths& p)
{
    part_data_t part;
    part.polys[PPT_AREA] = p;
    return part;
}

// Eight layers: a model part over layers 6 and 7, a tip column below it in
// layers 0 to 5 hugging the model's side, and a plain post under the tip.
slice_data_t tipUnderModel()
{
    slice_data_t s;
    ConfigParser::set_default(s.config);
    s.config.layerHeight = 0.1f;
    s.config.supportSpace.space = 0.5f;
    s.config.supportSpace.tipTopHeight = 0.2f; // two layers
    s.layers.resize(8);
    for (size_t l = 0; l < 8; ++l) {
        auto& L = s.layers[l];
        L.thickness = 100;
        L.volumes.resize(3);
        L.volumes[0].type = VT_MODEL;
        L.volumes[1].type = VT_POST_SUPPORT_TIP;
        L.volumes[2].type = VT_POST_SUPPORT;
        if (l >= 6)
            L.volumes[0].parts.push_back(partOf({square(0, 0, 10000)}));
        if (l < 6)
            L.volumes[0].parts.push_back(partOf({square(0, -4800, 10000)}));
        if (l < 6)
            L.volumes[1].parts.push_back(partOf({square(2000, 5200, 2000)}));
        if (l < 3)
            L.volumes[2].parts.push_back(partOf({square(6000, 5100, 1000)}));
    }
    return s;
}

} // namespace

TEST(Space, MarksTipTopsAndSparesThem)
{
    slice_data_t s = tipUnderModel();
    Space().doCraft(s);
    // The two top tip layers keep mark 1 and their whole area; the layers
    // below are cut back, except where the downward cone masks them.
    for (int l = 0; l < 6; ++l) {
        const auto& parts = s.layers[size_t(l)].volumes[1].parts;
        if (l >= 4) {
            ASSERT_EQ(parts.size(), 1u) << l;
            EXPECT_EQ(parts[0].mark, 1) << l;
            EXPECT_DOUBLE_EQ(Polygon::area(parts[0].polys.at(PPT_AREA)), 4e6);
            EXPECT_EQ(parts[0].polys.count(PPT_MASK), 0u);
        } else {
            ASSERT_EQ(parts.size(), 1u) << l;
            EXPECT_EQ(parts[0].mark, 0);
            ASSERT_EQ(parts[0].polys.count(PPT_MASK), 1u) << l;
            // Cut by the model grown 500 µm, but the masked middle survives.
            double a = Polygon::area(parts[0].polys.at(PPT_AREA));
            EXPECT_LT(a, 4e6);
            EXPECT_GT(a, 2000.0 * 1500 + 1000);
        }
    }
    // The plain post reaches 100 µm into the model; the clearance takes 600 µm of it.
    for (int l = 0; l < 3; ++l) {
        const auto& post = s.layers[size_t(l)].volumes[2].parts;
        ASSERT_EQ(post.size(), 1u);
        EXPECT_NEAR(Polygon::area(post[0].polys.at(PPT_AREA)), 1000.0 * 400, 1000.0 * 400 * 0.01);
    }
    // The model is never changed.
    EXPECT_DOUBLE_EQ(Polygon::area(s.layers[0].volumes[0].parts[0].polys.at(PPT_AREA)), 1e8);
}

TEST(Space, ZeroClearanceChangesNothing)
{
    slice_data_t s = tipUnderModel();
    s.config.supportSpace.space = 0;
    Space().doCraft(s);
    for (const auto& L : s.layers)
        for (const auto& v : L.volumes)
            for (const auto& p : v.parts) {
                EXPECT_EQ(p.mark, 0);
                EXPECT_EQ(p.polys.count(PPT_MASK), 0u);
            }
    EXPECT_DOUBLE_EQ(Polygon::area(s.layers[0].volumes[2].parts[0].polys.at(PPT_AREA)), 1e6);
}

TEST(Space, TipWithoutModelAboveLosesItsMark)
{
    slice_data_t s = tipUnderModel();
    for (size_t l = 6; l < 8; ++l) s.layers[l].volumes[0].parts.clear();
    Space().doCraft(s);
    // The top no longer rests on anything and is cut like any support;
    // the layer below still touches the model beside it and keeps its mark.
    ASSERT_EQ(s.layers[5].volumes[1].parts.size(), 1u);
    EXPECT_EQ(s.layers[5].volumes[1].parts[0].mark, 0);
    EXPECT_LT(Polygon::area(s.layers[5].volumes[1].parts[0].polys.at(PPT_AREA)), 4e6);
    EXPECT_EQ(s.layers[4].volumes[1].parts[0].mark, 1);
}

TEST(Space, AngleStep)
{
    slicer_config_t c;
    ConfigParser::set_default(c);
    c.layerHeight = 0.05f;
    SpaceAabb boxes;
    SpaceAngle a(boxes);
    a.init_vals(c, 0.25f);
    EXPECT_EQ(a.m_step, 28);
    SpaceMark m(boxes);
    c.supportSpace.tipTopHeight = 0;
    m.init_vals(c, 0.09f, 0.01f);
    EXPECT_EQ(m.m_tipLayers, 0);
    c.outlineOfs = 0.1f;
    m.init_vals(c, 0.09f, 0.01f);
    EXPECT_EQ(m.m_spliceDist, 50 - 100);
}

TEST(HexaHollow, BaseHexagonAndLattice)
{
    HexaHollow h;
    h.init_vals(false, 40, 40, 1000, 0.2f, 1, 100, 100000);
    EXPECT_EQ(h.baseHexagon(), (Path{{-4891, 0}, {-2445, -4235}, {2445, -4235}, {4891, 0}, {2445, 4235}, {-2445, 4235}}));
    EXPECT_EQ(h.pitchX(), 8202);
    EXPECT_EQ(h.pitchY(), 9470);
    // The lattice covers the interior's box, columns left to right, rows upward.
    Paths interior{square(0, 0, 20000)};
    Paths mask = h.get_hexa_mask(interior, IntPoint(10000, 10000), h.baseHexagon());
    ASSERT_FALSE(mask.empty());
    Paths covered = Polygon::intersect(interior, Polygon::union_(Polygon::offset(mask, 600)));
    EXPECT_NEAR(Polygon::area(covered), 4e8, 4e8 * 0.001);
    // Walls take the density's share of a large interior.
    Paths big{square(-100000, -100000, 200000)};
    Paths cav = Polygon::intersect(big, h.get_hexa_mask(big, IntPoint(0, 0), h.baseHexagon()));
    EXPECT_NEAR(1 - Polygon::area(cav) / 4e10, 0.2, 0.01);
    HexaHollow none;
    none.init_vals(false, 1, 1, 1000, 0.0f, 1, 100, 100000);
    EXPECT_DOUBLE_EQ(Polygon::area(none.baseHexagon()), 0); // no walls: the lattice is never used
}
