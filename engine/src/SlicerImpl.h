#pragma once

#include <memory>
#include <mutex>

#include <QMap>

#include "Engine.h"
#include "Slicer.h"

namespace engine {

class SlicerImpl : public Slicer {
public:
    SlicerImpl();
    ~SlicerImpl() override;

    int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
              const QImage* preview1, const QImage* preview2, zqmesh::ProgressCallback callback,
              void* user) override;
    int stopSlice() override;
    QString getErrorString(int code) override;

    static QMap<int, QString> errorMap;
    static void initErrorMap();

private:
    // The run of the latest slice. A stop takes its own share of it, so a
    // new slice releasing the old run never frees one a stop is touching.
    std::shared_ptr<Engine> m_engine;
    std::mutex m_engineMutex;
};

} // namespace engine
