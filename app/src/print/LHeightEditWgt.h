#pragma once

// The variable layer height column beside the 3D view. It stands for the
// models' height, plate at the bottom, models' top at the top; each pixel
// row shows in colour the layer height ratio in force at that height, white
// marks show the control points, and a dark red band follows the mouse while
// the models are highlighted at that height. A right click offers the
// editing dialog at the height under the mouse.
//
// Below kMinTop the models give no usable top (no model at all: the box is
// empty): the column is plain 100 % blue, without marks, band, highlight or
// menu, and the models get no colouring stops.

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

#include "LHeightEditDlg.h"
#include "LHeightScene.h"

class LHeightEditWgt : public QWidget {
    Q_OBJECT
public:
    using Points = std::vector<std::pair<double, double>>; // (z mm, ratio %), ascending z

    explicit LHeightEditWgt(QWidget* parent = nullptr);
    ~LHeightEditWgt() override;

    // The scene the column measures and colours; also bounds the dialog.
    void setScene(const LHeightScene& scene);
    LHeightEditDlg* editDlg() const { return m_editDlg; }

    // Colouring of the models by ratio on or off; on hands the current
    // control points to the scene.
    void resetModelPreview(bool on);

    // The ratio (percent) and its colour at height z under the models' top,
    // from the control points held by VarLHeightMgr.
    double getPercent(double z, double top) const;
    QColor getZColor(double z, double top) const;

    // The same from a given list of control points.
    static double getPercent(const Points& points, double z, double top);
    static QColor getZColor(const Points& points, double z, double top);
    // The stops of the 3D colouring: ratio and height as fractions.
    static std::vector<LHeightStop> gradualStops(const Points& points, double top);

    static constexpr double kMinTop = 0.1;

public slots:
    // Runs the dialog on the control points, preselecting height z (none
    // when negative); a confirmed change refreshes the 3D colouring.
    void editLayerHegiht(float z = -1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool usableTop(double top) const { return top >= kMinTop; }

    QAction* m_editAction;
    QMenu* m_menu;
    bool m_hover = false;
    QPoint m_mousePos;
    float m_contextHeight = 0.0f;
    // Parented to the main window when there is one, else owned here.
    QPointer<LHeightEditDlg> m_editDlg;
    LHeightScene m_scene;
};
