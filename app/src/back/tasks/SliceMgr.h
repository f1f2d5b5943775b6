#pragma once

// The back end's one slicing driver: starts a slice of the plate and stops a
// running one. First used on the task thread; a stop may come from the GUI
// thread at any time, so it is made through Singleton, whose first use is
// safe from any thread.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "Singleton.h"
#include "SliceProfile.h"
#include "Slicer.h"

class SliceMgr : public QObject, public Singleton<SliceMgr> {
public:
    // Asks the factory for the driver; it may give none.
    SliceMgr();
    // With a driver made elsewhere, owned from now on; null: no driver.
    explicit SliceMgr(std::unique_ptr<engine::Slicer> slicer);
    ~SliceMgr() override;

    // Blocks until the driver returns: 0 done, 1 stopped, anything else a
    // failure; -1 without a driver. An empty picture is left out of the file.
    int slice(std::vector<std::shared_ptr<graph::Model>>& models, engine::SliceProfile& profile,
              const QImage& thumb0, const QImage& thumb1, QString& outFile, void (*callback)(int, void*),
              void* context);
    // Asks a running slice to stop; returns at once. Nothing without a driver.
    void abortSlice();
    // Test seam, while no slice runs: a stand-in driver (owned from now on)
    // in place of the one made at start; the old one is handed back.
    std::unique_ptr<engine::Slicer> replaceSlicer(std::unique_ptr<engine::Slicer> slicer);

private:
    // The program keeps its one SliceMgr to the end; a test that resets it
    // gets the driver freed with it.
    std::unique_ptr<engine::EngineFactory> m_factory;
    std::unique_ptr<engine::Slicer> m_slicer; // null when the driver could not be made
};
