/*
 * Sets and reads the run's flags and callback; terminal sets the atomic stop flag that isTerminal
 * reads from another thread.
 */
#include "RunControl.h"

namespace engine {

int RunControl::terminal()
{
    m_stop = true;
    return 0;
}

int RunControl::pause()
{
    m_paused = true;
    return 0;
}

int RunControl::resume()
{
    m_paused = false;
    return 0;
}

void RunControl::setCallbackData(void* data)
{
    m_callbackData = data;
}

void RunControl::setCallback(ProgressCallback callback)
{
    m_callback = callback;
}

bool RunControl::isTerminal() const
{
    return m_stop.load();
}

} // namespace engine
