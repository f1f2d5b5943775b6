#pragma once

// A menu that mirrors a folder tree: a submenu per folder and an entry per
// file of the given extensions (case ignored). Choosing a file emits its full
// path. Folder links are followed, but never into a folder on the way down
// or above it, so a link back to a parent is left out.

#include <QMenu>
#include <QStringList>

class FileTreeMenu : public QMenu {
    Q_OBJECT
public:
    // Folder, extensions without the dot, parent.
    FileTreeMenu(const QString& path, const QStringList& exts, QWidget* parent = nullptr);

signals:
    void triggered(const QString& path);

public slots:
    void onActionTriggered();

private:
    // `above`: the canonical paths of the folders on the way down to `path`.
    FileTreeMenu(const QString& path, const QStringList& exts, QWidget* parent, QStringList above);

    QString m_path;
};
