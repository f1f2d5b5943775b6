/*
 * Tests the static layer-height store of VarLHeightMgr. A set reports a change only when the
 * number of entries changes, a get returns exactly what was set, the over-range check allows a
 * small tolerance, and the colour scale clamps outside 0 to 10. The fixture empties the shared
 * static list before and after each test, so no test sees another's heights.
 */
#include <gtest/gtest.h>

#include "VarLHeightMgr.h"

namespace {

class VarLHeightMgrTest : public testing::Test {
protected:
    void SetUp() override { VarLHeightMgr::s_zHeights.clear(); }
    void TearDown() override { VarLHeightMgr::s_zHeights.clear(); }
};

} // namespace

TEST_F(VarLHeightMgrTest, SetReportsAChangeOnlyWhenTheCountChanges)
{
    EXPECT_FALSE(VarLHeightMgr::setZLayerHeights({}));
    EXPECT_TRUE(VarLHeightMgr::setZLayerHeights({{1.0f, 0.05f}, {5.0f, 0.1f}}));
    // Two entries replace two: this reports false, yet the values are still replaced, as the 2.0
    // read back shows.
    EXPECT_FALSE(VarLHeightMgr::setZLayerHeights({{2.0f, 0.025f}, {6.0f, 0.1f}}));
    EXPECT_EQ(VarLHeightMgr::s_zHeights.size(), 2u);
    EXPECT_EQ(VarLHeightMgr::s_zHeights[0].first, double(2.0f));
    EXPECT_TRUE(VarLHeightMgr::setZLayerHeights({}));
    EXPECT_TRUE(VarLHeightMgr::s_zHeights.empty());
    EXPECT_FALSE(VarLHeightMgr::setZLayerHeights({}));
}

TEST_F(VarLHeightMgrTest, GetGivesBackExactlyWhatWasSet)
{
    const QVector<std::array<float, 2>> in{{0.1f, 0.05f}, {3.3333333f, 0.025f}, {12.7f, 0.1f}};
    VarLHeightMgr::setZLayerHeights(in);
    // Filled beforehand, to show that the get replaces the vector's contents rather than adding to
    // them.
    QVector<std::array<float, 2>> out{{9.0f, 9.0f}};
    VarLHeightMgr::getZLayerHeights(out);
    EXPECT_EQ(out, in);
}

TEST_F(VarLHeightMgrTest, OverRangeHasATolerance)
{
    // The tolerance lies between 0.004 and 0.006 above the limit.
    EXPECT_FALSE(VarLHeightMgr::isZOverRange(10.004f, 10.0f));
    EXPECT_TRUE(VarLHeightMgr::isZOverRange(10.006f, 10.0f));
    EXPECT_FALSE(VarLHeightMgr::isZOverRange(9.0f, 10.0f));
}

TEST_F(VarLHeightMgrTest, ColourScaleEndsAndClamping)
{
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(0), QColor(180, 0, 0));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(5), QColor(220, 203, 39));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(10), QColor(14, 117, 254));
    // -3 and 11 lie outside 0 to 10 and get the colours of the nearest end.
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(-3), QColor(180, 0, 0));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(11), QColor(14, 117, 254));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(7).alpha(), 255);
}
