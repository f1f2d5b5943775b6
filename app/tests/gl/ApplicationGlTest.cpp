// What the program's application object handles itself: the global style
// sheet, exceptions escaping event handlers, and the system's open-file
// event. The test program's own application is a plain QApplication, so each
// test runs itself again as a child process whose application object is the
// program's (the factory below); the parent checks the child's result.
#define QTEST_QPA_MOUSE_HANDLING

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "AppStartup.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestState.h"
#include "Application.h"
#include "GraphMgr.h"
#include "GraphicsView.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "UiStateMgr.h"
#include "TitleDlg.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using wintest::waitFor;

namespace {

const char kChildVar[] = "ZQ_TEST_PROGRAM_APPLICATION";

// In the child, the program's application object stands in for the test main's.
const bool s_factorySet = [] {
    if (std::getenv(kChildVar))
        apptest::setApplicationFactory([](int& argc, char** argv) -> QApplication* {
            return new Application(argc, argv);
        });
    return true;
}();

bool inChild()
{
    return dynamic_cast<Application*>(QCoreApplication::instance()) != nullptr;
}

// Runs the current test again in a child process under the program's
// application object; its whole output is shown when it fails.
void runInChild()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVar, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

#define RUN_IN_CHILD()    \
    if (!inChild()) {     \
        runInChild();     \
        return;           \
    }

// Every Qt message while the object lives.
class MessageLog {
public:
    MessageLog() { s_lines.clear(), m_previous = qInstallMessageHandler(handler); }
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
QStringList MessageLog::s_lines;

TEST(ApplicationGl, TheStyleSheetAppliesWithAllItsPictures)
{
    RUN_IN_CHILD();
    EXPECT_EQ(qApp->styleSheet(), Application::styleSheet);
    // Every picture the rules name is in the bundle.
    const QRegularExpression url(R"(url\((:/[^)]+)\))");
    int pictures = 0;
    for (auto it = url.globalMatch(Application::styleSheet); it.hasNext(); ++pictures) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
    }
    EXPECT_GE(pictures, 30);

    // A dialog with every kind of control the rules style: Qt says nothing
    // about the rules while it draws them, and the looks come out as the
    // rules have them.
    MessageLog log;
    qApp->setStyleSheet(Application::styleSheet); // parsed again under the log
    TitleDlg dlg;
    dlg.setWindowTitle("Style sheet");
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* spin = new QDoubleSpinBox;
    auto* combo = new QComboBox;
    combo->addItems({"Quorane Vandrel", "Quorane Sembrot 6.0"});
    auto* check = new QCheckBox("Check box");
    check->setChecked(true);
    auto* radio = new QRadioButton("Radio button");
    auto* push = new QPushButton("Button");
    auto* disabled = new QPushButton("Disabled");
    disabled->setEnabled(false);
    auto* progress = new QProgressBar;
    progress->setValue(40);
    auto* edit = new QLineEdit("Editable");
    auto* readOnly = new QLineEdit("Read only");
    readOnly->setReadOnly(true);
    auto* list = new QListWidget;
    list->addItems({"a.stl", "b.stl"});
    auto* slider = new QSlider(Qt::Vertical);
    slider->setValue(30);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel("General page"), "General");
    tabs->addTab(new QLabel("Print page"), "Print");
    for (QWidget* w : std::initializer_list<QWidget*>{spin, combo, check, radio, push, disabled, progress, edit,
                                                      readOnly, list, slider, tabs})
        rows->addWidget(w);
    dlg.mainLayout()->addWidget(content);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    wintest::settle();
    apptest::saveScreen(&dlg, "controls");
    EXPECT_TRUE(log.lines().filter("style", Qt::CaseInsensitive).isEmpty()) << log.lines().join("\n").toStdString();

    const QImage shot = dlg.grab().toImage();
    auto colourAt = [&](QWidget* w, QPoint p) { return shot.pixelColor(w->mapTo(&dlg, p)); };
    // The exact-class rules: a plain button white with a dark border, the
    // disabled one light grey, the progress chunk the brand red.
    EXPECT_EQ(colourAt(push, QPoint(push->width() / 2, 3)), QColor(Qt::white));
    EXPECT_EQ(colourAt(disabled, QPoint(disabled->width() / 2, 3)), QColor("#f5f5f5"));
    EXPECT_EQ(colourAt(progress, QPoint(4, progress->height() / 2)), QColor("#c2172d"));
    // The selected tab: white text on #222222.
    QTabBar* bar = tabs->findChild<QTabBar*>();
    const QRect tab = bar->tabRect(0);
    EXPECT_EQ(colourAt(bar, tab.topLeft() + QPoint(tab.width() / 2, 3)), QColor("#222222"));
}

TEST(ApplicationGl, AnExceptionFromASlotShowsOneBoxAndEndsTheLoopWithOne)
{
    RUN_IN_CHILD();
    auto seen = answerModal([&](QWidget* d) {
        QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Return); });
    });
    int later = 0;
    QObject context;
    // Thrown by a slot inside the event loop; a second one while the box is
    // open, and one after it, are only logged.
    QTimer::singleShot(0, &context, [] { throw std::runtime_error("Disk gone"); });
    QTimer::singleShot(0, &context, [&] {
        ++later;
        throw std::logic_error("second");
    });
    const int code = qApp->exec();
    EXPECT_EQ(code, 1);
    ASSERT_TRUE(seen->answered);
    EXPECT_EQ(seen->title, "Error");
    EXPECT_TRUE(seen->labels.contains("Disk gone")) << seen->labels.join(" | ").toStdString();
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_TRUE(fatalReported());
    EXPECT_EQ(later, 1);
}

// The system hands a document to the program (a file dropped on its icon):
// it opens as from the File menu, by the same rules of the UI mode.
TEST(ApplicationGl, TheOpenFileEventOpensTheFileByTheRulesOfTheMode)
{
    RUN_IN_CHILD();
    GraphicsView view; // the OpenGL context, the scene and the task thread
    view.resize(640, 480);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    ASSERT_NE(graph, nullptr);
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    const QString model = apptest::testTemp() + "/cube.stl";
    // Centred on the platform: no question where to put it.
    ASSERT_TRUE(testkit::writeBinaryStl(model.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));

    // The model mode: handled, and the model loads.
    QFileOpenEvent sent(model);
    EXPECT_TRUE(QCoreApplication::sendEvent(qApp, &sent));
    ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == 1 && !tasks->isBusy(); }));
    // Posted, as the system does: loads once more.
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(model));
    ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == 2 && !tasks->isBusy(); }));

    // The support mode takes no models: handled, and nothing loads.
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ui->setUiMode(UM_SUPPORT, nullptr);
    ASSERT_TRUE(waitFor([&] { return !tasks->isBusy(); }));
    int started = 0;
    QObject::connect(tasks, &TaskMgr::taskStarted, &view, [&] { ++started; });
    QFileOpenEvent refused(model);
    EXPECT_TRUE(QCoreApplication::sendEvent(qApp, &refused));
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(model));
    wintest::settle();
    QTest::qWait(200);
    wintest::settle();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(graph->getModelCnt(), 2);
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
}

} // namespace
