// The option file of a job comes from outside the engine: any text must end
// in options or in one of the parser's refusals, never in a crash.
#include <exception>
#include <string>
#include <vector>

#include "OptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> tokens = zqslicer::OptParser::tokenize(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<const char*> argv{"zqslicer-dlp"};
    for (const auto& t : tokens) argv.push_back(t.c_str());
    try {
        zqslicer::opt_data_t opts;
        zqslicer::OptParser().parse(int(argv.size()), argv.data(), opts);
    } catch (const std::exception&) {
    }
    return 0;
}
