#pragma once

namespace zqmesh {

// Progress of a long read or write: whole percent, with the caller's value
// handed back unchanged. May be null wherever one is taken.
using ProgressCallback = void (*)(int percent, void* user);

// Reports a running percentage only when its whole part grows, so a file of
// millions of records costs at most about a hundred calls.
class ProgressSteps {
public:
    ProgressSteps(ProgressCallback cb, void* user, double step) : m_cb(cb), m_user(user), m_step(step) {}

    void advance()
    {
        m_value += m_step;
        if (m_cb && static_cast<int>(m_value) > m_last) {
            m_last = static_cast<int>(m_value);
            m_cb(m_last, m_user);
        }
    }
    void report(int percent)
    {
        if (m_cb)
            m_cb(percent, m_user);
    }
    // Reports `percent` only when it exceeds what was last reported.
    void reportIfGrown(int percent)
    {
        if (m_cb && percent > m_last) {
            m_last = percent;
            m_cb(percent, m_user);
        }
    }

private:
    ProgressCallback m_cb;
    void* m_user;
    double m_step;
    double m_value = 0.0;
    int m_last = 0;
};

} // namespace zqmesh
