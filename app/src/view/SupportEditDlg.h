#pragma once

// "Edit Support": the shape of the supports picked in the support mode's
// Edit tool. A value the picked supports share is shown as it is; a value
// they do not share shows the current support profile's value marked
// "<different values>", and is left to each support unless the user changes
// it. OK applies the result to all picked supports as one undo step. Every
// exec() refills the fields from the scene, so a cancelled edit leaves no trace.

#include "ConfigDlg.h"
#include "SupportPref.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;

class SupportEditDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit SupportEditDlg(QWidget* parent = nullptr);

public slots:
    int exec() override;
    void onChkClicked();
    void onFontSizeChanged(int size);
    void onOk();
    void onSpinValueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // One spin box and what the scene gave it at the last opening.
    struct Field {
        QLabel* label;
        QDoubleSpinBox* spin;
        double exact = 0;  // the value before the spin box rounded or clamped it
        double shown = 0;  // the spin box's value right after filling
        bool lockable = true; // disabled for a selection that touches no model
    };
    enum FieldIndex { kTip, kTipAngle, kPost, kBase, kBaseHeight, kTipBall, kFieldCount };

    void translate();
    void setupLayout();
    void connectEvent();
    SupportPref getSupportOpt() const;
    // The value to send for one field: -1 leaves each support its own.
    float valueOf(const Field& field) const;

    QTabWidget* m_tabWgt;
    QWidget* m_postPage;
    QWidget* m_othersPage;
    Field m_fields[kFieldCount];
    QLabel* m_tipBallLbl;
    QCheckBox* m_tipBallChk;
    bool m_editable = true;
};
