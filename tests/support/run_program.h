// Runs a built program as a separate process, the way a test-preparation pipeline does:
// given its command-line arguments and the bytes of its standard input, returns its exact
// standard output, standard error and exit status.
#pragma once

#include <string>
#include <vector>

namespace contest::testing {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or 128 + signal number when a signal ended it
};

// program: a deliverable name, looked up in the build's bin directory, or a path.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& input = "");

// What a run must give, byte for byte.
struct Outcome {
  std::string out;
  std::string err;
  int status = 0;
};

// Runs the program (as run_program does) and checks, as a GoogleTest expectation, its
// exact standard output, standard error and exit status.
void expect_run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                const Outcome& expected);

// The full path of a deliverable in the build's bin directory (a path stays as it is).
std::string program_path(const std::string& program);

// A fresh, empty temporary directory for files a test needs; removed at process exit.
std::string temp_dir();

// Reads a whole file; an absent file gives "<absent>".
std::string read_file(const std::string& path);

}  // namespace contest::testing
