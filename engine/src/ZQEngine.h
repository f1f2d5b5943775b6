#pragma once

#include <vector>

#include <QString>

#include "Engine.h"
#include "ZQCaller.h"
#include "ZQModel.h"

namespace engine {

// One slice: the plate's models written as temporary files, the slicing
// program run and followed, its layer SVG converted into the print file.
// Result codes: 0 done, 1 stopped, 2 conversion failed, 3 a file could not be
// written, 4 the program could not be started, -1 the program failed or
// anything unexpected. Whatever the result, the run's temporary files are
// removed once the program has ended. A stop counts at whatever moment it
// comes, up to the output's commit: the run looks for it between its steps
// as well as while the program runs and while layers are converted.
class ZQEngine : public Engine {
public:
    // The steps between which the run looks for a stop.
    enum class Stage {
        ModelsWritten,  // the temporary models are written, the program not started
        ProgramStarted, // the program runs, no preview written yet
        PreviewWritten, // the first preview is written, the second not yet
        ProgramEnded,   // the program has ended well, the conversion not begun
    };

    ZQEngine() = default;
    ~ZQEngine() override;

    int slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
              const QImage* preview1, const QImage* preview2) override;

    // Writes the temporary files, starts the program and saves the previews;
    // throws Exception (3 a file, 4 the program). False when a stop came
    // first (the program is then not started, or stopped by the caller).
    bool beginSlice(const graph::ModelPtrs& models, const SliceProfile& request, const QImage* preview1,
                    const QImage* preview2);
    // Follows the program, reporting its progress within [from, to]. False
    // after stopping it on a stop request; true once it no longer runs.
    bool monitorSlice(int from, int to);
    // Converts the layer SVG into `outputPath` with progress in [from, to]:
    // 0 done, 1 stopped; throws Exception 2 when the conversion fails.
    int endSlice(const QString& outputPath, const SliceProfile& request, int from, int to);

    // Removes files of ended processes and names this run's files.
    void processTempFile(const SliceProfile& request);
    // Writes the models, supports, holes and contour stacks of the plate;
    // throws Exception 3 when a file cannot be written.
    void saveTempModel(const graph::ModelPtrs& models, const SliceProfile& request);
    void saveTempModel(const graph::ModelPtrs& models, const QString& path, ZQModelType type);
    // Removes every file of this run (results not checked).
    void removeTempFile();

    const std::vector<ZQModel>& tempModels() const { return m_models; }
    const QString& svgPath() const { return m_svgPath; }
    const QString& configPath() const { return m_configPath; }
    const QString& commandPath() const { return m_commandPath; }
    const QString& previewPath(int i) const { return i == 0 ? m_preview1Path : m_preview2Path; }
    ZQCaller& caller() { return m_caller; }

protected:
    // Called as the run passes each stage; nothing here. A test's run stops
    // itself at a chosen stage through it.
    virtual void reached(Stage stage);

private:
    void report(int percent);

    QString m_preview1Path;
    QString m_preview2Path;
    QString m_svgPath;
    QString m_configPath;
    QString m_commandPath;
    std::vector<ZQModel> m_models;
    ZQCaller m_caller;
};

} // namespace engine
