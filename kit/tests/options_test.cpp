// Command-line options: the forms of a key, exponent notation, and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death.h"
#include "testlib.h"

namespace {

void parse(std::vector<std::string> args) {
  static std::vector<std::string> storage;  // argv must outlive the parsed options
  storage = std::move(args);
  // argv[0] is the program name, so options count from index 1, as opt<T>(1) expects.
  storage.insert(storage.begin(), "generator");
  std::vector<char*> argv;
  // Pointers into the strings of storage, which is static and so keeps them valid after this call.
  for (auto& a : storage) argv.push_back(a.data());
  testlib_internal::parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, KeyForms) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"-k", "5"}, {"--k", "5"}, {"-k=5"}, {"--k=5"}, {"-k", "1", "-k", "5"}, {"--k=1", "-k", "5"}}) {
    parse(args);
    EXPECT_EQ(opt<int>("k"), 5) << args[0];
  }
  // "-5" and "-.5" stay values, not keys, because '-' is followed by a digit or '.'. Index 7 is
  // the word "7", and index 1 is the key word "-min_m" itself.
  parse({"-min_m", "-5", "-x", "-.5", "-type", "dense_dag", "7"});
  EXPECT_EQ(opt<int>("min_m"), -5);
  EXPECT_EQ(opt<double>("x"), -0.5);
  EXPECT_EQ(opt<std::string>("type"), "dense_dag");
  EXPECT_EQ(opt<int>(7), 7);
  EXPECT_EQ(opt<std::string>(1), "-min_m");
  // Only the first '=' splits key from value.
  parse({"-eq=a=b"});
  EXPECT_EQ(opt<std::string>("eq"), "a=b");
}

TEST(Options, IntegerValues) {
  struct Case {
    const char* text;
    long long value;
  };
  // Exponent forms expand exactly: "2.5e3" is 2500, "1000e-3" is 1, ".5e1" is 5; each value is
  // read both as long long and as int.
  for (const Case& c : {Case{"0", 0}, Case{"-7", -7}, Case{"1e5", 100000}, Case{"2e5", 200000}, Case{"2.5e3", 2500},
                        Case{"-1E3", -1000}, Case{"1000e-3", 1}, Case{"0e7", 0}, Case{"2147483647", 2147483647},
                        Case{"-2147483648", -2147483648LL}, Case{"1e+2", 100}, Case{".5e1", 5}}) {
    parse({"-v", c.text});
    EXPECT_EQ(opt<long long>("v"), c.value) << c.text;
    EXPECT_EQ(opt<int>("v"), c.value) << c.text;
  }
  parse({"-v", "9223372036854775807"});
  EXPECT_EQ(opt<long long>("v"), 9223372036854775807LL);
  parse({"-v", "1e18"});
  EXPECT_EQ(opt<long long>("v"), 1000000000000000000LL);
}

TEST(Options, Failures) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // "15e-1" expands to 1.5 and fails as a plain integer; malformed exponents get their own
  // message, and "3e9" overflows int although it fits in long long.
  const Case cases[] = {
      {{"-v", "abc"}, "Opts: expected integer but 'abc' found"},
      {{"-v", "1.5"}, "Opts: expected integer but '1.5' found"},
      {{"-v", "+5"}, "Opts: expected integer but '+5' found"},
      {{"-v", ""}, "Opts: expected integer but '' found"},
      {{"-v", "15e-1"}, "Opts: expected integer but '15e-1' found"},
      {{"-v", "1e"}, "Opts: expected typical exponential notation but '1e' found"},
      {{"-v", "1e+"}, "Opts: expected typical exponential notation but '1e+' found"},
      {{"-v", "e5"}, "Opts: expected typical exponential notation but 'e5' found"},
      {{"-v", "1e5x"}, "Opts: expected typical exponential notation but '1e5x' found"},
      {{"-v", "2147483648"}, "Opts: integer overflow: expected integer but '2147483648' found"},
      {{"-v", "3e9"}, "Opts: integer overflow: expected integer but '3e9' found"},
      {{"-v", "1e999999999999"}, "Opts: integer overflow: expected integer but '1e999999999999' found"},
      {{"-w", "5"}, "Opts: unknown key 'v'"},
      {{"-v"}, "Opts: key 'v' is given without a value"},
  };
  for (const Case& c : cases) {
    parse(c.args);
    EXPECT_KIT_FAIL(opt<int>("v"), c.message);
  }
  // One past LLONG_MAX overflows long long.
  parse({"-v", "9223372036854775808"});
  EXPECT_KIT_FAIL(opt<long long>("v"), "Opts: integer overflow: expected integer but '9223372036854775808' found");
  // For doubles "1." reads as 1.0, while nan, inf, hexadecimal and out-of-range values are
  // refused.
  for (const char* text : {"abc", "1e999", "nan", "inf", "0x10", "1.", ""}) {
    parse({"-d", text});
    if (std::string(text) == "1.") {
      EXPECT_EQ(opt<double>("d"), 1.0);
    } else {
      EXPECT_KIT_FAIL(opt<double>("d"), std::string("Opts: expected float number but '") + text + "' found");
    }
  }
  // parse adds the program name, so argc is 2; index 2 is out of range, and the count in the
  // message excludes the program name.
  parse({"5"});
  EXPECT_KIT_FAIL(opt<int>(2), "Opts: index '2' is out of range: the command line has 1 argument(s)");
  parse({});
  EXPECT_KIT_FAIL(opt<int>(1), "Opts: index '1' is out of range: the command line has 0 argument(s)");
}

}  // namespace
