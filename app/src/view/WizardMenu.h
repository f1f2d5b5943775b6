#pragma once

// The first-run tour over the 3D view: page 0 (hidden) and three pages, each
// a WizardWgt beside the buttons it explains, which a translucent grey box
// marks (the edit buttons on page 1, Load, Supports and Print on page 2). The
// main window puts it into the view's scene above the overlay, as large as
// the view. While shown it takes every press, release and wheel turn, so
// nothing under it is clicked, picked or zoomed. Shown and hidden through
// queued calls: a change takes effect once the event loop runs.

#include <QStackedWidget>
#include <QWidget>

#include "WizardWgt.h"

class OverlayMenu;
class QMenuBar;
class QSpacerItem;

class WizardMenu : public QStackedWidget {
    Q_OBJECT
public:
    WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay);

    WizardWgt* pageWgt(int index);
    // The box drawn on the current page (empty on pages 0 and 3), in the
    // wizard's coordinates.
    QRect markRect() const;

public slots:
    // 0 hides the tour, 1 to 3 show that page.
    void setCurrentIndex(int index);
    void onFontSizeChanged(int sizeClass, int* pixels);
    void onTexPosChanged();

protected:
    void setupLayout();
    void connectEvent();
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QMenuBar* m_menuBar;
    OverlayMenu* m_overlay;
    // The pages come before their contents: a page deletes what it still
    // holds when it goes.
    QWidget m_page0;
    QWidget m_page1;
    QWidget m_page2;
    QWidget m_page3;
    WizardWgt m_page1Wgt{1, 0};
    WizardWgt m_page2Wgt{2, 0};
    WizardWgt m_page3Wgt{3, 17};
    QSpacerItem* m_page1Spacer = nullptr;
    QSpacerItem* m_page2Spacer = nullptr;
    QSpacerItem* m_page3Spacer = nullptr;
    int m_page3Top = 64;
    int m_page3Margin = 9;
};
