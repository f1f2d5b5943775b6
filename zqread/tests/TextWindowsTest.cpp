// The text windows cut a stream into pieces of whole lines for parsing on
// threads: whatever the window and piece sizes, the pieces hold every line
// ended by a line feed exactly once and in order, lines longer than a window
// are dropped whole, and the text after the last line feed is the tail.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextWindows.h"

using namespace zqread;

namespace {

struct Cut {
    std::vector<std::string> lines;
    std::string tail;
    bool tailTooLong = false;
};

// The lines as plain splitting at line feeds gives them, less those longer
// than `window` bytes with their line feed.
Cut plainCut(const std::string& text, size_t window)
{
    Cut c;
    size_t from = 0;
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', from)) {
        if (lf + 1 - from <= window)
            c.lines.push_back(text.substr(from, lf - from));
        from = lf + 1;
    }
    c.tail = text.substr(from);
    if (c.tail.size() >= window) {
        c.tail.clear();
        c.tailTooLong = true;
    }
    return c;
}

Cut windowsCut(const std::string& text, const TextSplit& split)
{
    std::stringbuf buf(text);
    TextWindows windows(buf, split);
    std::vector<TextWindows::Piece> pieces;
    Cut c;
    while (windows.next(pieces))
        for (const auto& p : pieces) {
            EXPECT_LE(pieces.size(), size_t(split.threadCount()));
            EXPECT_EQ(p.end[-1], '\n');
            const std::string piece(p.begin, p.end);
            for (size_t from = 0, lf; (lf = piece.find('\n', from)) != std::string::npos; from = lf + 1)
                c.lines.push_back(piece.substr(from, lf - from));
        }
    c.tail = windows.tail();
    c.tailTooLong = windows.tailTooLong();
    return c;
}

} // namespace

TEST(TextWindows, PiecesHoldEveryLineOnce)
{
    std::mt19937 rng(5);
    for (int t = 0; t < 40; ++t) {
        std::string text;
        const int lines = int(rng() % 400);
        for (int i = 0; i < lines; ++i) {
            const int kind = int(rng() % 20);
            const size_t length = kind == 0 ? 4000 + rng() % 9000 : (kind == 1 ? 0 : rng() % 90);
            for (size_t k = 0; k < length; ++k) text.push_back(kind == 2 && k == 3 ? '\0' : char('a' + rng() % 26));
            text += rng() % 5 ? "\n" : "\r\n";
        }
        if (t % 3 == 1)
            text += std::string(rng() % 50, 'z'); // no line feed at the end
        if (t % 7 == 3)
            text += std::string(5000 + rng() % 5000, 'y');
        for (const TextSplit& split : {TextSplit{1, size_t(1) << 20, 1}, TextSplit{3, 4096, 64}, TextSplit{8, 5000, 1},
                                       TextSplit{2, 9999, 700}}) {
            SCOPED_TRACE(testing::Message() << "text " << t << ", " << split.threads << " threads, window "
                                            << split.windowBytes);
            const Cut expected = plainCut(text, split.windowBytes);
            const Cut got = windowsCut(text, split);
            EXPECT_EQ(got.lines, expected.lines);
            EXPECT_EQ(got.tail, expected.tail);
            EXPECT_EQ(got.tailTooLong, expected.tailTooLong);
        }
    }
}
