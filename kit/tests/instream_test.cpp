// The strict reader over a table of good and bad inputs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "death.h"
#include "testlib.h"

namespace {

// Deleter that lets the unique_ptr close the temporary file.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// An InStream named "stdin" over the given bytes.
class Reader {
 public:
  // The bytes go into a temporary file, which is rewound so the InStream reads from its start.
  explicit Reader(const std::string& bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
    std::rewind(file_.get());
    in_ = std::make_unique<InStream>(file_.get(), "stdin");
  }
  InStream& in() { return *in_; }

 private:
  // Declared before in_: members are destroyed in reverse order, so the InStream is gone before
  // its FILE is closed.
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::unique_ptr<InStream> in_;
};

// The script every row runs: "x y" on one line, then the end of the file.
void readPairLine(InStream& in) {
  in.readInt(-100, 100, "x");
  in.readChar(' ');
  in.readInt(-100, 100, "y");
  in.readEoln();
  in.readEof();
}

struct Row {
  const char* input;
  const char* failure;  // nullptr: accepted
};

// Each row is run through readPairLine; a non-null failure is the exact stderr line after "FAIL ".
// Signs, leading zeros and "-0" are refused as malformed. Twenty digits count as a number that
// does not fit, 21 digits are not an integer at all, and a longer token is shown by its first 32
// characters followed by "...".
const Row kRows[] = {
    {"5 -7\n", nullptr},
    {"0 0\n", nullptr},
    {"-100 100\n", nullptr},
    {"", "Expected integer [name=x], but end of file found (stdin, line 1)"},
    {" 5 1\n", "Expected integer [name=x], but a space found (stdin, line 1)"},
    {"+5 1\n", "Expected integer [name=x], but \"+5\" found (stdin, line 1)"},
    {"05 1\n", "Expected integer [name=x], but \"05\" found (stdin, line 1)"},
    {"-0 1\n", "Expected integer [name=x], but \"-0\" found (stdin, line 1)"},
    {"-05 1\n", "Expected integer [name=x], but \"-05\" found (stdin, line 1)"},
    {"- 1\n", "Expected integer [name=x], but \"-\" found (stdin, line 1)"},
    {"5 1x\n", "Expected integer [name=y], but \"1x\" found (stdin, line 1)"},
    {"5 1.0\n", "Expected integer [name=y], but \"1.0\" found (stdin, line 1)"},
    {"5  1\n", "Expected integer [name=y], but a space found (stdin, line 1)"},
    {"5\t1\n", "Expected a space, but a tab found (stdin, line 1)"},
    {"5\n1\n", "Expected a space, but a line feed found (stdin, line 1)"},
    {"5 1 \n", "Expected EOLN, but a space found (stdin, line 1)"},
    {"5 1 2\n", "Expected EOLN, but a space found (stdin, line 1)"},
    {"5 1", "Expected EOLN, but end of file found (stdin, line 1)"},
    {"5 1\r\n", "Expected EOLN, but a carriage return found (stdin, line 1)"},
    {"5 1\n\n", "Expected EOF, but a line feed found (stdin, line 2)"},
    {"5 1\n ", "Expected EOF, but a space found (stdin, line 2)"},
    {"5 1\nx", "Expected EOF, but 'x' found (stdin, line 2)"},
    {"101 1\n", "Integer parameter [name=x] equals to 101, violates the range [-100, 100] (stdin, line 1)"},
    {"5 -101\n", "Integer parameter [name=y] equals to -101, violates the range [-100, 100] (stdin, line 1)"},
    {"2147483648 1\n", "Integer [name=x] \"2147483648\" does not fit in a signed 32-bit integer (stdin, line 1)"},
    {"-2147483649 1\n", "Integer [name=x] \"-2147483649\" does not fit in a signed 32-bit integer (stdin, line 1)"},
    {"12345678901234567890 1\n",
     "Integer [name=x] \"12345678901234567890\" does not fit in a signed 32-bit integer (stdin, line 1)"},
    {"123456789012345678901 1\n", "Expected integer [name=x], but \"123456789012345678901\" found (stdin, line 1)"},
    {"1234567890123456789012345678901234567890 1\n",
     "Expected integer [name=x], but \"12345678901234567890123456789012...\" found (stdin, line 1)"},
    {"\x01 1\n", "Expected integer [name=x], but \"\\x01\" found (stdin, line 1)"},
};

class ReaderTable : public ::testing::TestWithParam<Row> {};

// Failing rows run in a forked child through EXPECT_KIT_FAIL, which checks status 3 and the whole
// stderr line; accepted rows must also end at the end of input.
TEST_P(ReaderTable, AcceptsOrFailsWithTheExactMessage) {
  const Row& row = GetParam();
  Reader reader(row.input);
  if (row.failure == nullptr) {
    readPairLine(reader.in());
    EXPECT_TRUE(reader.in().seenEof());
  } else {
    EXPECT_KIT_FAIL(readPairLine(reader.in()), row.failure);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReaderTable, ::testing::ValuesIn(kRows));

// Both ends of the int range read back exactly.
TEST(Reader, ReadsTheWholeSigned32BitRange) {
  Reader reader("-2147483648 2147483647\n");
  EXPECT_EQ(reader.in().readInt(INT_MIN, INT_MAX, "a"), INT_MIN);
  reader.in().readChar(' ');
  EXPECT_EQ(reader.in().readInt(INT_MIN, INT_MAX, "b"), INT_MAX);
}

TEST(Reader, NamesTheLineWhereTheFailingReadBegan) {
  Reader reader("5 2\n1 4 1\n3 6 2\n");
  auto script = [&] {
    InStream& in = reader.in();
    const int n = in.readInt(2, 10, "n");
    in.readChar(' ');
    in.readInt(0, 10, "m");
    in.readEoln();
    for (int i = 1; i <= 2; ++i) {
      // The bounds for u and v depend on the earlier read of n.
      in.readInt(1, n, "u[" + std::to_string(i) + "]");
      in.readChar(' ');
      in.readInt(1, n, "v[" + std::to_string(i) + "]");
      in.readChar(' ');
      in.readInt(1, 100, "t[" + std::to_string(i) + "]");
      in.readEoln();
    }
  };
  EXPECT_KIT_FAIL(script(), "Integer parameter [name=v[2]] equals to 6, violates the range [1, 5] (stdin, line 3)");
}

TEST(Reader, ANumberedNameIsFilledInForTheMessage) {
  // ValueName puts the number in place of "{}"; a name without "{}" is unchanged.
  EXPECT_EQ(ValueName("u[{}]", 17).str(), "u[17]");
  EXPECT_EQ(ValueName("plain").str(), "plain");
  Reader ok("3\n");
  EXPECT_EQ(ok.in().readInt(1, 5, ValueName("t[{}]", 400000)), 3);
  Reader out_of_range("9\n");
  EXPECT_KIT_FAIL(out_of_range.in().readInt(1, 5, ValueName("t[{}]", 400000)),
                  "Integer parameter [name=t[400000]] equals to 9, violates the range [1, 5] (stdin, line 1)");
  Reader malformed("x\n");
  EXPECT_KIT_FAIL(malformed.in().readInt(1, 5, ValueName("v[{}]", 2)),
                  "Expected integer [name=v[2]], but \"x\" found (stdin, line 1)");
}

TEST(Reader, ReadIntegersNamesEachElementByItsPosition) {
  {
    Reader reader("1 2 2 1\n");
    // The last argument is the first index: base 1 names elements a[1], a[2], ..., base 0 names
    // w[0], w[1], ..., so the second element of base_zero is w[1].
    EXPECT_EQ(reader.in().readIntegers(4, 1, 2, "a", 1), (std::vector<int>{1, 2, 2, 1}));
    reader.in().readEoln();
  }
  Reader out_of_range("1 2 7\n");
  EXPECT_KIT_FAIL(out_of_range.in().readIntegers(3, 1, 2, "a", 1),
                  "Integer element [name=a[3]] equals to 7, violates the range [1, 2] (stdin, line 1)");
  Reader base_zero("1 9\n");
  EXPECT_KIT_FAIL(base_zero.in().readIntegers(2, 1, 2, "w", 0),
                  "Integer element [name=w[1]] equals to 9, violates the range [1, 2] (stdin, line 1)");
  // Elements are separated by exactly one space; a second space is reported as the failure of the
  // next element.
  Reader two_spaces("1  2\n");
  EXPECT_KIT_FAIL(two_spaces.in().readIntegers(2, 1, 2, "a", 1),
                  "Expected integer [name=a[2]], but a space found (stdin, line 1)");
  // readIntegers stops after its last element, leaving the trailing space for readEoln to refuse.
  Reader trailing("1 2 \n");
  auto read_line = [&] {
    trailing.in().readIntegers(2, 1, 2, "a", 1);
    trailing.in().readEoln();
  };
  EXPECT_KIT_FAIL(read_line(), "Expected EOLN, but a space found (stdin, line 1)");
  Reader none("");
  // A count of zero reads nothing and returns an empty vector, even on empty input.
  EXPECT_TRUE(none.in().readIntegers(0, 1, 2, "a", 1).empty());
}

TEST(Reader, CountsLinesAndOffsetsAcrossBufferRefills) {
  // Far more than one buffer: 100000 lines "7\n", then a bad line.
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "7\n";
  input += "8\n";
  Reader reader(input);
  auto script = [&] {
    for (int i = 0; i < 100001; ++i) {
      reader.in().readInt(7, 7, "x");
      reader.in().readEoln();
    }
  };
  EXPECT_KIT_FAIL(script(), "Integer parameter [name=x] equals to 8, violates the range [7, 7] (stdin, line 100001)");
  Reader fresh(input);  // the failed child moved the shared file offset
  for (int i = 0; i < 100000; ++i) {
    fresh.in().readInt(7, 7, "x");
    fresh.in().readEoln();
  }
  // After 100000 lines of "7\n" the next line to read is 100001 and the offset is 200000 bytes.
  EXPECT_EQ(fresh.in().line(), 100001);
  EXPECT_EQ(fresh.in().offset(), 200000);
}

TEST(Reader, CapturesTheConsumedBytesAcrossRefills) {
  std::string input;
  for (int i = 0; i < 50000; ++i) input += "12 34\n";
  Reader reader(input);
  std::string captured;
  reader.in().readInt(0, 99, "a");
  // Capture starts after the first "12", so the captured text begins with the space at offset 2.
  reader.in().setCapture(&captured);
  reader.in().readChar(' ');
  for (int i = 1; i < 50000; ++i) {
    reader.in().readInt(0, 99, "b");
    reader.in().readEoln();
    reader.in().readInt(0, 99, "a");
    reader.in().readChar(' ');
  }
  reader.in().setCapture(nullptr);
  reader.in().readInt(0, 99, "b");
  // The loop stops after the last line's "12 " and capture ends before its "34\n": the expected
  // text drops 2 bytes at the front and 3 at the end.
  EXPECT_EQ(captured, input.substr(2, input.size() - 2 - 3));
}

TEST(Quit, FormatsPrintfStyleAndNamesTheTestCase) {
  EXPECT_KIT_FAIL(ensuref(false, "duplicate car %d", 2), "duplicate car 2");
  // "100% sure" is passed as a %s argument, so its % is not read as a conversion.
  EXPECT_KIT_FAIL(quitf(Verdict::fail, "%s", "100% sure"), "100% sure");
  // setTestCase runs inside the death statement, so only the child's test case changes and the
  // suffix appears.
  EXPECT_KIT_FAIL((setTestCase(4), ensuref(1 + 1 == 3, "%d appears %d != 2 times in a", 1, 3)),
                  "1 appears 3 != 2 times in a (test case 4)");
  // The newline comes back as the two characters \n, keeping the message on one line.
  EXPECT_KIT_FAIL(quitf(Verdict::fail, "%s", "two\nlines"), "two\\nlines");
  // A true condition returns without output; reaching the end shows no exit happened.
  ensuref(true, "never shown");
}

}  // namespace
