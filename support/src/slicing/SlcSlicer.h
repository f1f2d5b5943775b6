#pragma once

#include <vector>

#include "Matrix4.h"
#include "SliceData.h"
#include "SupportRecords.h"
#include "Vector2.h"

namespace support {

// Resamples an SLC contour stack, placed by its matrix, onto the layers of
// the slice data: one record per layer for the model.
class SlcSlicer {
public:
    SlcSlicer(int areaTolerance, int distanceTolerance);

    void doSlice(const SlcInfo& slc, float layerHeight, SliceData& out);
    // Contours without their repeated closing point, through the x and y rows
    // of the matrix, in 0.0001 mm.
    void convertPolys(const std::vector<std::vector<zqmesh::Vector2>>& contours, const zqmesh::Matrix4& matrix,
                      ClipperLib::Paths& out) const;

private:
    int m_areaTolerance;
    int m_distanceTolerance;
};

} // namespace support
