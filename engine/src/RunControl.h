#pragma once

#include <atomic>

#include "Progress.h"

namespace engine {

using zqmesh::ProgressCallback;

// State of one slicing run that other parts consult: the stop request (set
// from the GUI thread, read by the run and the layer conversion), the pause
// flag and the progress callback. The run (Engine) derives from this; the
// layer conversion needs nothing more, so it and its tests make no scene
// managers.
class RunControl {
public:
    RunControl() = default;
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;
    virtual ~RunControl() = default;

    // Asks the run to stop; 0.
    virtual int terminal();
    // The run does not consult the pause flag; both return 0.
    virtual int pause();
    virtual int resume();
    virtual void setCallbackData(void* data);
    virtual void setCallback(ProgressCallback callback);
    virtual bool isTerminal() const;

protected:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    ProgressCallback m_callback = nullptr;
    void* m_callbackData = nullptr;
};

} // namespace engine
