/*
 * Wraps QFileDialog in save mode. The constructor gathers the extensions of all filters, and
 * getSelectedFile completes a name whose suffix is none of them with the selected filter's first
 * extension. exec then asks before that completed name overwrites a file.
 */
#include "FileSaveDlg.h"

#include <QFileInfo>

#include "AppUtils.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TextMgr.h"

namespace {

// The extensions of each filter, without the empty words of stray blanks or
// separators (a file without suffix must not count as known).
QVector<QStringList> extensionLists(const QString& filter)
{
    QVector<QStringList> lists;
    Utils::fromQtFilter(filter, lists);
    QVector<QStringList> out;
    for (QStringList& l : lists) {
        // Drops the empty words from each filter, then drops any filter left with no words.
        l.removeAll(QString());
        if (!l.isEmpty())
            out.append(l);
    }
    return out;
}

} // namespace

FileSaveDlg::FileSaveDlg(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
    : QFileDialog(parent, caption, dir, filter)
{
    // The known extensions come from all filters, so "part.obj" stays as typed even while an stl
    // filter is selected.
    for (const QStringList& l : extensionLists(filter)) m_exts += l;
    setAcceptMode(QFileDialog::AcceptSave);
}

QString FileSaveDlg::getSelectedFile(bool* appended) const
{
    // Cleared first so the caller never reads a stale flag when there is no selection.
    if (appended)
        *appended = false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return QString();
    const QString file = files.first();
    const QVector<QStringList> lists = extensionLists(selectedNameFilter());
    // A selected filter with no extensions leaves the name as typed.
    if (lists.isEmpty())
        return file;
    // Case is ignored, so "part.STL" counts as known.
    if (m_exts.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive))
        return file;
    if (appended)
        *appended = true;
    // With the list obj, 3mf, for example, "part" becomes "part.obj" and "part.txt" becomes
    // "part.txt.obj".
    return QString("%1.%2").arg(file, lists.first().first());
}

int FileSaveDlg::exec()
{
    const int result = QDialog::exec();
    if (result != QDialog::Accepted)
        return result;
    bool appended = false;
    const QString file = getSelectedFile(&appended);
    // A completed name with no existing file is accepted without a question.
    if (appended && QFileInfo::exists(file)) {
        const QString question = TextMgr::text(TI_317_THE_FILE_ALREADY_EXISTS).arg(file);
        // Answer 0 counts as consent; any other answer turns the accepted dialog into Rejected.
        return MsgDlg::question(MainWndPtr::s_ptr, question) == 0 ? QDialog::Accepted : QDialog::Rejected;
    }
    return QDialog::Accepted;
}
