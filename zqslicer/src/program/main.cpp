// zqslicer-dlp: slices the plate's models into one layer SVG, reporting
// progress on standard output. All messages go to standard output.
#include <iostream>
#include <memory>
#include <string>

#include "ConfigParser.h"
#include "OptParser.h"
#include "ZQSlicer.h"

int main(int argc, char** argv)
{
    try {
        zqslicer::opt_data_t opts;
        {
            zqslicer::OptParser parser;
            // With exactly one argument, unless it asks for the version, that argument goes to the
            // single-string form of parse; any other command line goes to the argc/argv form.
            std::string second = argc == 2 ? argv[1] : "";
            if (argc == 2 && second != "-V" && second != "--version")
                parser.parse(second, opts);
            else
                parser.parse(argc, argv, opts);
        }
        zqslicer::slicer_config_t config;
        zqslicer::ConfigParser().load(opts.config, config);
        zqslicer::ZQSlicer().do_slice(opts, config, nullptr, nullptr);
        return 0;
    } catch (const zqslicer::opt_exit_t& e) {
        if (!e.message.empty())
            std::cout << e.message << std::endl;
        return e.status;
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    } catch (const char* s) {
        std::cout << s << std::endl;
    } catch (...) {
        std::cout << "unknown exception" << std::endl;
    }
    // Every other exception reaches here after its text is printed, ending with status 255.
    return 255;
}
