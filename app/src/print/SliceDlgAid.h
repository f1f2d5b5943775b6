#pragma once

// The work behind the slice dialog: the base of the slicing request (the
// engine folder's configuration and the current machine), the output name
// under the printer's 36-byte limit, the two preview pictures and the slice
// task; when the slice ends, the sliced file opened for preview and/or sent
// to the printer (after the preview's load, when both are asked for). An
// aborted or failed task drops what was pending. GUI thread only.

#include <QObject>
#include <QString>

#include "Singleton.h"

class QFileInfo;
class QWidget;
class TaskBase;
class TaskSlice;

namespace engine {
struct SliceProfile;
}

class SliceDlgAid : public QObject, public Singleton<SliceDlgAid> {
    Q_OBJECT
public:
    // Longest file name, in UTF-8 bytes, the printer stores.
    static constexpr int kNameLimit = 36;

    // The program's one slice task, made before main on the task thread's
    // object; never destroyed, since the task thread may still run it at
    // process end.
    static TaskSlice* const s_sliceTask;

    SliceDlgAid();

    // Fills the request from the engine folder's base configuration and the
    // current machine; false when the configuration cannot be read.
    bool getBaseProfile(engine::SliceProfile& profile);
    // Asks for the output path over `parent`, offering a shorter name for one
    // over the printer's limit; true with a usable path. An existing file is
    // only checked to be replaceable: the slice replaces it once complete, so
    // a failed or stopped slice leaves it alone.
    bool getSaveName(QString& path, QWidget* parent);
    // The file name cut to whole characters so that it, with its extension,
    // fits in `limit` UTF-8 bytes.
    static QString getShortName(const QFileInfo& file, int limit);
    // Renders the previews and hands the slice task to the task thread.
    void startSlice(const QString& path, const engine::SliceProfile& profile, bool preview, bool print);

    // Whether an after-slice step is pending (for the tests).
    bool waiting() const { return m_waiting; }

public slots:
    void onTaskAborted(TaskBase* task);
    void onTaskFinished(TaskBase* task);

private:
    bool m_waiting = false;
    QString m_fileName;
    bool m_preview = false;
    bool m_print = false;
};
