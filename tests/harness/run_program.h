#pragma once
// Starting a program from a test or a benchmark: its path, its arguments
// and its environment reach it as they are, with no shell or env(1) in
// between, each of which reads words of its own in them (env takes a path
// with a "=" for one more variable, a shell splits at spaces and expands
// "$").
#include <string>
#include <vector>

namespace qv::test {

struct ProgramRun {
    std::vector<std::string> args{};  // args[0]: the program's path
    std::vector<std::string> env{};   // its whole environment, NAME=VALUE
    std::string out{};                // where its output goes ("": this process's)
    std::string err{};                // where its errors go ("": this process's)
    int seconds = 0;                  // stopped once it has run this long; 0: waited for
};

// Runs the program with empty input and waits for it. Returns its wait
// status, or -1 when it could not be started.
int RunProgram(const ProgramRun& run);

// This process's environment with `set` (NAME=VALUE) put in and the
// variables named in `unset` taken out.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set,
                                         const std::vector<std::string>& unset = {});

}  // namespace qv::test
