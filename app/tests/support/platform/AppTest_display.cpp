// Linked into the test programs that need the X display (OpenGL, programs).
#include "AppTestState.h"

apptest::Platform apptest::programPlatform()
{
    return Platform::Display;
}
