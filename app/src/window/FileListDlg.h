#pragma once

// A small tool window beside the main window listing the scene's models by
// name, each checked while its model is picked. Checking or unchecking an
// item picks or unpicks that model; the list is rebuilt whenever the scene
// or the picks change, shown or not. Closing only hides it; its rectangle
// is kept in the settings for the next run. Unlike the other dialogs it
// can be resized.

#include <QPointer>

#include "TitleDlg.h"

class GraphMgr;
class QListWidget;
class QListWidgetItem;
class QSizeGrip;

class FileListDlg : public TitleDlg {
    Q_OBJECT
public:
    // The parent is the main window: the first rectangle lies at its upper right.
    explicit FileListDlg(QWidget* parent = nullptr);

public slots:
    // Raises and activates the window, then shows it.
    void show();
    void activateModels(QListWidgetItem* item);
    void syncFiles();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initGeometry();
    // Follows the scene facade once it exists (the 3D view makes it, maybe
    // after this window).
    void connectScene();

    QListWidget* m_list;
    QSizeGrip* m_grip;
    QPointer<GraphMgr> m_scene;
    bool m_storedRect = false;
    bool m_shownOnce = false;
};
