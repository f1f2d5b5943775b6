#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/program_options.hpp>

#include "SliceTypes.h"

namespace zqslicer {

// Ends the program from within option parsing: the entry prints the message
// (when there is one) and returns the status.
struct opt_exit_t : std::exception {
    opt_exit_t(int s, std::string m) : status(s), message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    int status;
    std::string message;
};

// The program's options, from the command line or from one option file.
class OptParser : public boost::program_options::options_description {
public:
    OptParser();

    void parse(const std::string& optionFile, opt_data_t& data);
    void parse(int argc, const char* const* argv, opt_data_t& data);

    static void set_default(opt_data_t& data);
    static void parse_maxSize(const std::string& text, opt_max_size_t& size);
    static void parse_platHoles(const std::string& text, std::vector<opt_plat_hole_t>& holes);
    static void parse_model(const std::string& text, opt_model_t& model);
    static void parse_modelType(const std::string& text, obj_type_t& type);
    static void parse_modelFormat(const std::string& text, obj_format_type_t& format);

    // Splits an option file into tokens at blanks, tabs and line feeds; double quotes group.
    static std::vector<std::string> tokenize(const std::string& text);

private:
    void parseTokens(const std::vector<std::string>& args, opt_data_t& data);
};

} // namespace zqslicer
