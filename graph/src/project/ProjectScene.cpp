/*
 * Converts between the scene's levels and project records in both directions. takeSnapshot first
 * has getModelDataMap build the shared geometry table, keyed by the address of each mesh or
 * contour stack. It then walks the levels again, recording plates, columns, models, numbered
 * supports and holes, and dropping any entry whose values fail the finite checks. buildProject
 * goes the other way: it makes one template model per table entry, then, level by level, a plate,
 * the columns, and a duplicate of the template for each model record. Supports are rebuilt in two
 * passes so a connection may name any support of its model.
 */
#include "ProjectScene.h"

#include <cmath>
#include <unordered_map>

#include "MeshModel.h"
#include "ProjectManager.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcModel.h"
#include "Support.h"
#include "SupportGenerator.h"

namespace graph {

namespace {

bool finite(float f) { return std::isfinite(f); }
bool finite(const zqmesh::Vector3& v) { return finite(v.x) && finite(v.y) && finite(v.z); }
// A matrix passes only if all sixteen entries are finite and it is affine, so a projective matrix
// counts as not finite.
bool finite(const zqmesh::Matrix4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!finite(m[r][c]))
                return false;
    return m.isAffine();
}
// Only these six sizes are checked; the tip kind and any other field pass as they are.
bool finite(const support::SupportStructureParam& p)
{
    return finite(p.postSize) && finite(p.tipSize) && finite(p.tipAngle) && finite(p.tipBallSize) &&
           finite(p.baseSize) && finite(p.baseHeight);
}

// A support is kept only with at least two points, finite parameters, a finite affine matrix and
// every point finite.
bool writable(const Support& s)
{
    if (s.data().points.size() < 2 || !finite(s.param()) || !finite(s.matrix()))
        return false;
    for (const zqmesh::Vector3& p : s.data().points)
        if (!finite(p))
            return false;
    return true;
}

bool writable(const HoleStructure& h)
{
    const HoleParam& p = h.param();
    return finite(p.size) && finite(p.bottomSize) && finite(p.depth) && finite(h.position()) &&
           finite(h.normal()) && finite(h.transformedMatrix());
}

// The address of the model's shared mesh or contour data serves as its identity, so models sharing
// geometry share one table entry. Null, meaning the model is skipped, is returned for a mesh
// without a usable triangle, a contour model without data, and any other model. Both passes call
// this, which keeps them in step.
const void* geometryKey(const ModelPtr& model)
{
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        const auto& m = mesh->getModelMesh();
        return m && ProjectScene::hasUsableTriangle(*m) ? m.get() : nullptr;
    }
    if (auto slc = PublicFunc::modelToSlcModel(model))
        return slc->data() && slc->data()->data() ? slc->data()->data().get() : nullptr;
    return nullptr;
}

} // namespace

// Only whole triangles are tested, and the first one whose three indices are all below the vertex
// count is enough. With 7 indices, t=0 and t=3 are checked, and the seventh index is never looked
// at. No indices gives false.
bool ProjectScene::hasUsableTriangle(const zqmesh::Mesh& mesh)
{
    const auto& idx = mesh.indices();
    const size_t n = mesh.vertices().size();
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        if (idx[t] < n && idx[t + 1] < n && idx[t + 2] < n)
            return true;
    return false;
}

// Stricter than hasUsableTriangle: every index and every vertex is checked, unused vertices
// included, and a mesh with no indices counts as clean.
bool ProjectScene::isCleanMesh(const zqmesh::Mesh& mesh)
{
    const auto& idx = mesh.indices();
    const size_t n = mesh.vertices().size();
    if (idx.size() % 3 != 0)
        return false;
    for (uint32_t i : idx)
        if (i >= n)
            return false;
    for (const zqmesh::Vector3& v : mesh.vertices())
        if (!finite(v))
            return false;
    return true;
}

// Each new key's value is table.size() taken before the push, so it is the index of the record
// appended for it. Indices therefore continue after any records already in `table`.
std::map<const void*, int> ProjectScene::getModelDataMap(const std::vector<ScaffoldInfo>& levels,
                                                         std::vector<ProjectDataRecord>& table)
{
    std::map<const void*, int> keys;
    for (const ScaffoldInfo& level : levels)
        for (const ModelPtr& model : level.models) {
            const void* key = geometryKey(model);
            // A second model with the same geometry adds nothing; it is later pointed at the first
            // model's entry.
            if (!key || keys.count(key))
                continue;
            ProjectDataRecord record;
            // A non-null key means geometryKey found a mesh model, or else a contour model with
            // data, so the else branch can dereference slc and its data without checks.
            if (auto mesh = PublicFunc::modelToMeshModel(model)) {
                record.kind = ProjectDataRecord::MESH;
                record.mesh = mesh->getModelMesh();
                record.name = record.mesh->name();
                record.errorFlag = mesh->errorFlag();
            } else {
                auto slc = PublicFunc::modelToSlcModel(model);
                record.kind = ProjectDataRecord::CONTOURS;
                record.contours = slc->data()->data();
                record.name = record.contours->name;
            }
            keys.emplace(key, static_cast<int>(table.size()));
            table.push_back(std::move(record));
        }
    return keys;
}

ProjectSnapshot ProjectScene::takeSnapshot(const std::vector<ScaffoldInfo>& levels)
{
    ProjectSnapshot snapshot;
    const std::map<const void*, int> keys = getModelDataMap(levels, snapshot.data);
    snapshot.levels.reserve(levels.size());
    for (const ScaffoldInfo& level : levels) {
        ProjectLevelRecord out;
        // A height that is not finite is stored as 0 rather than dropping the level.
        out.height = finite(level.height) ? level.height : 0.0f;
        if (level.plane) {
            out.hasPlate = true;
            out.plate = level.plane->planeParam();
        }
        for (const auto& column : level.supports) {
            if (!column)
                continue;
            ProjectColumnRecord c;
            c.param = column->supportParam();
            // A column whose full matrix is not finite or not affine is left out. Its parameters
            // are copied without checks.
            c.matrix = column->fullTransformedMatrix(false);
            if (finite(c.matrix))
                out.columns.push_back(c);
        }
        for (const ModelPtr& model : level.models) {
            const void* key = geometryKey(model);
            // The placement is computed only for models that have geometry; the default matrix is
            // never used, because such models are skipped on the next line.
            const zqmesh::Matrix4 placement = key ? model->fullTransformedMatrix(false) : zqmesh::Matrix4();
            if (!key || !finite(placement))
                continue;
            ProjectModelRecord m;
            m.kind = PublicFunc::isMeshModel(model) ? ProjectDataRecord::MESH : ProjectDataRecord::CONTOURS;
            m.sequence = model->sequence();
            // at() cannot throw here, because getModelDataMap gave a key to every model for which
            // geometryKey is non-null.
            m.dataIndex = keys.at(key);
            m.extruder = model->extruder();
            m.matrix = placement;

            // Numbered in the model's support order, nested supports included;
            // a connection is kept only to another support of this model.
            SupportPtrs supports;
            // Numbers are positions in the filtered list. For supports A, B, C with B unwritable,
            // A is 0 and C is 1, and a connection from A to B is dropped at the lookup below.
            for (const SupportPtr& s : model->allSupports())
                if (s && writable(*s))
                    supports.push_back(s);
            std::unordered_map<const Support*, int32_t> number;
            for (size_t i = 0; i < supports.size(); ++i) number.emplace(supports[i].get(), static_cast<int32_t>(i));
            m.supports.reserve(supports.size());
            for (const SupportPtr& s : supports) {
                ProjectSupportRecord r;
                r.data = s->data();
                r.type = s->type();
                r.param = s->param();
                r.structureType = s->supportType();
                r.matrix = s->matrix();
                for (const Support::Connection& c : s->connections()) {
                    auto it = number.find(c.second.get());
                    if (it != number.end())
                        r.connections.emplace_back(c.first, it->second);
                }
                m.supports.push_back(std::move(r));
            }
            for (const HolePtr& h : model->holes()) {
                if (!h || !writable(*h))
                    continue;
                ProjectHoleRecord r;
                r.param = h->param();
                r.position = h->position();
                r.normal = h->normal();
                r.matrix = h->transformedMatrix();
                m.holes.push_back(r);
            }
            out.models.push_back(std::move(m));
        }
        snapshot.levels.push_back(std::move(out));
    }
    return snapshot;
}

// Walks levels, then models, then supports in stored order and reports the first non-pillar type.
// Pillar itself is returned when there is none, so a caller can compare the result against pillar.
int ProjectScene::firstUnsupportedSupportType(const ProjectRecords& records)
{
    for (const ProjectLevelRecord& level : records.levels)
        for (const ProjectModelRecord& model : level.models)
            for (const ProjectSupportRecord& s : model.supports)
                if (s.type != support::ST_PILLAR)
                    return s.type;
    return support::ST_PILLAR;
}

// The support's meshes are not stored in the file. A fresh generator rebuilds them from the type,
// points and parameters, and then the structure type is set.
void ProjectScene::convertSupportInfo(Support& support, const ProjectSupportRecord& record)
{
    support::SupportStructure structure;
    structure.data = record.data;
    structure.meshes = support::SupportGenerator().getSupportMeshInfo(record.type, record.data, record.param);
    support.setData(structure, record.type, record.param);
    support.setSupportType(record.structureType);
}

// Table entries whose kind and pointer disagree stay null, and any model naming such an entry is
// skipped. table.at throws std::out_of_range for a dataIndex outside the table.
void ProjectScene::buildProject(const ProjectRecords& records, Project& project, float plateWidth, float plateDepth)
{
    // The table's models only hand their geometry on to the placed copies.
    ModelPtrs table(records.data.size());
    for (size_t i = 0; i < records.data.size(); ++i) {
        const ProjectDataRecord& d = records.data[i];
        if (d.kind == ProjectDataRecord::MESH && d.mesh) {
            auto model = std::make_shared<MeshModel>(d.mesh);
            model->setErrorFlag(d.errorFlag);
            table[i] = model;
        } else if (d.kind == ProjectDataRecord::CONTOURS && d.contours) {
            auto model = std::make_shared<SlcModel>();
            model->setData(std::make_shared<RenderSlcData>(d.contours));
            table[i] = model;
        }
    }

    // Any levels the project already held are replaced.
    project.scaffolds.assign(records.levels.size(), ScaffoldInfo());
    for (size_t l = 0; l < records.levels.size(); ++l) {
        const ProjectLevelRecord& in = records.levels[l];
        ScaffoldInfo& level = project.scaffolds[l];
        level.height = in.height;
        if (in.hasPlate) {
            // Plates take the caller's width and depth; only their parameters come from the file.
            level.plane = std::make_shared<ScaffoldPlane>(plateWidth, plateDepth);
            level.plane->setPlaneParam(in.plate);
        }
        for (const ProjectColumnRecord& c : in.columns) {
            auto column = std::make_shared<ScaffoldSupport>();
            column->setSupportParam(c.param);
            column->setInitMatrix(c.matrix);
            level.supports.push_back(column);
        }
        for (const ProjectModelRecord& m : in.models) {
            const ModelPtr& source = table.at(static_cast<size_t>(m.dataIndex));
            if (!source)
                continue;
            // Each placed model is its own duplicate of the template, so models sharing one table
            // entry can carry different sequences, matrices and supports.
            ModelPtr model = source->duplicate();
            model->setSequence(m.sequence);
            model->setInitMatrix(m.matrix);
            model->setExtruder(m.extruder);

            // Every support is created and parented before any is filled, so a connection may name
            // a support with a higher number. supports.at throws for a number outside the model's
            // list.
            SupportPtrs supports(m.supports.size());
            for (SupportPtr& s : supports) {
                s = std::make_shared<Support>();
                s->setParentModel(model, false);
            }
            for (size_t i = 0; i < m.supports.size(); ++i) {
                const ProjectSupportRecord& r = m.supports[i];
                convertSupportInfo(*supports[i], r);
                for (const auto& c : r.connections)
                    supports[i]->addConnection(supports.at(static_cast<size_t>(c.second)), c.first);
                model->addSupport(supports[i]);
                // The stored matrix is applied last, after the data, connections and attachment to
                // the model.
                supports[i]->translate(r.matrix);
            }
            for (const ProjectHoleRecord& h : m.holes) {
                auto hole = std::make_shared<HoleStructure>(h.position, h.normal, h.param);
                // The hole takes its stored transform before it is given its parent and added to
                // the model.
                hole->transform(h.matrix);
                hole->setParentModel(model);
                model->addHole(hole);
            }
            level.models.push_back(model);
        }
    }
    // The editing cache's support parameters are handed on unchanged, in file order.
    project.supportParams = records.supportParams;
}

} // namespace graph
