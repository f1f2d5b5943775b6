#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QMap>

#include "Engine.h"
#include "Slicer.h"

namespace engine {

class SlicerImpl : public Slicer {
public:
    // Makes the run of one slice.
    using RunMaker = std::function<std::shared_ptr<Engine>()>;

    SlicerImpl();
    // With runs of the given maker instead of the program's (a test's runs
    // that stop themselves at a chosen moment).
    explicit SlicerImpl(RunMaker makeRun);
    ~SlicerImpl() override;

    int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
              const QImage* preview1, const QImage* preview2, zqmesh::ProgressCallback callback,
              void* user) override;
    int stopSlice() override;
    QString getErrorString(int code) override;

    static QMap<int, QString> errorMap;
    static void initErrorMap();

private:
    RunMaker m_makeRun;
    // The run of the latest slice. A stop takes its own share of it, so a
    // new slice releasing the old run never frees one a stop is touching.
    std::shared_ptr<Engine> m_engine;
    // Set from the start of a slice call until it returns; a stop that comes
    // in before the call's run is made is kept for that run.
    bool m_slicing = false;
    bool m_stopPending = false;
    std::mutex m_engineMutex;
};

} // namespace engine
