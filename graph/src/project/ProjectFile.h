#pragma once

// The project file's fixed layout: versions, sizes and the record forms that
// the reader and the writer share. Every number is little-endian, records
// follow one another without padding.

#include <cstdint>

namespace graph {

class ProjectFile {
public:
    static constexpr int PROJECT_FILE_VERSION_HVP_200 = 200;
    static constexpr int PROJECT_FILE_VERSION_HVP_300 = 300;
    static constexpr int PROJECT_FILE_VERSION_HVP_310 = 310;
    static constexpr int PROJECT_FILE_VERSION_HVP_320 = 320;
    static constexpr int PROJECT_FILE_VERSION_HVP_340 = 340;
    static constexpr int PROJECT_FILE_VERSION_HVP_350 = 350;
    static constexpr int PROJECT_FILE_VERSION_HVP_380 = 380;
    static constexpr int PROJECT_FILE_VERSION_MGP_100 = 1000;
    static constexpr int PROJECT_FILE_VERSION_MGP_110 = 1100;
    static constexpr int PROJECT_FILE_VERSION_MGP_120 = 1200;
    static constexpr int PROJECT_FILE_VERSION_MGP_130 = 1300;
    static constexpr int PROJECT_FILE_VERSION_MGP_140 = 1400;
    static constexpr int PROJECT_FILE_VERSION_QDX_200 = 2000;
    static constexpr int PROJECT_FILE_VERSION_QDX_210 = 2100;
    static constexpr int kCurrentVersion = PROJECT_FILE_VERSION_QDX_210;

    static constexpr int kHeaderTextSize = 64;
    static constexpr int kHeaderSize = 72; // the text and the two thumbnail sizes
    static constexpr int kBmpHeaderSize = 54;
    // Arrays are read and written in runs of this many elements, with a
    // progress report after each run.
    static constexpr int kRunLength = 500;

    static constexpr int kLevelHeadSize = 16;
    static constexpr int kPlateRecordSize = 16;
    static constexpr int kColumnRecordSize = 96;
    static constexpr int kModelRecordSize = 88;
    static constexpr int kHoleRecordSize = 108;
    static constexpr int kSupportRecordFixedSize = 104; // then 12 per point and 5 per connection
    static constexpr int kMatrixSize = 64;

    // The saved header text is this prefix and the save time.
    static constexpr const char* kHeaderPrefix = "#Quendralix11 Project File: ";

    // The support kind and structure parameters of a stored support; the tip
    // kind travels as the sign of the tip-ball diameter (positive: kind 1).
    struct _SupportInfo {
        int32_t type = 0;
        float postSize = 0.0f;
        float tipSize = 0.0f;
        float tipAngle = 0.0f;
        float tipBallSize = 0.0f;
        float baseSize = 0.0f;
        float baseHeight = 0.0f;
    };
    static_assert(sizeof(_SupportInfo) == 28, "stored as 28 bytes");

    // The version named by a header text (up to its first NUL within the 64
    // bytes): the first prefix of the table that starts it; 0 for none.
    static int versionOf(const char* headerText, int length);
};

} // namespace graph
