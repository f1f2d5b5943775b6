#include "Engine.h"

namespace engine {

int Engine::terminal()
{
    m_stop = true;
    return 0;
}

int Engine::pause()
{
    m_paused = true;
    return 0;
}

int Engine::resume()
{
    m_paused = false;
    return 0;
}

void Engine::setCallbackData(void* data)
{
    m_callbackData = data;
}

void Engine::setCallback(ProgressCallback callback)
{
    m_callback = callback;
}

bool Engine::isTerminal() const
{
    return m_stop.load();
}

} // namespace engine
