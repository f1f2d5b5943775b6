#pragma once

// Keeps the GUI thread's edits off the scene while a long operation reads it
// on the task thread: the scene library has no locks of its own.
//
// A long operation holds the gate for its whole run (waiting for an edit
// that is under way to end); an edit takes it only when it is free and is
// refused otherwise. The same thread may take it again, so an edit made by a
// receiver of an edit's signals is not refused.

#include <QRecursiveMutex>

class SceneGate {
public:
    SceneGate() = default;
    SceneGate(const SceneGate&) = delete;
    SceneGate& operator=(const SceneGate&) = delete;

    // The stay of one long operation.
    class Reading {
    public:
        explicit Reading(SceneGate& gate) : m_gate(gate) { m_gate.m_mutex.lock(); }
        ~Reading() { m_gate.m_mutex.unlock(); }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        SceneGate& m_gate;
    };

    // One edit; false when a long operation runs on another thread.
    class Editing {
    public:
        explicit Editing(SceneGate& gate) : m_gate(gate), m_held(gate.m_mutex.tryLock()) {}
        ~Editing()
        {
            if (m_held)
                m_gate.m_mutex.unlock();
        }
        Editing(const Editing&) = delete;
        Editing& operator=(const Editing&) = delete;
        explicit operator bool() const { return m_held; }

    private:
        SceneGate& m_gate;
        bool m_held;
    };

private:
    QRecursiveMutex m_mutex;
};
