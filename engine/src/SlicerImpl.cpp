/*
 * Drives slices. Each slice call makes a fresh run through m_makeRun, publishes it as m_engine
 * under m_engineMutex, hands it the callback and runs it on the calling thread. stopSlice, from
 * another thread, takes a share of the current run under the same mutex and calls terminal outside
 * the lock. A stop that arrives during a slice, before its run exists, waits in m_stopPending and
 * is applied when the run is published.
 */
#include "SlicerImpl.h"

#include <cstdio>
#include <exception>

#include "ZQEngine.h"

namespace engine {

QMap<int, QString> SlicerImpl::errorMap;

namespace {
std::mutex errorMapMutex;
}

// Runs on every construction; insert replaces equal keys, so repeats change nothing.
void SlicerImpl::initErrorMap()
{
    std::lock_guard<std::mutex> lock(errorMapMutex);
    errorMap.insert(0, "");
    errorMap.insert(-1, "Unknown Fail");
    errorMap.insert(2, "Gcode Converter Fail");
    errorMap.insert(3, "File Operation Fail");
    errorMap.insert(4, "Process Operation Fail");
    errorMap.insert(5, "Parse Config File Fail");
}

SlicerImpl::SlicerImpl() : SlicerImpl([] { return std::make_shared<ZQEngine>(); }) {}

SlicerImpl::SlicerImpl(RunMaker makeRun) : m_makeRun(std::move(makeRun))
{
    initErrorMap();
}

SlicerImpl::~SlicerImpl() = default;

int SlicerImpl::slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
                      const QImage* preview1, const QImage* preview2, zqmesh::ProgressCallback callback, void* user)
{
    // From here on a stop belongs to this slice, also while its run is
    // being made.
    struct Slicing {
        SlicerImpl& driver;
        // Clears both flags on every way out of slice, exceptions included.
        explicit Slicing(SlicerImpl& d) : driver(d)
        {
            std::lock_guard<std::mutex> lock(driver.m_engineMutex);
            driver.m_slicing = true;
            driver.m_stopPending = false;
        }
        ~Slicing()
        {
            std::lock_guard<std::mutex> lock(driver.m_engineMutex);
            driver.m_slicing = false;
            driver.m_stopPending = false;
        }
    } slicing(*this);
    std::shared_ptr<Engine> run;
    // A maker that throws or returns null ends the slice with -1.
    try {
        run = m_makeRun();
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
        return -1;
    }
    if (!run)
        return -1;
    std::shared_ptr<Engine> previous;
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        previous = std::move(m_engine);
        m_engine = run;
        // Applies a stop that came in while the run was being made.
        if (m_stopPending)
            run->terminal();
    }
    previous.reset(); // outside the lock: a stop may still hold it
    run->setCallbackData(user);
    run->setCallback(callback);
    return run->slice(outputPath, models, request, preview1, preview2);
}

int SlicerImpl::stopSlice()
{
    std::shared_ptr<Engine> run;
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        // Between slices only the finished run takes the flag; within a
        // slice whose run is not made yet, that run gets it when made.
        if (m_slicing)
            m_stopPending = true;
        run = m_engine;
    }
    if (run)
        run->terminal();
    return 0;
}

QString SlicerImpl::getErrorString(int code)
{
    std::lock_guard<std::mutex> lock(errorMapMutex);
    // value gives an empty string for codes not in the map, such as 1.
    return errorMap.value(code);
}

Slicer* EngineFactory::createSlicer()
{
    try {
        // A throwing constructor gives null instead of an exception.
        return new SlicerImpl();
    } catch (...) {
        std::printf("Fail To Create Slicer Instance!\n");
        return nullptr;
    }
}

} // namespace engine
