#pragma once

// The "Recent Files" sub-menu: the files opened last, newest at the top, and
// "Clear recent files" at the bottom. The list itself is the settings' recent
// file list, changed in place and written at once after every change.
// Choosing an entry opens that file again.

#include <QMenu>
#include <QString>
#include <QStringList>

class QAction;

class RecentMenu : public QMenu {
    Q_OBJECT
public:
    explicit RecentMenu(QWidget* parent);

    void translate();

public slots:
    // Records a file that was opened (LoadDlgMgr::fileLoaded).
    void addFile(const QString& fileName);
    void clearFile();
    // Opens the file of the entry that sent the signal.
    void loadFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    // A new entry at the top.
    void addAction(const QString& path);
    // Takes the first entry of that text out of the menu.
    void removeAction(const QString& path);
    // Drops the oldest file when there are more than the limit.
    void limitActionCnt();

    QAction* m_clearAction;
    int m_limit = 15;
    QStringList* m_recentList; // oldest first; owned by the settings
};
