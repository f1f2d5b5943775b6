#pragma once

// Runs a built program as a child process, as the end-to-end tests do.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testkit {

struct ProgramRun {
    int status = -1; // the exit code; -1 when the program did not start or exit normally
    std::string out;
};

// One word for the shell, taken literally whatever it holds.
inline std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `program` with `args` and collects its standard output; standard
// error is mixed in with `withStderr`, and dropped otherwise.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, bool withStderr)
{
    std::string cmd = shellQuote(program);
    for (const auto& a : args) cmd += " " + shellQuote(a);
    cmd += withStderr ? " 2>&1" : " 2>/dev/null";
    ProgramRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace testkit
