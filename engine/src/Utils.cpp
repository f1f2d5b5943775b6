/*
 * Turns Qt paths into the byte strings the standard file streams take, patches the print time and
 * material fields in a "gx" file's header in place, and reads those figures back through the
 * engine's model manager. Only the header bytes are touched; the rest of the print file is never
 * read.
 */
#include "Utils.h"

#include <cmath>
#include <cstdint>

#include <QDir>
#include <QFile>

#include "Engine.h"
#include "GraphFactory.h"
#include "MeshUtils.h"
#include "ModelManager.h"
#include "PrintFileWords.h"

namespace engine {

namespace {

// The header is read and written back whole; the fields changed lie at offsets 28, 32 and 36.
constexpr int kGxHeaderSize = 58;

} // namespace

std::string Utils::toNativeStdFilePath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(path));
    // Cutting at the first zero byte keeps the string's length equal to what a C file function
    // would see.
    const int zero = bytes.indexOf('\0');
    return std::string(bytes.constData(), zero < 0 ? bytes.size() : zero);
}

bool Utils::openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write)
{
    return zqmesh::MeshUtils::openFileStream(stream, path, binary, write);
}

int Utils::updatePrintTimeAndMaterial(const QString& path, float printTime, float material1, float material2)
{
    std::fstream file(toNativeStdFilePath(path), std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open())
        return -1;
    char header[kGxHeaderSize];
    file.read(header, kGxHeaderSize);
    if (file.gcount() != kGxHeaderSize)
        return -1;
    // Minutes become seconds and amounts become thousandths: 2.5 minutes is stored as 150.
    putWord(header + 28, saturatedWord(printTime * 60.0f));
    putWord(header + 32, saturatedWord(material1 * 1000.0f));
    putWord(header + 36, saturatedWord(material2 * 1000.0f));
    // The read may have set the stream's failure bits; without clearing them the seek and write
    // would do nothing.
    file.clear();
    file.seekp(0, std::ios::beg);
    file.write(header, kGxHeaderSize);
    file.flush();
    return file.good() ? 0 : -1;
}

void Utils::getPrintTimeAndMaterial(const QString& path, float& printTime, float& materialTool0, float& materialTool1)
{
    printTime = 0.0f;
    materialTool0 = 0.0f;
    materialTool1 = 0.0f;
    graph::ModelManager* manager = nullptr;
    try {
        manager = Engine::processModelManager();
    } catch (...) {
        // A manager that cannot be made leaves all three outputs at the zeros set above.
        return;
    }
    if (!manager)
        return;
    // The manager gives extruder type 2 (tool 0) before type 1 (tool 1).
    float time = 0.0f, type2 = 0.0f, type1 = 0.0f;
    // Outputs are copied only on a 0 result, so a failed read also leaves them at zero.
    if (manager->getPrintTimeAndMaterial(path, time, type2, type1) == 0) {
        printTime = time;
        materialTool0 = type2;
        materialTool1 = type1;
    }
}

} // namespace engine
