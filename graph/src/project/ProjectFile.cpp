/*
 * Finds a project file's version by testing the start of its header text against a table of known
 * prefixes in a set order. Returns 0 when no prefix matches.
 */
#include "ProjectFile.h"

#include <cstring>

namespace graph {

namespace {

struct VersionPrefix {
    const char* prefix;
    int version;
};

// Tested in this order: "#Harvostine3 " must come after the 31 to 39 forms
// and "#Harvostine " last, or it would take them all.
const VersionPrefix kVersions[] = {
    {"#Quendralix11 ", ProjectFile::PROJECT_FILE_VERSION_QDX_210},
    {"#Quendralix10 ", ProjectFile::PROJECT_FILE_VERSION_QDX_200},
    {"#Merrowgladen14 ", ProjectFile::PROJECT_FILE_VERSION_MGP_140},
    {"#Merrowgladen13 ", ProjectFile::PROJECT_FILE_VERSION_MGP_130},
    {"#Merrowgladen12 ", ProjectFile::PROJECT_FILE_VERSION_MGP_120},
    {"#Merrowgladen11 ", ProjectFile::PROJECT_FILE_VERSION_MGP_110},
    {"#Merrowgladen10 ", ProjectFile::PROJECT_FILE_VERSION_MGP_100},
    {"#Harvostine39 ", 390},
    {"#Harvostine38 ", 380},
    {"#Harvostine37 ", 370},
    {"#Harvostine36 ", 360},
    {"#Harvostine35 ", 350},
    {"#Harvostine34 ", 340},
    {"#Harvostine33 ", 330},
    {"#Harvostine32 ", 320},
    {"#Harvostine31 ", 310},
    {"#Harvostine3 ", 300},
    {"#Harvostine ", 200},
};

} // namespace

int ProjectFile::versionOf(const char* headerText, int length)
{
    // Null or empty input gives 0, the same as no match.
    if (!headerText || length <= 0)
        return 0;
    // Only the bytes before the first NUL are compared; without a NUL, all length bytes count.
    const void* nul = std::memchr(headerText, '\0', static_cast<size_t>(length));
    const size_t used = nul ? static_cast<size_t>(static_cast<const char*>(nul) - headerText)
                            : static_cast<size_t>(length);
    for (const VersionPrefix& v : kVersions) {
        const size_t n = std::strlen(v.prefix);
        // n <= used keeps memcmp inside the text, so a text shorter than a prefix cannot match it.
        if (n <= used && std::memcmp(headerText, v.prefix, n) == 0)
            return v.version;
    }
    return 0;
}

} // namespace graph
