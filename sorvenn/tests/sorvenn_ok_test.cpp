// sorvenn_ok run as a process: exact answers of small trees, the deep path, input it must
// not trust, and the two assertions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "sorvenn_files.h"

using contest::testing::expect_run;
using contest::testing::run_program;

namespace {

struct Expected {
  const char* name;
  std::string input;
  std::string out;
};

// The answers of small test cases, checked byte for byte.
TEST(SorvennOk, SmallTreesGiveExactAnswers) {
  const std::string cycle2 = "2\n1 2 2 1\n1 2\n2 3\n3 4\n";
  const std::string cycle3 = "3\n1 2 2 3 3 1\n1 2\n2 3\n3 4\n4 5\n5 6\n";
  const std::string path3 = "3\n1 2 2 3 1 3\n1 2\n1 3\n1 4\n4 5\n4 6\n";
  const std::vector<Expected> cases = {
      {"one value", "1\n1\n1 1\n1 2\n", "0\n"},
      {"one value, edge reversed", "1\n1\n1 1\n2 1\n", "0\n"},
      {"matched edges already equal", "1\n2\n1 1 2 2\n1 2\n2 3\n3 4\n", "0\n"},
      {"cycle of two values", "1\n" + cycle2, "1\n3 1\n"},
      {"cycle of three values", "1\n" + cycle3, "2\n2 6\n3 5\n"},
      {"cycle of three, endpoints reversed", "1\n3\n1 2 2 3 3 1\n2 1\n3 2\n4 3\n5 4\n6 5\n", "2\n2 6\n3 5\n"},
      {"path of three values", "1\n" + path3, "2\n4 1\n6 2\n"},
      // Star around vertex 1: the first neighbour in edge-line order is matched.
      {"star, vertex 2 first", "1\n2\n1 2 1 2\n1 2\n1 3\n1 4\n", "1\n4 1\n"},
      {"star, vertex 4 first", "1\n2\n1 2 1 2\n1 4\n1 3\n1 2\n", "1\n2 1\n"},
      {"several test cases, large first", "3\n" + cycle3 + path3 + cycle2, "2\n2 6\n3 5\n2\n4 1\n6 2\n1\n3 1\n"},
      {"text after the last test case", "1\n" + cycle2 + "5 x 7\nmore\n", "1\n3 1\n"},
      {"no line structure needed", "1 2 1   2\t2 1 1 2 2\n3 3 4", "1\n3 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_run("sorvenn_ok", {}, c.input, {c.out, "", 0});
  }
}

// A path of 200000 vertices from vertex 1: the matching walk goes 200000 deep and the value
// graph is one cycle through all 100000 values, walked 100000 deep.
TEST(SorvennOk, DeepPathIsAnswered) {
  const sorvenn_test::Case tc = sorvenn_test::deep_path(100000);
  const auto r = run_program("sorvenn_ok", {}, sorvenn_test::to_text({tc}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::vector<std::pair<int, int>>> answers;
  ASSERT_TRUE(sorvenn_test::parse_answers(r.out, 1, answers));
  EXPECT_EQ(answers[0].size(), 99999u);
  EXPECT_EQ(sorvenn_test::check_answer(tc, answers[0]), "");
}

// Input outside the problem's limits stops the run before any array is indexed with it.
TEST(SorvennOk, RejectsWhatItCannotHold) {
  struct Bad {
    const char* name;
    std::string input;
    std::string err;
  };
  const std::string prefix = "sorvenn_ok: invalid input: ";
  const std::vector<Bad> cases = {
      {"empty input", "", prefix + "missing or malformed test count\n"},
      {"no test case", "1\n", prefix + "missing or malformed n\n"},
      {"n zero", "1\n0\n", prefix + "n 0 is outside [1, 100000]\n"},
      {"n negative", "1\n-5\n", prefix + "n -5 is outside [1, 100000]\n"},
      {"n too large", "1\n100001\n", prefix + "n 100001 is outside [1, 100000]\n"},
      {"n beyond 32 bits", "1\n3000000000\n", prefix + "missing or malformed n\n"},
      {"value zero", "1\n1\n0 1\n1 2\n", prefix + "value 0 is outside [1, 1]\n"},
      {"value above n", "1\n2\n1 2 3 1\n", prefix + "value 3 is outside [1, 2]\n"},
      {"value not a number", "1\n2\n1 2 x 1\n", prefix + "missing or malformed value\n"},
      {"vertex above 2n", "1\n2\n1 2 2 1\n1 2\n2 5\n", prefix + "vertex 5 is outside [1, 4]\n"},
      {"vertex zero", "1\n1\n1 1\n0 1\n", prefix + "vertex 0 is outside [1, 2]\n"},
      {"edges cut short", "1\n2\n1 2 2 1\n1 2\n2 3\n3", prefix + "missing or malformed vertex\n"},
      {"fewer test cases than announced", "2\n1\n1 1\n1 2\n", prefix + "missing or malformed n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run_program("sorvenn_ok", {}, c.input);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 1);
  }
  // Answers written before the fault stay on standard output.
  const auto r = run_program("sorvenn_ok", {}, "2\n1\n1 1\n1 2\n1\n");
  EXPECT_EQ(r.out, "0\n");
  EXPECT_EQ(r.status, 1);
}

// Numbers in range that do not make a tree or a proper value multiset: any answer, but a
// clean run (the sanitizer build checks every access).
TEST(SorvennOk, NonTreesInRangeRunCleanly) {
  const std::vector<Expected> cases = {
      {"repeated edge, unreached vertices", "1\n2\n1 1 2 2\n1 2\n1 2\n3 4\n", "0\n"},
      {"self-loop edge", "1\n2\n1 2 1 2\n1 1\n1 2\n2 3\n", "1\n4 3\n"},
      {"cycle in the edges", "1\n2\n1 1 2 2\n1 2\n2 3\n3 1\n", "1\n4 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_run("sorvenn_ok", {}, c.input, {c.out, "", 0});
  }
}

// A value on three vertices breaks the value graph; the assertions stop the run through the
// standard assertion handler (abort), in every build type.
TEST(SorvennOk, AssertionsStopTheRun) {
  struct Fault {
    const char* name;
    std::string input;
    std::string expression;
  };
  const std::vector<Fault> cases = {
      // Value 1 on three matched vertices: the walk lists two values that no edge joins.
      {"consecutive values not linked", "1\n4\n1 2 1 3 1 4 4 4\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n", "sz"},
      // The path's first value sits on three vertices: no single unmatched one.
      {"path end not unique", "1\n2\n1 2 2 2\n1 2\n1 3\n1 4\n", "s.size() == 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run_program("sorvenn_ok", {}, c.input);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("sorvenn_ok.cpp:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Assertion `" + c.expression + "' failed."), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 128 + 6);  // SIGABRT
  }
}

}  // namespace
