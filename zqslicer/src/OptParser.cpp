/*
 * Parses the program options into opt_data_t with boost::program_options. Both entry points end in
 * parseTokens: the command-line one drops argv[0], and the file one tokenizes the file and drops
 * its first token. parseTokens handles --version, applies defaults, then parses the size, platform
 * holes, material name, each model spec and the output. Every refusal throws opt_exit_t with
 * status 255; --version throws it with status 0.
 */
#include "OptParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <boost/algorithm/string.hpp>

#include "DiskFile.h"

namespace po = boost::program_options;

namespace zqslicer {

namespace {

[[noreturn]] void quit(const std::string& message) { throw opt_exit_t(255, message); }

// parseWord casts a word's index to the enum, so each table's order has to follow its enum's
// order.
const char* const kTypeWords[] = {"model", "post-support", "post-support-tip", "post-support-bottom", "make-hole"};
const char* const kFormatWords[] = {"stl", "slc", "zqm"};

// The value whose word, by its place in the table, the text is.
template <typename Enum, size_t N>
void parseWord(const char* const (&words)[N], const std::string& text, Enum& value, const char* refusal)
{
    for (size_t k = 0; k < N; ++k)
        if (text == words[k]) {
            value = static_cast<Enum>(k);
            return;
        }
    quit(refusal + text);
}

} // namespace

// --model can be repeated; config and maxsize always have a value through their defaults.
OptParser::OptParser() : po::options_description("zqslicer options")
{
    add_options()("version,V", "print version and eixt")(
        "config,C", po::value<std::string>()->default_value("./default.cfg"), "")(
        "maxsize", po::value<std::string>()->default_value("192x120x200"), "")(
        "plat-holes", po::value<std::string>(), "")("material-name", po::value<std::string>(), "")(
        "model,M", po::value<std::vector<std::string>>(), "")("svg,S", po::value<std::string>(), "");
}

// A double quote toggles grouping and is dropped, so -M "file:a b.stl" yields -M and file:a b.stl,
// and a"b c"d yields the single token ab cd. An unclosed quote keeps the rest of the text in one
// token.
std::vector<std::string> OptParser::tokenize(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string cur;
    bool quoted = false;
    for (char ch : text) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && (ch == '\n' || ch == '\t' || ch == ' ')) {
            if (!cur.empty())
                tokens.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    if (!cur.empty())
        tokens.push_back(cur);
    return tokens;
}

void OptParser::parse(const std::string& optionFile, opt_data_t& data)
{
    std::ifstream in(optionFile);
    if (!in)
        quit("can't open file " + optionFile);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> tokens = tokenize(ss.str());
    // The first token takes the place argv[0] has on the command line.
    if (!tokens.empty())
        tokens.erase(tokens.begin());
    parseTokens(tokens, data);
}

void OptParser::parse(int argc, const char* const* argv, opt_data_t& data)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    parseTokens(args, data);
}

void OptParser::parseTokens(const std::vector<std::string>& args, opt_data_t& data)
{
    po::variables_map vm;
    // Unknown options and missing values raise boost's own exceptions, not opt_exit_t.
    po::store(po::command_line_parser(args).options(*this).run(), vm);
    po::notify(vm);

    // Checked first, so --version works without models or output.
    if (vm.count("version"))
        throw opt_exit_t(0, "zqslicer vesion: 1.3.1");
    set_default(data);
    data.config = std::make_shared<DiskFile>(vm["config"].as<std::string>());
    parse_maxSize(vm["maxsize"].as<std::string>(), data.max_size);
    if (vm.count("plat-holes"))
        parse_platHoles(vm["plat-holes"].as<std::string>(), data.plat_holes);
    if (vm.count("material-name"))
        data.material_name = vm["material-name"].as<std::string>();
    if (!vm.count("model"))
        quit("not specify any stl models.");
    for (const auto& value : vm["model"].as<std::vector<std::string>>()) {
        data.models.emplace_back();
        parse_model(value, data.models.back());
        // The loaders need a file; a model without one cannot be sliced.
        if (!data.models.back().file)
            quit("model file not specified: " + value);
    }
    if (vm.count("svg"))
        data.svg = std::make_shared<DiskFile>(vm["svg"].as<std::string>());
    if (!data.svg)
        quit("not specify any output.");
}

void OptParser::set_default(opt_data_t& data) { data.max_size = opt_max_size_t(); }

// Expects WxDxH with two 'x'. atof reads non-numbers as 0, which the positive test refuses along
// with NaN. For example, 192x120x200 splits at 3 and 7 into 192, 120 and 200.
void OptParser::parse_maxSize(const std::string& text, opt_max_size_t& size)
{
    size_t a = text.find('x');
    size_t b = a == std::string::npos ? a : text.find('x', a + 1);
    if (b == std::string::npos)
        quit("");
    float w = float(std::atof(text.substr(0, a).c_str()));
    float d = float(std::atof(text.substr(a + 1, b - a - 1).c_str()));
    float h = float(std::atof(text.substr(b + 1).c_str()));
    if (!(w > 0) || !(d > 0) || !(h > 0))
        quit("");
    size.x = w;
    size.y = d;
    size.z = h;
}

// Groups of x,y,r are split at ';' after trailing semicolons are removed, with repeated separators
// merged, and each group must have exactly three fields. 10,20,3;30,40,3; gives two holes, and
// fields that are not numbers become 0.
void OptParser::parse_platHoles(const std::string& text, std::vector<opt_plat_hole_t>& holes)
{
    std::string t = text;
    while (!t.empty() && t.back() == ';') t.pop_back();
    std::vector<std::string> groups;
    boost::split(groups, t, boost::is_any_of(";"), boost::token_compress_on);
    for (const auto& g : groups) {
        std::vector<std::string> fields;
        boost::split(fields, g, boost::is_any_of(","), boost::token_compress_on);
        if (fields.size() != 3)
            quit("unrecognised platform hole option: " + text);
        opt_plat_hole_t h;
        h.x = float(std::atof(fields[0].c_str()));
        h.y = float(std::atof(fields[1].c_str()));
        h.r = float(std::atof(fields[2].c_str()));
        holes.push_back(h);
    }
}

// A spec is '*'-separated key:value fields, such as file:a.stl*type:make-hole*format:stl. Type
// defaults to model and format to stl, later keys override earlier ones, and an empty field or
// unknown key quits.
void OptParser::parse_model(const std::string& text, opt_model_t& model)
{
    model.type = OT_MODEL;
    model.format = OFT_STL;
    std::vector<std::string> fields;
    boost::split(fields, text, boost::is_any_of("*"), boost::token_compress_on);
    for (const auto& f : fields) {
        auto starts = [&](const char* p) { return f.compare(0, std::strlen(p), p) == 0; };
        if (!f.empty() && starts("file:"))
            model.file = std::make_shared<DiskFile>(f.substr(5));
        else if (!f.empty() && starts("type:"))
            parse_modelType(f.substr(5), model.type);
        else if (!f.empty() && starts("format:"))
            parse_modelFormat(f.substr(7), model.format);
        else if (!f.empty() && starts("name:"))
            model.name = std::make_shared<DiskFile>(f.substr(5));
        else
            quit("unrecognised model option: " + f);
    }
}

void OptParser::parse_modelType(const std::string& text, obj_type_t& type)
{
    parseWord(kTypeWords, text, type, "unrecognised part type: ");
}

void OptParser::parse_modelFormat(const std::string& text, obj_format_type_t& format)
{
    parseWord(kFormatWords, text, format, "unrecognised part format type: ");
}

} // namespace zqslicer
