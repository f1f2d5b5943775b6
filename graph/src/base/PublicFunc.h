#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AABB.h"
#include "GraphDefs.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Plane.h"
#include "Ray.h"
#include "Rect.h"
#include "Triangle.h"
#include "Vector2.h"
#include "Vector3.h"

namespace support {
struct SupportStructureParam;
}

namespace graph {

// Stateless helpers shared by the whole scene library. OpenGL matrices are 16
// doubles in column-major order, viewports 4 ints (x, y, width, height), both
// as OpenGL reports them; window points are GLU window coordinates (origin
// bottom left). The projection helpers only use GLU's arithmetic and need no
// OpenGL context.
class PublicFunc {
public:
    // ---- Text and file names (byte strings) ----
    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static char* trim(char* text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    // Extension of the last path component, lower-cased; empty when it has none.
    static std::string getFileExt(const std::string& path);
    // Folder part (before the last '/'), case kept: a lower-cased path would
    // name another folder on a case-sensitive file system.
    static std::string getFilePath(const std::string& path);
    // After the last '/' or '\', whichever comes later; the whole text when
    // there is neither.
    static std::string getFileName(const std::string& path);
    // "part(3)" gives "part" and 3; "part" gives "part" and 0; an opening
    // parenthesis without a closing one after it, or no number between them,
    // gives -1.
    static void splitFileName(const std::string& name, std::string& base, int& number);
    static std::string getTimeString();
    static void printLog(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static bool openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write);

    // ---- Print-file handles: the pointer the handle carries, whatever its kind ----
    static GcodeModel* getGcodeFromGcodeId(const GcodeId& id);
    static SvgModel* getSvgFromGcodeId(const GcodeId& id);

    // ---- Models (defined with the model classes) ----
    // Merge of each model's allAABB (with supports) or aabb; the empty box for none.
    static zqmesh::AABB getModelAABB(const ModelPtrs& models, bool withSupports);
    // Merge of each model's window rectangle with its supports.
    static zqmesh::Rect getModelProjectRect(const ModelPtrs& models, const zqmesh::Matrix4& view,
                                            const double* projection, const int* viewport);
    // The exact type, not a derived one; false for null.
    static bool isMeshModel(const ModelPtr& model);
    static bool isSlcModel(const ModelPtr& model);
    static bool isScaffoldPlane(const ModelPtr& model);
    static bool isScaffoldSupport(const ModelPtr& model);
    // Shares ownership; null for null or another kind.
    static std::shared_ptr<MeshModel> modelToMeshModel(const ModelPtr& model);
    static std::shared_ptr<SlcModel> modelToSlcModel(const ModelPtr& model);
    static std::shared_ptr<ScaffoldPlane> modelToScaffoldPlane(const ModelPtr& model);
    static std::shared_ptr<ScaffoldSupport> modelToScaffoldSupport(const ModelPtr& model);
    // The mesh models of the list, in order (others are left out).
    static std::vector<std::shared_ptr<MeshModel>> modelToMeshModel(const ModelPtrs& models);
    // A new mesh model on the model's mesh plus `extra` (given in world
    // coordinates), standing where the model stands; the model is unchanged.
    // Null when the model is not a mesh model.
    static ModelPtr addMeshIntoMeshModeled(const ModelPtr& model, const std::shared_ptr<zqmesh::Mesh>& extra);

    // ---- Boxes and window rectangles ----
    static zqmesh::AABB calcAABB(const std::vector<zqmesh::Vector3>& points, const zqmesh::Matrix4& m);
    // The empty box stays empty.
    static zqmesh::AABB transformBox(const zqmesh::Matrix4& m, const zqmesh::AABB& box);
    static zqmesh::Rect calcProjectRect(const std::vector<zqmesh::Vector3>& points, const zqmesh::Matrix4& view,
                                        const double* projection, const int* viewport);
    static zqmesh::Rect calcProjectRect(const std::shared_ptr<zqmesh::Mesh>& mesh, const zqmesh::Matrix4& view,
                                        const double* projection, const int* viewport);
    static void projectRect(const zqmesh::AABB& box, const zqmesh::Matrix4& view, const double* projection,
                            const int* viewport, zqmesh::Vector2& min, zqmesh::Vector2& max);
    // Grows the x and y of min and max by the window position of the point.
    static void calcProjectionAABB(const zqmesh::Vector3& point, const double* view, const double* projection,
                                   const int* viewport, zqmesh::Vector3& min, zqmesh::Vector3& max);
    // Window x, y and depth.
    static zqmesh::Vector3 sceneToViewport(const zqmesh::Vector3& point, const zqmesh::Matrix4& view,
                                           const double* projection, const int* viewport);

    // ---- Matrices, rays and planes ----
    static void toGLMatrix(const zqmesh::Matrix4& m, double* glmat);
    static void makeIdentityMatrix(double* glmat);
    // Transpose of the inverse of the upper-left 3x3: normals stay
    // perpendicular to the faces under any scale.
    static zqmesh::Matrix3 getNormalMatrix(const zqmesh::Matrix4& m);
    // Pick ray through a window point (its coordinates truncated).
    static zqmesh::Ray getRay(const zqmesh::Vector2& point, const zqmesh::Matrix4& view, const int* viewport,
                              const double* projection);
    static zqmesh::Ray transformRay(const zqmesh::Ray& ray, const zqmesh::Matrix4& m);
    // The plane of the points that m maps onto `plane`: a world plane brought
    // into the frame m maps from, scale and shear included.
    static zqmesh::Plane transformPlane(const zqmesh::Plane& plane, const zqmesh::Matrix4& m);
    static void sortVertexByZ(zqmesh::Vector3& a, zqmesh::Vector3& b, zqmesh::Vector3& c);
    // Triangle `face` of the mesh placed by m, its normal recomputed from the
    // placed vertices. The face's indices must lie in the vertex list (the
    // mesh picks only report such faces).
    static zqmesh::Triangle meshTriangle(const zqmesh::Mesh& mesh, int face, const zqmesh::Matrix4& m);
    // The rotation turning +Z onto `direction` (normalised first). Straight
    // down it is the half turn about x: the shortest-arc rotation between two
    // opposite directions would come out as -I, a reflection.
    static zqmesh::Matrix3 rotationFromZ(const zqmesh::Vector3& direction);

    // ---- Polygons ----
    // Winding number over the edges between consecutive points; no closing
    // edge, so a closed outline repeats its first point.
    static bool isPointInPolygon(const zqmesh::Vector2& point, const std::vector<zqmesh::Vector2>& polygon);
    static bool isPolygonClockwise(const std::vector<zqmesh::Vector2>& polygon);
    // Whether some triangle of the mesh, placed by `view` and projected,
    // touches the window rectangle spanned by the two corners.
    static bool rectanglePick(const std::shared_ptr<zqmesh::Mesh>& mesh, const zqmesh::Matrix4& view,
                              const double* projection, const int* viewport, const zqmesh::Vector2& corner1,
                              const zqmesh::Vector2& corner2);

    // ---- Supports ----
    // Height of the cone narrowing from the post to the tip at the tip angle;
    // 0 for a (near) zero angle, negative for a tip wider than the post.
    static float calcTipLength(const support::SupportStructureParam& param);
};

} // namespace graph
