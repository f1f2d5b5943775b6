#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "MeshNumbers.h"

// The bounded conversions read a word as the C library reads it as a string,
// signs included: two signs are no number.
TEST(MeshNumbers, BoundedWordsReadAsTheCLibraryReadsThem)
{
    for (const std::string word : {"4", "+4", "-4", "+-4", "-+4", "--4", "++4", "-4.5e+2", "4e+-1", "-.5", "+", "-"}) {
        SCOPED_TRACE(word);
        const char* begin = word.data();
        const char* end = begin + word.size();
        const double bounded = zqmesh::MeshNumbers::toDouble(begin, end);
        const double c = std::strtod(word.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&bounded, &c, sizeof c), 0) << bounded << " vs " << c;
        EXPECT_EQ(zqmesh::MeshNumbers::toDouble(begin, end), zqmesh::MeshNumbers::toDouble(word.c_str()));
        EXPECT_EQ(zqmesh::MeshNumbers::toInt(begin, end), zqmesh::MeshNumbers::toInt(word.c_str()));
    }
}
