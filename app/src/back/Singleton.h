#pragma once

// Process-wide managers, made on first use.
//
// The address of a new manager is published before its constructor runs, so
// a constructor that reaches its own manager again (directly or through other
// managers) gets the object under construction instead of a second one. The
// first use may come from any thread: a second thread waits until the object
// is finished. A constructor that throws leaves no object behind; the next
// call tries again.

#include <atomic>
#include <mutex>
#include <new>

// Test-only: every finished singleton registers how to destroy itself, so a
// test program can start each test with fresh managers.
class SingletonRegistry {
public:
    using Destroy = void (*)();
    static void add(Destroy destroy);
    static void remove(Destroy destroy);
    // Destroys every registered singleton, the latest first (a manager is
    // finished after the managers its constructor made, so it goes before them).
    static void resetAll();
};

template <class T>
class Singleton {
public:
    static T* instance()
    {
        if (T* done = s_done.load(std::memory_order_acquire))
            return done;
        return create();
    }

    // The finished object, or null: for a manager that follows another one
    // only once something else has made it.
    static T* existing() { return s_done.load(std::memory_order_acquire); }

    // Test-only: destroys the instance (a manager owning a thread stops it in
    // its destructor); the next instance() builds a fresh one.
    static void resetInstance()
    {
        T* p = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock(s_mutex);
            p = s_done.exchange(nullptr, std::memory_order_acq_rel);
            if (!p)
                return;
            s_inst.store(nullptr, std::memory_order_release);
        }
        SingletonRegistry::remove(&Singleton<T>::resetInstance);
        p->~T();
        ::operator delete(static_cast<void*>(p), std::align_val_t(alignof(T)));
    }

    // The object, or the one under construction on the constructing thread.
    static std::atomic<T*> s_inst;

private:
    static T* create()
    {
        std::lock_guard<std::recursive_mutex> lock(s_mutex);
        if (T* done = s_done.load(std::memory_order_acquire))
            return done;
        // Only the constructing thread can hold the lock again here.
        if (T* building = s_inst.load(std::memory_order_acquire))
            return building;
        void* storage = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
        T* p = static_cast<T*>(storage);
        s_inst.store(p, std::memory_order_release);
        try {
            new (storage) T();
        } catch (...) {
            s_inst.store(nullptr, std::memory_order_release);
            ::operator delete(storage, std::align_val_t(alignof(T)));
            throw;
        }
        s_done.store(p, std::memory_order_release);
        SingletonRegistry::add(&Singleton<T>::resetInstance);
        return p;
    }

    static std::atomic<T*> s_done;
    static std::recursive_mutex s_mutex;
};

template <class T>
std::atomic<T*> Singleton<T>::s_inst{nullptr};
template <class T>
std::atomic<T*> Singleton<T>::s_done{nullptr};
template <class T>
std::recursive_mutex Singleton<T>::s_mutex;
