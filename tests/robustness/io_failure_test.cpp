// Standard output that cannot be written (a full disk) and standard input that cannot be
// read (here a directory) end every program that writes answers or tests with a failure
// status and one line carrying the system's description, never with status 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::program_path;
using contest::testing::run_program;

const std::string kWriteFailed = "an operation returned an error: writing standard output: No space left on device\n";
const std::string kReadFailed = "an operation returned an error: reading standard input: Is a directory\n";
const std::string kTestNotWritten = "FAIL cannot write the test to standard output: No space left on device\n";

// 200 cars in order: 39800 overtakes, so output fails while the run goes on, long
// before its end.
std::string many_overtakes() {
  std::string input = "200\n";
  for (int car = 1; car <= 200; ++car) input += std::to_string(car) + (car < 200 ? " " : "\n");
  return input;
}

TEST(InputOutputFailures, NeverPassForAFinishedRun) {
  struct Run {
    std::string program;
    std::string args_and_redirect;
    std::string input;
    std::string err;
    int status;
  };
  const std::vector<Run> runs = {
      {"velmora_ok", ">/dev/full", many_overtakes(), kWriteFailed, 1},
      {"sorvenn_ok", ">/dev/full", "1\n1\n1 1\n1 2\n", kWriteFailed, 1},
      {"typed_order_ok", ">/dev/full", "1\na b\n0\n", kWriteFailed, 1},
      {"digit_shift_ok", ">/dev/full", "1+1=2\n", kWriteFailed, 1},
      {"schedule_queries_ok", ">/dev/full", "1\n1 1 1\n1\n5\n1\n3\n", kWriteFailed, 1},
      {"drawing_symmetry_correct", ">/dev/full", "1\ndraw 1\n", kWriteFailed, 1},
      {"bouncing_rectangles_ok", ">/dev/full", "1\n5 3\n2 1 0 0 1 1\n1 1 4 2 -1 -1\n", kWriteFailed, 1},
      {"velmora_generator_random", "5 >/dev/full", "", kTestNotWritten, 3},
      {"velmora_generator_dec", "5 >/dev/full", "", kTestNotWritten, 3},
      {"velmora_generator_inc", "5000 >/dev/full", "", kTestNotWritten, 3},
      {"tamberic_generate", "-type random -min_n 2 -max_n 5 -min_m 1 -max_m 9 -min_t 1 -max_t 9 >/dev/full", "",
       kTestNotWritten, 3},
      {"velmora_ok", "</", "", kReadFailed, 1},
      {"sorvenn_ok", "</", "", kReadFailed, 1},
      {"typed_order_ok", "</", "", kReadFailed, 1},
      {"digit_shift_ok", "</", "", kReadFailed, 1},
      {"schedule_queries_ok", "</", "", kReadFailed, 1},
      {"drawing_symmetry_correct", "</", "", kReadFailed, 1},
      {"bouncing_rectangles_ok", "</", "", kReadFailed, 1},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.program + " " + r.args_and_redirect);
    const auto result =
        run_program("/bin/sh", {"-c", "exec " + program_path(r.program) + " " + r.args_and_redirect}, r.input);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, r.err);
    EXPECT_EQ(result.status, r.status);
  }
}

}  // namespace
