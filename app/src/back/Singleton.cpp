/*
 * Holds the destroy functions of finished singletons in one list behind one mutex. resetAll runs
 * them from the newest to the oldest.
 */
#include "Singleton.h"

#include <algorithm>
#include <vector>

namespace {

std::mutex& registryMutex()
{
    // Function-local statics are built on first use, so add() works even when it is called during
    // other static initialisation.
    static std::mutex m;
    return m;
}

std::vector<SingletonRegistry::Destroy>& registry()
{
    static std::vector<SingletonRegistry::Destroy> list;
    return list;
}

} // namespace

void SingletonRegistry::add(Destroy destroy)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().push_back(destroy);
}

void SingletonRegistry::remove(Destroy destroy)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& list = registry();
    // Erases every matching entry. resetInstance calls this after it has released its own lock.
    list.erase(std::remove(list.begin(), list.end(), destroy), list.end());
}

void SingletonRegistry::resetAll()
{
    for (;;) {
        Destroy last = nullptr;
        {
            // The lock is released before last() runs. last() is a resetInstance that calls
            // remove(), which takes this mutex again, and a std::mutex is not recursive.
            std::lock_guard<std::mutex> lock(registryMutex());
            if (registry().empty())
                return;
            last = registry().back();
            registry().pop_back();
        }
        // A destructor may reach other managers; they stay registered until
        // their own turn.
        last();
    }
}
