/*
 * Puts a program into generator or validator mode and does the end-of-run work each mode needs.
 * registerGen parses options, seeds rnd, switches std::cout to a checked buffer and registers an
 * exit check that fails if any output write failed. registerValidation keeps one static Validator,
 * fills it from the command line and registers finishValidation. While the validator reads,
 * recordValue collects which bounds each named value hit, and setTestCase records where each test
 * case starts and turns capture of the wanted case on and off. At exit finishValidation requires
 * the input's end, then writes the overview log, the markup and the captured case.
 */
#include "register.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "instream.h"
#include "internal_state.h"
#include "options.h"
#include "quit.h"
#include "random.h"
#include "standard_streams.h"

namespace {

using testlib_internal::fail;

// --- generator mode -----------------------------------------------------------------

// Output that never reached its destination must not pass for a finished test. The
// checked buffer keeps the reason of the write that failed, however early in the run.
void checkStandardOutput() {
  if (const int err = contest::flush_output())
    fail(std::string("cannot write the test to standard output: ") + std::strerror(err));
}

// --- validator mode -----------------------------------------------------------------

struct BoundsHit {
  bool min = false;
  bool max = false;
};

struct TestCaseMark {
  long long offset;
  long long line;
};

struct Validator {
  std::string testset, group;
  std::string overview_log_file, markup_file, test_case_file;
  int wanted_test_case = 0;  // 0: none asked for

  // Test overview log: value names in the order first read, and which bounds they hit.
  std::vector<std::string> names;
  // Keyed by name; names keeps the first-read order, which the map does not.
  std::unordered_map<std::string, BoundsHit> hits;

  std::vector<TestCaseMark> marks;  // where each test case starts
  std::string wanted_text;          // the bytes of the wanted test case
};

// Set only by registerValidation; setTestCase tests it for null, while finishValidation is
// registered only after it is set.
Validator* g_validator = nullptr;

bool holdsDigitOrControl(const std::string& name) {
  for (unsigned char c : name)
    if ((c >= '0' && c <= '9') || c < 0x20 || c == 0x7f) return true;
  return false;
}

[[noreturn]] void failOption(const std::string& message) { fail("Validator options: " + message); }

int parseTestCase(const std::string& value) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(value.c_str(), &end, 10);
  // strtol alone would accept a leading space or '+', so those first characters are refused here;
  // "007" still passes as 7, while "", "0", "1x" and "2147483648" fail.
  if (value.empty() || *end != '\0' || errno != 0 || n < 1 || n > 2147483647L || value[0] == '+' || value[0] == ' ')
    failOption("'--testCase' expects a positive integer, but '" + value + "' found");
  return static_cast<int>(n);
}

void parseValidatorOptions(int argc, char* argv[], Validator& v) {
  std::string test_case;
  const std::pair<const char*, std::string*> options[] = {
      {"testset", &v.testset},
      {"group", &v.group},
      {"testOverviewLogFileName", &v.overview_log_file},
      {"testMarkupFileName", &v.markup_file},
      {"testCase", &test_case},
      {"testCaseFileName", &v.test_case_file},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) failOption("unexpected argument '" + arg + "'");
    const auto eq = arg.find('=');
    // The key runs from after the two dashes to the first '='; e.g. "--group=a=b" gives key
    // "group" and value "a=b".
    const std::string key = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    std::string* target = nullptr;
    // All option names differ, so at most one entry matches.
    for (const auto& [name, field] : options)
      if (key == name) target = field;
    if (target == nullptr) failOption("unknown option '" + arg + "'");
    if (eq != std::string::npos) {
      *target = arg.substr(eq + 1);
    } else {
      // The next argument is taken as the value even when it starts with "--".
      if (i + 1 >= argc) failOption("'--" + key + "' needs a value");
      *target = argv[++i];
    }
    // Parsed as soon as it is read, so a later --testCase replaces an earlier one.
    if (target == &test_case) v.wanted_test_case = parseTestCase(test_case);
  }
}

// Fails with the reason of the first call that failed.
void writeFile(const std::string& path, const std::string& text, const char* what) {
  // err keeps the first failure: an errno from a short fwrite is not replaced by one from fclose.
  int err = 0;
  if (std::FILE* file = std::fopen(path.c_str(), "wb"); file == nullptr) {
    err = errno;
  } else {
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) err = errno;
    if (std::fclose(file) != 0 && err == 0) err = errno;
  }
  if (err != 0) fail(std::string("cannot write the ") + what + " to '" + path + "': " + std::strerror(err));
}

std::string overviewLog(const Validator& v) {
  std::string text;
  if (!v.testset.empty()) text += "testset " + v.testset + "\n";
  if (!v.group.empty()) text += "group " + v.group + "\n";
  for (const auto& name : v.names) {
    // at() finds every name here, because recordValue adds a name to names and to hits together.
    const BoundsHit& hit = v.hits.at(name);
    text += "value \"" + name + "\" min-hit=" + (hit.min ? "yes" : "no") + " max-hit=" + (hit.max ? "yes" : "no") + "\n";
  }
  return text;
}

std::string markup(const Validator& v, long long end_offset, long long end_line) {
  std::string text = "testcase\tfirst_line\tline_count\toffset\tlength\n";
  for (std::size_t k = 0; k < v.marks.size(); ++k) {
    const long long next_offset = k + 1 < v.marks.size() ? v.marks[k + 1].offset : end_offset;
    const long long next_line = k + 1 < v.marks.size() ? v.marks[k + 1].line : end_line;
    text += std::to_string(k + 1) + "\t" + std::to_string(v.marks[k].line) + "\t" +
            std::to_string(next_line - v.marks[k].line) + "\t" + std::to_string(v.marks[k].offset) + "\t" +
            std::to_string(next_offset - v.marks[k].offset) + "\n";
  }
  return text;
}

// Runs when the validator returns: the input must have been read to its end; only then
// are the logs and the test case written.
void finishValidation() {
  Validator& v = *g_validator;
  // The fixture validator's t = 99 branch returns before reading the rest and ends here.
  if (!inf.seenEof()) fail("the validator returned before reading its input to the end (stdin, line " + std::to_string(inf.line()) + ")");
  testlib_internal::g_test_case = 0;  // messages from here on concern the run, not a test case
  // Capture stops before anything is written, so wanted_text is final from here on.
  inf.setCapture(nullptr);
  if (!v.overview_log_file.empty()) writeFile(v.overview_log_file, overviewLog(v), "test overview log");
  if (!v.markup_file.empty()) writeFile(v.markup_file, markup(v, inf.offset(), inf.line()), "test markup");
  // A wanted case beyond the last mark writes nothing and is not a failure.
  if (v.wanted_test_case > 0 && static_cast<std::size_t>(v.wanted_test_case) <= v.marks.size()) {
    if (v.test_case_file.empty()) {
      if (const int err = contest::write_all(STDOUT_FILENO, v.wanted_text))
        fail(std::string("cannot write the test case to standard output: ") + std::strerror(err));
    } else {
      writeFile(v.test_case_file, v.wanted_text, "test case");
    }
  }
}

}  // namespace

namespace testlib_internal {

// True only when an overview log file was asked for.
bool g_record_values = false;

void recordValue(const std::string& name, long long value, long long min, long long max) {
  Validator& v = *g_validator;
  auto it = v.hits.find(name);
  if (it == v.hits.end()) {
    // Such a name gets no entry, so the check repeats on each read of it; e.g. "x" is logged,
    // "u[17]" is not.
    if (holdsDigitOrControl(name)) return;
    v.names.push_back(name);
    it = v.hits.emplace(name, BoundsHit{}).first;
  }
  // Flags only ever turn on: once a value equals a bound, later reads cannot clear it.
  it->second.min = it->second.min || value == min;
  it->second.max = it->second.max || value == max;
}

}  // namespace testlib_internal

void setTestCase(int k) {
  // Set in generator mode too, so fail names the test case there as well.
  testlib_internal::g_test_case = k;
  if (g_validator == nullptr) return;
  Validator& v = *g_validator;
  if (v.markup_file.empty() && v.wanted_test_case == 0) return;  // nobody asked where test cases lie
  // Offset and line are where the next read begins, so the case starts with the bytes read after
  // this call.
  v.marks.push_back({inf.offset(), inf.line()});
  if (v.wanted_test_case == 0) return;
  // Capture runs from the wanted mark to the next mark; for the last case it stays on until
  // finishValidation clears it. E.g. wanted case 2: mark 2 starts capture, mark 3 stops it.
  if (static_cast<int>(v.marks.size()) == v.wanted_test_case) {
    inf.setCapture(&v.wanted_text);
  } else if (static_cast<int>(v.marks.size()) == v.wanted_test_case + 1) {
    inf.setCapture(nullptr);
  }
}

void registerGen(int argc, char* argv[], int version) {
  if (version != 1) fail("registerGen: generator version " + std::to_string(version) + " is not supported (only 1)");
  testlib_internal::parseOptions(argc, argv);
  rnd.setSeed(argc, argv);
  // Generators write through std::cout only; an own buffer makes large tests fast.
  std::ios_base::sync_with_stdio(false);
  contest::use_checked_output();
  // Registered after the checked buffer is installed, so at exit any failed write ends the run
  // with FAIL and status 3.
  std::atexit(checkStandardOutput);
}

void registerValidation(int argc, char* argv[]) {
  // Static, so it still exists when finishValidation runs at exit, after main has returned.
  static Validator validator;
  g_validator = &validator;
  parseValidatorOptions(argc, argv, validator);
  testlib_internal::g_record_values = !validator.overview_log_file.empty();
  std::atexit(finishValidation);
}
