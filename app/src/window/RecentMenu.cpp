/*
 * Menu built over the settings' recent file list, which it edits in place. The list runs oldest
 * first, while the menu shows the newest entry at the top, then a separator and the clear action.
 * addFile(), wired to LoadDlgMgr::fileLoaded, moves or appends the path, mirrors that in the menu,
 * trims to m_limit and writes the history. clearFile() empties both the list and the menu. The
 * menu is disabled while the list is empty.
 */
#include "RecentMenu.h"

#include <QAction>
#include <QDir>
#include <QEvent>

#include "ConfigMgr.h"
#include "LoadDlgMgr.h"
#include "TextMgr.h"

RecentMenu::RecentMenu(QWidget* parent)
    : QMenu(parent), m_clearAction(new QAction(this)),
      m_recentList(&Singleton<ConfigMgr>::instance()->m_recentFile)
{
    translate();
    // Each path is inserted at the top, so walking the oldest-first list leaves the newest entry
    // first.
    for (const QString& path : *m_recentList)
        addAction(path);
    setEnabled(!m_recentList->isEmpty());
    addSeparator();
    QMenu::addAction(m_clearAction);
    connect(m_clearAction, &QAction::triggered, this, &RecentMenu::clearFile);
    connect(Singleton<LoadDlgMgr>::instance(), &LoadDlgMgr::fileLoaded, this, &RecentMenu::addFile);
}

void RecentMenu::translate()
{
    m_clearAction->setText(TextMgr::text(TI_44_CLEAR_RECENT_FILES));
}

void RecentMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QMenu::changeEvent(event);
}

void RecentMenu::addAction(const QString& path)
{
    auto* action = new QAction(path, this);
    const QList<QAction*> list = actions();
    if (list.isEmpty())
        QMenu::addAction(action);
    else
        insertAction(list.first(), action);
    connect(action, &QAction::triggered, this, &RecentMenu::loadFile);
}

void RecentMenu::removeAction(const QString& path)
{
    for (QAction* action : actions()) {
        if (action->text() == path) {
            QMenu::removeAction(action);
            // Later: it may be the entry whose signal is being handled.
            action->deleteLater();
            return;
        }
    }
}

void RecentMenu::limitActionCnt()
{
    if (m_recentList->size() <= m_limit)
        return;
    m_recentList->removeFirst();
    const QList<QAction*> list = actions();
    if (list.size() > m_limit) {
        // Actions run newest first, so once there is one entry too many, index m_limit is the
        // oldest entry; the separator and clear action sit after it.
        QMenu::removeAction(list.at(m_limit));
        list.at(m_limit)->deleteLater();
    }
}

void RecentMenu::addFile(const QString& fileName)
{
    QString path = fileName;
    // Separators are made to follow the platform. With '/' as the separator, C:\a\b.stl becomes
    // C:/a/b.stl, so both spellings count as one file.
    if (QDir::separator() == QLatin1Char('/'))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const int at = m_recentList->indexOf(path);
    // The file is already the newest, so there is nothing to reorder or save.
    if (at >= 0 && at == m_recentList->size() - 1)
        return;
    // Example: with list [a, b, c] and a loaded again, a moves to the end giving [b, c, a], its
    // old menu entry is removed, and a new entry goes on top.
    if (at >= 0) {
        m_recentList->move(at, m_recentList->size() - 1);
        removeAction(path);
    } else {
        m_recentList->append(path);
    }
    addAction(path);
    limitActionCnt();
    ConfigMgr::syncHistory();
    setEnabled(true);
}

void RecentMenu::clearFile()
{
    m_recentList->clear();
    // Entries sit above the separator, so stopping there keeps the separator and the clear action.
    for (QAction* action : actions()) {
        if (action->isSeparator())
            break;
        QMenu::removeAction(action);
        action->deleteLater();
    }
    ConfigMgr::syncHistory();
    setEnabled(false);
}

void RecentMenu::loadFile()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action)
        Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{action->text()});
}
