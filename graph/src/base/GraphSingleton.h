#pragma once

#include <mutex>

namespace graph {

// Process-wide instance made on first use and never destroyed. The first use
// may come from the interface thread and the task thread at once (the model
// loaders reach the scene from the task thread), so creation is guarded.
template <class T>
class Singleton {
public:
    static T* instance()
    {
        std::call_once(s_once, [] { s_instance = new T(); });
        return s_instance;
    }

private:
    static inline T* s_instance = nullptr;
    static inline std::once_flag s_once;
};

} // namespace graph
