/*
 * Loads 3MF files into placed meshes and saves meshes as 3MF, through lib3mf's C interface, whose
 * handles NMRAutoPtr holds. A load first runs _3mfPackageScan with the depth and visit bounds that
 * convertObject also enforces while walking lib3mf's components. readModel then lets lib3mf parse
 * the file, and convertModel turns each build item into placements, sharing one converted mesh per
 * resource id through m_meshCache. Crossing any bound calls refuse, which latches m_refused and
 * fails the whole load. Saving builds one lib3mf mesh object per distinct Mesh, writes the package
 * into memory through callbacks, then copies it to the file.
 */
#include "_3mfParser.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "MeshModel.h"
#include "_3mfPackageScan.h"

namespace graph {

using namespace NMR;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;

// Our mesh arrays go to lib3mf and come back without copying.
static_assert(sizeof(Vector3) == sizeof(MODELMESHVERTEX), "vertex layout must match lib3mf's");
// Index arrays are read and written as MODELMESHTRIANGLE arrays, so a triangle must be exactly
// three 32-bit indices.
static_assert(sizeof(uint32_t) * 3 == sizeof(MODELMESHTRIANGLE), "triangle layout must match lib3mf's");
static_assert(sizeof(MODELTRANSFORM) == sizeof(float[3][4]), "transform layout must match lib3mf's");

namespace {

// Reads lib3mf's interface version and accepts only major version 1; a failed query counts as
// unusable. Each public entry point calls this first.
bool interfaceUsable()
{
    DWORD major = 0, minor = 0, micro = 0;
    const LIB3MFRESULT result = lib3mf_getinterfaceversion(&major, &minor, &micro);
    if (result != LIB3MF_OK) {
        std::printf("could not get 3MF Library version: %x\n", result);
        return false;
    }
    // Within one major version lib3mf keeps its interface backwards compatible.
    if (major != 1) {
        std::printf("invalid 3MF Library version: %u.%u.%u\n", major, minor, micro);
        return false;
    }
    return true;
}

bool isFar(const Vector3& v)
{
    // Written as "not within" so that NaN counts as far: lib3mf would write
    // it and then refuse to read the file back.
    const float limit = _3mfParser::kFarCoordinate;
    return !(std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit);
}

} // namespace

// Self-move does nothing. Otherwise the current handle is released, ownership passes over, and the
// source is left null so the handle is released only once.
NMRAutoPtr& NMRAutoPtr::operator=(NMRAutoPtr&& other) noexcept
{
    if (this != &other) {
        reset();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

// Releases the held handle, if any, then adopts `handle`.
void NMRAutoPtr::reset(Handle handle)
{
    if (m_handle)
        lib3mf_release(m_handle);
    m_handle = handle;
}

bool _3mfParser::checkInterface() const { return interfaceUsable(); }

// ---------------------------------------------------------------- loading

int _3mfParser::loadModels(std::vector<std::shared_ptr<MeshModel>>& out, const QString& path)
{
    // Placements are collected separately, so `out` grows only when the load succeeds; the return
    // codes are those of loadPlacements.
    std::vector<PlacedMesh> placed;
    const int result = loadPlacements(placed, path);
    if (result != 0)
        return result;
    out.reserve(out.size() + placed.size());
    for (const PlacedMesh& p : placed) {
        // One model per placement. Placements of the same object carry the same cached mesh
        // pointer.
        auto model = std::make_shared<MeshModel>(p.mesh);
        // The soundness lib3mf reported becomes the model's error flag.
        model->setErrorFlag(p.sound ? EF_SOUND : EF_DEFECTS);
        model->setInitMatrix(p.placement);
        out.push_back(model);
    }
    return 0;
}

int _3mfParser::loadPlacements(std::vector<PlacedMesh>& out, const QString& path)
{
    // Returns 1 for an unusable library, 2 for a file that could not be read or was refused, 3
    // when no mesh was placed, and 0 otherwise.
    if (!interfaceUsable())
        return 1;
    NMRAutoPtr model;
    if (!readModel(model, path))
        return 2;
    std::vector<PlacedMesh> placed;
    const bool converted = convertModel(model, placed);
    // The cache is dropped after conversion; the placed meshes keep their own shared pointers.
    m_meshCache.clear();
    // Refusal is tested before convertModel's result, which is also false then, so a refused file
    // reports 2 rather than 3.
    if (m_refused)
        return 2;
    if (!converted)
        return 3;
    out.insert(out.end(), std::make_move_iterator(placed.begin()), std::make_move_iterator(placed.end()));
    return 0;
}

bool _3mfParser::readModel(NMRAutoPtr& model, const QString& path)
{
    // The scan runs first so lib3mf never walks a component graph that is too deep, too large or
    // cyclic. A file the scan cannot open as a zip goes on to lib3mf, whose error is then printed.
    m_refused = false;
    _3mfPackageScan scan(kMaxDepth, kMaxVisits);
    const _3mfPackageScan::Result shape = scan.scan(path);
    if (shape != _3mfPackageScan::SCAN_FITS && shape != _3mfPackageScan::SCAN_NOT_A_ZIP)
        return refuse(_3mfPackageScan::describe(shape));
    if (lib3mf_createmodel(model.out()) != LIB3MF_OK)
        return false;
    NMRAutoPtr reader;
    if (lib3mf_model_queryreader(model.get(), "3mf", reader.out()) != LIB3MF_OK)
        return false;
    const QByteArray utf8 = path.toUtf8();
    const LIB3MFRESULT result = lib3mf_reader_readfromfileutf8(reader.get(), utf8.constData());
    if (result != LIB3MF_OK) {
        std::printf("could not parse file: %x\n", result);
        return false;
    }
    return true;
}

bool _3mfParser::convertModel(const NMRAutoPtr& model, std::vector<PlacedMesh>& out)
{
    // Resource ids are only unique within one model.
    m_meshCache.clear();
    // Per-load counters, which convertObject checks against kMaxModels, kMaxPlacedTriangles and
    // kMaxVisits.
    m_models = 0;
    m_placedTriangles = 0;
    m_visits = 0;
    m_refused = false;
    // On refusal, only the entries this call added are removed.
    const size_t first = out.size();

    DWORD unit = MODELUNIT_MILLIMETER;
    // A unit that cannot be read is taken as millimetres.
    if (lib3mf_model_getunit(model.get(), &unit) != LIB3MF_OK)
        unit = MODELUNIT_MILLIMETER;
    NMRAutoPtr items;
    if (lib3mf_model_getbuilditems(model.get(), items.out()) != LIB3MF_OK)
        return false;
    BOOL hasNext = false;
    // The loop stops at the first refusal, or when the iterator or an item's object cannot be
    // read. An item whose transform cannot be read is skipped.
    while (!m_refused && lib3mf_builditemiterator_movenext(items.get(), &hasNext) == LIB3MF_OK && hasNext) {
        NMRAutoPtr item, object;
        if (lib3mf_builditemiterator_getcurrent(items.get(), item.out()) != LIB3MF_OK)
            break;
        if (lib3mf_builditem_getobjectresource(item.get(), object.out()) != LIB3MF_OK)
            break;
        MODELTRANSFORM transform;
        if (lib3mf_builditem_getobjecttransform(item.get(), &transform) != LIB3MF_OK)
            continue;
        // A broken item is left out; the others still load.
        convertObject(object.get(), convertMatrix(transform.m_fFields, unit), 0, out);
    }
    if (m_refused) {
        out.resize(first);
        return false;
    }
    // True only if at least one mesh was placed, so a file of nothing but broken items counts as a
    // failure.
    return out.size() > first;
}

// Copies the 3 by 4 rows into the top of an identity matrix. For a listed unit, a scaling to
// millimetres is multiplied on the right; for inches the factor is 25.4. Millimetres and any
// unlisted unit return the matrix unscaled.
Matrix4 _3mfParser::convertMatrix(const float (&rows)[3][4], unsigned unit)
{
    Matrix4 m = Matrix4::identity;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = rows[r][c];
    float factor = 0;
    switch (unit) {
    case MODELUNIT_MICROMETER: factor = 0.001f; break;
    case MODELUNIT_CENTIMETER: factor = 10.0f; break;
    case MODELUNIT_INCH: factor = 25.4f; break;
    case MODELUNIT_FOOT: factor = 304.8f; break;
    case MODELUNIT_METER: factor = 1000.0f; break;
    default: return m;
    }
    return m * Matrix4::scaling(Vector3(factor, factor, factor));
}

// Prints only the first reason. It returns false so that callers can return its result directly.
bool _3mfParser::refuse(const char* what)
{
    if (!m_refused)
        std::printf("3MF file refused: %s\n", what);
    m_refused = true;
    return false;
}

// Walks one object with its accumulated placement. Depth and visits count every path through
// components, so an object used twice is visited twice.
bool _3mfParser::convertObject(NMRAutoPtr::Handle object, const Matrix4& placement, unsigned depth, std::vector<PlacedMesh>& out)
{
    if (m_refused)
        return false;
    if (depth > kMaxDepth)
        return refuse("components nested too deep");
    if (++m_visits > kMaxVisits)
        return refuse("too many components");

    BOOL isComponents = false;
    // A failed type query falls through to the mesh test.
    if (lib3mf_object_iscomponentsobject(object, &isComponents) == LIB3MF_OK && isComponents) {
        DWORD count = 0;
        // A components object that cannot be fully read fails its whole branch. Meshes already
        // placed from its earlier components stay in `out`.
        if (lib3mf_componentsobject_getcomponentcount(object, &count) != LIB3MF_OK)
            return false;
        for (DWORD j = 0; j < count; ++j) {
            NMRAutoPtr component, child;
            MODELTRANSFORM transform;
            if (lib3mf_componentsobject_getcomponent(object, j, component.out()) != LIB3MF_OK ||
                lib3mf_component_gettransform(component.get(), &transform) != LIB3MF_OK ||
                lib3mf_component_getobjectresource(component.get(), child.out()) != LIB3MF_OK)
                return false;
            // The unit factor enters once, through the build item's matrix, so component
            // transforms are converted as millimetres and composed under the parent's placement.
            const Matrix4 childPlacement = placement * convertMatrix(transform.m_fFields, MODELUNIT_MILLIMETER);
            if (!convertObject(child.get(), childPlacement, depth + 1, out))
                return false;
        }
        return true;
    }

    BOOL isMesh = false;
    // Objects that are neither components nor meshes are skipped without failing.
    if (lib3mf_object_ismeshobject(object, &isMesh) != LIB3MF_OK || !isMesh)
        return true;
    const CachedMesh& cached = convertMesh(object);
    if (!cached.mesh)
        return true; // left out; its neighbours still load
    // Triangles and models count per placement, so a mesh placed 100 times adds its triangles 100
    // times.
    m_placedTriangles += cached.mesh->triangleCount();
    if (m_placedTriangles > kMaxPlacedTriangles)
        return refuse("too many triangles once placed");
    if (++m_models > kMaxModels)
        return refuse("too many models");
    out.push_back({cached.mesh, placement, cached.sound});
    return true;
}

const _3mfParser::CachedMesh& _3mfParser::convertMesh(NMRAutoPtr::Handle meshObject)
{
    // A shared empty entry for a mesh whose id cannot be read; it is never stored in the cache.
    static const CachedMesh leftOut;
    DWORD id = 0;
    if (lib3mf_resource_getresourceid(meshObject, &id) != LIB3MF_OK)
        return leftOut;
    auto found = m_meshCache.find(id);
    if (found != m_meshCache.end())
        return found->second;
    // The entry is created before conversion, so a mesh that fails stays cached with a null mesh.
    // It is then left out at every later placement, with its message printed once. References into
    // an unordered_map stay valid when later ids are inserted.
    CachedMesh& entry = m_meshCache[id];

    DWORD vertexCount = 0, triangleCount = 0;
    if (lib3mf_meshobject_getvertexcount(meshObject, &vertexCount) != LIB3MF_OK ||
        lib3mf_meshobject_gettrianglecount(meshObject, &triangleCount) != LIB3MF_OK)
        return entry;
    if (vertexCount == 0 || triangleCount == 0) {
        std::printf("3MF object %u has no triangle: left out\n", id);
        return entry;
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3>& vertices = mesh->vertices();
    std::vector<uint32_t>& indices = mesh->indices();
    // The arrays are sized first and lib3mf fills them in place, relying on the layout checks
    // above. A short read leaves the mesh out.
    vertices.resize(vertexCount);
    indices.resize(size_t(triangleCount) * 3);
    DWORD read = 0;
    if (lib3mf_meshobject_getvertices(meshObject, reinterpret_cast<MODELMESHVERTEX*>(vertices.data()), vertexCount,
                                      &read) != LIB3MF_OK ||
        read != vertexCount)
        return entry;
    read = 0;
    if (lib3mf_meshobject_gettriangleindices(meshObject, reinterpret_cast<MODELMESHTRIANGLE*>(indices.data()),
                                             triangleCount, &read) != LIB3MF_OK ||
        read != triangleCount)
        return entry;

    // Checked before the normals, which index the vertices.
    for (const Vector3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            std::printf("3MF object %u has a coordinate that is not a number: left out\n", id);
            return entry;
        }
    for (uint32_t index : indices)
        if (index >= vertexCount) {
            std::printf("3MF object %u has a triangle past its vertices: left out\n", id);
            return entry;
        }

    // If lib3mf cannot answer, the mesh is taken as sound.
    BOOL sound = true;
    if (lib3mf_meshobject_ismanifoldandoriented(meshObject, &sound) != LIB3MF_OK)
        sound = true;
    mesh->generateNormal();
    mesh->updateBoundingBox();
    // The mesh is moved in only when complete, so a partial mesh never reaches the cache.
    entry.mesh = std::move(mesh);
    entry.sound = sound != 0;
    return entry;
}

// ---------------------------------------------------------------- saving

int _3mfParser::saveModels(const zqmesh::MeshList& meshes, const QString& path)
{
    // Returns 1 for an unusable library, 2 when the model cannot be built, and 3 when writing
    // fails.
    if (!interfaceUsable())
        return 1;
    NMRAutoPtr model;
    if (!convertModel(meshes, model))
        return 2;
    return writeModel(model, path) ? 0 : 3;
}

bool _3mfParser::convertModel(const zqmesh::MeshList& meshes, NMRAutoPtr& model)
{
    if (lib3mf_createmodel(model.out()) != LIB3MF_OK)
        return false;
    // Keyed by Mesh pointer, so a mesh listed several times becomes one mesh object with one build
    // item per listing.
    std::unordered_map<const Mesh*, NMRAutoPtr> objects;
    for (const auto& pair : meshes) {
        const std::shared_ptr<Mesh>& mesh = pair.first;
        if (!mesh)
            continue;
        auto object = objects.find(mesh.get());
        if (object == objects.end()) {
            NMRAutoPtr made;
            // Geometry written here is cleaned: far vertices are zeroed, and broken triangles and
            // triangles touching far vertices are dropped.
            if (convertObject(model, mesh, made, true) != LIB3MF_OK)
                return false;
            object = objects.emplace(mesh.get(), std::move(made)).first;
        }
        MODELTRANSFORM transform;
        // Only the first three rows of the matrix go into the transform, which holds 3 by 4
        // values.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                transform.m_fFields[r][c] = pair.second[r][c];
        NMRAutoPtr item;
        if (lib3mf_model_addbuilditem(model.get(), object->second.get(), &transform, item.out()) != LIB3MF_OK)
            return false;
    }
    return true;
}

bool _3mfParser::writeModel(const NMRAutoPtr& model, const QString& path)
{
    NMRAutoPtr writer;
    if (lib3mf_model_querywriter(model.get(), "3mf", writer.out()) != LIB3MF_OK)
        return false;
    // lib3mf 1.8 ends the process when its own file stream fails (a full
    // disk: an exception leaves a destructor), so it writes into memory and
    // the package goes to the file here, every write checked.
    MemoryPackage package;
    // The write and seek functions are passed as untyped pointers, with `package` as their user
    // data.
    const LIB3MFRESULT result = lib3mf_writer_writetocallback(
        writer.get(), reinterpret_cast<void*>(&MemoryPackage::write), reinterpret_cast<void*>(&MemoryPackage::seek),
        &package);
    if (result != LIB3MF_OK || package.failed) {
        std::printf("could not write file: %x\n", result);
        return false;
    }
    const QByteArray utf8 = path.toUtf8();
    FILE* file = std::fopen(utf8.constData(), "wb");
    if (!file) {
        std::printf("could not write file: %s\n", utf8.constData());
        return false;
    }
    // Every step is checked, and fclose runs even when fwrite or fflush failed.
    bool written = std::fwrite(package.bytes.data(), 1, package.bytes.size(), file) == package.bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written)
        std::printf("could not write file: %s\n", utf8.constData());
    return written;
}

// Writes at the current position, growing the buffer when the write runs past its end; after a
// seek back, existing bytes are overwritten. Example: with 100 bytes and position 40, a count of
// 10 overwrites bytes 40 to 49 without growing. An allocation failure sets `failed` and returns
// nonzero instead of letting the exception reach lib3mf.
uint32_t _3mfParser::MemoryPackage::write(unsigned char* data, uint32_t count, void* user)
{
    auto* package = static_cast<MemoryPackage*>(user);
    try {
        if (package->position + count > package->bytes.size())
            package->bytes.resize(package->position + count);
        std::memcpy(package->bytes.data() + package->position, data, count);
        package->position += count;
        return 0;
    } catch (...) {
        package->failed = true;
        return 1;
    }
}

uint32_t _3mfParser::MemoryPackage::seek(uint64_t position, void* user)
{
    auto* package = static_cast<MemoryPackage*>(user);
    // Any position up to the end of what has been written is allowed; a seek past it fails.
    if (position > package->bytes.size()) {
        package->failed = true;
        return 1;
    }
    package->position = position;
    return 0;
}

// Adds a mesh object to `model` and sets its geometry, returning lib3mf's result code.
unsigned _3mfParser::convertObject(const NMRAutoPtr& model, const std::shared_ptr<Mesh>& mesh, NMRAutoPtr& object,
                                   bool clean)
{
    LIB3MFRESULT result = lib3mf_model_addmeshobject(model.get(), object.out());
    if (result != LIB3MF_OK)
        return result;
    // 32-bit indices cannot reach past this many vertices anyway.
    if (mesh->vertices().size() > UINT32_MAX || mesh->indices().size() / 3 > UINT32_MAX)
        return LIB3MF_INVALIDARG;
    unsigned vertexCount = 0, triangleCount = 0;
    // convertVertex must run before convertIndex, because it fills m_farVertices, which
    // convertIndex reads. The returned arrays are either the mesh's own or the member buffers, and
    // they are overwritten by the next conversion.
    const Vector3* vertices = convertVertex(*mesh, vertexCount, clean);
    const uint32_t* triangles = convertIndex(*mesh, triangleCount, clean);
    // lib3mf copies the arrays and never writes to them.
    result = lib3mf_meshobject_setgeometry(
        object.get(), reinterpret_cast<MODELMESHVERTEX*>(const_cast<Vector3*>(vertices)), vertexCount,
        reinterpret_cast<MODELMESHTRIANGLE*>(const_cast<uint32_t*>(triangles)), triangleCount);
    if (result != LIB3MF_OK)
        std::printf("could not set mesh geometry: %x\n", result);
    return result;
}

const Vector3* _3mfParser::convertVertex(const Mesh& mesh, unsigned& count, bool clean)
{
    const std::vector<Vector3>& vertices = mesh.vertices();
    // This cast cannot truncate, because of the size check in convertObject.
    count = static_cast<unsigned>(vertices.size());
    if (!clean)
        return vertices.data();
    // Collects the indices of far vertices into a set, which convertIndex later consults.
    m_farVertices.clear();
    m_farVertices.max_load_factor(1.0f);
    for (uint32_t i = 0; i < count; ++i)
        if (isFar(vertices[i]))
            m_farVertices.insert(i);
    // Without far vertices, the mesh's own array goes out with no copy.
    if (m_farVertices.empty())
        return vertices.data();
    // Same count, so that the indices stay valid.
    m_vertexBuffer.assign(vertices.begin(), vertices.end());
    for (uint32_t i : m_farVertices)
        m_vertexBuffer[i] = Vector3(0, 0, 0);
    return m_vertexBuffer.data();
}

const uint32_t* _3mfParser::convertIndex(const Mesh& mesh, unsigned& count, bool clean)
{
    const std::vector<uint32_t>& indices = mesh.indices();
    const size_t triangles = indices.size() / 3;
    count = static_cast<unsigned>(triangles);
    if (!clean)
        return indices.data();
    const size_t vertexCount = mesh.vertices().size();
    // A triangle is dropped for an index past the vertices, for a repeated corner, or for a corner
    // at a far vertex.
    auto dropped = [&](size_t t) {
        const uint32_t a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount || a == b || b == c || a == c)
            return true;
        return !m_farVertices.empty() && (m_farVertices.count(a) || m_farVertices.count(b) || m_farVertices.count(c));
    };
    // Searches for the first dropped triangle and builds a buffer only if one exists. Example: of
    // four triangles where only the third is dropped, triangles 0 and 1 are copied as six indices,
    // triangle 3 is appended, and the count becomes 3.
    size_t t = 0;
    while (t < triangles && !dropped(t))
        ++t;
    if (t == triangles)
        return indices.data();
    m_indexBuffer.assign(indices.begin(), indices.begin() + 3 * t);
    for (++t; t < triangles; ++t)
        if (!dropped(t))
            m_indexBuffer.insert(m_indexBuffer.end(), indices.begin() + 3 * t, indices.begin() + 3 * t + 3);
    count = static_cast<unsigned>(m_indexBuffer.size() / 3);
    return m_indexBuffer.data();
}

// ---------------------------------------------------------------- mesh check

namespace {

// What lib3mf accepts in a mesh's geometry (its node and face limits and its
// largest coordinate).
constexpr size_t kMaxMeshCount = 2147483646;
constexpr float kMaxCoordinate = 1000000000.0f;

// lib3mf's answer for a mesh handed to it with setgeometry and checked with
// ismanifoldandoriented, found without building lib3mf's mesh, whose edge
// map took seconds on a model of half a million triangles. False where
// lib3mf refuses the geometry (null arrays, a coordinate past its limit, an
// index past the vertices, a triangle with a repeated corner); otherwise
// `sound` tells whether there are 3 vertices and 3 triangles at least and
// every edge joins exactly two triangles that pass it in opposite
// directions.
bool manifoldAndOriented(const Mesh& mesh, bool& sound)
{
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    const size_t vertexCount = vertices.size();
    const size_t triangles = indices.size() / 3;
    // These checks follow what the opening comment says setgeometry refuses: null arrays, counts
    // past kMaxMeshCount, coordinates past kMaxCoordinate, and bad indices.
    if (!vertices.data() || !indices.data() || vertexCount > kMaxMeshCount || triangles > kMaxMeshCount)
        return false;
    for (const Vector3& v : vertices)
        if (std::fabs(v.x) > kMaxCoordinate || std::fabs(v.y) > kMaxCoordinate || std::fabs(v.z) > kMaxCoordinate)
            return false;
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount || a == b || a == c || b == c)
            return false;
    }
    // Fewer than 3 vertices or triangles is not sound, but the geometry is still accepted.
    if (vertexCount < 3 || triangles < 3) {
        sound = false;
        return true;
    }
    // Each edge goes to the bucket of its lower vertex as (higher vertex,
    // direction); a sound edge is the pair (h, forward), (h, backward).
    std::vector<size_t> start(vertexCount + 1, 0);
    // Counting pass: corner k and the next corner of its triangle form a directed edge. k - k % 3
    // + (k + 1) % 3 wraps within the triangle, so k = 5 pairs with corner 3. Each edge adds one to
    // the slot after its lower vertex.
    for (size_t k = 0; k < 3 * triangles; ++k) {
        const uint32_t p = indices[k], q = indices[k - k % 3 + (k + 1) % 3];
        ++start[std::min(p, q) + 1];
    }
    // Prefix sums turn the counts into bucket starts, so bucket v spans start[v] to start[v + 1].
    for (size_t v = 0; v < vertexCount; ++v) start[v + 1] += start[v];
    std::vector<uint64_t> edges(3 * triangles);
    std::vector<size_t> fill(start.begin(), start.end() - 1);
    for (size_t k = 0; k < 3 * triangles; ++k) {
        const uint32_t p = indices[k], q = indices[k - k % 3 + (k + 1) % 3];
        // Each entry is the higher vertex shifted left by one, with the direction in bit 0: 0 when
        // the edge runs from the lower vertex. The entries are 64-bit because a 32-bit index
        // shifted by one may not fit in 32 bits.
        edges[fill[std::min(p, q)]++] = uint64_t(std::max(p, q)) << 1 | (p <= q ? 0u : 1u);
    }
    for (size_t v = 0; v < vertexCount; ++v) {
        uint64_t* first = edges.data() + start[v];
        uint64_t* last = edges.data() + start[v + 1];
        // A handful per vertex: insertion sort.
        for (uint64_t* i = first + 1; i < last; ++i)
            for (uint64_t* j = i; j > first && j[-1] > *j; --j) std::swap(j[-1], *j);
        // After sorting, a sound bucket holds pairs (2h, 2h + 1). For edge 0-1 used once as 0→1
        // and once as 1→0, bucket 0 holds 2 and 3. A lone entry, two entries in the same
        // direction, or a third entry for the same h makes the mesh unsound.
        for (uint64_t* i = first; i < last; i += 2) {
            if (i + 1 == last || (*i & 1) != 0 || i[1] != *i + 1 || (i + 2 < last && i[2] >> 1 == *i >> 1)) {
                sound = false;
                return true;
            }
        }
    }
    sound = true;
    return true;
}

} // namespace

int _3mfParser::isManifoldAndOriented(const std::shared_ptr<Mesh>& mesh, bool& sound)
{
    // Sets `sound` to true before any check. Returns 1 for an unusable library, 3 for a null mesh
    // or geometry lib3mf would refuse, and otherwise 0 with `sound` filled in; lib3mf is asked
    // only for its version.
    sound = true;
    if (!interfaceUsable())
        return 1;
    if (!mesh || !manifoldAndOriented(*mesh, sound))
        return 3;
    return 0;
}

} // namespace graph
