#pragma once

#include <QImage>
#include <QString>

#include "GraphDefs.h"
#include "Progress.h"
#include "SliceProfile.h"

namespace engine {

// The application's one entry to slicing: the plate's models in, a print
// file out. Results: 0 done, 1 stopped, 2 "Gcode Converter Fail", 3 "File
// Operation Fail", 4 "Process Operation Fail", -1 "Unknown Fail".
class Slicer {
public:
    virtual ~Slicer() = default;
    // Runs on the task thread, one slice at a time; each call makes a fresh run.
    virtual int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
                      const QImage* preview1, const QImage* preview2, zqmesh::ProgressCallback callback,
                      void* user) = 0;
    // From the GUI thread: asks the running slice to stop; 0.
    virtual int stopSlice() = 0;
    // The text of a result code; empty for 0, 1 and codes without one.
    virtual QString getErrorString(int code) = 0;
};

// Makes the driver.
class EngineFactory {
public:
    // A new driver owned by the caller; null (reason printed) when it
    // cannot be made.
    Slicer* createSlicer();
};

} // namespace engine
