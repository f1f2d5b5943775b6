// Linked into the test programs that draw without a display.
#include "AppTestState.h"

apptest::Platform apptest::programPlatform()
{
    return Platform::Offscreen;
}
