#pragma once

// The whole main window over the real scene and task thread, for the suites
// of the sliced-file viewer and the print-file preview: sliced files written
// into the test's folder and opened through the program's load flow, the
// window's pictures grabbed and saved.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "Maths.h"
#include "PathMgr.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "ScreenGrab.h"
#include "SvgxFiles.h"
#include "TaskMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"
#include "ZlgTestFiles.h"

namespace previewtest {

inline UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }
inline TaskMgr* tasks() { return Singleton<TaskMgr>::instance(); }

// The grey of layer j (0-based) in the files of writeZlg; two apart, since the
// layer code keeps fewer levels than it is given.
inline int layerGrey(int j) { return 255 - 2 * (j % 100); }
// The colour of their stored preview, one the preview's 16 bits hold exactly.
inline QRgb previewColour() { return qRgb(0x21, 0x82, 0xE7); }

// A sliced-layer file as the slicing driver lays it out: each layer a block
// of its own grey (layerGrey) about the centre on black, narrowing as the
// layers rise; the preview one colour; the print time in the header.
inline QString writeZlg(const QString& name, int resX, int resY, int layers, float layerHeight, uint32_t printTime)
{
    zlgfiles::ZlgFile f;
    f.resolutionX = uint32_t(resX);
    f.resolutionY = uint32_t(resY);
    f.layerHeight = layerHeight;
    zlgimages::Image img{resX, resY, std::vector<uint8_t>(size_t(resX) * resY)};
    for (int j = 0; j < layers; ++j) {
        // A block about the centre that narrows as the layers rise, on black.
        std::fill(img.pixels.begin(), img.pixels.end(), uint8_t(0));
        const int halfW = std::max(1, resX / 3 - j * resX / (4 * std::max(1, layers)));
        const int halfH = std::max(1, resY / 3 - j * resY / (4 * std::max(1, layers)));
        for (int y = std::max(0, resY / 2 - halfH); y < std::min(resY, resY / 2 + halfH); ++y) {
            auto row = img.pixels.begin() + ptrdiff_t(y) * resX;
            std::fill(row + std::max(0, resX / 2 - halfW), row + std::min(resX, resX / 2 + halfW),
                      uint8_t(layerGrey(j)));
        }
        f.codes.push_back(zlgfiles::compress(img));
    }
    const int pw = 40, ph = 30;
    std::vector<uint32_t> pixels(size_t(pw) * ph, 0xFF000000u | previewColour());
    std::vector<uint16_t> words(pixels.size());
    int n = 0;
    zqmesh::Math::convertRGB888ToZlg(words.data(), n, pixels.data(), int(pixels.size()));
    words.resize(size_t(n));
    f.preview2 = words;
    f.preview2Width = pw;
    f.preview2Height = ph;
    std::string bytes = f.build();
    zlgfiles::put(bytes, 56, printTime);
    const QString path = QDir(apptest::testTemp()).filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return QString();
    return path;
}

// A print container of `layers` equal layers of one rectangle (mm, about
// the plate's centre), each `area` cm².
inline QString writeSvgx(const QString& name, int layers, double halfX = 5, double halfY = 5, double layerHeight = 0.1)
{
    svgxfiles::Params params;
    params.layerHeight = layerHeight;
    const double area = (2 * halfX) * (2 * halfY) / 100.0;
    const std::string bytes = svgxfiles::container(
        svgxfiles::stack(params, layers, {svgxfiles::square(-halfX, -halfY, halfX, halfY)}, area));
    const QString path = QDir(apptest::testTemp()).filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return QString();
    return path;
}

// Saves the widget's window under build/screens/.
inline void shoot(QWidget* widget, const QString& name)
{
    wintest::settle();
    QWidget* window = widget->window();
    EXPECT_FALSE(apptest::saveScreenGrab(window, name, apptest::openOver(window)).isEmpty());
}

class PreviewWindowGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        PathMgr::setAppDir(appDir);
        wintest::storeCurrentSettings(); // no machine question at the first show
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->resize(1200, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        overlay = window->overlayMenu();
        wintest::settle();
    }

    void TearDown() override
    {
        if (!window)
            return;
        wintest::waitFor([] { return !tasks()->isBusy(); });
        wintest::settle();
        window->view()->glWidget()->makeCurrent();
        QCoreApplication::removePostedEvents(mgr);
        tasks()->exit(20000);
        mgr->uninitialize();
        project->clearProject();
        Singleton<GraphMgr>::resetInstance();
        sceneMgr->destroy();
        window.reset();
    }

    // Opens a file through the program's load flow and waits for the load
    // task's end (a viewer it opens must have its answer queued).
    void open(const QString& path)
    {
        wintest::TaskLog log(tasks());
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(path));
        ASSERT_TRUE(log.waitStopped());
        wintest::settle();
    }

    // A left click where the widget of the overlay lies in the 3D view, as
    // the user's mouse reaches it: through the view and its scene.
    void click(QWidget* w)
    {
        const QPointF scenePos =
            overlay->graphicsProxyWidget()->mapToScene(w->mapTo(overlay, w->rect().center()));
        const QPoint pos = window->view()->mapFromScene(scenePos);
        QWidget* vp = window->view()->viewport();
        for (auto [type, button, buttons] :
             {std::make_tuple(QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)),
              std::make_tuple(QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)),
              std::make_tuple(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton))}) {
            QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        wintest::settle();
    }

    // The whole window with the 3D picture.
    void shootWindow(const QString& name)
    {
        wintest::settle();
        EXPECT_FALSE(apptest::saveScreenGrab(window.get(), name, apptest::openOver(window.get())).isEmpty());
    }

    // The program's folder: the boolean module's, unless a test needs another.
    QString appDir = QString(ZQ_BIN_DIR);
    std::unique_ptr<MainWindow> window;
    OverlayMenu* overlay = nullptr;
    GraphMgr* mgr = nullptr;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

} // namespace previewtest
