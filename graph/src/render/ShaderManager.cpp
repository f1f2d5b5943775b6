/*
 * Holds the GLSL 1.20 sources of four programs, builds them in the current OpenGL context and
 * binds them with per-draw uniforms. `initialize` walks a table of program, sources and
 * uniform-location pointers. It compiles and links each program and writes each uniform's location
 * into its member, stopping at the first failure with `m_initialize` left false. Each use call
 * returns false without binding unless `initialize` succeeded. On success it binds its program and
 * fills the uniforms from its arguments, the zoom state from `setViewScale` and the ColorManager
 * singleton's current-height colour; the matching unuse call releases it. The gradual pair also
 * shares saved texture-unit state, so a successful `useGradualShader` must be followed by
 * `unuseGradualShader` before the next one.
 */
#include "ShaderManager.h"

#include <QGLShaderProgram>
#include <QGenericMatrix>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ColorManager.h"
#include "GraphSingleton.h"
#include "PublicFunc.h"

namespace graph {

// ---- Sources. Light 0 with the fixed-function material; positions through
// the fixed-function transform. ----

QString ShaderManager::gfVertexShader = QStringLiteral(R"(#version 120
varying vec3 vertex;
void main()
{
    vertex = gl_Vertex.xyz;
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_Position = ftransform();
}
)");

// Fades out linearly: fully transparent at Radius from the origin.
QString ShaderManager::gfFragmentShader = QStringLiteral(R"(#version 120
uniform float Radius;
varying vec3 vertex;
void main()
{
    float alpha = gl_Color.a * (1.0 - length(vertex) / Radius);
    gl_FragColor = vec4(gl_Color.rgb, alpha);
}
)");

// For a unit normal, the length of its cross product with (0,0,-1) is the sine of its angle from
// straight down. With OverhangSin 0.5, downward faces within 30 degrees of vertical-down take
// OverhangColor. The overhang test uses the model-transformed normal, while lighting uses
// gl_NormalMatrix, and light 0 is evaluated per vertex.
QString ShaderManager::modelVertexShader = QStringLiteral(R"(#version 120
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
uniform bool ShowOverhang;
uniform vec4 OverhangColor;
uniform float OverhangSin;
varying vec3 transformedVertex;
varying vec3 transformedNormal;
void main()
{
    transformedVertex = (ModelTransform * gl_Vertex).xyz;
    transformedNormal = normalize(NormalTransform * gl_Normal);
    vec4 diffuse = gl_FrontMaterial.diffuse;
    vec4 ambient = gl_FrontMaterial.ambient;
    // A face turned from straight down by an angle whose sine is at most OverhangSin.
    if (ShowOverhang && transformedNormal.z < 0.0
        && length(cross(transformedNormal, vec3(0.0, 0.0, -1.0))) <= OverhangSin + 0.000001) {
        diffuse = OverhangColor;
        ambient = OverhangColor;
    }
    vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(normal, lightDir), 0.0);
    diffuse *= gl_LightSource[0].diffuse;
    ambient *= gl_LightSource[0].ambient;
    vec4 globalAmbient = gl_LightModel.ambient * gl_FrontMaterial.ambient;
    vec4 specular = vec4(0.0);
    if (NdotL > 0.0) {
        float NdotHV = max(dot(normal, normalize(gl_LightSource[0].halfVector.xyz)), 0.0);
        specular = gl_FrontMaterial.specular * gl_LightSource[0].specular * pow(NdotHV, gl_FrontMaterial.shininess);
    }
    gl_FrontColor = NdotL * diffuse + globalAmbient + ambient + specular;
    gl_BackColor = gl_FrontColor;
    gl_Position = ftransform();
}
)");

// z is the model-transformed height. The clip test discards a 0.005 band beyond ClipZPos on the
// chosen side, and the floor band is |z| < 0.005. The height line's half-width is LineWidth times
// the sine of the angle between normal and up, so horizontal faces (s = 0) get no line. The
// smoothstep fades over one screen derivative of dist for an antialiased edge. With ClipDown set,
// every kept fragment lies above ClipZPos, so only the upward direction reaches the
// TransparentAlpha step.
QString ShaderManager::modelFragmentShader = QStringLiteral(R"(#version 120
uniform vec4 ColorOnFloor;
uniform bool ClipFlag;
uniform float ClipZPos;
uniform bool ClipDown;
uniform float TransparentAlpha;
uniform float CurrHeight;
uniform vec4 CurrColor;
uniform float LineWidth;
varying vec3 transformedVertex;
varying vec3 transformedNormal;
void main()
{
    float z = transformedVertex.z;
    if (ClipFlag && ((ClipDown && z <= ClipZPos + 0.005) || (!ClipDown && z >= ClipZPos - 0.005)))
        discard;
    vec4 color = gl_Color;
    if (z > -0.005 && z < 0.005)
        color = ColorOnFloor;
    if (CurrHeight >= 0.0) {
        // The current-height line, thinner where the surface is flatter.
        float dist = abs(CurrHeight - z);
        float s = length(cross(transformedNormal, vec3(0.0, 0.0, 1.0)));
        if (s > 0.0) {
            float width = s * LineWidth;
            float a = smoothstep(width - max(fwidth(dist), 0.000001), width, dist);
            color = mix(CurrColor, color, a);
        }
    }
    if (ClipFlag && z < ClipZPos)
        color.a = TransparentAlpha;
    gl_FragColor = color;
}
)");

// Same per-vertex light-0 lighting as the model program, but without overhang colouring. The
// fragment stage below discards everything whose transformed z is under 0.
QString ShaderManager::modelClipVertexShader = QStringLiteral(R"(#version 120
uniform mat4 ModelTransform;
varying vec3 transformedVertex;
void main()
{
    transformedVertex = (ModelTransform * gl_Vertex).xyz;
    vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 lightDir = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(normal, lightDir), 0.0);
    vec4 diffuse = gl_FrontMaterial.diffuse * gl_LightSource[0].diffuse;
    vec4 ambient = gl_FrontMaterial.ambient * gl_LightSource[0].ambient;
    vec4 globalAmbient = gl_LightModel.ambient * gl_FrontMaterial.ambient;
    vec4 specular = vec4(0.0);
    if (NdotL > 0.0) {
        float NdotHV = max(dot(normal, normalize(gl_LightSource[0].halfVector.xyz)), 0.0);
        specular = gl_FrontMaterial.specular * gl_LightSource[0].specular * pow(NdotHV, gl_FrontMaterial.shininess);
    }
    gl_FrontColor = NdotL * diffuse + globalAmbient + ambient + specular;
    gl_BackColor = gl_FrontColor;
    gl_Position = ftransform();
}
)");

QString ShaderManager::modelClipFragmentShader = QStringLiteral(R"(#version 120
varying vec3 transformedVertex;
void main()
{
    if (transformedVertex.z < 0.0)
        discard;
    gl_FragColor = gl_Color;
}
)");

// The fragment source below maps height to colour. t is the height's fraction of
// MinHeight..MaxHeight. The first texel i ≥ 1 whose alpha reaches t brackets it with texel i-1,
// and red is interpolated between the two, then h is ten times that. k = floor(h) - 1, clamped to
// at least 0, and palette k blends into k+1 by fract(h). For example, red 0.35 gives h 3.5 and k
// 2, halfway between palette entries 2 and 3. Heights below MinHeight take the last entry.
QString ShaderManager::modelColoringVertexShader = QStringLiteral(R"(#version 120
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
varying vec3 modelVertex;
varying vec3 modelNormal;
varying vec3 normal;
void main()
{
    modelVertex = (ModelTransform * gl_Vertex).xyz;
    modelNormal = NormalTransform * gl_Normal;
    normal = normalize(gl_NormalMatrix * gl_Normal);
    gl_Position = ftransform();
}
)");

// Texel i of InterpolationTexture: red a tenth of the palette position, alpha
// the layer's upper end as a fraction of the height range.
QString ShaderManager::modelColoringFragmentShader = QStringLiteral(R"(#version 120
uniform sampler1D InterpolationTexture;
uniform int InterpolationCount;
uniform float MinHeight;
uniform float MaxHeight;
uniform float CurrHeight;
uniform vec4 CurrColor;
uniform float LineWidth;
varying vec3 modelVertex;
varying vec3 modelNormal;
varying vec3 normal;

vec3 palette(int k)
{
    if (k <= 0) return vec3(140.0, 20.0, 0.0) / 255.0;
    if (k == 1) return vec3(205.0, 44.0, 0.0) / 255.0;
    if (k == 2) return vec3(251.0, 85.0, 4.0) / 255.0;
    if (k == 3) return vec3(246.0, 151.0, 24.0) / 255.0;
    if (k == 4) return vec3(220.0, 203.0, 39.0) / 255.0;
    if (k == 5) return vec3(179.0, 236.0, 80.0) / 255.0;
    if (k == 6) return vec3(104.0, 248.0, 146.0) / 255.0;
    if (k == 7) return vec3(66.0, 227.0, 190.0) / 255.0;
    if (k == 8) return vec3(35.0, 196.0, 225.0) / 255.0;
    return vec3(14.0, 117.0, 254.0) / 255.0;
}

vec3 heightColor(float z)
{
    if (z <= MinHeight - 0.001)
        return palette(9);
    float t = (z - MinHeight) / (MaxHeight - MinHeight);
    float d = 1.0 / float(InterpolationCount);
    for (int i = 1; i < InterpolationCount; ++i) {
        vec4 texel = texture1D(InterpolationTexture, (float(i) + 0.5) * d);
        if (t <= texel.a + 0.000001) {
            vec4 previous = texture1D(InterpolationTexture, (float(i - 1) + 0.5) * d);
            float span = texel.a - previous.a;
            float u = span > 0.0 ? (t - previous.a) / span : 1.0;
            float h = 10.0 * (previous.r + u * (texel.r - previous.r));
            int k = max(int(floor(h)) - 1, 0);
            if (k >= 9)
                return palette(9);
            return mix(palette(k), palette(k + 1), fract(h));
        }
    }
    return palette(9);
}

void main()
{
    float z = modelVertex.z;
    vec3 c = heightColor(z);
    float NdotL = max(dot(normal, normalize(vec3(gl_LightSource[0].position))), 0.0);
    vec3 lit = NdotL * c * gl_LightSource[0].diffuse.rgb + c * gl_LightSource[0].ambient.rgb
               + c * gl_LightModel.ambient.rgb;
    vec4 color = vec4(lit, 1.0);
    if (CurrHeight >= MinHeight - 0.001 && CurrHeight <= MaxHeight + 0.001 && abs(modelNormal.z) < 0.999) {
        float dist = abs(CurrHeight - z);
        float t0 = max(LineWidth - fwidth(dist), 0.25 * LineWidth);
        float a = smoothstep(t0, LineWidth, dist);
        color = mix(CurrColor, color, a);
    }
    gl_FragColor = color;
}
)");

namespace {

QMatrix4x4 toQMatrix(const zqmesh::Matrix4& m)
{
    return QMatrix4x4(&m.m[0][0]); // both row-major
}

// Feeds NormalTransform, which both lit model programs multiply with gl_Normal.
QMatrix3x3 normalMatrix(const zqmesh::Matrix4& m)
{
    zqmesh::Matrix3 n = PublicFunc::getNormalMatrix(m);
    return QMatrix3x3(&n.m[0][0]);
}

// Null when no context is current; the gradual use and unuse calls then do nothing.
QOpenGLFunctions* glFunctions()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? context->functions() : nullptr;
}

} // namespace

// The programs start empty; `initialize` adds their shaders and links them once a context is
// current.
ShaderManager::ShaderManager()
    : m_gridFloor(new QGLShaderProgram), m_colorOnFloor(new QGLShaderProgram), m_floorClip(new QGLShaderProgram),
      m_gradualColor(new QGLShaderProgram)
{
}

ShaderManager::~ShaderManager()
{
    delete m_gridFloor;
    delete m_colorOnFloor;
    delete m_floorClip;
    delete m_gradualColor;
}

// Old locations in the members stay stale until `initialize`, which calls this, looks them all up
// again.
void ShaderManager::renewPrograms()
{
    for (QGLShaderProgram** p : {&m_gridFloor, &m_colorOnFloor, &m_floorClip, &m_gradualColor}) {
        delete *p;
        *p = new QGLShaderProgram;
    }
}

bool ShaderManager::initialize()
{
    std::printf("Begin Initialize Shader!\n");
    // Cleared first so that a failure anywhere below leaves every use call refusing to bind.
    m_initialize = false;
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current) {
        std::printf("Fail To Initialize Shader: No OpenGL Context!\n");
        return false;
    }
    // A program lives in the context group it was built in: a window of a
    // new group (its context made after the old one went) builds its own.
    if (m_programsBuilt && (!m_programContext || !QOpenGLContext::areSharing(m_programContext, current)))
        renewPrograms();
    // Recorded even when a later build fails, so a retry in the same share group reuses these
    // program objects instead of renewing them.
    m_programContext = current;
    m_programsBuilt = true;

    struct Uniform {
        int* location;
        const char* name;
    };
    struct Program {
        QGLShaderProgram* program;
        const QString* vertex;
        const QString* fragment;
        const char* name;
        std::vector<Uniform> uniforms;
    };
    // Each uniform name must be used by its shader source, because a uniform the GLSL compiler
    // drops is reported at location -1 and fails checkValue.
    const Program programs[] = {
        {m_gridFloor, &gfVertexShader, &gfFragmentShader, "GridFloor", {{&m_gfRadius, "Radius"}}},
        {m_colorOnFloor,
         &modelVertexShader,
         &modelFragmentShader,
         "ColorOnFloor",
         {{&m_cfColorOnFloor, "ColorOnFloor"},
          {&m_cfModelTransform, "ModelTransform"},
          {&m_cfNormalTransform, "NormalTransform"},
          {&m_cfOverhangColor, "OverhangColor"},
          {&m_cfOverhangSin, "OverhangSin"},
          {&m_cfShowOverhang, "ShowOverhang"},
          {&m_cfClipFlag, "ClipFlag"},
          {&m_cfClipZPos, "ClipZPos"},
          {&m_cfClipDown, "ClipDown"},
          {&m_cfTransparentAlpha, "TransparentAlpha"},
          {&m_cfCurrHeight, "CurrHeight"},
          {&m_cfCurrColor, "CurrColor"},
          {&m_cfLineWidth, "LineWidth"}}},
        {m_floorClip, &modelClipVertexShader, &modelClipFragmentShader, "FloorClip",
         {{&m_fcModelTransform, "ModelTransform"}}},
        {m_gradualColor,
         &modelColoringVertexShader,
         &modelColoringFragmentShader,
         "ModelGradualColor",
         {{&m_mgModelTransform, "ModelTransform"},
          {&m_mgNormalTransform, "NormalTransform"},
          {&m_mgInterpolationTexture, "InterpolationTexture"},
          {&m_mgInterpolationCount, "InterpolationCount"},
          {&m_mgMinHeight, "MinHeight"},
          {&m_mgMaxHeight, "MaxHeight"},
          {&m_mgCurrHeight, "CurrHeight"},
          {&m_mgCurrColor, "CurrColor"},
          {&m_mgLineWidth, "LineWidth"}}},
    };
    // Stops at the first program or uniform that fails; programs already linked stay linked but
    // unusable, since `m_initialize` stays false.
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        if (!initShaderProgrem(*p.program, *p.vertex, *p.fragment, name))
            return false;
        for (const Uniform& u : p.uniforms) {
            *u.location = p.program->uniformLocation(u.name);
            if (!checkValue(*u.location, QString::fromLatin1(u.name), name))
                return false;
        }
    }
    std::printf("Success Initialize Shader!\n");
    m_initialize = true;
    return true;
}

// Vertex, then fragment, then link; each failure prints the program log and returns false, leaving
// the program without a working link.
bool ShaderManager::initShaderProgrem(QGLShaderProgram& program, const QString& vertexSource,
                                      const QString& fragmentSource, const QString& programName)
{
    // A second initialize starts the program over.
    program.removeAllShaders();
    const QByteArray name = programName.toLocal8Bit();
    if (!program.addShaderFromSourceCode(QGLShader::Vertex, vertexSource)) {
        std::printf("Fail To Load Vertex Shader(%s), Log(%s)!\n", name.constData(), qPrintable(program.log()));
        return false;
    }
    if (!program.addShaderFromSourceCode(QGLShader::Fragment, fragmentSource)) {
        std::printf("Fail To Load Fragment Shader(%s), Log(%s)!\n", name.constData(), qPrintable(program.log()));
        return false;
    }
    if (!program.link()) {
        std::printf("Fail To Link Shader Program(%s)!, Log(%s)\n", name.constData(), qPrintable(program.log()));
        return false;
    }
    return true;
}

// -1 is what Qt reports for a uniform name the linked program has no active uniform for.
bool ShaderManager::checkValue(int location, const QString& uniformName, const QString& programName)
{
    if (location != -1)
        return true;
    std::printf("Unable To Locate \"%s\" In \"%s\" Shader!\n", qPrintable(uniformName), qPrintable(programName));
    return false;
}

// Prints which program failed to bind; callers then return false.
bool ShaderManager::bindOrReport(QGLShaderProgram& program, const char* name)
{
    if (program.bind())
        return true;
    std::printf("Fail To bind %s Shader Program!\n", name);
    return false;
}

// Radius is in the same units as the grid's vertex positions, since the shader divides the
// untransformed vertex length by it.
bool ShaderManager::useGridFloorShader(float radius)
{
    if (!m_initialize || !bindOrReport(*m_gridFloor, "GridFloor"))
        return false;
    m_gridFloor->setUniformValue(m_gfRadius, radius);
    return true;
}

void ShaderManager::unuseGridFloorShader()
{
    if (m_initialize)
        m_gridFloor->release();
}

// The current-height line's height and colour come from ColorManager, not from the caller. Only
// whether the line is shown is passed in, and the shader draws the line only when CurrHeight is at
// least 0.
bool ShaderManager::useColorOnFloorShader(const Color& floorColor, bool showOverhang, const Color& overhangColor,
                                          float overhangSin, const zqmesh::Matrix4& transform, bool clip,
                                          float transparentAlpha, float clipZ, bool clipDown, bool showCurrentHeight)
{
    if (!m_initialize || !bindOrReport(*m_colorOnFloor, "ColorOnFloor"))
        return false;
    float height = FLOAT_MIN;
    Color current;
    Singleton<ColorManager>::instance()->modelCurrentHeightColor(height, current);
    QGLShaderProgram& p = *m_colorOnFloor;
    p.setUniformValue(m_cfColorOnFloor, floorColor.r, floorColor.g, floorColor.b, floorColor.a);
    p.setUniformValue(m_cfOverhangColor, overhangColor.r, overhangColor.g, overhangColor.b, overhangColor.a);
    // Boolean uniforms are set through the integer overload, 0 or 1.
    p.setUniformValue(m_cfShowOverhang, GLint(showOverhang));
    p.setUniformValue(m_cfOverhangSin, overhangSin);
    p.setUniformValue(m_cfModelTransform, toQMatrix(transform));
    p.setUniformValue(m_cfNormalTransform, normalMatrix(transform));
    p.setUniformValue(m_cfClipFlag, GLint(clip));
    p.setUniformValue(m_cfClipZPos, clipZ);
    p.setUniformValue(m_cfClipDown, GLint(clipDown));
    p.setUniformValue(m_cfTransparentAlpha, transparentAlpha);
    p.setUniformValue(m_cfCurrHeight, showCurrentHeight ? height : FLOAT_MIN);
    p.setUniformValue(m_cfCurrColor, current.r, current.g, current.b, current.a);
    p.setUniformValue(m_cfLineWidth, lineWidth());
    return true;
}

void ShaderManager::unuseColorOnFloorShader()
{
    if (m_initialize)
        m_colorOnFloor->release();
}

bool ShaderManager::useFloorClipShader(const zqmesh::Matrix4& transform)
{
    if (!m_initialize || !bindOrReport(*m_floorClip, "FloorClip"))
        return false;
    m_floorClip->setUniformValue(m_fcModelTransform, toQMatrix(transform));
    return true;
}

void ShaderManager::unuseFloorClipShader()
{
    if (m_initialize)
        m_floorClip->release();
}

// The minHeight argument is ignored: the shader's range is always 0 up to maxHeight, clamped to at
// least 0.
bool ShaderManager::useGradualShader(const zqmesh::Matrix4& transform, float /*minHeight*/, float maxHeight)
{
    QOpenGLFunctions* f = glFunctions();
    if (!m_initialize || !f || !bindOrReport(*m_gradualColor, "ModelColoring"))
        return false;
    ColorManager* colors = Singleton<ColorManager>::instance();

    // The program reads unit 0: bind the height texture there, remembering
    // what was bound.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &m_savedActiveTexture);
    f->glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &m_savedTexture1D);
    // Uploads any layers set while no context was current, so the texture matches the current
    // layer list.
    colors->uploadGradualTexture();
    glBindTexture(GL_TEXTURE_1D, colors->gradualTexture());
    // Marks that there is saved state to restore; the unuse call returns early when this is false.
    m_gradualBound = true;

    float height = FLOAT_MIN;
    Color current;
    colors->modelCurrentHeightColor(height, current);
    // Quantises each channel to a multiple of 1/255 after clamping to 0..1; for example, 0.5
    // becomes floor(127.5)/255 = 127/255, about 0.498.
    auto byte = [](float c) { return std::floor(std::min(std::max(c, 0.0f), 1.0f) * 255.0f) / 255.0f; };
    QGLShaderProgram& p = *m_gradualColor;
    p.setUniformValue(m_mgModelTransform, toQMatrix(transform));
    p.setUniformValue(m_mgNormalTransform, normalMatrix(transform));
    p.setUniformValue(m_mgInterpolationTexture, GLint(0));
    // Number of layers, which the shader uses as the texel count for its texel-centre coordinates.
    p.setUniformValue(m_mgInterpolationCount, GLint(colors->gradualLayers().size()));
    p.setUniformValue(m_mgMinHeight, 0.0f);
    p.setUniformValue(m_mgMaxHeight, std::max(0.0f, maxHeight));
    p.setUniformValue(m_mgCurrHeight, height);
    p.setUniformValue(m_mgCurrColor, byte(current.r), byte(current.g), byte(current.b), byte(current.a));
    p.setUniformValue(m_mgLineWidth, lineWidth());
    return true;
}

// Returns early without a current context or a preceding successful useGradualShader.
void ShaderManager::unuseGradualShader()
{
    QOpenGLFunctions* f = glFunctions();
    if (!m_initialize || !f || !m_gradualBound)
        return;
    m_gradualBound = false;
    m_gradualColor->release();
    // Unit 0 must be active when its saved 1D texture is rebound; only then is the saved active
    // unit restored.
    f->glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(m_savedTexture1D));
    f->glActiveTexture(static_cast<GLenum>(m_savedActiveTexture));
}

// Only stores the values; they take effect at the next use call through lineWidth.
void ShaderManager::setViewScale(float zoom, ProjectionMode mode)
{
    m_zoom = zoom;
    m_projectionMode = mode;
}

// For example, perspective at zoom 2 gives 0.5 / 2 = 0.25. Orthographic at zoom 100 gives 0.002,
// raised to the 0.01 floor. A zoom of 0 or below leaves the base width unscaled.
float ShaderManager::lineWidth() const
{
    const float w = m_projectionMode == PROJ_PERSPECTIVE ? 0.5f : 0.2f;
    const float scaled = m_zoom > 0.0f ? w / m_zoom : w;
    return std::max(0.01f, scaled);
}

} // namespace graph
