#include "GraphicsScene.h"

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mousePressEvent(event); }

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mouseMoveEvent(event); }

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mouseReleaseEvent(event); }

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event) { QGraphicsScene::wheelEvent(event); }

void GraphicsScene::keyPressEvent(QKeyEvent* event) { QGraphicsScene::keyPressEvent(event); }

void GraphicsScene::keyReleaseEvent(QKeyEvent* event) { QGraphicsScene::keyReleaseEvent(event); }

void GraphicsScene::focusOutEvent(QFocusEvent* event) { QGraphicsScene::focusOutEvent(event); }

bool GraphicsScene::doDrag(QGraphicsSceneMouseEvent*) { return false; }
