#include "byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fake_streams.h"
#include "stop_check.h"

namespace contest::byte_io {
namespace {

using testing::ChunkedSource;

// Chunkings that put every byte of a short input at some chunk boundary.
const std::vector<std::vector<std::size_t>> kChunkings = {{4096}, {1}, {2}, {3}, {1, 4}, {5, 1, 2}};

std::vector<std::int64_t> read_all_numbers(const std::string& text, const std::vector<std::size_t>& chunks) {
  ChunkedSource source(text, chunks);
  ByteReader reader(source);
  std::vector<std::int64_t> values;
  while (!reader.is_exhausted()) values.push_back(reader.read_i64());
  return values;
}

TEST(ByteReader, NumberRules) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::string text;
    std::vector<std::int64_t> values;
  } cases[] = {
      {"+7 -0 007", {7, 0, 7}},
      {"-9223372036854775808", {kMin}},
      {"9223372036854775807 9223372036854775808", {std::numeric_limits<std::int64_t>::max(), kMin}},
      {"18446744073709551615 18446744073709551617", {-1, 1}},  // wraps modulo 2^64
      {"1\r\n2\r3", {1, 2, 3}},
      {"\t 4\f\n5\r", {4, 5}},
      {"42", {42}},  // no line end after the last number
      {"", {}},
      {" \r\n\t ", {}},
  };
  for (const auto& c : cases) {
    for (const auto& chunks : kChunkings) {
      EXPECT_EQ(read_all_numbers(c.text, chunks), c.values) << '"' << c.text << "\" in chunks of " << chunks[0];
    }
  }
}

TEST(ByteReader, CarriageReturnsBecomeOneLineFeed) {
  // A lone CR, a CR LF pair and a CR at the end each give one line feed, also when the
  // pair is split between two reads.
  for (const auto& chunks : kChunkings) {
    ChunkedSource source("a\r\nb\rc\r", chunks);
    ByteReader reader(source);
    std::string got;
    while (auto b = reader.next_byte()) got.push_back(static_cast<char>(*b));
    EXPECT_EQ(got, "a\nb\nc\n") << "chunks of " << chunks[0];
  }
}

TEST(ByteReader, PeekShowsCarriageReturnAsLineFeedAndDoesNotConsume) {
  ChunkedSource source("\r\nx", {1});
  ByteReader reader(source);
  EXPECT_EQ(reader.peek_byte(), '\n');
  EXPECT_EQ(reader.peek_byte(), '\n');
  EXPECT_EQ(reader.next_byte(), '\n');  // the CR and its line feed
  EXPECT_EQ(reader.next_byte(), 'x');
  EXPECT_EQ(reader.peek_byte(), std::nullopt);
}

TEST(ByteReader, WordsSplitOnWhitespaceOnly) {
  // A vertical tab, a NUL and bytes above 127 are part of a word.
  const std::string text = std::string("ab\vcd \t") + '\0' + "\xC3\xA9\r\nlast";
  for (const auto& chunks : kChunkings) {
    ChunkedSource source(text, chunks);
    ByteReader reader(source);
    EXPECT_EQ(reader.next_token(), "ab\vcd");
    EXPECT_EQ(reader.read_word(), std::string(1, '\0') + "\xC3\xA9");
    EXPECT_EQ(reader.next_token(), "last");
    EXPECT_EQ(reader.next_token(), std::nullopt);
  }
}

TEST(ByteReader, MixedOperationsContinueWhereTheLastStopped) {
  ChunkedSource source("draw 12\nrotate -45 x", {3});
  ByteReader reader(source);
  EXPECT_EQ(reader.read_word(), "draw");
  EXPECT_EQ(reader.read_i64(), 12);
  EXPECT_EQ(reader.read_word(), "rotate");
  EXPECT_EQ(reader.read_i64(), -45);
  EXPECT_EQ(reader.next_byte(), 'x');  // the space after -45 went with the number
}

TEST(ByteReader, IsExhaustedLeavesTheNextByteUnread) {
  {
    ChunkedSource source("  \n");
    ByteReader reader(source);
    EXPECT_TRUE(reader.is_exhausted());
  }
  {
    ChunkedSource source("  x");
    ByteReader reader(source);
    EXPECT_FALSE(reader.is_exhausted());
    EXPECT_EQ(reader.next_byte(), 'x');
  }
}

TEST(ByteReader, ReadsTheSourceAgainAfterTheEnd) {
  ChunkedSource source("7");
  ByteReader reader(source);
  EXPECT_EQ(reader.read_i64(), 7);  // its end was the end of input: one read for the digit, one for the end
  EXPECT_EQ(source.reads, 2);
  EXPECT_EQ(reader.next_byte(), std::nullopt);
  EXPECT_EQ(source.reads, 3);
  EXPECT_EQ(reader.next_byte(), std::nullopt);
  EXPECT_EQ(source.reads, 4);
}

TEST(ByteReader, ReadVec) {
  ChunkedSource source("3 1 2 3 9", {2});
  ByteReader reader(source);
  const auto n = static_cast<std::uint64_t>(reader.read_i64());
  EXPECT_EQ(reader.read_vec(n, [](ByteReader& r) { return r.read_i64(); }),
            (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_TRUE(reader.read_vec(0, [](ByteReader& r) { return r.read_i64(); }).empty());
  EXPECT_EQ(reader.read_i64(), 9);  // n = 0 read nothing
}

TEST(ByteReader, NumbersSurviveAnyChunking) {
  // Random numbers and separators, read through random chunk sizes, against the values.
  std::mt19937_64 rng(20261214);
  const char* separators[] = {" ", "\n", "\r\n", "\r", "\t", "\f", "  \r\n\r\n"};
  for (int round = 0; round < 50; ++round) {
    std::string text;
    std::vector<std::int64_t> values;
    const int count = 1 + static_cast<int>(rng() % 400);
    for (int i = 0; i < count; ++i) {
      const auto v = static_cast<std::int64_t>(rng() >> (rng() % 64));
      const bool negative = rng() % 2;
      const std::uint64_t magnitude = static_cast<std::uint64_t>(v);
      text += negative ? "-" : (rng() % 4 == 0 ? "+" : "");
      text += std::string(rng() % 3, '0') + std::to_string(magnitude);
      values.push_back(negative ? static_cast<std::int64_t>(0 - magnitude) : v);
      text += separators[rng() % std::size(separators)];
    }
    std::vector<std::size_t> chunks;
    for (int i = 0; i < 8; ++i) chunks.push_back(1 + rng() % (rng() % 2 ? 16 : 4096));
    EXPECT_EQ(read_all_numbers(text, chunks), values) << "round " << round;
  }
}

// Reads numbers, a byte per source read, until the input makes the reader stop.
[[noreturn]] void read_numbers_until_stop(const char* text) {
  ChunkedSource source(text, {1});
  ByteReader reader(source);
  while (true) reader.read_i64();
}

TEST(ByteReaderStops, MissingValues) {
  const char* inputs[] = {"", "  \r\n", "-", "+", "12 -"};
  for (const char* text : inputs) {
    EXPECT_STOP(read_numbers_until_stop(text), kValueMissing) << '"' << text << '"';
  }
  EXPECT_STOP(
      {
        ChunkedSource source(" \n");
        ByteReader reader(source);
        reader.read_word();
      },
      kValueMissing);
}

TEST(ByteReaderStops, BytesThatAreNotDigits) {
  // A sign followed by a space, a vertical tab between numbers, a letter or a sign after
  // a digit, a sign alone before a line feed.
  const char* inputs[] = {"- 5", "1\v2", "5x", "1-2", "+\n3", "0x10", "\v1"};
  for (const char* text : inputs) {
    EXPECT_STOP(read_numbers_until_stop(text), kNotADigit) << '"' << text << '"';
  }
}

TEST(ByteReaderStops, ReadErrorIsReportedWithItsDescription) {
  EXPECT_STOP(
      {
        ChunkedSource source("12 34", {3}, /*fail_after_chunks=*/1);
        ByteReader reader(source);
        reader.read_i64();
        reader.read_i64();
      },
      "an operation returned an error: reading standard input: Input/output error");
}

TEST(ByteReaderStops, ReadVecSizeLimits) {
  // A count taken from a negative number, and the first count whose items pass 2^63 - 1
  // bytes; nothing is read in either case.
  struct Pair {
    std::int64_t a, b;
  };
  const std::uint64_t counts[] = {static_cast<std::uint64_t>(-1), std::uint64_t{1} << 59};
  for (std::uint64_t n : counts) {
    EXPECT_STOP(
        {
          ChunkedSource source("1 2");
          ByteReader reader(source);
          reader.read_vec(n, [](ByteReader& r) { return Pair{r.read_i64(), r.read_i64()}; });
        },
        kCapacityOverflow);
  }
  // Just below the limit: more than any machine's memory, refused before any attempt.
  EXPECT_STOP(
      {
        ChunkedSource source("1 2");
        ByteReader reader(source);
        reader.read_vec((std::uint64_t{1} << 58) - 1,
                        [](ByteReader& r) { return Pair{r.read_i64(), r.read_i64()}; });
      },
      "memory allocation of 4611686018427387888 bytes failed");
}

}  // namespace
}  // namespace contest::byte_io
