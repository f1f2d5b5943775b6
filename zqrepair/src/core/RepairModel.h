#pragma once

#include <memory>
#include <vector>

#include "RepairMeshData.h"

namespace zqrepair {

class ModelRepairData;

// The single entry of the repair library: one mesh in, one repaired mesh out.
class RepairModel {
public:
    using ProgressCallback = void (*)(int percent, void* user);

    // Never throws: a mesh that cannot be built (an index outside the
    // points, no face at all, out of memory) leaves the object empty.
    explicit RepairModel(const _s_mesh_data& data);
    ~RepairModel();
    RepairModel(const RepairModel&) = delete;
    RepairModel& operator=(const RepairModel&) = delete;

    // repairAuto's result when a face it added runs an edge the same way as
    // another face: the repair failed, and out holds the input's faces.
    static constexpr int kWindingFailure = 1;

    // Runs the repair steps, reporting 10, 20, 30, 40, 50, 60 and 100, and
    // writes the result to out; 0 on success. -1 without touching out when
    // the object is empty. The result is never worse than the input: when the
    // steps leave more faulty edges than the input had, or no face at all,
    // out receives the input's faces unchanged; when a face they added is
    // wound against the mesh it does too, with kWindingFailure.
    int repairAuto(_s_mesh_data& out, ProgressCallback callback, void* user);
    // Boundary lines of real holes; 1 when there is one.
    int checkModel(std::vector<float>& lines);

    bool isValid() const { return m_data != nullptr; }

private:
    std::unique_ptr<ModelRepairData> m_data;
};

} // namespace zqrepair
