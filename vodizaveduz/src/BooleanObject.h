#pragma once

#include <cstdint>
#include <string>

#include "BooleanMesh.h"
#include "Corefinement.h"

namespace vodizaveduz {

class BooleanObject final : public IBoolean {
public:
    IMesh* input(unsigned channel, unsigned flags) override;
    bool compute(unsigned operation, unsigned flags) override;
    IMesh* result() override;
    void reset() override;
    void release() override;

private:
    // The channel's input prepared for corefinement, remade only when the
    // input changed since, so several operations on one pair pay it once.
    const Solid* solid(unsigned channel, std::string& error);
    bool computeChecked(unsigned operation);

    BooleanMesh m_inputs[2];
    SolidPtr m_solids[2];
    uint64_t m_solidRevisions[2] = {0, 0};
    BooleanMesh m_result;
    bool m_hasResult = false;
};

} // namespace vodizaveduz
