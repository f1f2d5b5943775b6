#pragma once

// The support options of the support mode: one support profile of the current
// machine (a user profile or a built-in solution) shown on three pages, with
// saving as a new user profile, removing one and restoring a built-in one to
// its factory values. Every exec() reloads the stored values; only OK stores
// the edits and makes the shown profile the machine's choice, which automatic
// supports then use. "Save As New" and "Remove" write at once.

#include <QVector>

#include "ConfigDlg.h"
#include "DataMgr.h"
#include "SupportPref.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QTabWidget;

class SupportOptDlgDLP : public ConfigDlg {
    Q_OBJECT
public:
    explicit SupportOptDlgDLP(QWidget* parent = nullptr);

public slots:
    int exec() override;
    void onFontSizeChanged(int size);
    void onOk();
    void onRemove();
    void onSaveAsNew();
    void onSetDef();
    void onSlnChanged();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    void resetSlnCmb(SupportSlnId id, const QString& name);
    void getSln(SupportPref& pref) const;
    void loadSln(const SupportPref& pref);
    // The current entry's id and stored name.
    SupportSlnId currentId() const;
    QString currentName() const;
    // Remembers the current entry as the machine's choice and writes it.
    void storeChoice();

    QLabel* m_typeLbl;
    QRadioButton* m_columnarRdo;
    QLabel* m_slnLbl;
    QComboBox* m_slnCmb;
    QLabel* m_operationLbl;
    QPushButton* m_saveAsNewBtn;
    QPushButton* m_removeBtn;
    QTabWidget* m_tabWgt;
    QWidget* m_generalPage;
    QWidget* m_postPage;
    QWidget* m_othersPage;
    QWidget* m_trunkPage; // never added to the tab widget

    QLabel* m_overhangLbl;
    QDoubleSpinBox* m_overhangSpin;
    QLabel* m_spaceLbl;
    QDoubleSpinBox* m_spaceSpin;
    QLabel* m_raiseLbl;
    QDoubleSpinBox* m_raiseSpin;
    QLabel* m_linkLbl;
    QCheckBox* m_linkChk;
    QLabel* m_yLbl;
    QCheckBox* m_yChk;

    QLabel* m_tipLbl;
    QDoubleSpinBox* m_tipSpin;
    QLabel* m_tipAngleLbl;
    QDoubleSpinBox* m_tipAngleSpin;
    QLabel* m_postLbl;
    QDoubleSpinBox* m_postSpin;
    QLabel* m_baseLbl;
    QDoubleSpinBox* m_baseSpin;
    QLabel* m_baseHeightLbl;
    QDoubleSpinBox* m_baseHeightSpin;

    QLabel* m_tipBallLbl;
    QCheckBox* m_tipBallChk;
    QLabel* m_tipBallSizeLbl;
    QDoubleSpinBox* m_tipBallSizeSpin;
    QLabel* m_bottomLbl;
    QCheckBox* m_bottomChk;
    QLabel* m_bottomThickLbl;
    QDoubleSpinBox* m_bottomThickSpin;
    QLabel* m_exteriorLbl;
    QCheckBox* m_exteriorChk;

    QLabel* m_trunkLbl;
    QDoubleSpinBox* m_trunkSpin;
    QLabel* m_trunkBaseLbl;
    QDoubleSpinBox* m_trunkBaseSpin;
    QLabel* m_trunkBaseHeightLbl;
    QDoubleSpinBox* m_trunkBaseHeightSpin;
    // The trunk values as loaded: nobody can edit them here, and a spin box
    // would round or clamp what another program stored.
    double m_trunkSize = 0;
    double m_trunkBaseSize = 0;
    double m_trunkBaseHeight = 0;

    bool m_needRelayout = true;
};
