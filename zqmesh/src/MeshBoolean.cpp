#include "MeshBoolean.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "MeshUtils.h"

namespace zqmesh {

void* MeshBoolean::s_hModule = nullptr;
void* (*MeshBoolean::s_iv3dCreate)() = nullptr;
void (*MeshBoolean::s_iv3dDone)() = nullptr;

namespace {

// Where the operations sit in the virtual tables of the module's objects.
enum BooleanSlot : unsigned {
    BooleanSlotInput = 1,    // (unsigned channel, unsigned flags) -> mesh or null
    BooleanSlotCompute = 2,  // (unsigned mode, unsigned flags) -> bool
    BooleanSlotResult = 4,   // () -> mesh or null
    BooleanSlotReset = 8,    // ()
    BooleanSlotRelease = 9,  // ()
};
enum MeshSlot : unsigned {
    MeshSlotSetVertices = 3,   // (const float* xyz, unsigned count) -> bool
    MeshSlotSetFaceCount = 7,  // (unsigned count) -> bool
    MeshSlotAddFace = 8,       // (unsigned corners, const uint32_t* indices) -> bool
    MeshSlotGetVertices = 17,  // (const float** xyz, unsigned* count) -> bool
    MeshSlotGetFace = 21,      // (unsigned face, FaceRecord* record) -> bool
    MeshSlotFaceCount = 22,    // () -> unsigned
};

// The fixed option arguments the module is called with.
constexpr unsigned kInputFlags = 0;
constexpr unsigned kComputeFlags = 4;

// A face as the module hands it out: the index pointer at offset 0 and the
// corner count at offset 64; nothing else is read.
struct FaceRecord {
    const uint32_t* indices;
    unsigned char unused[64 - sizeof(const uint32_t*)];
    uint32_t cornerCount;
};
static_assert(offsetof(FaceRecord, cornerCount) == 64, "the module writes the corner count at offset 64");

// The module's objects are C++ objects of its own, reached only through
// their virtual tables. Under the Itanium C++ ABI a virtual call passes the
// object as a hidden first argument, so slot n is called as a function that
// takes the object first.
template <typename R, typename... Args>
R callSlot(void* object, unsigned slot, Args... args)
{
    using Function = R (*)(void*, Args...);
    void* const* table = *static_cast<void* const* const*>(object);
    return reinterpret_cast<Function>(table[slot])(object, args...);
}

} // namespace

bool MeshBoolean::init(const std::string& path)
{
    if (s_hModule)
        return true;
    if (path.empty())
        return false;
    // Without a slash dlopen would search the library path; the module is
    // the file at this path and nothing else.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = dlopen(file.c_str(), RTLD_NOW);
    if (!handle) {
        const char* why = dlerror();
        MeshUtils::printLog(__FILE__, __LINE__, "cannot load the boolean module: %s\n", why ? why : file.c_str());
        return false;
    }
    s_hModule = handle;
    s_iv3dCreate = reinterpret_cast<void* (*)()>(dlsym(handle, "ivCreateBoolean"));
    s_iv3dDone = reinterpret_cast<void (*)()>(dlsym(handle, "iv3dDone"));
    if (s_iv3dCreate && s_iv3dDone)
        return true;
    MeshUtils::printLog(__FILE__, __LINE__, "%s is not a boolean module: an entry point is missing\n", file.c_str());
    dlclose(handle);
    s_hModule = nullptr;
    s_iv3dCreate = nullptr;
    s_iv3dDone = nullptr;
    return false;
}

void MeshBoolean::uninit()
{
    if (!s_hModule)
        return;
    s_iv3dDone();
    dlclose(s_hModule);
    s_hModule = nullptr;
    s_iv3dCreate = nullptr;
    s_iv3dDone = nullptr;
}

MeshBoolean::MeshBoolean()
{
    if (s_hModule)
        m_boolean = s_iv3dCreate();
}

MeshBoolean::~MeshBoolean()
{
    if (m_boolean)
        callSlot<void>(m_boolean, BooleanSlotRelease);
}

bool MeshBoolean::addMesh(const std::pair<std::shared_ptr<Mesh>, Matrix4>& item, BooleanChannel channel)
{
    if (!m_boolean || !item.first)
        return false;
    void* input = callSlot<void*>(m_boolean, BooleanSlotInput, static_cast<unsigned>(channel), kInputFlags);
    if (!input)
        return false;
    const Mesh& mesh = *item.first;
    const Matrix4& matrix = item.second;
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    if (vertices.size() > std::numeric_limits<unsigned>::max())
        return false;

    std::vector<float> xyz;
    xyz.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        const Vector3 p = matrix * v;
        xyz.insert(xyz.end(), {p.x, p.y, p.z});
    }
    const float* points = xyz.data();
    callSlot<bool>(input, MeshSlotSetVertices, points, static_cast<unsigned>(vertices.size()));
    const unsigned faces = static_cast<unsigned>(indices.size() / 3);
    callSlot<bool>(input, MeshSlotSetFaceCount, faces);
    for (unsigned f = 0; f < faces; ++f)
        callSlot<bool>(input, MeshSlotAddFace, 3u, indices.data() + size_t(f) * 3);
    return true;
}

bool MeshBoolean::doBoolean(BooleanMode mode)
{
    if (!m_boolean)
        return false;
    return callSlot<bool>(m_boolean, BooleanSlotCompute, static_cast<unsigned>(mode), kComputeFlags);
}

bool MeshBoolean::getMesh(std::shared_ptr<Mesh>& mesh)
{
    if (!m_boolean || !mesh)
        return false;
    void* result = callSlot<void*>(m_boolean, BooleanSlotResult);
    if (!result)
        return false;
    const float* xyz = nullptr;
    unsigned count = 0;
    if (!callSlot<bool>(result, MeshSlotGetVertices, &xyz, &count) || (count > 0 && !xyz))
        return false;
    const size_t base = mesh->vertices().size();
    if (base + count > std::numeric_limits<uint32_t>::max())
        return false;

    // Indices are checked before anything is kept: a face that is not a
    // triangle or that names a missing vertex would corrupt the mesh.
    const unsigned faces = callSlot<unsigned>(result, MeshSlotFaceCount);
    std::vector<uint32_t> indices;
    indices.reserve(size_t(faces) * 3);
    for (unsigned j = 0; j < faces; ++j) {
        FaceRecord record{};
        if (!callSlot<bool>(result, MeshSlotGetFace, j, &record) || record.cornerCount != 3 || !record.indices) {
            MeshUtils::printLog(__FILE__, __LINE__, "boolean result face %u is not a triangle\n", j);
            return false;
        }
        for (unsigned k = 0; k < 3; ++k) {
            if (record.indices[k] >= count) {
                MeshUtils::printLog(__FILE__, __LINE__, "boolean result face %u names a missing vertex\n", j);
                return false;
            }
            // Offset by what the mesh held, so appending keeps it sound.
            indices.push_back(static_cast<uint32_t>(base + record.indices[k]));
        }
    }

    std::vector<Vector3>& vertices = mesh->vertices();
    vertices.reserve(base + count);
    mesh->indices().reserve(mesh->indices().size() + indices.size());
    for (unsigned i = 0; i < count; ++i) vertices.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
    mesh->indices().insert(mesh->indices().end(), indices.begin(), indices.end());
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return true;
}

void MeshBoolean::reset()
{
    if (m_boolean)
        callSlot<void>(m_boolean, BooleanSlotReset);
}

} // namespace zqmesh
