#pragma once

namespace support {

// Process-wide instance created on first use and never destroyed. Not locked:
// support operations run one at a time (the facade serialises its callers).
template <class T>
class Singleton {
public:
    static T* instance()
    {
        if (!s_instance)
            s_instance = new T();
        return s_instance;
    }

private:
    static inline T* s_instance = nullptr;
};

} // namespace support
