// The about dialog and the OpenGL warning on the display: texts, links opened
// by clicks (recorded, not opened), the change log found by language, the
// logo by font size class, and the warning under an old OpenGL.
#define QTEST_QPA_MOUSE_HANDLING

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGLFormat>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include "AboutDlg.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestUrls.h"
#include "ConfigMgr.h"
#include "KitTestKit.h"
#include "OglExceptDlg.h"
#include "PathMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;

namespace {

QLabel* labelWith(QWidget* dialog, const QString& part)
{
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text().contains(part))
            return l;
    return nullptr;
}

// A click on the start of a label's text, where its link is.
void clickLink(QLabel* label)
{
    ASSERT_TRUE(label);
    QTest::mouseMove(label, QPoint(8, label->height() / 2));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(8, label->height() / 2));
}

void showAndWait(QWidget* w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

// Name, version, rights and the web site link; the logo is drawn.
TEST(AboutDlgGl, ShowsTheProductAndOpensItsWebSite)
{
    AboutDlg dlg;
    showAndWait(&dlg);
    EXPECT_EQ(dlg.windowTitle(), "About Quendralix");
    EXPECT_TRUE(labelWith(&dlg, "<b>Quendralix</b>"));
    EXPECT_TRUE(labelWith(&dlg, "1.2.3, 64 Bits"));
    QLabel* rights = labelWith(&dlg, TextMgr::text(TI_277_FREE_SOFTWARE_UNDER_THE));
    ASSERT_TRUE(rights);
    EXPECT_TRUE(rights->text().startsWith("©2026 ")) << rights->text().toStdString();

    // The logo: mostly the brand's colours, nothing left transparent.
    QWidget* logo = nullptr;
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (w->styleSheet().contains(":/logo"))
            logo = w;
    ASSERT_TRUE(logo);
    const QImage drawn = kittest::shot(logo);
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            opaque += qAlpha(drawn.pixel(x, y)) == 255;
    EXPECT_GT(opaque, drawn.width() * drawn.height() / 2);

    clickLink(labelWith(&dlg, "www.example.com"));
    EXPECT_EQ(apptest::openedUrls(), QList<QUrl>{QUrl("https://www.example.com/")});
    apptest::saveScreen(&dlg, "about");
}

// A font size class changed while the dialog is hidden sizes the logo at once
// and the dialog at its next show.
TEST(AboutDlgGl, FontSizeWhileHiddenResizesAtTheNextShow)
{
    Singleton<UiStateMgr>::instance()->setFontSize(FS_SMALL, nullptr);
    AboutDlg dlg;
    showAndWait(&dlg);
    QWidget* logo = nullptr;
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (w->styleSheet().contains(":/logo"))
            logo = w;
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(64, 64));
    const QSize small = dlg.size();
    dlg.hide();

    Singleton<UiStateMgr>::instance()->setFontSize(FS_LARGE, nullptr);
    wintest::settle();
    EXPECT_EQ(logo->minimumSize(), QSize(128, 128));
    EXPECT_EQ(dlg.size(), small) << "no resize while hidden";
    showAndWait(&dlg);
    EXPECT_EQ(logo->size(), QSize(128, 128));
    EXPECT_GT(dlg.height(), small.height());
    EXPECT_LE(logo->geometry().bottom(), dlg.height() - 20) << "the whole logo inside the margins";
}

// "Change Logs" opens the change log of the interface language, or the
// nearest one; without any, a warning names the kind of file.
TEST(AboutDlgGl, ChangeLogsOpenTheLogOfTheLanguage)
{
    const QString app = apptest::testTemp() + "/app";
    const QString doc = app + "/doc";
    PathMgr::setAppDir(app);
    ASSERT_EQ(Singleton<PathMgr>::instance()->m_docDir, doc);
    const QString shipped = QString(ZQ_BIN_DIR) + "/doc/Quendralix-ChangeLogs-en_US.txt";
    ASSERT_TRUE(QFile::exists(shipped)) << "the build ships the change log";

    struct Case {
        const char* name;
        QStringList files; // in the document folder
        QString language;
        QString opened; // empty: the warning
    };
    const QString en = "Quendralix-ChangeLogs-en_US.txt";
    const QString de = "Quendralix-ChangeLogs-de_DE.txt";
    const std::vector<Case> cases = {
        {"the shipped log", {en}, "en_US", en},
        {"no log in German: English", {en}, "de_DE", en},
        {"a German log", {en, de}, "de_DE", de},
        {"no log at all", {}, "en_US", ""},
    };
    AboutDlg dlg;
    showAndWait(&dlg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(doc).removeRecursively();
        QDir().mkpath(doc);
        for (const QString& f : c.files)
            ASSERT_TRUE(QFile::copy(shipped, doc + "/" + f));
        Singleton<ConfigMgr>::instance()->m_language = c.language;
        apptest::clearOpenedUrls();
        std::shared_ptr<apptest::ModalSeen> warning;
        if (c.opened.isEmpty())
            warning = answerModal(clickButton("OK"));
        clickLink(labelWith(&dlg, "Change Logs"));
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(apptest::openedUrls().isEmpty());
            ASSERT_TRUE(warning->answered);
            EXPECT_EQ(warning->title, "Warning");
            EXPECT_TRUE(warning->labels.contains(
                "File missing or can't find any application to open the TXT file."))
                << warning->labels.join(" | ").toStdString();
        } else {
            EXPECT_EQ(apptest::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(doc + "/" + c.opened)});
        }
    }
}

// Under this machine's Mesa, OpenGL is new enough: the warning never shows,
// whatever the setting says.
TEST(OglExceptDlgGl, NewOpenGLNeverShowsTheWarning)
{
    if (!qEnvironmentVariableIsEmpty("MESA_GL_VERSION_OVERRIDE"))
        GTEST_SKIP() << "OpenGL version overridden";
    ASSERT_TRUE(QGLFormat::openGLVersionFlags() & QGLFormat::OpenGL_Version_2_1);
    auto unused = answerModal(clickButton("OK"));
    OglExceptDlg dlg;
    EXPECT_EQ(dlg.exec(), 1);
    OglExceptDlg::warnWhenNeeded(); // as the start-up asks
    EXPECT_FALSE(unused->answered);
    EXPECT_TRUE(Singleton<ConfigMgr>::instance()->m_showOpenGLExcept);
}

// OpenGL 2.0 (Mesa told so before the first OpenGL use, hence in a process
// of its own): the warning shows until its box is ticked.
TEST(OglExceptDlgGl, OldOpenGLShowsTheWarningUntilTurnedOff)
{
    if (qgetenv("MESA_GL_VERSION_OVERRIDE") != "2.0") {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MESA_GL_VERSION_OVERRIDE", "2.0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=OglExceptDlgGl.OldOpenGLShowsTheWarningUntilTurnedOff"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        if (out.contains("[  SKIPPED ]"))
            GTEST_SKIP() << "the driver ignores the OpenGL version override";
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    if (QGLFormat::openGLVersionFlags() & QGLFormat::OpenGL_Version_2_1)
        GTEST_SKIP() << "the driver ignores the OpenGL version override";
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    ASSERT_TRUE(cfg->m_showOpenGLExcept);
    OglExceptDlg dlg;

    // OK with the box unticked: the warning comes again next time.
    auto first = answerModal([](QWidget* d) {
        apptest::saveScreen(d, "warning");
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), 1);
    ASSERT_TRUE(first->answered);
    EXPECT_EQ(first->title, "Warning");
    EXPECT_TRUE(first->labels.contains(TextMgr::text(TI_365_THE_VGA_CARD_CAN)));
    EXPECT_EQ(first->buttons, QStringList{"OK"});
    EXPECT_EQ(first->size.width(), 640);
    EXPECT_TRUE(cfg->m_showOpenGLExcept);

    // As the start-up asks, with the dialog built for the moment: the same warning.
    auto atStart = answerModal(clickButton("OK"));
    OglExceptDlg::warnWhenNeeded();
    ASSERT_TRUE(atStart->answered);
    EXPECT_EQ(atStart->title, "Warning");
    EXPECT_EQ(atStart->size.width(), 640);
    EXPECT_TRUE(cfg->m_showOpenGLExcept);

    // Ticked: turned off and written at once.
    auto second = answerModal([](QWidget* d) {
        auto* box = d->findChild<QCheckBox*>();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        clickButton("OK")(d);
    });
    EXPECT_EQ(dlg.exec(), 1);
    ASSERT_TRUE(second->answered);
    EXPECT_FALSE(cfg->m_showOpenGLExcept);
    QSettings file(Singleton<PathMgr>::instance()->m_userDir + "/config", QSettings::IniFormat);
    EXPECT_EQ(file.value("general_/showOpenGLExcept", true).toBool(), false);

    // Off: never again.
    auto unused = answerModal(clickButton("OK"));
    EXPECT_EQ(dlg.exec(), 1);
    OglExceptDlg::warnWhenNeeded();
    EXPECT_FALSE(unused->answered);
}

} // namespace
