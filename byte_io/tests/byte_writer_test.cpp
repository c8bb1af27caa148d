#include "byte_writer.h"

#include <gtest/gtest.h>

#include "fake_streams.h"

namespace contest::byte_io {
namespace {

using testing::RecordingSink;

TEST(ByteWriter, WritesLines) {
  RecordingSink sink;
  ByteWriter writer(sink);
  writer.print_u64_line(18446744073709551615ull);
  writer.flush();
  EXPECT_EQ(sink.data, "18446744073709551615\n");
}

}  // namespace
}  // namespace contest::byte_io
