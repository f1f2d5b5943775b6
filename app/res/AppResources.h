#pragma once

// The resource bundle of the interface: the pictures (named by resource paths such as ":/" followed by the picture name).
class AppResources {
public:
    // Registers the bundle with Qt's resource system. Resources compiled into
    // a static library are not registered by linking alone, so the program
    // and the test main call this once before the first picture is loaded.
    // Calling it again does nothing.
    static void init();
};
