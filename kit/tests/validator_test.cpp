// Validator mode as a user runs it: options, the end-of-input rule, and the files written.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

using contest::testing::read_file;
using contest::testing::run_program;
using contest::testing::RunResult;
using contest::testing::temp_dir;

// The input goes to the fixture validator's standard input; RunResult carries its output, error
// text and exit status.
RunResult validate(const std::vector<std::string>& args, const std::string& input) {
  return run_program(KIT_FIXTURE_VALIDATOR, args, input);
}

// Test count 3, then one value per case; the fixture's range [1, 100] accepts 1, 100 and 7.
const std::string kThreeCases = "3\n1\n100\n7\n";

TEST(ValidatorMode, AcceptsSilently) {
  const RunResult r = validate({}, kThreeCases);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST(ValidatorMode, MessagesNameTheTestCase) {
  RunResult r = validate({}, "3\n1\n13\n7\n");
  // The fixture's own rejection of 13 gets the case number appended; status 3 marks the failure.
  EXPECT_EQ(r.err, "FAIL unlucky 13 (test case 2)\n");
  EXPECT_EQ(r.status, 3);
  r = validate({}, "3\n1\n2\n0\n");
  EXPECT_EQ(r.err, "FAIL Integer parameter [name=x] equals to 0, violates the range [1, 100] (stdin, line 4) (test case 3)\n");
  EXPECT_EQ(r.status, 3);
}

TEST(ValidatorMode, ReturningBeforeTheEndIsAFailure) {
  const RunResult r = validate({}, "99\n1\n");
  EXPECT_EQ(r.err, "FAIL the validator returned before reading its input to the end (stdin, line 2)\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
}

TEST(ValidatorMode, OptionErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Every option error shares the "Validator options:" prefix; both the separate and the "=" value
  // forms are checked for a positive integer.
  const Case cases[] = {
      {{"--unknown", "1"}, "FAIL Validator options: unknown option '--unknown'\n"},
      {{"positional"}, "FAIL Validator options: unexpected argument 'positional'\n"},
      {{"--testset"}, "FAIL Validator options: '--testset' needs a value\n"},
      {{"--testCase", "0"}, "FAIL Validator options: '--testCase' expects a positive integer, but '0' found\n"},
      {{"--testCase=x"}, "FAIL Validator options: '--testCase' expects a positive integer, but 'x' found\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = validate(c.args, kThreeCases);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 3);
  }
}

TEST(ValidatorMode, WritesTheTestCaseAskedFor) {
  // Case 2 is the line "100", written to standard output.
  RunResult r = validate({"--testCase", "2"}, kThreeCases);
  EXPECT_EQ(r.out, "100\n");
  EXPECT_EQ(r.status, 0);
  r = validate({"--testCase=3"}, kThreeCases);
  EXPECT_EQ(r.out, "7\n");
  r = validate({"--testCase", "4"}, kThreeCases);  // no such test case: nothing
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 0);

  const std::string file = temp_dir() + "/case.txt";
  // Given a file name, the case text goes to that file instead of standard output.
  r = validate({"--testCase", "1", "--testCaseFileName", file}, kThreeCases);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read_file(file), "1\n");
}

TEST(ValidatorMode, WritesNothingForARejectedFile) {
  const std::string dir = temp_dir();
  // The input fails at case 2, so neither file is created even though case 1 passed; read_file
  // reports "<absent>".
  const RunResult r = validate({"--testCase", "1", "--testOverviewLogFileName", dir + "/log", "--testMarkupFileName",
                                dir + "/markup"},
                               "2\n1\n13\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read_file(dir + "/log"), "<absent>");
  EXPECT_EQ(read_file(dir + "/markup"), "<absent>");
}

TEST(ValidatorMode, OverviewLogAndMarkup) {
  const std::string dir = temp_dir();
  const RunResult r = validate({"--testset", "main", "--group=g1", "--testOverviewLogFileName", dir + "/log",
                                "--testMarkupFileName=" + dir + "/markup"},
                               kThreeCases);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // After the testset and group, each named value records whether its range ends were reached: x
  // took both 1 and 100, t neither.
  EXPECT_EQ(read_file(dir + "/log"),
            "testset main\n"
            "group g1\n"
            "value \"t\" min-hit=no max-hit=no\n"
            "value \"x\" min-hit=yes max-hit=yes\n");
  // One markup row per case: first line, line count, byte offset and length; case 2 "100\n" starts
  // at byte 4, after "3\n1\n", and spans 4 bytes.
  EXPECT_EQ(read_file(dir + "/markup"),
            "testcase\tfirst_line\tline_count\toffset\tlength\n"
            "1\t2\t1\t2\t2\n"
            "2\t3\t1\t4\t4\n"
            "3\t4\t1\t8\t2\n");
}

TEST(ValidatorMode, AnUnwritableLogIsAFailure) {
  const RunResult r = validate({"--testOverviewLogFileName", temp_dir() + "/no/such/dir/log"}, kThreeCases);
  EXPECT_EQ(r.status, 3);
  // rfind with position 0 checks that the message starts with the prefix; the path follows it.
  EXPECT_EQ(r.err.rfind("FAIL cannot write the test overview log to '", 0), 0u) << r.err;
}

}  // namespace
