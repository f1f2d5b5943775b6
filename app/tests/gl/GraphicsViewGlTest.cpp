// The 3D view on the display: its size, its drawing and its scene's records.

#include <QResizeEvent>

#include "StdoutCapture.h"
#include "ViewTestKit.h"

using viewtest::ViewGl;

namespace {

class GraphicsViewGl : public ViewGl {};

TEST_F(GraphicsViewGl, ResizeSetsSceneRectAndViewport)
{
    for (const QSize size : {QSize(500, 300), QSize(333, 517)}) {
        apptest::StdoutCapture out;
        view->resize(size);
        wintest::settle();
        EXPECT_EQ(view->graphicsScene()->sceneRect(), QRectF(0, 0, size.width(), size.height()));
        int vp[4] = {-1, -1, -1, -1};
        viewtest::scene()->getViewport(vp);
        EXPECT_EQ(QRect(vp[0], vp[1], vp[2], vp[3]), QRect(0, 0, size.width(), size.height()));
        EXPECT_TRUE(out.text().contains(
            QString("graphics view width: %1, height: %2\n").arg(size.width()).arg(size.height()).toUtf8()))
            << out.text().toStdString();
    }
}

} // namespace
