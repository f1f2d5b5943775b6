#pragma once

#include <cstdint>
#include <string>

namespace zqmesh {

// Why a model file did not load, or what is missing from one that loaded
// only in part. The readers fill it where they find the fault; the program
// puts it into words in the user's language. `count` and `total` are the
// numbers the fault speaks of, `detail` a library's own message or a part
// name.
struct LoadReport {
    enum Fault : int {
        LF_NONE = 0,
        LF_MISSING,          // nothing at the path
        LF_FOLDER,           // the path names a folder
        LF_EMPTY,            // the file holds no byte
        LF_NO_PERMISSION,    // the user may not read the file
        LF_UNREADABLE,       // the file cannot be opened or read otherwise
        LF_NO_HEADER,        // not of its kind: no valid header
        LF_NO_FACETS,        // not of its kind: no facet
        LF_NO_VERTICES,      // not of its kind: no vertex
        LF_NO_FACES,         // not of its kind: vertices but no face
        LF_CUT_SHORT,        // binary STL: `count` of the `total` triangles its header names
        LF_FACETS_CUT,       // text STL: `count` whole triangles of the `total` facets it begins
        LF_BAD_FACES,        // `count` of the `total` triangles name vertices the file lacks
        LF_PACKAGE,          // the package cannot be read: `detail` says why
        LF_NO_MODEL_PART,    // the package lacks its model part, named in `detail`
        LF_NO_MESH,          // the package holds no usable mesh
        LF_OBJECTS_LEFT_OUT, // `count` of the `total` objects held no usable mesh
    };

    Fault fault = LF_NONE;
    // The model loaded; the fault says what it lacks.
    bool partial = false;
    uint64_t count = 0;
    uint64_t total = 0;
    std::string detail;

    void set(Fault f, uint64_t c = 0, uint64_t t = 0)
    {
        fault = f;
        partial = false;
        count = c;
        total = t;
    }
    void setPartial(Fault f, uint64_t c, uint64_t t)
    {
        set(f, c, t);
        partial = true;
    }
    bool failed() const { return fault != LF_NONE && !partial; }

    // Sets the fault and gives false when `path` cannot be a readable file:
    // nothing there, a folder, an empty regular file, or one that cannot be
    // opened for reading. Otherwise true, the report untouched.
    bool checkFile(const std::string& path);
};

} // namespace zqmesh
