#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Matrix4.h"
#include "Mesh.h"

namespace zqmesh {

// Operand slot of a boolean operation.
enum BooleanChannel { BooleanChannel0 = 0, BooleanChannel1 = 1 };

// The operation; difference is channel 0 minus channel 1.
enum BooleanMode { BooleanModeUnion = 1, BooleanModeIntersection = 2, BooleanModeDifference = 3 };

// Mesh booleans through the outside boolean module, which is loaded at run
// time by path, once per process. While no module is loaded, objects are
// inert and every operation fails, so the rest of the program runs without
// it. One object computes any number of operations on its two channels.
//
// init and uninit run when no object exists; objects may then be used from
// any one thread at a time.
class MeshBoolean {
public:
    // True when the module is loaded now or already was.
    static bool init(const std::string& path);
    // Every object must be gone by now.
    static void uninit();

    MeshBoolean();
    ~MeshBoolean();
    MeshBoolean(const MeshBoolean&) = delete;
    MeshBoolean& operator=(const MeshBoolean&) = delete;

    // Hands the mesh, each vertex transformed by the matrix as a point (with
    // the divide by w), to the channel, replacing what it held.
    bool addMesh(const std::pair<std::shared_ptr<Mesh>, Matrix4>& item, BooleanChannel channel);
    bool doBoolean(BooleanMode mode);
    // Appends the last result to the mesh (normally a new, empty one) and
    // recomputes its normals and box; on failure the mesh is left as it was.
    bool getMesh(std::shared_ptr<Mesh>& mesh);
    // Empties both channels.
    void reset();

private:
    static void* s_hModule;
    static void* (*s_iv3dCreate)();
    static void (*s_iv3dDone)();

    void* m_boolean = nullptr;
};

} // namespace zqmesh
