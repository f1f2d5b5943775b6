// The frameless dialog and its title bar, driven with the mouse through the
// window system (so enter, leave, grabs and double clicks happen as on a
// screen).
#define QTEST_QPA_MOUSE_HANDLING

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "GripBar.h"
#include "ImgPushBtn.h"
#include "KitTestKit.h"
#include "TitleBar.h"
#include "TitleDlg.h"
#include "UiStateMgr.h"

namespace {

struct Buttons {
    ImgPushBtn* min;
    ImgPushBtn* max;
    ImgPushBtn* close;
};

// The bar's buttons, in the order they were made: minimise, maximise, close.
Buttons buttonsOf(TitleBar* bar)
{
    const QList<ImgPushBtn*> b = bar->findChildren<ImgPushBtn*>();
    EXPECT_EQ(b.size(), 3);
    return {b.value(0), b.value(1), b.value(2)};
}

TitleBar* barOf(QWidget* w)
{
    return w->findChild<TitleBar*>();
}

void showAndWait(QWidget* w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

// Moves the mouse to a screen point over `w` (which may have moved).
void mouseTo(QWidget* w, QPoint global)
{
    QTest::mouseMove(w, w->mapFromGlobal(global));
}

} // namespace

// The window's flags decide the buttons, for a dialog and for a main window
// that carries its own bar; a double click anywhere on the bar toggles
// maximised and normal exactly when the maximise button is there.
TEST(TitleBar, WindowFlagsChooseTheButtonsAndTheDoubleClick)
{
    struct Case {
        const char* name;
        Qt::WindowFlags flags;
        bool dialog;
        bool min, max, closeEnabled;
    };
    const Case cases[] = {
        {"dialog without flags", {}, true, false, false, false},
        {"dialog with close", Qt::WindowCloseButtonHint, true, false, false, true},
        {"dialog with maximise", Qt::WindowMaximizeButtonHint, true, false, true, false},
        {"window with all three",
         Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
             Qt::WindowCloseButtonHint,
         false, true, true, true},
        {"window with minimise only", Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint, false, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window;
        TitleBar* bar = nullptr;
        if (c.dialog) {
            auto* dlg = new TitleDlg(nullptr, c.flags);
            dlg->mainLayout()->addWidget(new QLabel("Some content of the dialog"));
            window.reset(dlg);
            bar = barOf(window.get());
        } else {
            window.reset(new QWidget(nullptr, c.flags));
            window->resize(400, 300);
            bar = new TitleBar(false, window.get());
            window->installEventFilter(bar);
            auto* layout = new QVBoxLayout(window.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(bar);
            layout->addStretch(1);
        }
        ASSERT_NE(bar, nullptr);
        showAndWait(window.get());
        const Buttons b = buttonsOf(bar);
        EXPECT_EQ(b.min->isVisible(), c.min);
        EXPECT_EQ(b.max->isVisible(), c.max);
        EXPECT_TRUE(b.close->isVisible());
        EXPECT_EQ(b.close->isEnabled(), c.closeEnabled);
        EXPECT_EQ(kittest::shownPicture(b.close, {":/title-close", ":/title-close-disable"}),
                  c.closeEnabled ? ":/title-close" : ":/title-close-disable");

        // Double clicks on the title text, which passes mouse events to the bar.
        QLabel* title = bar->findChild<QLabel*>();
        ASSERT_NE(title, nullptr);
        window->setWindowTitle("Title");
        const QPoint onBar(bar->width() / 3, bar->height() / 2);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, onBar);
        EXPECT_EQ(window->isMaximized(), c.max);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, onBar);
        EXPECT_FALSE(window->isMaximized());
        if (!c.dialog)
            apptest::saveScreen(window.get(), QString(c.name).replace(' ', '-'));
    }
}

// The close button closes the dialog as its reject, and later flags given
// through setWindowFlags stay frameless and update the buttons.
TEST(TitleBar, ButtonsActOnTheirWindowAndFollowNewFlags)
{
    TitleDlg dlg;
    dlg.mainLayout()->addWidget(new QLabel("Content"));
    dlg.setWindowFlags(dlg.windowFlags() | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
    showAndWait(&dlg);
    const Buttons b = buttonsOf(barOf(&dlg));
    EXPECT_TRUE(b.min->isVisible());
    EXPECT_TRUE(b.close->isEnabled());

    QSignalSpy rejected(&dlg, &QDialog::rejected);
    QTest::mouseClick(b.min, Qt::LeftButton);
    EXPECT_TRUE(dlg.isMinimized());
    dlg.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(b.close, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(rejected.count(), 1);
}

// A left-press drag moves the window by the mouse travel from the first move
// on; a right press and release in between change nothing.
TEST(TitleBar, DraggingMovesTheWindowUntilTheLeftButtonIsReleased)
{
    TitleDlg dlg(nullptr, Qt::WindowCloseButtonHint);
    dlg.mainLayout()->addWidget(new QLabel("Drag me by the title"));
    dlg.move(200, 150);
    showAndWait(&dlg);
    TitleBar* bar = barOf(&dlg);
    const QPoint start = dlg.pos();
    const QPoint press = bar->mapToGlobal(QPoint(bar->width() / 3, 10));

    mouseTo(bar, press);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->mapFromGlobal(press));
    mouseTo(bar, press + QPoint(1, 0));
    EXPECT_EQ(dlg.pos(), start + QPoint(1, 0)) << "no threshold";
    mouseTo(bar, press + QPoint(40, 25));
    EXPECT_EQ(dlg.pos(), start + QPoint(40, 25));

    QTest::mousePress(bar, Qt::RightButton, Qt::NoModifier, bar->mapFromGlobal(press + QPoint(40, 25)));
    EXPECT_EQ(dlg.pos(), start + QPoint(40, 25));
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, bar->mapFromGlobal(press + QPoint(40, 25)));
    mouseTo(bar, press + QPoint(-30, 60));
    EXPECT_EQ(dlg.pos(), start + QPoint(-30, 60)) << "the right button does not end the drag";

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->mapFromGlobal(press + QPoint(-30, 60)));
    mouseTo(bar, press + QPoint(-10, 70));
    EXPECT_EQ(dlg.pos(), start + QPoint(-30, 60)) << "released";

    // A right-button drag does not move it at all.
    const QPoint here = dlg.pos();
    const QPoint p2 = bar->mapToGlobal(QPoint(bar->width() / 3, 10));
    QTest::mousePress(bar, Qt::RightButton, Qt::NoModifier, bar->mapFromGlobal(p2));
    mouseTo(bar, p2 + QPoint(15, 15));
    EXPECT_EQ(dlg.pos(), here);
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, bar->mapFromGlobal(p2 + QPoint(15, 15)));
}

TEST(TitleBar, TitleChangesAndFontSizeFollow)
{
    TitleDlg dlg(nullptr, Qt::WindowCloseButtonHint);
    dlg.mainLayout()->addWidget(new QLabel("Content"));
    showAndWait(&dlg);
    TitleBar* bar = barOf(&dlg);
    QLabel* title = bar->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(bar->layout()->contentsMargins(), QMargins(0, 0, 5, 0));
    EXPECT_EQ(bar->height(), 32);

    dlg.setWindowTitle("Slice settings");
    EXPECT_EQ(title->text(), "Slice settings");
    EXPECT_EQ(bar->layout()->contentsMargins(), QMargins(10, 0, 10, 0));

    // The title starts at the font size class of the settings, and follows a
    // change made while the dialog is open.
    Singleton<UiStateMgr>::instance()->setFontSize(FS_SMALL, nullptr);
    title->ensurePolished();
    EXPECT_EQ(title->fontInfo().pixelSize(), 12);
    Singleton<UiStateMgr>::instance()->setFontSize(FS_LARGE, &dlg);
    EXPECT_EQ(title->styleSheet(), "color: white; margin-left: 0px; font:bold 24px;");
    EXPECT_EQ(title->fontInfo().pixelSize(), 24);
    EXPECT_TRUE(title->fontInfo().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A dialog opened later takes the class current then.
    TitleDlg later;
    QLabel* laterTitle = barOf(&later)->findChild<QLabel*>();
    laterTitle->ensurePolished();
    EXPECT_EQ(laterTitle->fontInfo().pixelSize(), 24);
}

// Content that grows and shrinks: the bar always spans the dialog, and the
// corners outside the rounded outline stay transparent.
TEST(TitleDlg, BarSpansTheDialogAndTheCornersStayTransparent)
{
    TitleDlg dlg(nullptr, Qt::WindowCloseButtonHint);
    dlg.setWindowTitle("Contents");
    auto* label = new QLabel("Short");
    label->setMargin(20);
    dlg.mainLayout()->addWidget(label);
    showAndWait(&dlg);
    TitleBar* bar = barOf(&dlg);

    const QStringList texts{"Short", "A much longer line of text that makes the dialog wider than before",
                            "Three\nlines\nnow", "Short"};
    int widest = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(qPrintable(text));
        label->setText(text);
        QTest::qWait(1);
        QCoreApplication::processEvents();
        widest = std::max(widest, dlg.width());
        EXPECT_EQ(bar->width(), dlg.width());
        EXPECT_EQ(bar->pos(), QPoint(0, 0));
        EXPECT_GE(dlg.height(), bar->height() + label->sizeHint().height());

        const QImage img = kittest::shot(&dlg);
        ASSERT_EQ(img.size(), dlg.size());
        const int w = img.width(), h = img.height();
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // The bar is dark, the body white, its outline light grey.
        EXPECT_EQ(QColor(img.pixel(w / 2, 2)), QColor(34, 34, 34));
        EXPECT_EQ(QColor(img.pixel(w - 10, bar->height() + 4)), QColor(Qt::white));
        EXPECT_EQ(QColor(img.pixel(w / 2, h - 2)).red(), QColor(img.pixel(w / 2, h - 2)).blue());
        EXPECT_LT(QColor(img.pixel(w / 2, h - 2)).red(), 255);
        EXPECT_EQ(qAlpha(img.pixel(w / 2, h - 1)), 0) << "nothing under the outline";
    }
    apptest::saveScreen(&dlg, "dialog");
}

TEST(GripBar, CarriesATwelvePixelGripAtItsRightEnd)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch(1);
    auto* grip = new GripBar;
    layout->addWidget(grip);
    window.resize(300, 200);
    showAndWait(&window);
    EXPECT_FALSE(grip->isWindow());
    QWidget* handle = grip->findChild<QWidget*>();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->size(), QSize(12, 12));
    EXPECT_EQ(handle->geometry().right(), grip->width() - 1);
    EXPECT_EQ(qAlpha(kittest::shot(grip).pixel(2, 2)), 0) << "the strip itself is transparent";
}
