#pragma once
// With no session bus (Xvfb, CI), D-Bus forks a launcher from a helper thread
// at Qt's first connection on X; under the address sanitizer that child can
// hang on the allocator's lock before its exec, and the test with it. There is
// no bus to find: say so before Qt starts, also to the programs tests start.

#include <cstdlib>

namespace testkit {

inline void noSessionBusLauncher()
{
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace testkit
