#pragma once

#include <mutex>

namespace support {

// Process-wide instance created on first use and never destroyed. Creation
// is guarded, so the interface thread and the task thread may meet here.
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

} // namespace support
