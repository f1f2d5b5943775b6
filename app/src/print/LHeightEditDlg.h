#pragma once

// Adds, replaces and deletes the control points of the variable layer
// height: each a height above the plate (mm) and a ratio of the base layer
// height (percent). The dialog works on a copy; doEdit hands the edited list
// back only when OK confirms a change.

#include <QVector>

#include <array>

#include "ConfigDlg.h"
#include "LHeightScene.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

using LHeightPoints = QVector<std::array<double, 2>>;

class LHeightEditDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit LHeightEditDlg(QWidget* parent = nullptr);

    // The scene whose models bound the height box (see onModelSizeChanged).
    void setScene(const LHeightScene& scene) { m_scene = scene; }

    // Runs the dialog on `points` (ascending z), with the height box set to
    // `z` and the nearest point selected when `z` is 0 or more. True, with
    // the edited list in `points`, when OK confirmed a changed list.
    bool doEdit(LHeightPoints& points, float z);

    void translate();

    // Two heights closer than this are one control point.
    static constexpr double kSameZ = 0.005;

public slots:
    void onAddZHeight();
    void onRemoveZHeight();
    // The height box's maximum follows the models' top.
    void onModelSizeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    static QString itemText(const std::array<double, 2>& point);

    QLabel* m_addLbl;
    QDoubleSpinBox* m_ratioBox;
    QDoubleSpinBox* m_heightBox;
    QPushButton* m_addBtn;
    QLabel* m_delLbl;
    QComboBox* m_pointBox;
    QPushButton* m_delBtn;
    LHeightPoints m_points;
    LHeightScene m_scene;
};
