#pragma once

// Qt builds every typed value of an INI file while it reads the file. A
// damaged binary value ("@Variant(...)") can make it ask for an impossible
// amount of memory, which Qt reports by throwing std::bad_alloc from the
// settings object's constructor. These helpers let the settings and profile
// readers treat such a file as unreadable instead of failing.

#include <QString>

namespace settingsfile {

// Whether Qt can read the INI file (a missing file counts as readable).
bool readable(const QString& path);

// A name beside `base` that is free: "<base>.old", else "<base>-2.old", ...
QString freeAsideName(const QString& base);

} // namespace settingsfile
