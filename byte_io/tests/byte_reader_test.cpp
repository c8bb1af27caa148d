#include "byte_reader.h"

#include <gtest/gtest.h>

#include "fake_streams.h"

namespace contest::byte_io {
namespace {

using testing::ChunkedSource;

TEST(ByteReader, ReadsNumbers) {
  ChunkedSource source("+7 -0 007");
  ByteReader reader(source);
  EXPECT_EQ(reader.read_i64(), 7);
  EXPECT_EQ(reader.read_i64(), 0);
  EXPECT_EQ(reader.read_i64(), 7);
  EXPECT_TRUE(reader.is_exhausted());
}

}  // namespace
}  // namespace contest::byte_io
