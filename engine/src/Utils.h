#pragma once

#include <fstream>
#include <string>

#include <QString>

namespace engine {

// Static helpers of the slicing driver for paths, streams and print files.
class Utils {
public:
    // The path as the file functions of this platform take it: native
    // separators, the platform's file-name encoding (UTF-8 here), cut at a
    // zero character. Linux keeps file names as given, so no Unicode form is
    // imposed (a decomposed path would not find a file saved composed).
    static std::string toNativeStdFilePath(const QString& path);

    // Closes what the stream holds, then opens `path` for reading or for
    // writing with truncation. True when the stream now holds an open file;
    // otherwise the stream is left failed.
    static bool openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write);

    // Rewrites the print time (minutes, stored as whole seconds) and the two
    // material amounts (stored in thousandths) in the 58-byte header of a
    // "gx" print file; the header's other bytes stay. 0 on success, -1 when
    // the file cannot be opened for reading and writing or is shorter than
    // the header (it is then left unchanged).
    static int updatePrintTimeAndMaterial(const QString& path, float printTime, float material1, float material2);

    // Print time (minutes) and the material of each tool of a G-code or "gx"
    // file, computed from its moves by the scene library's model manager.
    // Tool 0's material comes first, as updatePrintTimeAndMaterial stores
    // it. All 0 when the file cannot be read or no manager can be made.
    static void getPrintTimeAndMaterial(const QString& path, float& printTime, float& materialTool0,
                                        float& materialTool1);
};

} // namespace engine
