#pragma once

// Shared between the test main and the helpers of AppTestEnv.h.

#include <QString>

namespace apptest {

struct State {
    QString home;
    QString temp;
};

State& state();

} // namespace apptest
