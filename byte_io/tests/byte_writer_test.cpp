/*
 * Checks, through a RecordingSink, how ByteWriter cuts its output into 4096-byte blocks, when it
 * calls the sink, the decimal text it writes and the exact stop line for each sink failure. Each
 * block written is followed by one sink flush, so block and flush counts move together.
 */
#include "byte_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fake_streams.h"
#include "stop_check.h"

namespace contest::byte_io {
namespace {

using testing::RecordingSink;

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// An empty span and a flush with nothing held must leave the sink untouched.
TEST(ByteWriter, NothingWrittenMeansNoSinkCall) {
  RecordingSink sink;
  ByteWriter writer(sink);
  writer.write_bytes({});
  writer.flush();
  EXPECT_TRUE(sink.blocks.empty());
  EXPECT_EQ(sink.flushes, 0);
}

TEST(ByteWriter, AFullBufferLeavesAsOneBlockAtOnce) {
  RecordingSink sink;
  ByteWriter writer(sink);
  const std::string text(4095, 'a');
  writer.write_bytes(bytes_of(text));
  EXPECT_TRUE(sink.blocks.empty());
  // Filling the last free byte passes the block on at once, before any explicit flush.
  writer.put_byte('b');  // the 4096th byte
  EXPECT_EQ(sink.blocks, std::vector<std::size_t>{4096});
  EXPECT_EQ(sink.flushes, 1);
  writer.flush();  // nothing held: no further call
  EXPECT_EQ(sink.blocks, std::vector<std::size_t>{4096});
  EXPECT_EQ(sink.flushes, 1);
  EXPECT_EQ(sink.data, text + "b");
}

TEST(ByteWriter, LongWritesPassThroughInBlocks) {
  RecordingSink sink;
  ByteWriter writer(sink);
  std::string held(100, 'h'), big;
  for (int i = 0; i < 10000; ++i) big.push_back(static_cast<char>('0' + i % 10));
  writer.write_bytes(bytes_of(held));
  writer.write_bytes(bytes_of(big));
  EXPECT_EQ(sink.blocks, (std::vector<std::size_t>{4096, 4096}));  // 100 old + 3996 new, then 4096 new
  writer.flush();
  // The last block is 10100 - 2 * 4096 = 1908 bytes, and each of the three blocks came with one
  // sink flush.
  EXPECT_EQ(sink.blocks, (std::vector<std::size_t>{4096, 4096, 1908}));
  EXPECT_EQ(sink.flushes, 3);
  EXPECT_EQ(sink.data, held + big);
}

TEST(ByteWriter, DecimalText) {
  RecordingSink sink;
  ByteWriter writer(sink);
  // Covers each overload's extremes, including the 20-character texts of the largest unsigned and
  // smallest signed 64-bit values, and zero.
  writer.print_u64_line(std::numeric_limits<std::uint64_t>::max());
  writer.print_i32_line(std::numeric_limits<std::int32_t>::min());
  writer.print_u64_line(0);
  writer.print_i32_line(0);
  writer.write_i64(std::numeric_limits<std::int64_t>::min());
  writer.put_byte('/');
  writer.write_i64(std::int64_t{7});
  writer.put_byte(' ');
  writer.write_i64(std::int64_t{-120});
  writer.put_byte('\n');
  writer.flush();
  EXPECT_EQ(sink.data, "18446744073709551615\n-2147483648\n0\n0\n-9223372036854775808/7 -120\n");
}

TEST(ByteWriter, ManyLinesTakeOneSinkCallPerBlock) {
  RecordingSink sink;
  ByteWriter writer(sink);
  std::string expected;
  for (std::uint64_t i = 0; i < 100000; ++i) {
    writer.print_u64_line(i * 7919);
    expected += std::to_string(i * 7919) + "\n";
  }
  writer.flush();
  EXPECT_EQ(sink.data, expected);
  // Every block but the last is full, so the count is the total length rounded up to whole
  // 4096-byte blocks.
  EXPECT_EQ(sink.blocks.size(), (expected.size() + 4095) / 4096);
  for (std::size_t i = 0; i + 1 < sink.blocks.size(); ++i) EXPECT_EQ(sink.blocks[i], 4096u);
}

TEST(ByteWriterStops, SinkErrorsAreReportedWithTheirDescription) {
  // The write error shows only at the explicit flush, since one short line never fills the buffer.
  EXPECT_STOP(
      {
        RecordingSink sink;
        sink.write_error = EPIPE;
        ByteWriter writer(sink);
        writer.print_u64_line(1);
        writer.flush();
      },
      "an operation returned an error: writing standard output: Broken pipe");
  // The first 4096 of the 5000 bytes fill the buffer, so the failing sink flush happens inside
  // write_bytes and no explicit flush is needed.
  EXPECT_STOP(
      {
        RecordingSink sink;
        sink.flush_error = ENOSPC;
        ByteWriter writer(sink);
        writer.write_bytes(bytes_of(std::string(5000, 'x')));  // the full block fails on its flush
      },
      "an operation returned an error: flushing standard output: No space left on device");
}

}  // namespace
}  // namespace contest::byte_io
