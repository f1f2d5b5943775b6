/*
 * Tests ProjectManagerImpl on a live GL scene: saving, opening, applying and clearing projects,
 * and the name, new and dirty state these leave. SetUp builds a scene of two levels with shared
 * meshes, linked supports, holes, a plate, columns and a contour model. describe() prints that
 * scene as text that does not depend on object addresses, so a round trip can be checked by
 * comparing two strings. Opening follows the order the back end uses: openProject fills a
 * ProjectPtr, clearProject empties the scene, and applyProject installs the project. Raw file
 * bytes are read and written directly to damage files, to read the thumbnail, or to feed in
 * earlier versions' fixtures.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AddCommand.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "GcodeModel.h"
#include "GraphTestObjects.h"
#include "ProjectEarlierBytes.h"
#include "ProjectManagerImpl.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcModel.h"

namespace {

using graph::ModelPtr;
using graph::ProjectManagerImpl;
using graph::ProjectPtr;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// Returns an empty string when the file cannot be opened, so a missing file and an empty one look
// the same to callers.
std::string fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// True only when the file opened and every byte was written.
bool writeBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Lists hidden files too, sorted by name, so any leftover temporary file beside a project shows up
// in the list.
QStringList folderEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Applies the top three rows of a row-major 4x4 matrix to p as a point, with the translation taken
// from column 3.
Vector3 place(const Matrix4& m, const Vector3& p)
{
    return Vector3(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                   m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                   m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]);
}

// The enclosed volume of a mesh model where it stands in the world.
double worldVolume(const graph::MeshModel& model)
{
    // Sums the signed volume a·(b×c)/6 of the tetrahedron each triangle makes with the origin; for
    // a closed, consistently wound mesh the sum is the enclosed volume wherever it stands, for
    // example 1000 for the 10 mm cube.
    const Matrix4 m = model.fullTransformedMatrix(true);
    const auto& v = model.getModelMesh()->vertices();
    const auto& idx = model.getModelMesh()->indices();
    double volume = 0.0;
    // The condition stops before a trailing incomplete triangle when the index count is not a
    // multiple of 3.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vector3 a = place(m, v[idx[t]]), b = place(m, v[idx[t + 1]]), c = place(m, v[idx[t + 2]]);
        volume += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                   double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                   double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                  6.0;
    }
    return volume;
}

// Nine significant digits tell any two floats apart, so the text changes whenever a saved float
// changes.
struct Text {
    std::ostringstream s;
    Text() { s << std::setprecision(9); }
    // Prints only the three rows that place prints, four cells each, ending each row with ';'.
    Text& operator<<(const Matrix4& m)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) s << m[r][c] << (c == 3 ? ';' : ',');
        return *this;
    }
    Text& operator<<(const Vector3& v)
    {
        s << '(' << v.x << ' ' << v.y << ' ' << v.z << ')';
        return *this;
    }
    // Every other type goes to the stream unchanged.
    template <class T>
    Text& operator<<(const T& v)
    {
        s << v;
        return *this;
    }
};

// The scene measured, item by item, one line per item: what a save must
// keep. Geometry is named by the order it is first met, so that sharing shows.
std::string describe()
{
    Text t;
    std::map<const void*, int> geometry;
    // emplace keeps the first number given to a key, so a pointer met again gets the same name;
    // two models sharing one mesh both print "mesh 0" before and after a round trip, although the
    // pointers differ.
    auto geometryName = [&](const void* key) {
        auto it = geometry.emplace(key, static_cast<int>(geometry.size())).first;
        return it->second;
    };
    const auto& levels = scene()->scaffolds();
    t << "levels " << levels.size() << "\n";
    for (const graph::ScaffoldInfo& level : levels) {
        t << "level " << level.height << "\n";
        if (level.plane) {
            const graph::ScaffoldPlaneParam& p = level.plane->planeParam();
            t << " plate " << p.height << ' ' << p.thickness << ' ' << p.kind << ' ' << p.fourth << "\n";
        }
        for (const auto& column : level.supports) {
            const graph::ScaffoldSupportParam& p = column->supportParam();
            t << " column " << p.height << ' ' << p.capDiameter << ' ' << p.capHeight << ' ' << p.postDiameter << ' '
              << p.topDiameter << ' ' << p.topHeight << ' ' << p.bottomDiameter << ' ' << p.bottomHeight << ' '
              << column->fullTransformedMatrix(false) << "\n";
        }
        for (const ModelPtr& model : level.models) {
            t << " model seq " << model->sequence() << " extruder " << model->extruder() << " at "
              << model->fullTransformedMatrix(false);
            if (auto mesh = graph::PublicFunc::modelToMeshModel(model)) {
                t << " mesh " << geometryName(mesh->getModelMesh().get()) << " flag " << mesh->errorFlag()
                  << " triangles " << mesh->getModelMesh()->triangleCount() << " volume "
                  << std::round(worldVolume(*mesh) * 1000.0) / 1000.0 << "\n";
            } else if (auto slc = graph::PublicFunc::modelToSlcModel(model)) {
                const auto& d = *slc->data()->data();
                size_t contours = 0, points = 0;
                for (const auto& layer : d.layers)
                    for (const auto& c : layer) {
                        ++contours;
                        points += c.size();
                    }
                t << " contours " << geometryName(&d) << " layers " << d.layers.size() << " contours " << contours
                  << " points " << points << " thickness " << d.thickness << " minz " << d.minZ << "\n";
            }
            const graph::SupportPtrs supports = model->allSupports();
            std::map<const graph::Support*, int> number;
            // Supports are numbered in allSupports order, and a link prints as "flag:index"; a
            // link to another model's support finds no number and is left out of the text.
            for (size_t i = 0; i < supports.size(); ++i) number[supports[i].get()] = static_cast<int>(i);
            for (const graph::SupportPtr& s : supports) {
                const support::SupportStructureParam& p = s->param();
                t << "  support kind " << s->type() << " structure " << s->supportType() << " ends "
                  << s->data().topOnModel << s->data().bottomEnd << " tip " << p.tipKind << ' ' << p.tipBallSize
                  << ' ' << p.postSize << ' ' << p.tipSize << ' ' << p.tipAngle << ' ' << p.baseSize << ' '
                  << p.baseHeight << " matrix " << s->matrix() << " points";
                for (const Vector3& q : s->data().points) t << q;
                t << " pieces " << s->pieces().size() << " links";
                for (const auto& c : s->connections()) {
                    auto it = number.find(c.second.get());
                    if (it != number.end())
                        t << ' ' << c.first << ':' << it->second;
                }
                t << "\n";
            }
            for (const graph::HolePtr& h : model->holes()) {
                const graph::HoleParam& p = h->param();
                t << "  hole " << p.shape << ' ' << p.size << ' ' << p.bottomSize << ' ' << p.depth << ' '
                  << p.direction << ' ' << h->position() << h->normal() << ' ' << h->transformedMatrix() << "\n";
            }
        }
    }
    return t.s.str();
}

std::shared_ptr<graph::SlcModel> ringModel()
{
    // Four layers, each a single closed ellipse with radii 3 and 2 shifted by the layer index in
    // x; the seventh point repeats the first because of c % 6.
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->name = "rings";
    data->minZ = 1.0f;
    data->thickness = 0.25f;
    for (int layer = 0; layer < 4; ++layer) {
        std::vector<zqmesh::Vector2> ring;
        for (int c = 0; c <= 6; ++c) {
            const float a = 6.2831853f * float(c % 6) / 6.0f;
            ring.emplace_back(3.0f * std::cos(a) + layer, 2.0f * std::sin(a));
        }
        data->layers.push_back({ring});
    }
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(data));
    return model;
}

// Two levels: the ground one with three mesh models (two sharing one mesh),
// and one 12 mm up with a plate (kind and fourth field set apart), two
// columns and a contour model. Supports with a cross link both ways, a link to
// another model's support, drain holes, extruders 0/1/2 and error flags 1 and 2.
class ProjectManagerGl : public graphtest::SceneGlTest {
protected:
    QTemporaryDir dir;
    ProjectManagerImpl manager;
    // The second model's support, linked from the first model's support c; it is kept here so
    // tests can reach it.
    graph::SupportPtr foreign;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        // The command history is a singleton, so it is emptied before each test builds its scene.
        graph::Singleton<graph::CommandManager>::instance()->clearAllCommand();
        auto cube = graphtest::meshOf(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube");
        // first and second are built on the same cube mesh, so the save must keep them sharing it.
        auto first = std::make_shared<graph::MeshModel>(cube);
        first->setErrorFlag(graph::EF_DEFECTS);
        first->setSequence(1);
        first->setTranslation({-20.0f, 0.0f, 0.0f}, false);
        auto second = std::make_shared<graph::MeshModel>(cube);
        second->setErrorFlag(graph::EF_DEFECTS);
        second->setSequence(2);
        second->setExtruder(graph::ET_FIRST);
        second->setTranslation({0.0f, 20.0f, 3.0f}, false);
        second->rotate(Vector3(0, 0, 1), 30.0f, graph::RP_GIVEN_CENTER, Vector3(0, 20, 8));
        auto third = std::make_shared<graph::MeshModel>(
            graphtest::meshOf(testkit::box({0, 0, 0}, {8, 6, 4}), "brick"));
        third->setErrorFlag(graph::EF_SOUND);
        third->setSequence(1);
        third->setExtruder(graph::ET_SECOND);
        third->setTranslation({15.0f, 0.0f, 2.0f}, false);

        support::SupportStructureParam balls;
        balls.tipKind = 1;
        balls.tipBallSize = 0.9f;
        balls.postSize = 1.2f;
        auto a = graphtest::makeSupport({{-20, 0, 2}, {-20, 0, 1}, {-20, 0, 0}}, true, false, balls);
        auto b = graphtest::makeSupport({{-17, 2, 2}, {-17, 2, 0}});
        auto c = graphtest::makeSupport({{-22, -2, 2}, {-22, -2, 0}});
        b->setSupportType(support::SST_LINK);
        for (const auto& s : {a, b, c}) {
            first->addSupport(s);
            s->setParentModel(first, true);
        }
        // b is moved after it joins its model, so its matrix is no longer the identity.
        b->translate(Matrix4::translation(Vector3(0.5f, 0.0f, 0.0f)));
        // a and b link to each other, once with each flag value.
        a->addConnection(b, false);
        b->addConnection(a, true);
        support::SupportStructureParam thick;
        thick.postSize = 1.7f;
        foreign = graphtest::makeSupport({{0, 20, 3}, {0, 20, 0}}, true, true, thick);
        second->addSupport(foreign);
        foreign->setParentModel(second, true);
        // c links to a support of another model; the round trip test expects that link to be gone
        // after reopening.
        c->addConnection(foreign, true);

        graph::HoleParam frustum;
        frustum.shape = graph::HoleParam::FRUSTUM;
        frustum.size = 2.0f;
        frustum.bottomSize = 1.0f;
        frustum.depth = 3.0f;
        // The hole is moved after it is attached, so its transformed matrix differs from its
        // position.
        graphtest::attachHole(first, {-20, 0, 10}, {0, 0, 1}, frustum)->transform(
            Matrix4::translation(Vector3(1, 0, 0)));
        graphtest::attachHole(third, {19, 3, 2}, {0, 0, -1});

        auto plate = std::make_shared<graph::ScaffoldPlane>(50.0f, 30.0f);
        graph::ScaffoldPlaneParam pp;
        pp.height = 2.0f;
        pp.thickness = 0.75f;
        pp.kind = graph::ScaffoldPlaneParam::HEXAGON_HOLES;
        pp.fourth = 3.5f;
        plate->setPlaneParam(pp);
        graph::ScaffoldSupportParam cp;
        cp.height = 12.0f;
        cp.topHeight = 1.0f;
        auto column1 = std::make_shared<graph::ScaffoldSupport>();
        column1->setSupportParam(cp);
        column1->setPosition(Vector3(20.0f, 10.0f, 0.0f));
        auto column2 = std::make_shared<graph::ScaffoldSupport>();
        column2->setSupportParam(graph::ScaffoldSupportParam());
        column2->setPosition(Vector3(-20.0f, 10.0f, 0.0f));
        auto rings = ringModel();
        rings->setSequence(5);
        rings->setExtruder(graph::ET_SECOND);
        rings->setTranslation({5.0f, 3.0f, 2.0f}, false);

        graph::ScaffoldInfo ground;
        ground.models = {first, second, third};
        graph::ScaffoldInfo upper;
        upper.height = 12.0f;
        upper.plane = plate;
        upper.supports = {column1, column2};
        upper.models = {rings};
        scene()->resetScaffold({ground, upper});
        // The scene is marked dirty so that the first save writes a file.
        scene()->setDirty(true);
    }
    void TearDown() override
    {
        // Restores the singletons that tests change, namely the scene, its render mode and the
        // cached support parameters, so no test sees another's state.
        manager.clearProject();
        scene()->resetScaffold({graph::ScaffoldInfo()});
        scene()->setRenderMode(graph::RENDER_MODEL, true);
        graph::Singleton<graph::DataCache>::instance()->setSupportParam(support::SupportParam());
        graphtest::SceneGlTest::TearDown();
    }

    // Output is captured and dropped to keep the test log quiet; the second image and the two
    // trailing arguments are left empty.
    int save(const QString& file, const QImage& thumb = QImage())
    {
        testing::internal::CaptureStdout();
        const int r = manager.saveProject(file, thumb, QImage(), nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        return r;
    }
    int open(ProjectPtr& project, const QString& file, std::string* out = nullptr)
    {
        testing::internal::CaptureStdout();
        const int r = manager.openProject(project, file, nullptr, nullptr);
        const std::string text = testing::internal::GetCapturedStdout();
        if (out)
            *out = text;
        return r;
    }
    // Clear, open and apply as the back end does.
    int reopen(const QString& file)
    {
        ProjectPtr project;
        const int r = open(project, file);
        // A failed open returns before clearing, so the scene stays as it was.
        if (r != 0)
            return r;
        manager.clearProject();
        return manager.applyProject(project);
    }
};

TEST_F(ProjectManagerGl, RoundTripKeepsTheScene)
{
    const std::string before = describe();
    // " 1:0" is b's link to a, the first support of the first model.
    ASSERT_NE(before.find(" 1:0"), std::string::npos) << before;
    // The link to the other model's support is there before the save.
    ASSERT_EQ(scene()->scaffolds()[0].models[0]->allSupports()[2]->connections().size(), 1u);

    const QString file = path("plate.qdx");
    ASSERT_EQ(save(file), 0);
    EXPECT_EQ(manager.getProjectName(), file);
    EXPECT_FALSE(manager.isNewProject());
    EXPECT_FALSE(manager.isDirty());

    ASSERT_EQ(reopen(file), 0);
    EXPECT_EQ(describe(), before);
    const auto& levels = scene()->scaffolds();
    ASSERT_EQ(levels.size(), 2u);
    auto m0 = graph::PublicFunc::modelToMeshModel(levels[0].models[0]);
    auto m1 = graph::PublicFunc::modelToMeshModel(levels[0].models[1]);
    auto m2 = graph::PublicFunc::modelToMeshModel(levels[0].models[2]);
    EXPECT_EQ(m0->getModelMesh(), m1->getModelMesh());
    EXPECT_NE(m0->getModelMesh(), m2->getModelMesh());
    EXPECT_NE(m0, m1);
    // Connections to another model's support are not kept.
    EXPECT_TRUE(m0->allSupports()[2]->connections().empty());
    for (const auto& s : m0->allSupports()) EXPECT_EQ(s->parentModel(), levels[0].models[0]);
    EXPECT_EQ(manager.getProjectName(), file);
    EXPECT_FALSE(manager.isNewProject());
    EXPECT_FALSE(manager.isDirty());
    // The editing cache got the defaults with the structure of the first
    // support of the last model that has supports.
    const support::SupportParam cache = graph::Singleton<graph::DataCache>::instance()->getSupportParam();
    // These values are the defaults, except the post size of 1.7 from foreign, which is the first
    // support of the second model, the last model that has supports.
    EXPECT_EQ(cache.structure.tipKind, 2);
    EXPECT_EQ(cache.structure.tipBallSize, 0.8f);
    EXPECT_EQ(cache.structure.postSize, 1.7f);
    EXPECT_EQ(cache.space, 3.6f);

    // A second save writes the same bytes but for the save time.
    const QString again = path("again.qdx");
    scene()->setDirty(true);
    ASSERT_EQ(save(again), 0);
    std::string a = fileBytes(file), b = fileBytes(again);
    ASSERT_EQ(a.size(), b.size());
    // The 17 bytes at offset 28 are copied from the first file, so only that range may differ
    // between the two files.
    b.replace(28, 17, a.substr(28, 17));
    EXPECT_TRUE(a == b);
}

TEST_F(ProjectManagerGl, StateTableAndEdgeCases)
{
    const QString file = path("state.qdx");
    ASSERT_EQ(save(file), 0);
    const std::string saved = fileBytes(file);

    // Extensions: upper case is accepted, others refused with the pointer untouched.
    const QString upper = path("UPPER.QDX");
    ASSERT_TRUE(writeBytes(upper, saved));
    ProjectPtr project;
    EXPECT_EQ(open(project, upper), 0);
    EXPECT_TRUE(project);
    EXPECT_EQ(manager.getProjectName(), upper);
    ProjectPtr kept = std::make_shared<graph::Project>();
    ProjectPtr before = kept;
    std::string out;
    // Only the extension is wrong here; the call returns -1 before touching the pointer or reading
    // the file.
    EXPECT_EQ(open(kept, path("model.stl"), &out), -1);
    EXPECT_EQ(kept, before);
    EXPECT_NE(out.find("Unknown File Type(stl)!"), std::string::npos);

    // An unknown header: 5 and no project.
    std::string unknown = saved;
    // Overwriting the 14-byte header tag leaves a file whose version is 0, which gives code 5.
    unknown.replace(0, 14, "#Otherprogram ");
    ASSERT_TRUE(writeBytes(path("unknown.qdx"), unknown));
    EXPECT_EQ(open(project, path("unknown.qdx"), &out), 5);
    EXPECT_FALSE(project);
    EXPECT_NE(out.find("Unknown File Version (0)!"), std::string::npos);
    EXPECT_EQ(manager.fileVersion(), 0);
    // A missing file gives 1 and no project.
    EXPECT_EQ(open(project, path("absent.qdx")), 1);
    EXPECT_FALSE(project);

    // The version picks the reader, not the extension: a current file named
    // .hvx opens as an earlier program's project, to be saved under a new name.
    const QString hvx = path("old.hvx");
    ASSERT_TRUE(writeBytes(hvx, saved));
    ASSERT_EQ(open(project, hvx), 0);
    // 2100 is the version this program writes, as the later test of saved earlier projects shows.
    EXPECT_EQ(manager.fileVersion(), 2100);
    EXPECT_TRUE(manager.isNewProject());
    EXPECT_EQ(manager.getProjectName(), "untitled.qdx");
    EXPECT_EQ(manager.getOtherProjectName(), hvx);
    manager.clearProject();
    EXPECT_EQ(manager.applyProject(project), 0);
    EXPECT_TRUE(manager.isDirty());
    // Saving with the current name writes "untitled.qdx"; a chosen name clears the flag.
    const QString chosen = path("chosen.qdx");
    EXPECT_EQ(save(chosen), 0);
    EXPECT_FALSE(manager.isNewProject());
    EXPECT_FALSE(manager.isDirty());
    EXPECT_EQ(manager.getProjectName(), chosen);
    EXPECT_EQ(manager.getOtherProjectName(), hvx);

    // A clean save with thumbnails only writes nothing.
    ASSERT_TRUE(QFile::remove(chosen));
    testing::internal::CaptureStdout();
    // This overload saves under the current project name, and only when the scene is dirty.
    EXPECT_EQ(manager.saveProject(QImage(), QImage(), nullptr, nullptr), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFileInfo::exists(chosen));
    // Dirty, it writes under the project name.
    scene()->setDirty(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.saveProject(QImage(), QImage(), nullptr, nullptr), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QFileInfo::exists(chosen));

    // No name, and the print-file preview, refuse to save and change nothing.
    scene()->setDirty(true);
    testing::internal::CaptureStdout();
    // An empty name gives 1 and prints a message.
    EXPECT_EQ(manager.saveProject(QString(), QImage(), QImage(), nullptr, nullptr), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("None FileName"), std::string::npos);
    scene()->setRenderMode(graph::RENDER_PREVIEW, true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.saveProject(path("preview.qdx"), QImage(), QImage(), nullptr, nullptr), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Not Support To Save Gcode Model!"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(path("preview.qdx")));
    EXPECT_FALSE(manager.isDirty()) << "a preview is never dirty";
    // In preview mode the project name is "untitled.g", or the path of the G-code model once one
    // is added.
    EXPECT_EQ(manager.getProjectName(), "untitled.g");
    scene()->addGcodeModel(new graph::GcodeModel("/tmp/part.gcode"));
    EXPECT_EQ(manager.getProjectName(), "/tmp/part.gcode");
    scene()->clearGcodeModel();
    scene()->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(manager.isDirty());
    // Leaving the preview brings back the name and the dirty flag from before.
    EXPECT_EQ(manager.getProjectName(), chosen);

    // A null project gives -1 and leaves the two levels in place.
    EXPECT_EQ(manager.applyProject(ProjectPtr()), -1);
    EXPECT_EQ(scene()->scaffolds().size(), 2u);
    EXPECT_EQ(manager.getSupportedProjectExt(), QStringList{"qdx"});
    EXPECT_EQ(manager.getSupportedProjectExtR(), (QStringList{"qdx", "mgp"}));

    EXPECT_EQ(manager.newProject(), 0);
    EXPECT_EQ(manager.getProjectName(), "untitled.qdx");
    EXPECT_TRUE(manager.getOtherProjectName().isEmpty());
    EXPECT_TRUE(manager.isNewProject());
    EXPECT_FALSE(manager.isDirty());
}

TEST_F(ProjectManagerGl, OneThumbnailIsStoredAsBmp)
{
    QImage picture(16, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgb(10, 200, 30));
    picture.setPixel(3, 2, qRgb(250, 1, 2));
    const QString file = path("thumb.qdx");
    ASSERT_EQ(save(file, picture), 0);
    const std::string bytes = fileBytes(file);
    int32_t size1 = 0, size2 = -1;
    // The header takes 64 bytes, then come two 32-bit image sizes, and the first image follows at
    // offset 72.
    std::memcpy(&size1, bytes.data() + 64, 4);
    std::memcpy(&size2, bytes.data() + 68, 4);
    // 54 bytes of BMP header plus 4 bytes for each of the 16 x 9 pixels; the second size is 0
    // because no second image was given.
    ASSERT_EQ(size1, 16 * 9 * 4 + 54);
    EXPECT_EQ(size2, 0);
    QImage loaded;
    ASSERT_TRUE(loaded.loadFromData(reinterpret_cast<const uchar*>(bytes.data() + 72), size1, "BMP"));
    // The mask drops alpha, so only the red, green and blue written by setPixel and fill are
    // compared.
    EXPECT_EQ(loaded.pixel(3, 2) & 0xffffff, 0xfa0102u);
    EXPECT_EQ(loaded.pixel(0, 8) & 0xffffff, 0x0ac81eu);
    ASSERT_EQ(reopen(file), 0);
    EXPECT_EQ(scene()->scaffolds().size(), 2u);
}

// Clearing from an editing mode empties every history, so nothing of the old
// project comes back on undo.
TEST_F(ProjectManagerGl, ClearEmptiesEveryHistory)
{
    graph::CommandManager* commands = graph::Singleton<graph::CommandManager>::instance();
    scene()->setRenderMode(graph::RENDER_MODEL, true);
    auto extra = graphtest::cubeModel("extra");
    ASSERT_TRUE(commands->callCommand(new graph::AddCommand(graph::ModelPtrs{extra}), true, 0));
    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    manager.clearProject();
    EXPECT_EQ(scene()->renderMode(), graph::RENDER_MODEL);
    EXPECT_TRUE(scene()->scaffolds().empty() || scene()->scaffolds()[0].models.empty());
    EXPECT_FALSE(commands->canUndo());
    // Switches through the render modes 0 to 4 and checks that none of their histories can undo.
    for (int stack = 0; stack < 5; ++stack) {
        scene()->setRenderMode(static_cast<graph::RenderMode>(stack), true);
        EXPECT_FALSE(commands->canUndo()) << stack;
    }
    scene()->setRenderMode(graph::RENDER_MODEL, true);
}

// Damaged files give 1 and leave the scene, the editing cache, the names and
// the flags as they were.
TEST_F(ProjectManagerGl, MalformedFilesChangeNothing)
{
    const QString file = path("good.qdx");
    ASSERT_EQ(save(file), 0);
    scene()->setDirty(true);
    const std::string good = fileBytes(file);
    const std::string scene0 = describe();
    graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
    support::SupportParam marker;
    marker.space = 9.25f;
    cache->setSupportParam(marker);

    std::vector<std::string> damaged;
    std::mt19937 rng(4101);
    std::uniform_int_distribution<size_t> at(64, good.size() - 1);
    // Forty random cuts at or after the header, plus cuts at fixed offsets and one byte short of
    // the end.
    for (int k = 0; k < 40; ++k) damaged.push_back(good.substr(0, at(rng)));
    for (size_t cut : {size_t(64), size_t(72), size_t(80), good.size() - 1}) damaged.push_back(good.substr(0, cut));
    std::string huge = good;
    const int32_t big = 0x7fffffff;
    std::memcpy(&huge[72], &big, 4); // the model-data count
    damaged.push_back(huge);

    const QString bad = path("bad.qdx");
    for (size_t i = 0; i < damaged.size(); ++i) {
        ASSERT_TRUE(writeBytes(bad, damaged[i]));
        ProjectPtr project;
        // Every damaged file must give 1 and a null project.
        EXPECT_EQ(open(project, bad), 1) << i << " of size " << damaged[i].size();
        EXPECT_FALSE(project);
    }
    EXPECT_EQ(describe(), scene0);
    // The marker value shows that a failed open never wrote the cached support parameters.
    EXPECT_EQ(cache->getSupportParam().space, 9.25f);
    EXPECT_EQ(manager.getProjectName(), file);
    EXPECT_FALSE(manager.isNewProject());
    EXPECT_TRUE(manager.isDirty());
}

// A save that fails half way (the file may not grow) leaves the old project
// byte for byte, no temporary file, and the scene still unsaved.
TEST_F(ProjectManagerGl, FailedSaveKeepsTheOldFile)
{
    const QString file = path("keep.qdx");
    ASSERT_EQ(save(file), 0);
    const std::string old = fileBytes(file);
    // Something more to save: the new file is larger than the limit.
    graph::ScaffoldInfo extra;
    extra.height = 40.0f;
    extra.models = {graphtest::cubeModel("more")};
    auto levels = scene()->scaffolds();
    levels.push_back(extra);
    scene()->resetScaffold(levels);
    scene()->setDirty(true);

    // Flushing before the fork keeps buffered output from being written by both processes; the GL
    // context is released here and taken back after the child ends.
    std::fflush(stdout);
    gl->doneCurrent();
    const pid_t pid = fork();
    if (pid == 0) {
        // With SIGXFSZ ignored, going over the limit makes the write fail instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // Half the old size is too small for the new, larger file, so the save must fail partway.
        const rlimit small{rlim_t(old.size() / 2), rlim_t(old.size() / 2)};
        setrlimit(RLIMIT_FSIZE, &small);
        if (!std::freopen("/dev/null", "w", stdout))
            _exit(9);
        const int r = manager.saveProject(file, QImage(), QImage(), nullptr, nullptr);
        // The result, the dirty flag and the name as the parent cannot see them.
        const bool kept = r == 1 && manager.isDirty() && manager.getProjectName() == file;
        // _exit skips destructors and exit handlers in the child; a failure code of 10 + r carries
        // the save's result to the parent.
        _exit(kept ? 0 : 10 + r);
    }
    int status = -1;
    ASSERT_GT(pid, 0);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    gl->makeCurrent();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fileBytes(file) == old);
    // Only the project is in the folder, so the failed save left no temporary file behind.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"keep.qdx"});
    // Without the limit it is replaced.
    ASSERT_EQ(save(file), 0);
    EXPECT_GT(fileBytes(file).size(), old.size());
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"keep.qdx"});
}

// A file whose supports are not of the pillar kind is refused on opening.
TEST_F(ProjectManagerGl, UnsupportedSupportKindIsRefused)
{
    const QString file = path("kinds.qdx");
    ASSERT_EQ(save(file), 0);
    std::string bytes = fileBytes(file);
    // The first support record's kind field: find it through the tests' encoder
    // of the same scene's records.
    const graph::ProjectSnapshot snap = *manager.takeSnapshot();
    // The tests' encoder must reproduce the saved bytes exactly, so its marks point into this
    // file.
    projecttest::Bytes enc = projecttest::encodeProject(snap, bytes.substr(0, 64));
    ASSERT_TRUE(enc.data == bytes);
    // The support kind is the 32-bit field just before the first post diameter.
    const size_t kind = enc.marks.at("post diameter").at(0) - 4;
    int32_t one = 1;
    std::memcpy(&bytes[kind], &one, 4);
    ASSERT_TRUE(writeBytes(file, bytes));
    ProjectPtr project;
    std::string out;
    EXPECT_EQ(open(project, file, &out), 1);
    EXPECT_FALSE(project);
    EXPECT_NE(out.find("Unsupport Support Type (1)!"), std::string::npos);
}

// Projects of the earlier programs open as unsaved, untitled projects of
// this program, whatever their extension; saved and opened again they are
// the same scene in the current version.
TEST_F(ProjectManagerGl, EarlierProjectsOpenAndSaveInTheCurrentVersion)
{
    for (const projecttest::EarlierFixture& f : projecttest::earlierFixtures()) {
        SCOPED_TRACE(f.prefix);
        // Files whose supports are of kind 0 are refused; see below.
        if (f.version == 300 || f.version == 310)
            continue;
        manager.newProject();
        const bool current = f.version == 2100;
        // A version-1400 file named .hvx and a version-390 file named .mgp open too.
        const char* ext = current ? "qdx" : f.version == 390 ? "mgp" : "hvx";
        const QString file = dir.filePath(QString("v%1.%2").arg(f.version).arg(ext));
        ASSERT_TRUE(writeBytes(file, f.bytes.data));
        ProjectPtr project;
        ASSERT_EQ(open(project, file), 0);
        EXPECT_EQ(manager.fileVersion(), f.version);
        manager.clearProject();
        ASSERT_EQ(manager.applyProject(project), 0);
        // Only a file of the current version keeps its name and opens clean; any earlier one
        // becomes untitled and dirty, with its path kept as the other name.
        EXPECT_EQ(manager.isNewProject(), !current);
        EXPECT_EQ(manager.getProjectName(), current ? file : QString("untitled.qdx"));
        EXPECT_EQ(manager.getOtherProjectName(), current ? QString() : file);
        EXPECT_EQ(manager.isDirty(), !current);
        const std::string before = describe();
        ASSERT_NE(before.find(" model "), std::string::npos);

        const QString saved = dir.filePath(QString("v%1-saved.qdx").arg(f.version));
        scene()->setDirty(true);
        ASSERT_EQ(save(saved), 0);
        // The new file starts with the current header tag, so the reopen reads version 2100.
        EXPECT_EQ(fileBytes(saved).compare(0, 14, "#Quendralix11 "), 0);
        EXPECT_FALSE(manager.isNewProject());
        ASSERT_EQ(reopen(saved), 0);
        EXPECT_EQ(manager.fileVersion(), 2100);
        EXPECT_EQ(describe(), before);
    }
}

TEST_F(ProjectManagerGl, EarlierSupportsOfKindZeroAreRefused)
{
    manager.newProject();
    scene()->setDirty(true);
    const std::string scene0 = describe();
    for (int v : {300, 310}) {
        const QString file = dir.filePath(QString("v%1.hvx").arg(v));
        // Both fixtures give their supports kind 0, so the manager refuses them after the reader
        // has read them.
        ASSERT_TRUE(writeBytes(file, projecttest::earlierFixture(v, v == 300 ? "#Harvostine3 " : "#Harvostine31 ").data));
        ProjectPtr project;
        std::string out;
        EXPECT_EQ(open(project, file, &out), 1) << v;
        EXPECT_FALSE(project);
        EXPECT_NE(out.find("Unsupport Support Type (0)!"), std::string::npos) << out;
    }
    // The scene, the name and the other name stay as they were after both refusals.
    EXPECT_EQ(describe(), scene0);
    EXPECT_EQ(manager.getProjectName(), "untitled.qdx");
    EXPECT_TRUE(manager.getOtherProjectName().isEmpty());
}

} // namespace
