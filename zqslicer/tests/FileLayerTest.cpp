/*
 * Checks DiskFile both through its own read, write and seek calls and through the stream buffer
 * from rdbuf that std::istream and std::ostream use. The checks cover reads in blocks of 4096
 * bytes, which the CountingFile helper records, and seeks that drop buffered input. They also
 * cover the -1 results and the bad stream of a file that was never opened, the error text when
 * opening fails, and emptying and writing through in write mode.
 */
#include <istream>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "DiskFile.h"
#include "TestFiles.h"

using namespace zqslicer;
using zqtest::TempDir;

namespace {

std::string pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char('a' + i % 26);
    return s;
}

} // namespace

TEST(FileLayer, ReadsInBlocksOf4096)
{
    TempDir dir;
    zqtest::writeFile(dir.file("a.bin"), pattern(10000));
    zqtest::CountingFile f(dir.file("a.bin"));
    f.open(IVirtualFile::OM_READ);
    std::istream in(f.rdbuf());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, pattern(10000));
    // 10000 bytes come in as 4096 + 4096 + 1808, and the last read, of 0 bytes, marks the end.
    EXPECT_EQ(f.reads, (std::vector<int>{4096, 4096, 1808, 0}));
}

TEST(FileLayer, SeekDiscardsBufferedInput)
{
    TempDir dir;
    zqtest::writeFile(dir.file("a.bin"), pattern(10000));
    DiskFile f(dir.file("a.bin"));
    f.open(IVirtualFile::OM_READ);
    std::istream in(f.rdbuf());
    char buf[10];
    in.read(buf, 10);
    in.seekg(80);
    // The first read has already buffered a block, so the seek must drop it and go to byte 80: 80
    // % 26 = 2 gives 'c'.
    EXPECT_EQ(in.get(), 'a' + 80 % 26);
    // A seek from the current position counts from where the stream stands.
    in.seekg(5, std::ios_base::cur);
    // get leaves the stream at 81, so +5 goes to 86: 86 % 26 = 8 gives 'i'.
    EXPECT_EQ(in.get(), 'a' + 86 % 26);
}

TEST(FileLayer, ClosedFileRefusesEverything)
{
    TempDir dir;
    DiskFile f(dir.file("none.bin"));
    char b[4];
    // Each direct call on a file that was never opened returns -1.
    EXPECT_EQ(f.read(b, 4), -1);
    EXPECT_EQ(f.write(b, 4), -1);
    EXPECT_EQ(f.seek(0, IVirtualFile::SD_BEGIN), -1);
    // close and flush on a file that was never opened must not throw, as the test goes on after
    // them.
    f.close();
    f.flush();
    std::ostream out(f.rdbuf());
    out << "text";
    // The stream must fail on the insert alone, with no flush asked for.
    EXPECT_TRUE(out.bad());
}

TEST(FileLayer, OpenErrorsNameThePath)
{
    TempDir dir;
    DiskFile f(dir.file("missing/x.cfg"));
    try {
        f.open(IVirtualFile::OM_READ);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + dir.file("missing/x.cfg"));
    }
}

TEST(FileLayer, WriteModeEmptiesAndWritesThrough)
{
    TempDir dir;
    zqtest::writeFile(dir.file("a.txt"), "old contents");
    {
        DiskFile f(dir.file("a.txt"));
        f.open(IVirtualFile::OM_WRITE);
        // Opening for writing empties the file before anything is written.
        EXPECT_EQ(zqtest::readFile(dir.file("a.txt")), "");
        std::ostream out(f.rdbuf());
        out << "new" << 42;
        f.flush();
        // flush must push the buffered "new42" to disk while the file stays open.
        EXPECT_EQ(zqtest::readFile(dir.file("a.txt")), "new42");
        out << '!';
        // Destroyed while open: the handle is closed and the data is there.
    }
    EXPECT_EQ(zqtest::readFile(dir.file("a.txt")), "new42!");
}

TEST(FileLayer, SeekFromEnd)
{
    TempDir dir;
    zqtest::writeFile(dir.file("a.bin"), pattern(100));
    DiskFile f(dir.file("a.bin"));
    f.open(IVirtualFile::OM_READ);
    // seek returns 0 on success and stands 4 bytes before the end of 100, so the read of 8 gets
    // only 4.
    EXPECT_EQ(f.seek(-4, IVirtualFile::SD_END), 0);
    char b[8];
    EXPECT_EQ(f.read(b, 8), 4);
    // A seek direction outside the enum gives -1.
    EXPECT_EQ(f.seek(0, static_cast<IVirtualFile::seek_dir_t>(7)), -1);
}
