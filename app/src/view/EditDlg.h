#pragma once

// The base of the edit menu's tool panels: a small translucent panel with a
// title row and close button, a page for the tool's controls, a hint page
// shown instead while nothing is picked, and one default button at the
// bottom (shown with the controls only). The close button accepts the
// panel, which hides it; presses on the panel never reach the 3D view.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ImgPushBtn.h"
#include "OverlayDlg.h"
#include "TextId.h"

class QCheckBox;
class QHBoxLayout;
class QLayout;
class QStackedLayout;

class EditDlg : public OverlayDlg {
    Q_OBJECT
public:
    explicit EditDlg(TextId defBtnTextId);

    void setTitle(const QString& title);
    // Installs the subclass's controls on the content page, without margins.
    void setConcentLayout(QLayout* layout);
    // True: the controls and the default button; false: the hint.
    void setContentVisible(bool visible);
    bool isContentVisible() const;
    // A row of an invisible label and a check box: the label takes the width
    // of its text, lining the check box up with the fields above it.
    static QHBoxLayout* createSpacerLblChkLayout(QCheckBox* chk, QLabel* lbl);

    void translate();

    QLabel* titleLbl() { return &m_titleLbl; }
    ImgPushBtn* closeBtn() { return &m_closeBtn; }
    QLabel* tipLbl() { return &m_tipLbl; }
    QPushButton* defBtn() { return &m_defBtn; }

signals:
    void defBtnClicked();

public slots:
    void onFontSizeChanged(int sizeClass, int* pixels);
    // Escape closes the panel as its close button does, so that the menu
    // hears of it.
    void reject() override;

protected:
    // Grows past the size class's panel size when the words of a language
    // or font size need more room, and shrinks back to it.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setTipText(int pixel);
    void fitContents();

    QSize m_baseSize;

    QLabel m_titleLbl;
    ImgPushBtn m_closeBtn;
    QWidget m_tipWgt;
    QLabel m_tipLbl;
    QWidget m_contentWgt;
    QStackedLayout* m_stackedLayout = nullptr;
    QPushButton m_defBtn;
    TextId m_defBtnTextId;
};
