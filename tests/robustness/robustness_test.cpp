// No file crashes a program: valid inputs with random bytes changed, inserted or removed,
// run through the validators and the solutions. A validator accepts silently or prints one
// "FAIL" line with status 3; a solution answers, or stops with its own message and status 1
// (sorvenn_ok may also stop through its assertions). Run under the sanitizers this also
// proves that no such file makes a program touch memory outside its data.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::run_program;
using contest::testing::RunResult;

std::string mutate(std::string text, std::mt19937& rng) {
  const char alphabet[] = "0123456789 \n\r\t-+=xs9\0";
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
    const char c = alphabet[rng() % (sizeof alphabet - 1)];
    switch (rng() % 4) {
      case 0:
        if (at < text.size()) text[at] = c;
        break;
      case 1:
        text.insert(at, 1, c);
        break;
      case 2:
        if (at < text.size()) text.erase(at, 1);
        break;
      default:  // a digit run that overflows or a cut-off end
        if (rng() % 2) {
          text.insert(at, "99999999999");
        } else {
          text.resize(at);
        }
    }
  }
  return text;
}

bool one_fail_line(const std::string& err) {
  return err.rfind("FAIL ", 0) == 0 && err.find('\n') == err.size() - 1;
}

bool clean(const std::string& err) {
  return err.find("Sanitizer") == std::string::npos && err.find("runtime error") == std::string::npos;
}

struct Subject {
  std::string program;
  bool validator;
  std::vector<std::string> seeds;  // valid inputs to mutate
};

TEST(Robustness, MutatedFilesNeverCrashAProgram) {
  const Subject subjects[] = {
      {"velmora_validator", true, {"3\n3 1 2\n", "1\n1\n"}},
      {"tamberic_validate", true, {"5 3\n1 2 7\n2 5 1\n5 5 1000000\n", "2 0\n"}},
      {"sorvenn_validator", true, {"2\n2\n1 2 2 1\n1 2\n2 3\n3 4\n1\n1 1\n2 1\n", "1\n1\n1 1\n1 2\n"}},
      {"velmora_ok", false, {"3\n3 1 2\n", "4\n4 3 2 1\n"}},
      {"sorvenn_ok", false, {"2\n2\n1 2 2 1\n1 2\n2 3\n3 4\n3\n1 2 2 3 1 3\n1 2\n1 3\n1 4\n4 5\n4 6\n"}},
      {"typed_order_ok", false, {"6\na b sa tb c d xx tt e f sx y\n2\n1 2\n4 5\n3\na b c d e f\n2\n1 3\n2 3\n"}},
      {"digit_shift_ok", false, {"39+2=32 2+62=28\n-21=1 0=00 1+1=2\n"}},
      {"schedule_queries_ok", false, {"2\n2 3 2\n3 1\n10 4\n1 2 3\n5 11\n0 1 1\n5\n7\n"}},
      {"drawing_symmetry_correct", false,
       {"9\nrotate 45\ndraw 1\nrotate 90\ndraw 1\nrotate 90\ndraw 1\nrotate 90\ndraw 1\n",
        "4\ndraw 2\nrotate 180\nmove 3\ndraw -1\n"}},
      {"bouncing_rectangles_ok", false,
       {"2\n5 3\n2 1 0 0 1 1\n1 1 4 2 -1 -1\n4 4\n1 1 0 0 1 1\n2 2 1 1 -1 1\n"}},
  };
  std::mt19937 rng(20261214);
  for (const Subject& s : subjects) {
    for (int round = 0; round < 60; ++round) {
      const std::string input = mutate(s.seeds[round % s.seeds.size()], rng);
      const RunResult r = run_program(s.program, {}, input);
      SCOPED_TRACE(s.program + " on " + testing::PrintToString(input));
      EXPECT_TRUE(clean(r.err)) << r.err;
      if (s.validator) {
        EXPECT_TRUE((r.status == 0 && r.err.empty()) || (r.status == 3 && one_fail_line(r.err)))
            << r.status << " " << r.err;
      } else if (s.program == "sorvenn_ok" && r.status == 128 + 6) {
        EXPECT_NE(r.err.find("Assertion"), std::string::npos) << r.err;
      } else {
        EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << " " << r.err;
      }
    }
  }
}

}  // namespace
