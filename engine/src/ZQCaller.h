#pragma once

#include <vector>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include "Caller.h"
#include "ZQModel.h"

namespace engine {

// Runs the resin slicing program for one slice: the whole job goes to it in
// one command file, and its progress lines are followed.
class ZQCaller : public Caller {
public:
    ZQCaller() = default;
    ~ZQCaller() override = default;

    using Caller::start;
    // Writes the request's settings into its configuration file and the
    // command line into `commandPath`, then starts the program with that
    // file as its one argument. 0 once it runs; -1 (reason printed) when a
    // path cannot be passed safely, the command file cannot be written or
    // the program does not start. A configuration file that cannot be
    // written throws std::runtime_error. The support type is not used.
    int start(const QString& svgPath, const QString& commandPath, const std::vector<ZQModel>& models,
              const SliceProfile& request, int supportType);

    // Writes the settings into the request's configuration file, then
    // appends the command line (UTF-8, no line end) to `out`. False, with
    // nothing written, when a path holds a double quote or a control
    // character (or a model path a '*'), any of which would change the
    // program's options; the reason is printed.
    bool getDlpCommandParameter(QByteArray& out, const std::vector<ZQModel>& models, const QString& svgPath);

    void beginParseProgress() override;
    // "progress: 0.25" sets the fraction (0 when not a number, kept within
    // 0..1); "<step> start!" and "<step> finished! <n>ms" are progress
    // lines too, and a finished step is logged with the time it took here.
    bool parseProgress(const QByteArray& line) override;

    // The material name as the program may take it: it lands in an XML
    // attribute, so quotes, markup characters and control characters
    // become blanks.
    static QByteArray materialWord(const QString& name);
    // The program's type and format words of a model kind.
    static const char* typeWord(ZQModelType type);
    static const char* formatWord(ZQModelType type);

private:
    QElapsedTimer m_stepTimer;
};

} // namespace engine
