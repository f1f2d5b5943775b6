/*
 * Tests the Utils file helpers on real files in a temporary folder. It covers converting Unicode
 * paths for standard streams, opening an fstream first for reading and then for writing, and
 * patching three fields in a binary print-file header while leaving every other byte as it was.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "EngineTestKit.h"
#include "Utils.h"

using engine::Utils;
using namespace enginetest;

TEST(Utils, NativePathOpensTheFileAsNamed)
{
    QTemporaryDir dir;
    // "é" typed as one character, and as "e" with a combining accent.
    const QString composed = dir.filePath(QString::fromUtf8("caf\xc3\xa9.svg"));
    const QString decomposed = dir.filePath(QString::fromUtf8("cafe\xcc\x81.svg"));
    ASSERT_TRUE(writeBytes(composed, "composed"));
    ASSERT_TRUE(writeBytes(decomposed, "decomposed"));
    // Both Unicode forms of the name exist side by side, so the conversion must keep the exact
    // UTF-8 bytes without normalising them; otherwise each stream would read the other file.
    for (const auto& [path, text] : {std::make_pair(composed, "composed"), std::make_pair(decomposed, "decomposed")}) {
        const std::string native = Utils::toNativeStdFilePath(path);
        EXPECT_EQ(native, path.toUtf8().toStdString());
        std::ifstream in(native, std::ios::binary);
        std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(got, text);
    }
    // Cut at a zero character.
    EXPECT_EQ(Utils::toNativeStdFilePath(QString::fromUtf8("/tmp/a") + QChar(0) + "b"), "/tmp/a");
    // An empty QString converts to an empty string.
    EXPECT_EQ(Utils::toNativeStdFilePath(QString()), "");
}

TEST(Utils, OpenFileStream)
{
    QTemporaryDir dir;
    const std::string missing = dir.filePath("none.txt").toStdString();
    std::fstream stream;
    // Opening a missing file this way fails and leaves the stream failed and closed.
    EXPECT_FALSE(Utils::openFileStream(stream, missing, false, false));
    EXPECT_TRUE(stream.fail());
    EXPECT_FALSE(stream.is_open());

    const std::string path = dir.filePath("a.txt").toStdString();
    ASSERT_TRUE(writeBytes(qs(path), "old content"));
    ASSERT_TRUE(Utils::openFileStream(stream, path, false, false));
    std::string word;
    stream >> word;
    EXPECT_EQ(word, "old");
    // Reopening for writing closes the reader and empties the file.
    ASSERT_TRUE(Utils::openFileStream(stream, path, true, true));
    EXPECT_TRUE(stream.good());
    stream << "new";
    stream.close();
    EXPECT_EQ(readBytes(qs(path)), "new");
}

TEST(Utils, UpdatePrintTimeAndMaterial)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("print.gx");
    std::string bytes;
    // 70 distinct bytes, 0x40 through 0x85, so any stray write shows up.
    for (int i = 0; i < 70; ++i) bytes.push_back(char(0x40 + i));
    ASSERT_TRUE(writeBytes(path, bytes));

    struct Case {
        float minutes, m1, m2;
        uint32_t time, w1, w2;
    };
    // The time is stored in seconds and the material values in thousandths, truncated: 90.5 min
    // gives 5430 and 1.2345 gives 1234. Negative values give 0, and 1e12 saturates at 0xFFFFFFFF.
    const Case cases[] = {
        {90.5f, 1.2345f, 0.5f, 5430, 1234, 500},
        {0.0f, 0.0f, 12.0f, 0, 0, 12000},
        {-3.0f, -1.0f, 1e12f, 0, 0, 0xFFFFFFFFu}, // out of range saturates
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::updatePrintTimeAndMaterial(path, c.minutes, c.m1, c.m2), 0);
        const std::string now = readBytes(path);
        ASSERT_EQ(now.size(), bytes.size());
        // Three 32-bit words at offsets 28, 32 and 36.
        EXPECT_EQ(wordAt(now, 28), c.time);
        EXPECT_EQ(wordAt(now, 32), c.w1);
        EXPECT_EQ(wordAt(now, 36), c.w2);
        // Everything else as it was.
        EXPECT_EQ(now.substr(0, 28), bytes.substr(0, 28));
        EXPECT_EQ(now.substr(40), bytes.substr(40));
    }

    // A file without the whole header stays as it is; a missing one is not made.
    const QString shortFile = dir.filePath("short.gx");
    ASSERT_TRUE(writeBytes(shortFile, std::string(57, 'x')));
    // 57 bytes is too short for the header, so the call returns -1 without writing.
    EXPECT_EQ(Utils::updatePrintTimeAndMaterial(shortFile, 1, 1, 1), -1);
    EXPECT_EQ(readBytes(shortFile), std::string(57, 'x'));
    EXPECT_EQ(Utils::updatePrintTimeAndMaterial(dir.filePath("none.gx"), 1, 1, 1), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.gx")));
}
