// What the main window tells a user whose files do not load, or load only in
// part: one message box at the end of the load naming every such file with
// its reason in the user's language, read here from the box as shown. Files
// come the ways a user hands them over: several on the command line, several
// picked in the open dialog, a package another program wrote.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGLWidget>
#include <QTest>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ConfigMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "MeshModel.h"
#include "PathMgr.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "StoredZip.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::ModalSeen;

namespace {

QString text(TextId id)
{
    return TextMgr::text(id);
}

// The box's text as shown: its labels but the one of the title bar.
QString boxText(const ModalSeen& seen)
{
    QStringList labels = seen.labels;
    labels.removeOne(seen.title);
    return labels.join("\n");
}

// Notes the box as it shows (a screenshot under build/screens/) and closes
// it with its OK button, as a user reads and dismisses it.
apptest::ModalAction shootAndClose(const QString& shot)
{
    return [shot](QWidget* box) {
        apptest::saveScreen(box, shot);
        apptest::clickButton(text(TI_126_OK))(box);
    };
}

// What stays of a model when other files fail to load beside it.
struct ModelState {
    const graph::Model* model = nullptr;
    const zqmesh::Mesh* mesh = nullptr;
    std::vector<zqmesh::Vector3> vertices;
    zqmesh::Matrix4 matrix;
};

class LoadReportWindowGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        PathMgr::setAppDir(ZQ_BIN_DIR);
        wintest::storeCurrentSettings(); // no machine question at the first show
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        activate();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        files = Singleton<LoadDlgMgr>::instance();
        Singleton<ConfigMgr>::instance()->m_autoLayout = false;
        wintest::settle();
    }

    void TearDown() override
    {
        wintest::dropWindow(window, *project, *sceneMgr);
    }

    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    QString path(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }

    // A closed box of 10 mm standing on the platform at x.
    QString boxFile(const QString& name, double x)
    {
        const QString file = path(name);
        EXPECT_TRUE(testkit::writeBinaryStl(file.toStdString(), testkit::box({x, 0, 0}, {x + 10, 10, 10})));
        return file;
    }

    QString bytesFile(const QString& name, const std::string& bytes)
    {
        const QString file = path(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), qint64(bytes.size()));
        return file;
    }

    // A box around a sphere, the box's facets first: cut anywhere past them,
    // what remains still stands on the platform inside the box's bounds, so
    // no placement question comes before the load's report.
    static testkit::IndexedMesh boxedSphere(double x, double r, int slices, int stacks)
    {
        return testkit::merged(testkit::box({x - r - 1, -r - 1, 0}, {x + r + 1, r + 1, 2 * r + 2}),
                               testkit::uvSphere({x, 0, r + 1}, r, slices, stacks));
    }

    // Such a mesh as binary STL cut after `kept` whole records and part of
    // the next; its facet count.
    size_t cutFile(const QString& name, size_t kept)
    {
        const auto mesh = boxedSphere(-30, 6, 48, 24);
        EXPECT_TRUE(testkit::writeBinaryStl(path(name).toStdString(), mesh));
        EXPECT_TRUE(QFile::resize(path(name), qint64(84 + 50 * kept + 31)));
        return mesh.triangleCount();
    }

    // Hands the files over as the command line does and waits until the load
    // and every box it brings are done.
    void loadAsCommandLine(const QStringList& list)
    {
        wintest::TaskLog log(Singleton<TaskMgr>::instance());
        ASSERT_TRUE(files->loadFile(files->getAcceptedFileList(list)));
        ASSERT_TRUE(log.waitStopped());
        wintest::settle();
    }

    std::vector<graph::ModelPtr> models()
    {
        graph::ModelPtrs list;
        mgr->getModelList(list);
        return std::vector<graph::ModelPtr>(list.begin(), list.end());
    }

    static ModelState stateOf(const graph::ModelPtr& model)
    {
        auto* mesh = dynamic_cast<graph::MeshModel*>(model.get());
        ModelState s;
        s.model = model.get();
        if (mesh && mesh->getModelMesh()) {
            s.mesh = mesh->getModelMesh().get();
            s.vertices = mesh->getModelMesh()->vertices();
        }
        s.matrix = model->transformedMatrix();
        return s;
    }

    static size_t triangles(const graph::ModelPtr& model)
    {
        auto* mesh = dynamic_cast<graph::MeshModel*>(model.get());
        return mesh && mesh->getModelMesh() ? mesh->getModelMesh()->triangleCount() : 0;
    }

    std::unique_ptr<MainWindow> window;
    GraphMgr* mgr = nullptr;
    LoadDlgMgr* files = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

// Several files on the command line, most of which cannot load: one error
// box names each of them with its reason; the good one loads beside the
// model already there, which stays as it was, and no failed file leaves
// anything in the scene.
TEST_F(LoadReportWindowGl, EveryFailedFileIsNamedWithItsReasonInOneBox)
{
    loadAsCommandLine({boxFile("earlier.stl", 0)});
    ASSERT_EQ(mgr->getModelCnt(), 1);
    const ModelState earlier = stateOf(models().front());

    const QString nope = path("nope.stl");
    const QString good = boxFile("good.stl", 20);
    const QString empty = bytesFile("empty.stl", "");
    const QString folder = path("x.stl");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString prose = bytesFile("notes.stl", "Things to print this week:\n- a hook\n- a " + std::string(200, '=') + "\n");
    const QString locked = boxFile("locked.stl", 40);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    // The superuser reads whatever the modes say: then that case is left out.
    const bool locksHold = !QFile(locked).open(QIODevice::ReadOnly);

    QStringList list = {nope, good, empty, folder, prose};
    QStringList expected = {
        text(TI_331_LOAD_FILE_FAILED) + " " + nope + "\n" + text(TI_407_THE_FILE_DOES_NOT),
        text(TI_331_LOAD_FILE_FAILED) + " " + empty + "\n" + text(TI_409_THE_FILE_IS_EMPTY),
        text(TI_331_LOAD_FILE_FAILED) + " " + folder + "\n" + text(TI_408_THIS_IS_A_FOLDER),
        text(TI_331_LOAD_FILE_FAILED) + " " + prose + "\n" + text(TI_412_THE_FILE_IS_NOT).arg("STL"),
    };
    if (locksHold) {
        list << locked;
        expected << text(TI_331_LOAD_FILE_FAILED) + " " + locked + "\n" + text(TI_410_YOU_HAVE_NO_PERMISSION);
    } else {
        std::printf("the unreadable file stays readable for this user (the superuser): that case is skipped\n");
    }

    auto box = answerModal(shootAndClose("command-line-failures"));
    auto more = answerModal(apptest::clickButton(text(TI_126_OK)));
    loadAsCommandLine(list);
    ASSERT_TRUE(wintest::waitFor([&] { return box->answered; }));
    wintest::settle();
    EXPECT_EQ(box->title, text(TI_148_ERROR));
    EXPECT_EQ(boxText(*box), expected.join("\n\n"));
    EXPECT_FALSE(more->answered) << "one box for the whole load";

    const std::vector<graph::ModelPtr> now = models();
    ASSERT_EQ(now.size(), 2u) << "the earlier model and the good file";
    const ModelState still = stateOf(now.front());
    EXPECT_EQ(still.model, earlier.model);
    EXPECT_EQ(still.mesh, earlier.mesh);
    EXPECT_EQ(still.vertices, earlier.vertices);
    EXPECT_TRUE(still.matrix == earlier.matrix);
    EXPECT_EQ(triangles(now.back()), 12u);
    chmod(QFile::encodeName(locked).constData(), 0644);
}

// Files picked together in the open dialog: the damaged one loads what it
// holds, and the one box names the failed files and the one loaded in part.
TEST_F(LoadReportWindowGl, FilesPickedTogetherAreReportedTogether)
{
    const size_t kept = 250;
    const size_t total = cutFile("cut.stl", kept);
    boxFile("good.stl", 20);
    const QString empty = bytesFile("empty.stl", "");
    const QString prose = bytesFile("notes.stl", "hello\n");
    Singleton<ConfigMgr>::instance()->m_loadFileDir = apptest::testTemp();

    auto dialog = answerModal(apptest::fileDialogAnswer("\"empty.stl\" \"cut.stl\" \"notes.stl\" \"good.stl\""));
    auto box = answerModal(shootAndClose("open-dialog-failures"));
    wintest::TaskLog log(Singleton<TaskMgr>::instance());
    activate();
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(dialog->answered);
    ASSERT_TRUE(log.waitStopped());
    ASSERT_TRUE(wintest::waitFor([&] { return box->answered; }));
    wintest::settle();

    EXPECT_EQ(box->title, text(TI_148_ERROR));
    EXPECT_EQ(boxText(*box),
              QStringList({text(TI_331_LOAD_FILE_FAILED) + " " + empty + "\n" + text(TI_409_THE_FILE_IS_EMPTY),
                           text(TI_406_FILE_LOADED_ONLY_IN) + " " + path("cut.stl") + "\n" +
                               text(TI_416_THE_FILE_IS_DAMAGED).arg(QString::number(kept), QString::number(total)),
                           text(TI_331_LOAD_FILE_FAILED) + " " + prose + "\n" + text(TI_412_THE_FILE_IS_NOT).arg("STL")})
                  .join("\n\n"));
    const std::vector<graph::ModelPtr> now = models();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(triangles(now[0]), kept);
    EXPECT_EQ(triangles(now[1]), 12u);
}

// A binary STL cut short alone: it loads what it holds, and a warning (no
// error: nothing failed) says what is missing.
TEST_F(LoadReportWindowGl, AFileCutShortLoadsAndIsNamedInAWarning)
{
    const size_t kept = 1998;
    const QString cut = path("part.stl");
    const auto big = boxedSphere(0, 20, 400, 200);
    ASSERT_TRUE(testkit::writeBinaryStl(cut.toStdString(), big));
    ASSERT_TRUE(QFile::resize(cut, 100000));
    ASSERT_EQ((100000 - 84) / 50, int(kept));

    auto box = answerModal(shootAndClose("cut-short-warning"));
    loadAsCommandLine({cut});
    ASSERT_TRUE(wintest::waitFor([&] { return box->answered; }));
    wintest::settle();
    EXPECT_EQ(box->title, text(TI_31_WARNING));
    EXPECT_EQ(boxText(*box), text(TI_406_FILE_LOADED_ONLY_IN) + " " + cut + "\n" +
                                 text(TI_416_THE_FILE_IS_DAMAGED)
                                     .arg(QString::number(kept), QString::number(big.triangleCount())));
    ASSERT_EQ(mgr->getModelCnt(), 1);
    EXPECT_EQ(triangles(models().front()), kept);
}

// A package as another slicer writes it, naming a thumbnail it never stored,
// loads without a word; one whose model part is no XML is refused with the
// 3MF library's own reason.
TEST_F(LoadReportWindowGl, PackagesFromOtherProgramsLoadOrSayWhyNot)
{
    const std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"model\" ContentType=\"application/vnd.ms-package.3dmanufacturing-3dmodel+xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/></Types>";
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        " <Relationship Target=\"/3D/3dmodel.model\" Id=\"rel-1\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/>\n"
        " <Relationship Target=\"/Metadata/thumbnail.png\" Id=\"rel-2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail\"/>\n"
        "</Relationships>";
    const std::string model =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\"><resources><object id=\"1\" "
        "type=\"model\"><mesh><vertices><vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"10\" y=\"0\" z=\"0\"/>"
        "<vertex x=\"0\" y=\"10\" z=\"0\"/><vertex x=\"0\" y=\"0\" z=\"10\"/></vertices><triangles>"
        "<triangle v1=\"0\" v2=\"2\" v3=\"1\"/><triangle v1=\"0\" v2=\"1\" v3=\"3\"/>"
        "<triangle v1=\"1\" v2=\"2\" v3=\"3\"/><triangle v1=\"0\" v2=\"3\" v3=\"2\"/></triangles></mesh>"
        "</object></resources><build><item objectid=\"1\"/></build></model>";
    const QString slicer = bytesFile("from-a-slicer.3mf", testkit::storedZip({{"[Content_Types].xml", types},
                                                                              {"_rels/.rels", rels},
                                                                              {"3D/3dmodel.model", model},
                                                                              {"Metadata/Slic3r_PE.config", "; x\n"}}));
    const QString broken = bytesFile("broken.3mf", testkit::storedZip({{"[Content_Types].xml", types},
                                                                       {"_rels/.rels", rels},
                                                                       {"3D/3dmodel.model", "\x01 no XML here"}}));

    auto box = answerModal(shootAndClose("3mf-failure"));
    auto more = answerModal(apptest::clickButton(text(TI_126_OK)));
    loadAsCommandLine({slicer, broken});
    ASSERT_TRUE(wintest::waitFor([&] { return box->answered; }));
    wintest::settle();
    const QString shown = boxText(*box);
    const QString head = text(TI_331_LOAD_FILE_FAILED) + " " + broken + "\n" +
                         text(TI_419_THE_3MF_PACKAGE_CANNOT).arg(QString());
    EXPECT_TRUE(shown.startsWith(head)) << shown.toStdString();
    EXPECT_GT(shown.size(), head.size()) << "the library's reason follows";
    EXPECT_FALSE(shown.contains("from-a-slicer")) << shown.toStdString();
    EXPECT_FALSE(more->answered);
    ASSERT_EQ(mgr->getModelCnt(), 1);
    EXPECT_EQ(triangles(models().front()), 4u);
}

} // namespace
