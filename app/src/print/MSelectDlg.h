#pragma once

// The machine type question: the list of machines and a note that the type
// can be changed later from the Print menu. Only OK changes the machine;
// closing the dialog otherwise keeps it. The main window asks it at the
// first start and after a settings file of another version.

#include "ConfigDlg.h"

class QComboBox;
class QLabel;

class MSelectDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit MSelectDlg(QWidget* parent = nullptr);

    void translate();

public slots:
    void onOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onFontSizeChanged(int size);

    QLabel* m_typeLbl;
    QComboBox* m_typeBox;
    QLabel* m_noteLbl;
};
