// The shipped languages, each chosen in the preferences as a person does,
// over the compiled translation files of the build: the program's texts, the
// label colons, the tooltips, Qt's own widgets and the layout direction.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <cmath>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "DialogDriveKit.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "MainWindow.h"
#include "MainWndPtr.h"
#include "PathMgr.h"
#include "PrefDlg.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "ScreenGrab.h"
#include "SliceDlgDLP.h"
#include "SupportOptDlgDLP.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "TextTable.h"
#include "TooltipEventFilter.h"
#include "TsFileRead.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using Key = QPair<QString, QString>;

// The program folder of the test, its data folder holding the built files.
void installBuiltTranslations()
{
    const QString app = apptest::testTemp() + "/app";
    QDir().mkpath(app + "/data");
    for (const QString& f : QDir(ZQ_BIN_DIR "/data").entryList({"language_*.qm"}))
        ASSERT_TRUE(QFile::copy(ZQ_BIN_DIR "/data/" + f, app + "/data/" + f)) << f.toStdString();
    PathMgr::setAppDir(app);
}

// The finished translations of a language's file.
QHash<Key, QString> translationsOf(const QString& code)
{
    const apptest::TsFile ts = apptest::readTsFile(QString(ZQ_TS_DIR "/language_%1.ts").arg(code));
    EXPECT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    QHash<Key, QString> out;
    for (const apptest::TsEntry& e : ts.entries) {
        if (e.finished)
            out.insert({e.context, e.source}, e.translation);
    }
    return out;
}

QString screenPath(const QString& code, const QString& what)
{
    const QString dir = apptest::screensDir() + "/lang";
    QDir().mkpath(dir);
    return QString("%1/%2-%3.png").arg(dir, code, what);
}

// The entries of the context menu that a right click on the widget opens,
// without the shortcuts Qt shows beside them; the menu is saved as a picture
// and closed with Escape.
QStringList contextMenuTexts(QWidget* widget, const QString& picture)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator())
                texts << a->text().section('\t', 0, 0);
        }
        apptest::grabScreen(menu).save(picture);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    poll.start();
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rect().center());
    wintest::waitFor([&] { return !texts.isEmpty(); }, 5000);
    return texts;
}

// What each language must do besides translating: Arabic writes labels
// without a colon; tooltips are wrapped except in English and Chinese.
struct LanguageCase {
    const char* code;
    bool colon;
    bool wrapsTips;
};
const LanguageCase kCases[] = {
    {"ar_AE", false, true}, {"cs_CZ", true, true},  {"de_DE", true, true},  {"es_ES", true, true},
    {"fr_FR", true, true},  {"it_IT", true, true},  {"ja_JP", true, true},  {"pl_PL", true, true},
    {"pt_BR", true, true},  {"tr_TR", true, true},  {"zh_CN", true, false}, {"zh_TW", true, false},
    {"en_US", true, false}, // last: back to the sources
};

// Chooses the language (and the font size class, when given) in the
// preferences and confirms with OK.
void chooseLanguage(const QString& code, TextId fontSize = TextId(-1))
{
    const QString name = DataMgr::language(code).name;
    PrefDlg dlg;
    auto seen = apptest::answerModal([&](QWidget* d) {
        dlgdrive::chooseItem(d, "languageBox", name);
        if (fontSize >= 0)
            dlgdrive::chooseItem(d, "fontSizeBox", TextMgr::text(fontSize));
        apptest::clickButton(TextMgr::text(TI_126_OK))(d);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(seen->answered);
    wintest::settle();
}

} // namespace

TEST(LanguagesGl, EachLanguageChosenInThePreferencesSpeaksIt)
{
    installBuiltTranslations();
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_language = "en_US";
    ASSERT_TRUE(ConfigMgr::syncGeneral());
    TooltipEventFilter tips; // as the program's start installs it
    qApp->installEventFilter(&tips);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLabel& label = *new QLabel;
    QLineEdit& edit = *new QLineEdit("Quendralix");
    layout->addWidget(&label);
    layout->addWidget(&edit);
    window.resize(300, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(std::size(kCases), size_t(13));
    for (const LanguageCase& c : kCases) {
        const QString code = c.code;
        SCOPED_TRACE(c.code);
        chooseLanguage(code);
        ASSERT_EQ(cfg->m_language, code);
        const QHash<Key, QString> tr = translationsOf(code);

        // The table: every text the file translates as the file has it. (A
        // text the file leaves open may take the same words' translation of
        // another context, as Qt's compiled files keep no context for a text
        // translated alike everywhere.)
        int translated = 0;
        for (int id = 0; id < kTextCount; ++id) {
            const TextSource& s = kTextSources[id];
            const QString source = QString::fromUtf8(s.source);
            if (!s.context) {
                EXPECT_EQ(TextMgr::text(TextId(id)), source) << id;
            } else if (tr.contains({s.context, source})) {
                EXPECT_EQ(TextMgr::text(TextId(id)), tr.value({s.context, source})) << id;
                translated += tr.value({s.context, source}) != source;
            }
        }
        if (code == "en_US") {
            EXPECT_EQ(translated, 0);
        }
        const QString language = TextMgr::text(TI_271_LANGUAGE);
        EXPECT_EQ(TextMgr::get_append_colon(TI_271_LANGUAGE), c.colon ? language + ":" : language);

        const QString tip = "Plain words of a tool tip";
        label.setToolTip(tip);
        EXPECT_EQ(label.toolTip(), c.wrapsTips ? "<FONT COLOR=black>" + tip + "</FONT>" : tip);

        // Qt's own widgets: the line edit's context menu ...
        const QStringList menu = contextMenuTexts(&edit, screenPath(code, "line-edit-menu"));
        ASSERT_GE(menu.size(), 7);
        const char* entries[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(menu[i], tr.value({"QLineEdit", entries[i]}, entries[i]));
            if (code != "en_US") {
                EXPECT_NE(menu[i], entries[i]);
            }
        }

        // ... and the file dialog's buttons and columns, the column names
        // coming from Qt's catalogue merged into the file.
        QFileDialog files(nullptr, QString(), apptest::testHome());
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setViewMode(QFileDialog::Detail);
        files.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
        auto* box = files.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->button(QDialogButtonBox::Open)->text(), tr.value({"QFileDialog", "&Open"}, "&Open"));
        EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), tr.value({"QPlatformTheme", "Cancel"}, "Cancel"));
        const QString sizeColumn = files.findChild<QTreeView*>()->model()->headerData(1, Qt::Horizontal).toString();
        if (code == "en_US") {
            EXPECT_EQ(sizeColumn, "Size");
        } else {
            EXPECT_NE(box->button(QDialogButtonBox::Open)->text(), "&Open");
            EXPECT_NE(sizeColumn, "Size");
        }
        apptest::grabScreen(&files).save(screenPath(code, "file-dialog"));
        files.close();

        // Arabic keeps the windows left to right.
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    }
    qApp->removeEventFilter(&tips);
}

namespace {

// A fixed-width label whose text needs more room than it has, described; empty
// when the text fits (or the label is not a fixed-width caption).
QString cutCaption(QLabel* label)
{
    const QString text = label->text();
    if (label->minimumWidth() != label->maximumWidth() || text.trimmed().isEmpty())
        return QString();
    label->ensurePolished();
    const int room = label->contentsRect().width() - 2 * label->margin();
    int need = 0;
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setHtml(text);
        doc.setDocumentMargin(0);
        if (label->wordWrap())
            doc.setTextWidth(room);
        need = int(std::ceil(doc.idealWidth()));
    } else if (label->wordWrap()) {
        // The widest line once wrapped: a word longer than the room overflows.
        need = QFontMetrics(label->font())
                   .boundingRect(QRect(0, 0, room, 1 << 20), int(label->alignment()) | Qt::TextWordWrap, text)
                   .width();
    } else {
        // One line, cut where its ink passes the right edge.
        need = QFontMetrics(label->font()).boundingRect(text).right() + 1;
    }
    if (need <= room)
        return QString();
    return QString("\"%1\" needs %2 px, has %3 (%4 in %5)")
        .arg(text)
        .arg(need)
        .arg(room)
        .arg(label->objectName(), label->parentWidget() ? label->parentWidget()->metaObject()->className() : "");
}

} // namespace

// The main window in every language, each chosen in the preferences: a
// screenshot with a menu open, the slice dialog with "More Options >>" and
// the support options, under build/screens/lang/; and at every font size
// class, no fixed-width caption (overlay, edit menus, panel labels, the two
// dialogs) cuts its text.
class LanguagesWindowGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's folder of the build: its data folder holds the languages.
        PathMgr::setAppDir(ZQ_BIN_DIR);
        wintest::storeCurrentSettings();
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->resize(1200, 860);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        wintest::settle();
    }

    void TearDown() override
    {
        wintest::dropWindow(window, *project, *sceneMgr);
    }

    // The window with its Edit menu opened by a click on the title, as the
    // screen shows it (the 3D picture drawn in).
    QImage withEditMenu()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QMenuBar* bar = window->menuBar();
        QAction* title = bar->actions().value(1);
        QMenu* menu = title ? title->menu() : nullptr;
        if (!menu)
            return QImage();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        if (!wintest::waitFor([&] { return menu->isVisible(); }, 5000))
            return QImage();
        wintest::settle();
        const QImage image = apptest::grabScreenWith(window.get(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        wintest::waitFor([&] { return !menu->isVisible(); }, 5000);
        return image;
    }

    std::unique_ptr<MainWindow> window;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

TEST_F(LanguagesWindowGl, ScreensAndCaptionsOfEveryLanguage)
{
    const TextId fontSizes[] = {TI_274_SMALL, TI_273_MIDDLE, TI_272_LARGE};
    QStringList cut;
    int captions = 0;
    // The fixed-width captions shown now (of `root`, or of every window).
    auto checkCaptions = [&](QWidget* root, const QString& where) {
        const QList<QWidget*> widgets = root ? root->findChildren<QWidget*>() : QApplication::allWidgets();
        for (QWidget* w : widgets) {
            auto* label = qobject_cast<QLabel*>(w);
            if (!label || !label->isVisible() || label->minimumWidth() != label->maximumWidth() ||
                label->text().trimmed().isEmpty())
                continue;
            ++captions;
            const QString why = cutCaption(label);
            if (!why.isEmpty())
                cut << QString("%1: %2").arg(where, why);
        }
    };

    for (const LanguageCase& c : kCases) {
        const QString code = c.code;
        SCOPED_TRACE(c.code);
        for (TextId size : fontSizes) {
            chooseLanguage(code, size);
            const QString where = code + " " + TextMgr::text(size);
            const bool pictures = size == TI_273_MIDDLE;
            // Each tool panel of the view in turn, as its mode shows it.
            for (UiMode mode : {UM_SUPPORT, UM_MAKE_HOLE, UM_BRACKET, UM_VAR_LAYER_HEIGHT, UM_EDIT_MODEL}) {
                Singleton<UiStateMgr>::instance()->setUiMode(mode, nullptr);
                wintest::settle();
                checkCaptions(nullptr, where + QString(" mode %1").arg(int(mode)));
            }
            if (pictures) {
                const QImage main = withEditMenu();
                EXPECT_FALSE(main.isNull());
                EXPECT_TRUE(main.save(screenPath(code, "main-edit-menu")));
            }

            // The slice dialog with its more options open.
            SliceDlgDLP slice(window.get());
            auto sliced = apptest::answerModal([&](QWidget* d) {
                QPushButton* more = nullptr;
                QPushButton* cancel = nullptr;
                for (QPushButton* b : d->findChildren<QPushButton*>()) {
                    if (b->text() == TextMgr::text(TI_132_MORE_OPTIONS))
                        more = b;
                    else if (b->text() == TextMgr::text(TI_123_CANCEL) && !slice.cfgWgt()->isAncestorOf(b))
                        cancel = b;
                }
                ASSERT_TRUE(more && cancel);
                auto* tabs = slice.cfgWgt()->findChild<QTabWidget*>();
                if (!tabs->isVisible())
                    QTest::mouseClick(more, Qt::LeftButton);
                EXPECT_TRUE(wintest::waitFor([&] { return tabs->isVisible(); }));
                wintest::settle();
                checkCaptions(d, where + " slice dialog");
                if (pictures) {
                    EXPECT_TRUE(apptest::grabScreen(d).save(screenPath(code, "slice-more-options")));
                }
                QTest::mouseClick(cancel, Qt::LeftButton);
            });
            slice.exec();
            EXPECT_TRUE(sliced->answered);

            SupportOptDlgDLP support;
            auto seen = apptest::answerModal([&](QWidget* d) {
                checkCaptions(d, where + " support options");
                if (pictures) {
                    EXPECT_TRUE(apptest::grabScreen(d).save(screenPath(code, "support-options")));
                }
                apptest::clickButton(TextMgr::text(TI_123_CANCEL))(d);
            });
            support.exec();
            EXPECT_TRUE(seen->answered);
            EXPECT_EQ(seen->title, TextMgr::text(TI_28_SUPPORTS_OPTIONS));
        }
    }
    cut.removeDuplicates();
    EXPECT_GT(captions, 13 * 3 * 10);
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " captions cut:\n" << cut.mid(0, 400).join('\n').toStdString();
}
