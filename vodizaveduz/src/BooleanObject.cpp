/*
 * Runs boolean operations for hosts: the two input meshes become cached solids, computeBoolean
 * combines them into m_result, and m_hasResult decides whether result() hands that mesh out.
 * compute drops the previous result, checks the operation and catches every exception, while
 * computeChecked does the work. Failures are printed to standard output.
 */
#include "BooleanObject.h"

#include <cstdio>
#include <new>

namespace vodizaveduz {

IMesh* BooleanObject::input(unsigned channel, unsigned /*flags*/)
{
    // Only channels 0 and 1 exist.
    return channel < 2 ? &m_inputs[channel] : nullptr;
}

const Solid* BooleanObject::solid(unsigned channel, std::string& error)
{
    const BooleanMesh& mesh = m_inputs[channel];
    // A solid is rebuilt when none is cached or the mesh's revision has moved. A failed build
    // stores null, so the next call tries again.
    if (!m_solids[channel] || m_solidRevisions[channel] != mesh.revision()) {
        m_solids[channel] = makeSolid(mesh, error);
        m_solidRevisions[channel] = mesh.revision();
    }
    return m_solids[channel].get();
}

bool BooleanObject::compute(unsigned operation, unsigned /*flags*/)
{
    // The old result is dropped before anything else, so a failed compute never leaves a stale
    // result visible.
    m_hasResult = false;
    m_result.clear();
    if (operation != OperationUnion && operation != OperationIntersection && operation != OperationDifference) {
        std::printf("vodizaveduz: unknown boolean operation %u\n", operation);
        return false;
    }
    // Nothing may throw across the module's interface.
    try {
        return computeChecked(operation);
    } catch (...) {
        std::printf("vodizaveduz: boolean operation %u failed\n", operation);
    }
    // This point is reached only after an exception.
    m_hasResult = false;
    m_result.clear();
    return false;
}

bool BooleanObject::computeChecked(unsigned operation)
{
    std::string error;
    for (unsigned channel = 0; channel < 2; ++channel)
        if (!solid(channel, error)) {
            std::printf("vodizaveduz: input %u refused: %s\n", channel, error.c_str());
            return false;
        }
    // Both solids are non-null here, because the loop above returns on the first one that fails.
    if (!computeBoolean(*m_solids[0], *m_solids[1], static_cast<Operation>(operation), m_result, error)) {
        std::printf("vodizaveduz: boolean operation %u failed: %s\n", operation, error.c_str());
        m_result.clear();
        return false;
    }
    m_hasResult = true;
    return true;
}

IMesh* BooleanObject::result()
{
    return m_hasResult ? &m_result : nullptr;
}

void BooleanObject::reset()
{
    for (unsigned channel = 0; channel < 2; ++channel) {
        m_inputs[channel].clear();
        // Dropping the solids keeps stale solids from outliving the cleared meshes.
        m_solids[channel].reset();
    }
    m_result.clear();
    m_hasResult = false;
}

void BooleanObject::release()
{
    // The object must not be touched after this call.
    delete this;
}

} // namespace vodizaveduz

vodizaveduz::IBoolean* ivCreateBoolean()
{
    // Nothrow new yields null on allocation failure instead of throwing across the C interface.
    return new (std::nothrow) vodizaveduz::BooleanObject;
}

void iv3dDone()
{
    // Every object is freed by its owner and the module keeps no other
    // state, so there is nothing left to tear down.
}
