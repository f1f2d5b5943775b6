#include "Utils.h"

#include <cmath>
#include <cstdint>

#include <QDir>
#include <QFile>

#include "MeshUtils.h"
#include "PrintFileWords.h"

namespace engine {

namespace {

constexpr int kGxHeaderSize = 58;

} // namespace

std::string Utils::toNativeStdFilePath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(path));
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
    putWord(header + 28, saturatedWord(printTime * 60.0f));
    putWord(header + 32, saturatedWord(material1 * 1000.0f));
    putWord(header + 36, saturatedWord(material2 * 1000.0f));
    file.clear();
    file.seekp(0, std::ios::beg);
    file.write(header, kGxHeaderSize);
    file.flush();
    return file.good() ? 0 : -1;
}

} // namespace engine
