#pragma once

#include <memory>
#include <mutex>

namespace engine {

// Process-wide instance created on first use and deleted at process exit,
// so what it holds (the temporary files' marker) is released on a normal end.
// Creation is guarded: the interface thread and the task thread may meet here.
template <class T>
class Singleton {
public:
    static T* getInstance()
    {
        std::call_once(s_once, [] { s_holder.reset(new T()); });
        return s_holder.get();
    }
    // Whether the instance has been made (by this process's first use).
    static bool made()
    {
        return s_holder != nullptr;
    }

private:
    static inline std::unique_ptr<T> s_holder;
    static inline std::once_flag s_once;
};

} // namespace engine
