/*
 * Builds the whole menu tree in the constructor by recursion: each folder becomes a child
 * FileTreeMenu that carries the chain of canonical folders above it. Each child's path signal is
 * forwarded upward, so the top menu emits the full path of any chosen file.
 */
#include "FileTreeMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "AppUtils.h"

namespace {

// Whether `folder` is one of `paths` or lies above one of them.
bool onOrAbove(const QString& folder, const QStringList& paths)
{
    // The slash keeps siblings apart: for "/a/b", the path "/a/bc" does not match but "/a/b/c"
    // does.
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    for (const QString& p : paths) {
        if (p == folder || p.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

FileTreeMenu::FileTreeMenu(const QString& path, const QStringList& exts, QWidget* parent)
    : FileTreeMenu(path, exts, parent, QStringList())
{
}

FileTreeMenu::FileTreeMenu(const QString& path, const QStringList& exts, QWidget* parent, QStringList above)
    : QMenu(parent), m_path(path)
{
    // The folder joins the chain before its entries are read, so a link back to the folder itself
    // is caught too.
    above.append(QFileInfo(path).canonicalFilePath());
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            // A link back up the tree (to a parent, or round through other
            // links) would never end.
            if (onOrAbove(e.canonicalFilePath(), above))
                continue;
            // The chain is passed by value, so each branch carries only its own ancestors and
            // sibling folders do not block each other.
            auto* sub = new FileTreeMenu(Utils::joinPath(path, e.fileName()), exts, this, above);
            // Signal to signal, so a file picked at any depth reaches the top menu.
            connect(sub, SIGNAL(triggered(const QString&)), this, SIGNAL(triggered(const QString&)));
            sub->setTitle(e.fileName());
            addMenu(sub);
        } else if (exts.contains(e.suffix(), Qt::CaseInsensitive)) {
            QAction* action = addAction(e.fileName());
            connect(action, SIGNAL(triggered()), this, SLOT(onActionTriggered()));
        }
    }
}

void FileTreeMenu::onActionTriggered()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit triggered(Utils::joinPath(m_path, action->text()));
}
