#include "Utils.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <QDir>
#include <QFile>

#include "MeshUtils.h"

namespace engine {

namespace {

constexpr int kGxHeaderSize = 58;

// Truncates towards zero into the u32 range; what does not fit saturates.
uint32_t toWord(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967296.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

void putWord(char* at, uint32_t v)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::memcpy(at, bytes, 4);
}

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
    putWord(header + 28, toWord(printTime * 60.0f));
    putWord(header + 32, toWord(material1 * 1000.0f));
    putWord(header + 36, toWord(material2 * 1000.0f));
    file.clear();
    file.seekp(0, std::ios::beg);
    file.write(header, kGxHeaderSize);
    file.flush();
    return file.good() ? 0 : -1;
}

} // namespace engine
