#pragma once

#include <vector>

#include "SliceData.h"
#include "SupportRecords.h"
#include "SupportTriMesh.h"

namespace support {

// Slices meshes and SLC contour stacks into one stack of integer layers: per
// layer one record per model, meshes first.
class Slicer {
public:
    Slicer(int areaTolerance, int distanceTolerance);

    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);
    void doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcs, float layerHeight,
                 SliceData& out);

private:
    int m_areaTolerance;
    int m_distanceTolerance;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    int m_begin = 0;
    int m_end = 100;
};

} // namespace support
