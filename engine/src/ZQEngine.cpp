/*
 * Runs one slice. It writes the models, supports and holes to temporary files, starts the external
 * slicing program on them, follows its progress, and then turns the program's layer SVG into the
 * requested output with ZQConverter. slice fixes the order: beginSlice (folder, file names,
 * meshes, config copy, program start, previews), then monitorSlice, then endSlice. Between steps
 * it checks isTerminal, so a stop request can end the run there. The temporary paths and m_models
 * are shared state, and removeTempFile deletes them when slice returns. The result is 0 when done,
 * 1 when stopped, and an exception's code or -1 on failure.
 */
#include "ZQEngine.h"

#include <cstdio>
#include <exception>

#include <QFile>
#include <QFileInfo>

#include "EditManager.h"
#include "EngineSingleton.h"
#include "Exception.h"
#include "ModelManager.h"
#include "TempFileMgr.h"
#include "ZQConverter.h"

namespace engine {

namespace {

// Every temporary name below comes from this one shared manager, so the folder set in beginSlice
// applies to all of them.
TempFileMgr& tempFiles()
{
    return *Singleton<TempFileMgr>::getInstance();
}

// Saves a preview beside the run (BMP, by the path's suffix); an absent
// image clears the path so the converter skips it.
void savePreview(const QImage* image, QString& path)
{
    // An empty path is skipped both by removeTempFile and by the converter, which writes a zero
    // preview header for it.
    if (!image) {
        path.clear();
        return;
    }
    // Code 3 reaches the caller as slice's return value through its catch of Exception.
    if (!image->save(path))
        throw Exception(3, "Fail To Save Preview Image!\n");
}

} // namespace

ZQEngine::~ZQEngine() = default;

// Does nothing here; beginSlice and slice call it at each stage, just before or between their
// checks of isTerminal.
void ZQEngine::reached(Stage) {}

void ZQEngine::report(int percent)
{
    if (m_callback)
        m_callback(percent, m_callbackData);
}

// Old "ZQTemp" files are removed before any new names are taken. The request is not used.
void ZQEngine::processTempFile(const SliceProfile& request)
{
    (void)request;
    TempFileMgr& files = tempFiles();
    files.removeTempFiles("ZQTemp");
    m_svgPath = files.getTempFile("ZQTemp") + ".svg";
    m_preview1Path = files.getTempFile("ZQTempThumb0") + ".bmp";
    m_preview2Path = files.getTempFile("ZQTempThumb1") + ".bmp";
    m_configPath = files.getTempFile("ZQTempConf") + ".cfg";
    m_commandPath = files.getTempFile("ZQTempParam") + ".cfg";
}

void ZQEngine::saveTempModel(const graph::ModelPtrs& models, const QString& path, ZQModelType type)
{
    // A missing manager fails the same way as a failed save. The model is listed for the program
    // only after saveMesh returns 0.
    if (!m_modelManager || m_modelManager->saveMesh(path, models, false, true, nullptr, nullptr) != 0)
        throw Exception(3, "Fail To Save Right Extruder Mesh!\n");
    m_models.push_back(ZQModel{path, type});
}

void ZQEngine::saveTempModel(const graph::ModelPtrs& models, const SliceProfile& request)
{
    if (!m_modelManager)
        throw Exception(3, "Fail To Save Right Extruder Mesh!\n");
    graph::ModelManager& manager = *m_modelManager;
    TempFileMgr& files = tempFiles();
    graph::ModelPtrs first, other;
    int slcFirst = 0, slcOther = 0;
    // Models whose type is not 0 are each saved as SLC, numbered per extruder: two such models on
    // the first extruder give ZQTempSlcL0 and ZQTempSlcL1. All other models are grouped into one
    // mesh per extruder.
    for (const graph::ModelPtr& model : models) {
        const bool onFirst = manager.getMeshExtruder(model) == graph::ET_FIRST;
        if (manager.getModelType(model) != 0) {
            const QString name = onFirst ? QString("ZQTempSlcL%1").arg(slcFirst++) : QString("ZQTempSlcR%1").arg(slcOther++);
            const QString path = files.getTempFile(name) + ".slc";
            if (manager.saveSlc(path, model, nullptr, nullptr) != 0)
                throw Exception(3, "Fail to save slc support\n");
            m_models.push_back(ZQModel{path, MT_SLC});
        } else {
            (onFirst ? first : other).push_back(model);
        }
    }
    // The other extruder's mesh is named ZQTemp0 and the first extruder's mesh ZQTemp1.
    if (!other.empty())
        saveTempModel(other, files.getTempFile("ZQTemp0") + ".zqm", MT_MODEL);
    if (!first.empty())
        saveTempModel(first, files.getTempFile("ZQTemp1") + ".zqm", MT_MODEL);

    // The scan stops early once all three support kinds have been seen. supportExtruder 3 selects
    // digit "1"; any other non-zero value selects "0".
    if (request.supportExtruder != 0) {
        bool posts = false, tips = false, bottomTips = false;
        for (const graph::ModelPtr& model : models) {
            int topTipCount = 0, bottomTipCount = 0, others = 0;
            manager.getSupportPartCount(topTipCount, bottomTipCount, others, model);
            tips = tips || topTipCount > 0;
            bottomTips = bottomTips || bottomTipCount > 0;
            posts = posts || others > 0;
            if (posts && tips && bottomTips)
                break;
        }
        const QString digit = request.supportExtruder == 3 ? "1" : "0";
        // A kind that no model has keeps an empty path, so saveSupport gets an empty path for it.
        // Each part is listed before the save, so removeTempFile still deletes it if the save
        // throws.
        QString postPath, tipPath, bottomTipPath;
        if (posts) {
            postPath = files.getTempFile("ZQTempSup" + digit) + ".zqm";
            m_models.push_back(ZQModel{postPath, MT_POST_SUPPORT});
        }
        if (tips) {
            tipPath = files.getTempFile("ZQTempSupTip" + digit) + ".zqm";
            m_models.push_back(ZQModel{tipPath, MT_POST_SUPPORT_TIP});
        }
        if (bottomTips) {
            bottomTipPath = files.getTempFile("ZQTempSupBTip" + digit) + ".zqm";
            m_models.push_back(ZQModel{bottomTipPath, MT_POST_SUPPORT_BOTTOM});
        }
        if ((posts || tips || bottomTips) &&
            manager.saveSupport(postPath, tipPath, bottomTipPath, models, true, nullptr, nullptr) != 0)
            throw Exception(3, "Fail To Save Right Extruder Support Mesh!\n");
    }

    // saveHole is given every model, so the first model with a hole triggers one save for all of
    // them and the loop ends.
    for (const graph::ModelPtr& model : models) {
        if (manager.getHoleCount(model) == 0)
            continue;
        const QString path = files.getTempFile("ZQTempHole") + ".zqm";
        if (manager.saveHole(path, models, true, nullptr, nullptr) != 0)
            throw Exception(3, "Fail to save hole mesh!\n");
        m_models.push_back(ZQModel{path, MT_MAKE_HOLE});
        break;
    }
}

void ZQEngine::removeTempFile()
{
    // Paths that are empty are skipped, such as a cleared preview or names never set.
    for (const ZQModel& m : m_models)
        if (!m.path.isEmpty())
            QFile::remove(m.path);
    for (const QString* path : {&m_svgPath, &m_preview1Path, &m_preview2Path, &m_configPath, &m_commandPath})
        if (!path->isEmpty())
            QFile::remove(*path);
}

bool ZQEngine::beginSlice(const graph::ModelPtrs& models, const SliceProfile& request, const QImage* preview1,
                          const QImage* preview2)
{
    // Without its folder the run would write beside whatever folder was set
    // before, or into the working folder.
    if (!tempFiles().setPath(request.tempPath))
        throw Exception(3, "Fail To Make Temporary Folder!\n");
    processTempFile(request);
    saveTempModel(models, request);
    reached(Stage::ModelsWritten);
    if (isTerminal())
        return false;
    // The program is pointed at this copy of the config, not at the caller's file.
    QFile::copy(request.configPath, m_configPath);
    SliceProfile run = request;
    run.configPath = m_configPath;
    // Without an edit manager, support type 0 is passed.
    const int supportType = m_editManager ? int(m_editManager->getCurrentSupportType()) : 0;
    if (m_caller.start(m_svgPath, m_commandPath, m_models, run, supportType) != 0)
        throw Exception(4, "zqslicer Caller Start Fail!\n");
    reached(Stage::ProgramStarted);
    // The previews are saved after the program has started, so this work overlaps the program's
    // run.
    savePreview(preview1, m_preview1Path);
    reached(Stage::PreviewWritten);
    savePreview(preview2, m_preview2Path);
    return !isTerminal();
}

// Each look at the program waits for its next line or its end, so the loop
// needs no pause of its own.
bool ZQEngine::monitorSlice(int from, int to)
{
    int last = 0;
    float p = 0.0f;
    while (m_caller.isRunning(p)) {
        if (isTerminal()) {
            m_caller.terminal();
            return false;
        }
        if (m_callback) {
            // p is mapped onto [from, to]. With from 1, to 60 and p 0.5, x is 30.5 and 30 is
            // reported. A value is sent only when x rises above the last reported whole number.
            const float x = p * float(to - from) + float(from);
            if (x > float(last)) {
                last = int(x);
                m_callback(last, m_callbackData);
            }
        }
    }
    return true;
}

int ZQEngine::endSlice(const QString& outputPath, const SliceProfile& request, int from, int to)
{
    // Passing this as the RunControl lets the converter see the same stop requests between layers.
    ZQConverter converter(this, m_callback, m_callbackData, from, to);
    const int result = converter.convertGcode(outputPath, m_svgPath, request, m_preview1Path, m_preview2Path);
    // Converter result 2 becomes exception code 2, which slice returns.
    if (result != 0 && result != 1)
        throw Exception(2, "ZQConverter Fail!\n");
    return result;
}

int ZQEngine::slice(const QString& outputPath, const graph::ModelPtrs& models, const SliceProfile& request,
                    const QImage* preview1, const QImage* preview2)
{
    // The run's files go on every path, once the program has ended: a
    // stop, a failed program or a failed write leaves nothing behind.
    struct Cleanup {
        // The destructor runs on every exit from slice, including returns from the catch blocks.
        // It stops the program first, then deletes the files.
        ZQEngine& run;
        ~Cleanup()
        {
            run.m_caller.terminal();
            run.removeTempFile();
        }
    } cleanup{*this};
    try {
        // No reset of the stop flag here: a stop that came before this call
        // (the run is fresh for each slice) must hold.
        const bool zlg = outputPath.endsWith(".zlg", Qt::CaseInsensitive);
        // For .zlg output the program's progress takes 1 to 60 percent and the conversion 60 to
        // 100. For other outputs the program takes up to 99.
        const int share = zlg ? 60 : 99;
        if (!beginSlice(models, request, preview1, preview2))
            return 1;
        // A program that ended just as the stop came leaves the loop as if
        // it had ended on its own.
        if (!monitorSlice(1, share) || isTerminal())
            return 1;
        // The program ended without a stop but abnormally, so its captured messages are printed
        // and -1 is returned.
        if (!m_caller.isNormalExit()) {
            std::printf("Unknown Fail\n");
            for (const QString& line : m_caller.messages())
                std::printf("%s\n", line.toUtf8().constData());
            return -1;
        }
        reached(Stage::ProgramEnded);
        if (isTerminal())
            return 1;
        report(share);
        if (endSlice(outputPath, request, share, 100) == 1)
            return 1;
        report(100);
        return 0;
    } catch (const Exception& e) {
        std::printf("%s", e.text().c_str());
        return e.code();
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
        return -1;
    } catch (...) {
        std::printf("Unknown Exception While Slicing!\n");
        return -1;
    }
}

} // namespace engine
