#pragma once

#include <QOpenGLContext>
#include <QPointer>
#include <QString>

#include "GraphDefs.h"
#include "Matrix4.h"

class QGLShaderProgram;

namespace graph {

// The four GLSL 1.x programs that draw the scene besides the fixed-function
// pipeline: GridFloor (the plate grid fading with distance), ColorOnFloor
// (models and supports with the floor band, overhangs, clipping and the
// current-height line), FloorClip (nothing below the plate, for thumbnails)
// and ModelGradualColor (models coloured by height). One per process:
// Singleton<ShaderManager>.
//
// The programs belong to the share group of the context `initialize` ran in.
// When a program fails to build, `initialize` says once which and why and
// returns false; every use operation then binds nothing and returns false,
// and the callers draw with the fixed-function material instead.
class ShaderManager {
public:
    ShaderManager();
    ~ShaderManager();
    ShaderManager(const ShaderManager&) = delete;
    ShaderManager& operator=(const ShaderManager&) = delete;

    // Compiles, links and looks up every uniform in the current context.
    bool initialize();
    bool isInitialized() const { return m_initialize; }
    bool initShaderProgrem(QGLShaderProgram& program, const QString& vertexSource, const QString& fragmentSource,
                           const QString& programName = QString());
    bool checkValue(int location, const QString& uniformName, const QString& programName);

    bool useGridFloorShader(float radius);
    void unuseGridFloorShader();
    bool useColorOnFloorShader(const Color& floorColor, bool showOverhang, const Color& overhangColor,
                               float overhangSin, const zqmesh::Matrix4& transform, bool clip, float transparentAlpha,
                               float clipZ, bool clipDown, bool showCurrentHeight);
    void unuseColorOnFloorShader();
    bool useFloorClipShader(const zqmesh::Matrix4& transform);
    void unuseFloorClipShader();
    // Binds the colour table's height texture on unit 0 (uploading layers set
    // while no context was current); the unuse operation restores unit 0.
    bool useGradualShader(const zqmesh::Matrix4& transform, float minHeight, float maxHeight);
    void unuseGradualShader();

    // The scene hands its zoom factor and projection mode over whenever they
    // change; the height line's width follows them.
    void setViewScale(float zoom, ProjectionMode mode);
    // The larger of 0.01 and 0.5 (perspective) or 0.2 (orthographic) over the zoom.
    float lineWidth() const;

    static QString gfVertexShader;
    static QString gfFragmentShader;
    static QString modelVertexShader;
    static QString modelFragmentShader;
    static QString modelClipVertexShader;
    static QString modelClipFragmentShader;
    static QString modelColoringVertexShader;
    static QString modelColoringFragmentShader;

private:
    bool bindOrReport(QGLShaderProgram& program, const char* name);
    // The four programs made anew, for a context outside the group the old
    // ones were built in.
    void renewPrograms();

    bool m_initialize = false;
    // GridFloor
    int m_gfRadius = -1;
    // ColorOnFloor
    int m_cfColorOnFloor = -1;
    int m_cfModelTransform = -1;
    int m_cfNormalTransform = -1;
    int m_cfOverhangColor = -1;
    int m_cfOverhangSin = -1;
    int m_cfShowOverhang = -1;
    int m_cfClipFlag = -1;
    int m_cfClipZPos = -1;
    int m_cfClipDown = -1;
    int m_cfTransparentAlpha = -1;
    // FloorClip
    int m_fcModelTransform = -1;
    // ColorOnFloor again
    int m_cfCurrHeight = -1;
    int m_cfCurrColor = -1;
    int m_cfLineWidth = -1;
    // ModelGradualColor
    int m_mgModelTransform = -1;
    int m_mgNormalTransform = -1;
    int m_mgInterpolationTexture = -1;
    int m_mgInterpolationCount = -1;
    int m_mgMinHeight = -1;
    int m_mgMaxHeight = -1;
    int m_mgCurrHeight = -1;
    int m_mgCurrColor = -1;
    int m_mgLineWidth = -1;

    QGLShaderProgram* m_gridFloor;
    QGLShaderProgram* m_colorOnFloor;
    QGLShaderProgram* m_floorClip;
    QGLShaderProgram* m_gradualColor;
    // Where the programs were built last (null once that context is gone).
    QPointer<QOpenGLContext> m_programContext;
    bool m_programsBuilt = false;

    float m_zoom = 1.0f;
    ProjectionMode m_projectionMode = PROJ_PERSPECTIVE;
    // What useGradualShader found on unit 0, given back by unuseGradualShader.
    int m_savedActiveTexture = 0;
    int m_savedTexture1D = 0;
    bool m_gradualBound = false;
};

} // namespace graph
