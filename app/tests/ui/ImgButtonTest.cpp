// The picture buttons, driven with the mouse through the window system; what
// they show is compared pixel by pixel with the bundle's pictures.
#define QTEST_QPA_MOUSE_HANDLING

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "ExpandBtnGrp.h"
#include "ImgExpandBtn.h"
#include "ImgPushBtn.h"
#include "ImgRdoBtn.h"
#include "KitTestKit.h"

namespace {

// A window holding the buttons side by side, with empty room below them
// where the mouse can rest.
class Host : public QWidget {
public:
    Host()
    {
        setFixedSize(360, 160);
        m_row = new QHBoxLayout;
        auto* column = new QVBoxLayout(this);
        column->addLayout(m_row);
        column->addStretch(1);
        move(50, 50);
    }
    void add(QWidget* w) { m_row->addWidget(w, 0, Qt::AlignLeft | Qt::AlignTop); }
    void open()
    {
        m_row->addStretch(1);
        show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this));
        // The mouse enters the window by a real move (a move to where it
        // already is would be dropped, and the buttons then get no enter).
        QTest::mouseMove(this, QPoint(299, 139));
        away();
    }
    void away() { QTest::mouseMove(this, QPoint(300, 140)); }
    void over(QWidget* w, QPoint at = QPoint(-1, -1))
    {
        QTest::mouseMove(w, at == QPoint(-1, -1) ? w->rect().center() : at);
    }

private:
    QHBoxLayout* m_row;
};

QStringList looks(const QString& control, const QStringList& suffixes)
{
    QStringList names;
    for (const QString& s : suffixes) names << ":/" + control + s;
    return names;
}

// Collects each look of a button as it is shown, for one screenshot of all.
class LookSheet {
public:
    void add(const QString& title, QWidget* button) { m_items.push_back({title, kittest::shot(button)}); }
    void save(const QString& name)
    {
        QWidget sheet;
        sheet.setStyleSheet("background: #e8e8e8;");
        auto* grid = new QGridLayout(&sheet);
        int i = 0;
        for (const auto& item : m_items) {
            auto* pic = new QLabel;
            pic->setPixmap(QPixmap::fromImage(item.second));
            grid->addWidget(pic, 0, i, Qt::AlignCenter);
            grid->addWidget(new QLabel(item.first), 1, i, Qt::AlignCenter);
            ++i;
        }
        sheet.adjustSize();
        apptest::saveScreen(&sheet, name);
    }

private:
    std::vector<std::pair<QString, QImage>> m_items;
};

} // namespace

// What a push button shows after each event; a table of scripts of a user's
// actions, each ending in the picture the bundle has for it.
TEST(ImgPushBtn, PictureFollowsEachEvent)
{
    struct Step {
        const char* what;
        std::function<void(Host&, ImgPushBtn*)> act;
        const char* shows; // suffix of the control's picture
    };
    auto press = [](Host&, ImgPushBtn* b) { QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8)); };
    auto hover = [](Host& h, ImgPushBtn* b) { h.over(b); };
    auto away = [](Host& h, ImgPushBtn*) { h.away(); };
    struct Script {
        const char* name;
        const char* control; // title buttons carry a disabled look, the close button of panels none
        std::vector<Step> steps;
        const char* disabledPath = ""; // of a panel button
    };
    const Script scripts[] = {
        {"enable and disable",
         "title-close",
         {{"built", [](Host&, ImgPushBtn*) {}, ""},
          {"hover", hover, "-hover"},
          {"leave", away, ""},
          {"disabled", [](Host&, ImgPushBtn* b) { b->setEnabled(false); }, "-disable"},
          {"hover while disabled", hover, "-disable"},
          {"click while disabled",
           [](Host&, ImgPushBtn* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8)); },
           "-disable"},
          {"enabled under the mouse", [](Host&, ImgPushBtn* b) { b->setEnabled(true); }, ""},
          {"setDisabled(true)", [](Host&, ImgPushBtn* b) { b->setDisabled(true); }, "-disable"},
          {"setDisabled(false)", [](Host&, ImgPushBtn* b) { b->setDisabled(false); }, ""}}},
        {"no disabled picture",
         "menu-close",
         {{"disabled", [](Host&, ImgPushBtn* b) { b->setEnabled(false); }, ""},
          {"hover while disabled", hover, ""},
          {"enabled", [](Host&, ImgPushBtn* b) { b->setEnabled(true); }, ""}}},
        {"disabled picture missing",
         "menu-close",
         {{"disabled", [](Host&, ImgPushBtn* b) { b->setEnabled(false); }, ""},
          {"enabled", [](Host&, ImgPushBtn* b) { b->setEnabled(true); }, ""}},
         ":/no-such-picture"},
        {"press, drag out, release",
         "menu-close",
         {{"hover", hover, "Hover"},
          {"press", press, "Press"},
          {"drag out", [](Host& h, ImgPushBtn*) { QTest::mouseMove(&h, QPoint(300, 140)); }, ""},
          {"drag back", [](Host&, ImgPushBtn* b) { QTest::mouseMove(b, QPoint(10, 10)); }, ""},
          {"release outside",
           [](Host& h, ImgPushBtn*) { QTest::mouseRelease(&h, Qt::LeftButton, Qt::NoModifier, QPoint(300, 140)); },
           ""}}},
        {"click",
         "menu-close",
         {{"press", press, "Press"},
          {"release on it", [](Host&, ImgPushBtn* b) { QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8)); },
           "Hover"},
          {"leave", away, ""}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        const QString c = script.control;
        const bool title = c.startsWith("title");
        const QStringList all = title ? looks(c, {"", "-hover", "-disable"}) : looks(c, {"", "Hover", "Press"});
        Host host;
        auto* b = title ? new ImgPushBtn(32, 32, ":/" + c, ":/" + c + "-hover", ":/" + c + "-hover", ":/" + c + "-disable")
                        : new ImgPushBtn(48, 48, ":/" + c, ":/" + c + "Press", ":/" + c + "Hover", script.disabledPath);
        host.add(b);
        host.open();
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        LookSheet sheet;
        for (const Step& step : script.steps) {
            SCOPED_TRACE(step.what);
            step.act(host, b);
            EXPECT_EQ(kittest::shownPicture(b, all), ":/" + c + step.shows);
            sheet.add(step.what, b);
        }
        sheet.save(QString(script.name).replace(", ", "-").replace(' ', '-'));
        EXPECT_EQ(clicked.count(), QByteArray(script.name) == "click" ? 1 : 0);
    }
}

TEST(ImgPushBtn, NewPicturesKeepTheShownRole)
{
    Host host;
    auto* b = new ImgPushBtn(32, 32, ":/title-min", ":/title-min-hover", ":/title-min-hover", ":/title-min-disable");
    host.add(b);
    host.open();
    host.over(b);
    ASSERT_EQ(kittest::shownPicture(b, {":/title-min-hover"}), ":/title-min-hover");
    b->resetImage(":/title-max", ":/title-max-hover", ":/title-max-hover", ":/title-max-disable");
    EXPECT_EQ(kittest::shownPicture(b, {":/title-max", ":/title-max-hover"}), ":/title-max-hover");
    host.away();
    EXPECT_EQ(kittest::shownPicture(b, {":/title-max", ":/title-max-hover"}), ":/title-max");
    b->setEnabled(false);
    b->resetImage(":/title-close", ":/title-close-hover", ":/title-close-hover", ":/title-close-disable");
    EXPECT_EQ(kittest::shownPicture(b, {":/title-close", ":/title-close-disable"}), ":/title-close-disable");
}

// Two radio buttons of one parent: a click anywhere on a picture checks it
// and unchecks the other; hovering lights only an unchecked, enabled button.
TEST(ImgRdoBtn, CheckedHoverAndDisabledLooks)
{
    Host host;
    const auto make = [](const QString& c) {
        return new ImgRdoBtn(48, 48, ":/" + c, ":/" + c + "Press", ":/" + c + "Hover", ":/" + c + "Disable");
    };
    ImgRdoBtn* add = make("menu-add");
    ImgRdoBtn* del = make("menu-addDel");
    host.add(add);
    host.add(del);
    host.open();
    const QStringList addLooks = looks("menu-add", {"", "Press", "Hover", "Disable"});
    const QStringList delLooks = looks("menu-addDel", {"", "Press", "Hover", "Disable"});
    LookSheet sheet;

    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-add");
    sheet.add("normal", add);
    host.over(add, QPoint(2, 45));
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-addHover");
    sheet.add("hover", add);
    QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, QPoint(2, 45)); // a corner counts
    EXPECT_TRUE(add->isChecked());
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-addPress");
    sheet.add("checked", add);
    host.away();
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-addPress") << "leaving keeps the checked look";

    host.over(del);
    EXPECT_EQ(kittest::shownPicture(del, delLooks), ":/menu-addDelHover");
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_TRUE(del->isChecked());
    EXPECT_FALSE(add->isChecked());
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-add");
    EXPECT_EQ(kittest::shownPicture(del, delLooks), ":/menu-addDelPress");

    add->setChecked(true);
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-addPress");
    EXPECT_EQ(kittest::shownPicture(del, delLooks), ":/menu-addDel");
    add->setChecked(false);
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-add");

    del->setEnabled(false);
    EXPECT_EQ(kittest::shownPicture(del, delLooks), ":/menu-addDelDisable");
    host.over(del);
    EXPECT_EQ(kittest::shownPicture(del, delLooks), ":/menu-addDelDisable");
    add->setDisabled(true);
    sheet.add("disabled", add);
    add->setDisabled(false);
    EXPECT_EQ(kittest::shownPicture(add, addLooks), ":/menu-add");
    sheet.save("looks");
}

namespace {

// Three edit-menu buttons in a group, with every signal written to one log.
class ExpandRow {
public:
    explicit ExpandRow(Host& host)
    {
        const char* controls[] = {"menu-move", "menu-rotate", "menu-scale"};
        for (int i = 0; i < 3; ++i) {
            const QString c = controls[i];
            auto* b = new ImgExpandBtn(56, 48, 48, 48, ":/" + c, ":/" + c + "Press", ":/" + c + "Hover",
                                       ":/" + c + "Expand", ":/" + c + "Disable");
            const QString name(QChar('A' + i));
            QObject::connect(b, &ImgExpandBtn::expanded, [this, name](bool on) { log << name + " expanded " + QString::number(on); });
            QObject::connect(b, &ImgExpandBtn::readyed, [this, name](bool on) { log << name + " readyed " + QString::number(on); });
            buttons.push_back(b);
            host.add(b);
            group.addButton(b, i);
        }
    }
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
    QString shows(int i) const
    {
        const QString c = QStringList{"menu-move", "menu-rotate", "menu-scale"}[i];
        return kittest::shownPicture(buttons[size_t(i)],
                                     looks(c, {"", "Press", "Hover", "Expand", "Disable"}))
            .mid(2 + c.size());
    }

    std::vector<ImgExpandBtn*> buttons;
    ExpandBtnGrp group;
    QStringList log;
};

void clickAt(ImgExpandBtn* b, QPoint at = QPoint(24, 24))
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// First click checks, second opens; a click on another button while one is
// open closes that one and opens the other; after closing by a click, a click
// elsewhere only checks. The signals come in this order.
TEST(ExpandBtnGrp, ClicksCheckOpenAndCloseAcrossTheGroup)
{
    Host host;
    ExpandRow row(host);
    host.open();
    ImgExpandBtn* a = row.buttons[0];
    ImgExpandBtn* b = row.buttons[1];
    ImgExpandBtn* c = row.buttons[2];
    LookSheet sheet;
    sheet.add("normal", a);

    host.over(a);
    EXPECT_EQ(row.shows(0), "Hover");
    sheet.add("hover", a);
    clickAt(a);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(row.take(), QStringList());
    host.away();
    EXPECT_EQ(row.shows(0), "Press");
    sheet.add("checked", a);
    host.over(a);
    EXPECT_EQ(row.shows(0), "Expand") << "a checked button under the mouse shows that a click opens it";

    clickAt(a);
    EXPECT_EQ(row.take(), (QStringList{"A expanded 1", "A readyed 1"}));
    host.away();
    EXPECT_EQ(row.shows(0), "Expand") << "open";
    sheet.add("open", a);

    clickAt(b);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(row.take(), (QStringList{"A expanded 0", "B expanded 1", "B readyed 1"}));
    EXPECT_EQ(row.shows(0), "");
    EXPECT_EQ(row.shows(1), "Expand");

    clickAt(b);
    EXPECT_EQ(row.take(), (QStringList{"B expanded 0", "B readyed 0"}));
    EXPECT_TRUE(b->isChecked());

    clickAt(c);
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(row.take(), QStringList()) << "after a close by click, a click only checks";
    clickAt(c);
    EXPECT_EQ(row.take(), (QStringList{"C expanded 1", "C readyed 1"}));

    // The right 8 pixels take no clicks.
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, QPoint(52, 24));
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(row.take(), QStringList());
    host.over(a, QPoint(52, 24));
    EXPECT_EQ(row.shows(0), "") << "the strip does not light the button";

    // The panel closed from elsewhere (its own close button): no expanded
    // signal; the look returns to checked once the mouse is away.
    host.over(c);
    c->setExpanded(false);
    EXPECT_EQ(row.take(), QStringList{"C readyed 0"});
    host.away();
    c->updateExpandPix();
    EXPECT_EQ(row.shows(2), "Press");

    a->setEnabled(false);
    EXPECT_EQ(row.shows(0), "Disable");
    sheet.add("disabled", a);
    a->setEnabled(true);
    EXPECT_EQ(row.shows(0), "");
    sheet.save("looks");
}

// Opening without a click checks the button and arms the others; a button
// unchecked while open reports its panel closed.
TEST(ExpandBtnGrp, ExpandedFromCodeAndTheGroupSpreadsTheReadyState)
{
    Host host;
    ExpandRow row(host);
    host.open();
    ImgExpandBtn* a = row.buttons[0];
    ImgExpandBtn* b = row.buttons[1];

    a->setChecked(true);
    a->setExpanded(true);
    a->setExpanded(true);
    EXPECT_EQ(row.take(), QStringList{"A readyed 1"});
    EXPECT_EQ(row.shows(0), "Expand");

    // B is armed by A's open panel: one click checks and opens it.
    clickAt(b);
    EXPECT_EQ(row.take(), (QStringList{"A expanded 0", "B expanded 1", "B readyed 1"}));

    clickAt(b);
    EXPECT_EQ(row.take(), (QStringList{"B expanded 0", "B readyed 0"}));
}

// A button moved to a group of its own neither arms the others nor is armed
// by them.
TEST(ExpandBtnGrp, RemovedButtonNoLongerSharesTheReadyState)
{
    Host host;
    ExpandRow row(host);
    host.open();
    ImgExpandBtn* a = row.buttons[0];
    ImgExpandBtn* b = row.buttons[1];
    ImgExpandBtn* c = row.buttons[2];
    row.group.removeButton(b);
    ExpandBtnGrp own;
    own.addButton(b);

    a->setChecked(true);
    a->setExpanded(true);
    EXPECT_EQ(row.take(), QStringList{"A readyed 1"});
    clickAt(b);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(row.take(), QStringList()) << "not armed by A: only checked";
    clickAt(a);
    EXPECT_EQ(row.take(), (QStringList{"A expanded 0", "A readyed 0"})) << "still in the group";

    clickAt(b);
    EXPECT_EQ(row.take(), (QStringList{"B expanded 1", "B readyed 1"}));
    clickAt(c);
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(row.take(), QStringList()) << "B's open panel did not arm C";
}

// The hit area is given as width, then height, like the constructor's.
TEST(ImgExpandBtn, HitSizeTakesWidthThenHeight)
{
    Host host;
    auto* b = new ImgExpandBtn(56, 48, 48, 48, ":/menu-cut", ":/menu-cutPress", ":/menu-cutHover",
                               ":/menu-cutExpand", ":/menu-cutDisable");
    host.add(b);
    host.open();
    b->setHitSize(20, 40);
    clickAt(b, QPoint(30, 10));
    EXPECT_FALSE(b->isChecked()) << "right of a 20 pixel wide area";
    clickAt(b, QPoint(10, 44));
    EXPECT_FALSE(b->isChecked()) << "below a 40 pixel high area";
    clickAt(b, QPoint(10, 30));
    EXPECT_TRUE(b->isChecked());
}
