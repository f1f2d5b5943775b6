// The address field, the menus, the picture view and the link button, driven
// with keys, clicks, drags and the wheel.
#define QTEST_QPA_MOUSE_HANDLING

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include <gtest/gtest.h>

#include "AppTestUrls.h"
#include "FileTreeMenu.h"
#include "ImgViewWgt.h"
#include "Ip4Edit.h"
#include "KitTestKit.h"
#include "LinkButton.h"
#include "Menu.h"

namespace {

// Key clicks in these tests go to QApplication::focusWidget(), so the window must be both exposed
// and active first; a failed ASSERT here returns only from this helper, and the calling test then
// goes on.
void showActive(QWidget* w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// An address field in a window, with its five fields in order.
struct AddressField {
    // The edit is put in a layout on the window, so the window owns it and deletes it with the
    // struct.
    AddressField(const QString& ip, const QString& port) : edit(new Ip4Edit(ip, port))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        // As wide as its fields want (the connection dialog gives it its row).
        window.resize(edit->layout()->sizeHint().width() + 40, 60);
        window.move(100, 100);
        // The tests take indices 0 to 3 as the address parts and 4 as the port, so each test first
        // asserts there are five.
        fields = edit->findChildren<_Ip4PartEdit*>();
    }
    // Keys as a person types them: each to the field that has the focus.
    void type(const QString& keys)
    {
        // Each character is sent to whichever field has the focus at that moment, so when a field
        // hands the focus on partway through a string, the later characters land in the next
        // field.
        for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Gives -1 when the focus is on no field, because the cast pointer is then not in the list.
    int focused() const { return fields.indexOf(static_cast<_Ip4PartEdit*>(QApplication::focusWidget())); }

    QWidget window;
    Ip4Edit* edit;
    QList<_Ip4PartEdit*> fields;
};

} // namespace

TEST(Ip4Edit, TypingMovesOnAndKeysCrossTheFields)
{
    AddressField f("10.0.0.1", "8899");
    ASSERT_EQ(f.fields.size(), 5);
    showActive(&f.window);
    EXPECT_EQ(f.edit->text(), "10.0.0.1:8899");

    QTest::mouseClick(f.fields[0], Qt::LeftButton);
    ASSERT_EQ(f.focused(), 0);
    // The port holds "8899", so End leaves its cursor at 4.
    f.key(Qt::Key_End);
    EXPECT_EQ(f.focused(), 4) << "End goes to the end of the port";
    EXPECT_EQ(f.fields[4]->cursorPosition(), 4);
    f.key(Qt::Key_Home);
    EXPECT_EQ(f.focused(), 0) << "Home goes to the start of part 1";
    EXPECT_EQ(f.fields[0]->cursorPosition(), 0);

    // With the cursor at the start of part 1, two Deletes remove "10" and leave it empty for
    // "192".
    f.key(Qt::Key_Delete);
    f.key(Qt::Key_Delete);
    f.type("192");
    EXPECT_EQ(f.focused(), 1) << "three digits fill part 1";
    // Moving on selects the next part's text, so typing replaces the old "0" rather than adding to
    // it.
    EXPECT_EQ(f.fields[1]->selectedText(), "0");
    f.type(".");
    EXPECT_EQ(f.focused(), 1) << "the dot after a full part stays";
    f.type("168");
    EXPECT_EQ(f.focused(), 2);
    f.type("4");
    EXPECT_EQ(f.focused(), 2);
    f.type(".");
    EXPECT_EQ(f.focused(), 3) << "a dot after a short part moves on";
    f.type("1");
    EXPECT_EQ(f.focused(), 3);
    f.key(Qt::Key_Right);
    EXPECT_EQ(f.focused(), 4) << "Right at the end of part 4";
    EXPECT_EQ(f.fields[4]->cursorPosition(), 0);
    f.key(Qt::Key_Left);
    EXPECT_EQ(f.focused(), 3) << "Left at the start of the port";
    // Left from the start of the port lands at the end of part 4, after its single digit.
    EXPECT_EQ(f.fields[3]->cursorPosition(), 1);
    f.key(Qt::Key_Left);
    EXPECT_EQ(f.focused(), 3) << "Left inside a part stays";
    f.key(Qt::Key_Left);
    EXPECT_EQ(f.focused(), 2);
    EXPECT_EQ(f.edit->ip(), "192.168.4.1");
    EXPECT_EQ(f.edit->port(), "8899");
    f.type("x");
    EXPECT_EQ(f.edit->ip(), "192.168.4.1") << "letters are refused";
    apptest::saveScreen(&f.window, "address");
}

// When a field moves on by itself: once no further digit could fit.
TEST(Ip4Edit, FieldsMoveOnWhenNoFurtherDigitFits)
{
    struct Case {
        int field;
        const char* typed;
        bool movesOn;
    };
    // A part moves on once any further digit would pass 255: after "25" a third digit of 0 to 5
    // still fits, after "26" none does; "3" can become 30 to 39, but "30" can take no third digit.
    // The port does the same against 65535: "6553" can still take 0 to 5, "6554" cannot.
    const Case cases[] = {
        {0, "25", false}, {0, "26", true}, {0, "3", false}, {0, "30", true}, {0, "255", true},
        {2, "099", true}, {4, "6553", false}, {4, "6554", true}, {4, "12345", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        // A fresh, empty address field for each case, so no earlier case leaves text or focus
        // behind.
        AddressField f("", "");
        showActive(&f.window);
        QTest::mouseClick(f.fields[c.field], Qt::LeftButton);
        f.type(c.typed);
        // The qualified call reads the base line edit's text even if the field class declares its
        // own text().
        EXPECT_EQ(f.fields[c.field]->QLineEdit::text(), c.typed);
        if (c.field < 4) {
            EXPECT_EQ(f.focused(), c.movesOn ? c.field + 1 : c.field);
        } else {
            // The port is the last field: it signals, nothing follows.
            QSignalSpy done(f.fields[4], SIGNAL(textFinished()));
            // The spy only exists after the first typing, so Backspace and retyping the last digit
            // repeat the final keystroke with the spy listening; e.g. "6554" becomes "655" and
            // then "6554" again, which should emit textFinished once.
            f.key(Qt::Key_Backspace);
            f.type(QString(c.typed).right(1));
            EXPECT_EQ(done.count(), c.movesOn ? 1 : 0);
        }
    }
}

TEST(Ip4Edit, SetTextTakesOnlyWholeValidAddresses)
{
    struct Case {
        const char* text;
        const char* after;
    };
    // Text of the wrong shape (not four dotted parts and one port after a single colon) leaves the
    // whole old value; with the right shape each field is taken only if valid, so 300 keeps the
    // old part 0, 70000 keeps the old port 80, and letters or empty fields keep their old values.
    const Case cases[] = {
        {"192.168.4.1:8899", "192.168.4.1:8899"},
        {"192.168.4.1", "10.0.0.1:80"},       // no port
        {"192.168.4:8899", "10.0.0.1:80"},     // three parts
        {"1.2.3.4.5:8899", "10.0.0.1:80"},     // five parts
        {"1.2.3.4:5:6", "10.0.0.1:80"},        // two colons
        {"192.168.300.1:8899", "192.168.0.1:8899"}, // a part of 300 is not taken
        {"192.168.4.1:70000", "192.168.4.1:80"},    // nor a port over 65535
        {"a.b.c.d:e", "10.0.0.1:80"},
        {"...:", "10.0.0.1:80"}, // empty fields are not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ip4Edit edit("10.0.0.1", "80");
        edit.setText(c.text);
        EXPECT_EQ(edit.text(), c.after);
    }
    // Here no old value exists, so invalid input leaves all five fields empty and the text is just
    // the separators.
    Ip4Edit edit("1.2.3", "x");
    EXPECT_EQ(edit.text(), "...:") << "nothing valid given: empty places";
    edit.setIp("8.8.4.4");
    edit.setPort("53");
    EXPECT_EQ(edit.ip(), "8.8.4.4");
    EXPECT_EQ(edit.port(), "53");
}

// The menu is popped up so it gets its real size and mask before the mask is read.
TEST(Menu, MaskKeepsTheTopSquareAndCutsTheBottomCorners)
{
    Menu menu("File");
    for (const char* t : {"Open", "Save", "Save As", "Quit"}) menu.addAction(t);
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRegion mask = menu.mask();
    const int w = menu.width(), h = menu.height();
    // Taller than 20 pixels, so the middle points checked below stay clear of the cut corners.
    ASSERT_GT(h, 20);
    for (QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, 4), QPoint(w - 1, 4), QPoint(w / 2, h - 1),
                     QPoint(0, h / 2), QPoint(w - 1, h / 2)})
        EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
    // Cut corners: the bottom corner pixels and their neighbours, one to the right and one above,
    // lie outside the mask.
    for (QPoint p : {QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(1, h - 1), QPoint(0, h - 2)})
        EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
    // After a resize the mask follows the new width: the new top right corner is kept and the new
    // bottom right one is cut.
    menu.resize(w + 40, h);
    EXPECT_TRUE(menu.mask().contains(QPoint(w + 39, 0)));
    EXPECT_FALSE(menu.mask().contains(QPoint(w + 39, h - 1)));
    menu.close();
}

// A folder with a sub-folder, a model, a text file and a link back to its
// parent: the sub-menu and the model only, chosen files by their full path.
TEST(FileTreeMenu, MirrorsTheFolderAndStopsAtLinksUpTheTree)
{
    // Only the extension picks files, in any case: STL, stl and Stl pass, txt and obj do not. "up"
    // and "small/back" lead to ancestors and are left out, while "zz-rings" leads to a sibling
    // folder and stays as a sub-menu.
    const QString root = apptest::testTemp() + "/examples";
    ASSERT_TRUE(QDir().mkpath(root + "/rings/small"));
    // The files are left empty; only their names matter to the menu.
    for (const char* f : {"/a.STL", "/b.txt", "/rings/r.stl", "/rings/small/s.Stl", "/rings/notes.obj"}) {
        QFile file(root + QString(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // symlink comes from unistd.h, so this test needs a POSIX system.
    ASSERT_EQ(symlink("..", QFile::encodeName(root + "/up").constData()), 0);
    ASSERT_EQ(symlink("..", QFile::encodeName(root + "/rings/small/back").constData()), 0);
    ASSERT_EQ(symlink(QFile::encodeName(root + "/rings").constData(), QFile::encodeName(root + "/zz-rings").constData()), 0);

    FileTreeMenu menu(root, {"stl"});
    QStringList titles;
    // A trailing "/" marks entries that open a sub-menu, so folders and files can be told apart in
    // one list.
    for (QAction* a : menu.actions()) titles << (a->menu() ? a->text() + "/" : a->text());
    EXPECT_EQ(titles, (QStringList{"a.STL", "rings/", "zz-rings/"}));

    // findChild searches recursively, so it finds a sub-menu even if it is not a direct child.
    auto* rings = menu.findChild<FileTreeMenu*>();
    ASSERT_NE(rings, nullptr);
    QStringList inner;
    for (QAction* a : rings->actions()) inner << (a->menu() ? a->text() + "/" : a->text());
    EXPECT_EQ(inner, (QStringList{"r.stl", "small/"})) << "small/back leads up the tree";

    // The string form picks the menu's QString triggered signal rather than QMenu's
    // triggered(QAction*); the spy sits on the top menu only, yet it must also see the choice made
    // two levels down.
    QSignalSpy chosen(&menu, SIGNAL(triggered(const QString&)));
    menu.actions().first()->trigger();
    QMenu* small = nullptr;
    for (QAction* a : rings->actions()) {
        if (a->menu())
            small = a->menu();
    }
    ASSERT_NE(small, nullptr);
    // Only s.Stl: the "back" link in small is left out.
    ASSERT_EQ(small->actions().size(), 1);
    small->actions().first()->trigger();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(0).at(0).toString(), root + "/a.STL");
    EXPECT_EQ(chosen.at(1).at(0).toString(), root + "/rings/small/s.Stl");

    // An unreadable or missing folder gives an empty menu.
    FileTreeMenu missing(root + "/nothing", {"stl"});
    EXPECT_TRUE(missing.actions().isEmpty());
}

namespace {

// A picture with a red frame and a green dot at a known spot on white.
QImage testPicture(int w, int h, QPoint dot)
{
    // Opaque white makes every pixel of the picture non-black, so drawnBox finds its whole area;
    // the red frame marks the edges and the 3 by 3 green square is centred on `dot`.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::red);
    p.drawRect(0, 0, w - 1, h - 1);
    p.fillRect(QRect(dot - QPoint(1, 1), QSize(3, 3)), Qt::green);
    return img;
}

// Where the view draws the picture: the box of all pixels that are not black.
QRect drawnBox(ImgViewWgt* view)
{
    // Every pixel that is not exactly black counts, so smoothed edges widen the box; an empty
    // QRect means nothing at all was drawn.
    const QImage shot = view->grab().toImage();
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (QColor(shot.pixel(x, y)) != QColor(Qt::black))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The centre of the green dot in the view.
QPointF dotAt(ImgViewWgt* view)
{
    // Averages the pixels that are mostly green, which gives the dot's centre even when scaling
    // blurs it.
    const QImage shot = view->grab().toImage();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            if (c.green() > 150 && c.red() < 100 && c.blue() < 100) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // Far outside any view, so position checks fail plainly when the dot is not shown.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1000, -1000);
}

void wheel(ImgViewWgt* view, QPoint at, int delta)
{
    // The delta is the vertical angle delta, 120 being one wheel notch; the event goes straight to
    // the view at the given point, bypassing the window system.
    QWheelEvent e(QPointF(at), QPointF(view->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &e);
}

} // namespace

TEST(ImgViewWgt, FitsCentresAndKeepsTheViewForTheSameSize)
{
    ImgViewWgt view;
    view.resize(400, 300);
    showActive(&view);
    EXPECT_EQ(drawnBox(&view), QRect()) << "black before the first picture";

    // 800 by 400 in 400 by 300: the scale is min(0.5, 0.75) = 0.5, giving 400 by 200, placed (300
    // - 200) / 2 = 50 down.
    view.setImage(testPicture(800, 400, QPoint(400, 200)));
    EXPECT_EQ(drawnBox(&view), QRect(0, 50, 400, 200)) << "fits the width, centred";
    apptest::saveScreen(&view, "fitted");

    // 200 by 200: min(2, 1.5) = 1.5 gives 300 by 300, placed (400 - 300) / 2 = 50 across.
    view.setImage(testPicture(200, 200, QPoint(100, 100)));
    EXPECT_EQ(drawnBox(&view), QRect(50, 0, 300, 300)) << "another size fits anew";

    wheel(&view, QPoint(200, 150), 120);
    const QRect zoomed = drawnBox(&view);
    ASSERT_NE(zoomed, QRect(50, 0, 300, 300));
    view.setImage(testPicture(200, 200, QPoint(20, 20)));
    EXPECT_EQ(drawnBox(&view), zoomed) << "the same size keeps zoom and place";

    view.resize(200, 300);
    // 200 by 300 for a 200 by 200 picture: scale min(1, 1.5) = 1, so 200 by 200, 50 down.
    EXPECT_EQ(drawnBox(&view), QRect(0, 50, 200, 200)) << "a resize fits anew";
}

// The scale the view draws at: the distance of two dots 100 picture pixels
// apart, shown one after the other in pictures of the same size.
double scaleOf(ImgViewWgt* view, QPoint dot)
{
    // Both pictures share one size, so the second keeps the zoom and place of the first, and the
    // two dot positions can be compared.
    view->setImage(testPicture(800, 600, dot + QPoint(100, 0)));
    const double right = dotAt(view).x();
    view->setImage(testPicture(800, 600, dot));
    return (right - dotAt(view).x()) / 100.0;
}

// The wheel zooms about the cursor, never below the fitting scale nor above
// twice the picture's size.
TEST(ImgViewWgt, WheelZoomsAboutTheCursorWithinLimits)
{
    ImgViewWgt view;
    view.resize(400, 300);
    showActive(&view);
    const QPoint dot(300, 150);
    // 800 by 600 in 400 by 300 gives 0.5 both ways, so the dot at (300, 150) is drawn at (150,
    // 75).
    view.setImage(testPicture(800, 600, dot)); // fits at 0.5
    const QPointF before = dotAt(&view);
    ASSERT_NEAR(before.x(), 150, 1);
    ASSERT_NEAR(before.y(), 75, 1);
    EXPECT_NEAR(scaleOf(&view, dot), 0.5, 0.02);

    const QPoint cursor = before.toPoint();
    // Each notch multiplies the scale by 1.1 while the picture point under the cursor stays within
    // 2 pixels of it.
    for (int i = 0; i < 3; ++i) {
        wheel(&view, cursor, 120);
        const QPointF now = dotAt(&view);
        EXPECT_NEAR(now.x(), cursor.x(), 2.0) << "step " << i;
        EXPECT_NEAR(now.y(), cursor.y(), 2.0) << "step " << i;
    }
    EXPECT_NEAR(scaleOf(&view, dot), 0.5 * 1.1 * 1.1 * 1.1, 0.02);
    // Twenty further large steps would pass 2 many times over, so the scale is expected to be held
    // at 2.
    for (int i = 0; i < 20; ++i) wheel(&view, cursor, 240);
    EXPECT_NEAR(scaleOf(&view, dot), 2.0, 0.02) << "never above 2";
    apptest::saveScreen(&view, "zoomed");

    for (int i = 0; i < 40; ++i) wheel(&view, cursor, -240);
    EXPECT_NEAR(scaleOf(&view, dot), 0.5, 0.02) << "back to the fitting scale";
    wheel(&view, cursor, -120);
    EXPECT_NEAR(scaleOf(&view, dot), 0.5, 0.02) << "never below it";
    const QRect box = drawnBox(&view);
    EXPECT_NEAR(box.width(), 400, 6);
    EXPECT_NEAR(box.height(), 300, 6);
    // A zero delta changes neither scale nor place.
    wheel(&view, cursor, 0);
    EXPECT_EQ(drawnBox(&view), box);
}

// Pictures that fit only above the largest zoom, or are less than a pixel
// high when fitted: the wheel neither shrinks them nor loses them.
TEST(ImgViewWgt, TinyAndThinPicturesSurviveTheWheel)
{
    ImgViewWgt view;
    view.resize(400, 300);
    showActive(&view);
    QImage tiny(4, 3, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    view.setImage(tiny);
    // 4 by 3 fits at 100 times, far above the largest zoom of 2, and the fitted size is kept
    // either way.
    ASSERT_EQ(drawnBox(&view), QRect(0, 0, 400, 300));
    wheel(&view, QPoint(100, 100), 120);
    EXPECT_EQ(drawnBox(&view), QRect(0, 0, 400, 300)) << "zooming in never shrinks it";
    wheel(&view, QPoint(100, 100), -120);
    EXPECT_EQ(drawnBox(&view), QRect(0, 0, 400, 300));

    // Fitted at min(0.1, 300) = 0.1 it is drawn less than a pixel high, so nothing shows until the
    // wheel zooms in.
    QImage thin(4000, 1, QImage::Format_RGB32); // fitted 0.1 pixel high
    thin.fill(Qt::white);
    view.setImage(thin);
    EXPECT_EQ(drawnBox(&view), QRect()) << "less than a pixel high";
    for (int i = 0; i < 20; ++i) wheel(&view, QPoint(200, 150), 240);
    const QRect line = drawnBox(&view);
    EXPECT_FALSE(line.isEmpty()) << "zoomed in, the line shows";
    EXPECT_GE(line.top(), 0);
    EXPECT_LE(line.bottom(), 299) << "within the view";
    view.setImage(testPicture(800, 400, QPoint(10, 10)));
    EXPECT_EQ(drawnBox(&view), QRect(0, 50, 400, 200));
}

// Dragging moves the picture; near an edge where it fits, it snaps to it.
TEST(ImgViewWgt, DragMovesAndSnapsToTheEdge)
{
    ImgViewWgt view;
    view.resize(400, 300);
    view.move(100, 100);
    showActive(&view);
    // Only the width fits exactly, so snapping is tested on x; the 10 pixel steps on y just move
    // the picture down.
    view.setImage(testPicture(800, 400, QPoint(400, 200))); // fits the width: x snaps
    ASSERT_EQ(drawnBox(&view).topLeft(), QPoint(0, 50));

    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(view.cursor().shape(), Qt::ClosedHandCursor);
    // Each move adds the step since the last event to the current place, so motion swallowed by a
    // snap is lost: the 3 pixel step snaps back to 0, and the next move of 12 from x 203 to 215
    // gives 12, not 15.
    QTest::mouseMove(&view, QPoint(203, 160));
    EXPECT_EQ(drawnBox(&view).topLeft(), QPoint(0, 60)) << "3 pixels right snap back to the edge";
    QTest::mouseMove(&view, QPoint(215, 170));
    EXPECT_EQ(drawnBox(&view).left(), 12) << "further it goes";
    // A step of -6 leaves 6, which snaps to 0; then -19 gives a left of -19 and a right of -19 +
    // 399 = 380.
    QTest::mouseMove(&view, QPoint(209, 170));
    EXPECT_EQ(drawnBox(&view).left(), 0) << "back near the edge it snaps";
    QTest::mouseMove(&view, QPoint(190, 170));
    EXPECT_EQ(drawnBox(&view).right(), 380) << "19 pixels past the left edge";
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(190, 170));
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
    // Moving with no button pressed leaves the top at 70, where the last drag put it.
    QTest::mouseMove(&view, QPoint(100, 100));
    EXPECT_EQ(drawnBox(&view).top(), 70) << "no button: no drag";
    apptest::saveScreen(&view, "dragged");
}

TEST(LinkButton, PressOpensItsAddress)
{
    QWidget window;
    auto* link = new LinkButton(&window);
    link->setText("Quendralix on the web");
    link->setUrl("https://www.example.com/help me");
    link->resize(200, 30);
    window.resize(300, 200);
    showActive(&window);
    // Entering the window first gives the link a real enter event when the mouse moves onto it.
    QTest::mouseMove(&window, QPoint(250, 150)); // into the window first
    QTest::mouseMove(link, QPoint(10, 10));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(apptest::openedUrls().size(), 1);
    // The click is expected to leave one entry in apptest::openedUrls, given with the space
    // encoded.
    EXPECT_EQ(apptest::openedUrls().first(), QUrl("https://www.example.com/help%20me"));
    // Leaving the link for the window brings back the arrow cursor.
    QTest::mouseMove(&window, QPoint(150, 150));
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
}
