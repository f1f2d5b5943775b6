/*
 * Checks the space-separated text form of SlicePrefDLP (17 values) and SupportPref (18 values). It
 * covers the exact output of toString, which texts fromString accepts or refuses and what a
 * refusal leaves behind, and the static strTo* conversions, which store a value and throw 0 when
 * the text does not fit. Most tests hold a German locale to show that numbers are written and read
 * with '.' no matter which default locale is in force.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "SlicePrefDLP.h"
#include "SupportPref.h"

namespace {

// The default records in field order; the positions used below are layerHeight 1st, baseTime 2nd,
// attachTime 3rd, raft mode 13th, raftSquared 14th, raftMargin 16th for slicing, and overhagThresh
// 1st, space 2nd, tipSize 7th, tipBall 15th for supports.
const QString kSliceDefault = "0.05 2 10 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0";
const QString kSupportDefault = "45 5 0 1 0 0 0.5 20 1 1 2 2 3 2 0 1 0 1";

// Puts a German locale in force for the test's length.
class GermanLocale {
public:
    // m_old is built before this body runs, so it holds the previous default, and the destructor
    // puts that back even when an assertion ends the test early.
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

} // namespace

TEST(PrefText, DefaultsRoundTrip)
{
    GermanLocale german;
    EXPECT_EQ(SlicePrefDLP().toString(), kSliceDefault);
    EXPECT_EQ(SupportPref().toString(), kSupportDefault);

    SlicePrefDLP s;
    // A non-default value is set first, so the read is shown to overwrite it.
    s.baseTime = 99;
    ASSERT_TRUE(s.fromString(kSliceDefault));
    EXPECT_EQ(s.baseTime, 2.0f);
    EXPECT_EQ(s.raftThickness, 0.2f);
    EXPECT_EQ(s.toString(), kSliceDefault);

    SupportPref p;
    p.tipSize = 9;
    ASSERT_TRUE(p.fromString(kSupportDefault));
    EXPECT_EQ(p.tipSize, 0.5);
    EXPECT_TRUE(p.linkPosts);
    EXPECT_EQ(p.toString(), kSupportDefault);
}

TEST(PrefText, NumbersAreWrittenWithSixSignificantDigits)
{
    SlicePrefDLP s;
    s.layerHeight = 0.025f;
    s.baseTime = 2.7f;
    s.attachTime = 1234567.0f;
    s.raftMargin = 0.1234567f;
    s.raftMode = SRM_NONE;
    s.raftSquared = false;
    // Six significant digits: 1234567 becomes "1.23457e+06" and 0.1234567 becomes "0.123457".
    // SRM_NONE is written as 2 in 13th place and raftSquared false as 0 in 14th.
    EXPECT_EQ(s.toString(), "0.025 2.7 1.23457e+06 8 4 100 100 0 1 2 1 0 2 0 0.2 0.123457 0");

    SupportPref p;
    p.space = 2.5e-7;
    p.tipBall = true;
    // 2.5e-7 is written as "2.5e-07", and tipBall true puts 1 in 15th place.
    EXPECT_EQ(p.toString(), "45 2.5e-07 0 1 0 0 0.5 20 1 1 2 2 3 2 1 1 0 1");
}

// Each case starts from the default record and reads `text`; `after` is the
// record's text form afterwards: on a refusal the values before the failing
// one are new, the failing one holds what its conversion gave, the rest old.
TEST(PrefText, SliceTextAcceptsAndRefuses)
{
    GermanLocale german;
    // The text is split at each single space, so a leading, doubled or trailing blank makes an
    // empty part. "leading blank" has 17 parts, passes the count and fails on its empty first
    // value, which becomes 0. "trailing blank" has 18 parts and is refused by the count before any
    // value changes.
    const struct {
        const char* what;
        QString text;
        bool accepted;
        QString after;
    } cases[] = {
        {"trailing blank", kSliceDefault + " ", false, kSliceDefault},
        {"leading blank", " 0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 0 0.3 7", false,
         "0 2 10 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0"},
        {"two blanks", "0.025  3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 0 0.3 7", false,
         "0.025 0 10 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0"},
        {"16 parts", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 0 0.3 7", false, kSliceDefault},
        {"18 parts", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 0 0.3 7 0.4 1", false, kSliceDefault},
        {"raft mode 3", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 3 0 0.3 7 0.4", false,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 3 1 0.2 5 0"},
        {"raft mode -1", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 -1 0 0.3 7 0.4", false,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 -1 1 0.2 5 0"},
        {"comma decimal", "0.025 1,5 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 0 0.3 7 0.4", false,
         "0.025 0 10 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0"},
        {"word yes", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 yes 0.3 7 0.4", false,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 0 0.2 5 0"},
        {"empty value", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 1 0.3  0.4", false,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 1 0.3 0 0"},
        {"raft mode 2", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 0 0.3 7 0.4", true,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 2 0 0.3 7 0.4"},
        {"bool 5", "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 5 0.3 7 0.4", true,
         "0.025 3 12 6 5 99 98 0.1 0.5 1.5 0.8 1 1 1 0.3 7 0.4"},
    };
    // A failing value is stored before the refusal: raft mode 3 or -1 stays in 13th place, "yes"
    // becomes 0 and an empty value becomes 0. Any nonzero integer reads as true and is written
    // back as 1.
    for (const auto& c : cases) {
        SlicePrefDLP s;
        EXPECT_EQ(s.fromString(c.text), c.accepted) << c.what;
        EXPECT_EQ(s.toString(), c.after) << c.what;
    }
}

TEST(PrefText, SupportTextAcceptsAndRefuses)
{
    GermanLocale german;
    const struct {
        const char* what;
        QString text;
        bool accepted;
        QString after;
    } cases[] = {
        {"17 parts", "30 4 1 0 1 1 0.4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1", false, kSupportDefault},
        {"19 parts", "30 4 1 0 1 1 0.4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1 2 7", false, kSupportDefault},
        {"trailing blank", kSupportDefault + " ", false, kSupportDefault},
        {"comma decimal", "30 4 1 0 1 1 0,4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1 2", false,
         "30 4 1 0 1 1 0 20 1 1 2 2 3 2 0 1 0 1"},
        {"word true", "30 4 1 true 1 1 0.4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1 2", false,
         "30 4 1 0 0 0 0.5 20 1 1 2 2 3 2 0 1 0 1"},
        {"bool 5 and -1", "30 4 1 5 -1 1 0.4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1 2", true,
         "30 4 1 1 1 1 0.4 25 1.2 1.5 2.5 2.2 3.3 2.4 1 0.8 1 2"},
    };
    // As with slicing, "true" fails and leaves 0 in 4th place. 5 and -1 are both accepted as true
    // and written as 1.
    for (const auto& c : cases) {
        SupportPref p;
        EXPECT_EQ(p.fromString(c.text), c.accepted) << c.what;
        EXPECT_EQ(p.toString(), c.after) << c.what;
    }
}

TEST(PrefText, ConversionsStoreTheValueThenThrowZero)
{
    // Gives the int that f throws, or -1 when it throws nothing; an exception of any other type is
    // not caught here.
    auto thrown = [](auto&& f) {
        try {
            f();
        } catch (int code) {
            return code;
        }
        return -1;
    };
    float f = 9;
    // The failed conversion overwrites f with 0 rather than keeping 9, and only then throws.
    EXPECT_EQ(thrown([&] { SlicePrefDLP::strToFloat("abc", f); }), 0);
    EXPECT_EQ(f, 0.0f);
    SlicePrefDLP::strToFloat("2.5", f);
    EXPECT_EQ(f, 2.5f);

    int i = 9;
    // A hex prefix is refused; i's value after the failure is not checked.
    EXPECT_EQ(thrown([&] { SlicePrefDLP::strToInt("0x10", i); }), 0);
    SlicePrefDLP::strToInt("-12", i);
    EXPECT_EQ(i, -12);

    SvgRaftMode m = SRM_STRAIGHT;
    // 3 names none of the raft modes, yet it is stored in m before the throw.
    EXPECT_EQ(thrown([&] { SlicePrefDLP::strToRaftMode("3", m); }), 0);
    EXPECT_EQ(int(m), 3);
    SlicePrefDLP::strToRaftMode("1", m);
    EXPECT_EQ(m, SRM_BEVELLED);

    bool b = true;
    // "yes" stores false before throwing, and the integer 2 reads as true.
    EXPECT_EQ(thrown([&] { SlicePrefDLP::strToBool("yes", b); }), 0);
    EXPECT_FALSE(b);
    SupportPref::strToBool("2", b);
    EXPECT_TRUE(b);

    double d = 1;
    // No German locale is set here, and the comma is still refused, with d set to 0.
    EXPECT_EQ(thrown([&] { SupportPref::strToDouble("1,5", d); }), 0);
    EXPECT_EQ(d, 0.0);
}
