#pragma once

// The preferences: interface language, font size class, the update check
// after start-up (page "General") and the automatic layout of newly loaded
// models (page "Print"). Each exec() shows the stored values; OK applies what
// changed and writes the settings group at once, Cancel keeps everything.

#include "ConfigDlg.h"

class QComboBox;
class QLabel;
class QTabWidget;

class PrefDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit PrefDlg(QWidget* parent = nullptr);

    void translate();

public slots:
    int exec() override;
    void onFontSizeChanged(int size);
    void onOk();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void connectEvent();

    QTabWidget* m_tabWgt;
    QWidget* m_generalPage;
    QLabel* m_languageLbl;
    QComboBox* m_languageBox;
    QLabel* m_fontSizeLbl;
    QComboBox* m_fontSizeBox;
    QLabel* m_updateLbl;
    QComboBox* m_updateBox;
    QWidget* m_printPage;
    QLabel* m_layoutLbl;
    QComboBox* m_layoutBox;
};
