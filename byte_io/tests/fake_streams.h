// Test doubles for the byte reader and writer: a source that hands its text out in
// chunks of chosen sizes, and a sink that records every call.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_stream.h"

namespace contest::byte_io::testing {

// Delivers `text` in chunks of chunk_sizes[0], chunk_sizes[1], ... (cycling; each at
// most what the reader asks for), then 0 for ever. fail_after_chunks >= 0 makes the read
// after that many chunks fail with EIO.
class ChunkedSource final : public ByteSource {
 public:
  explicit ChunkedSource(std::string text, std::vector<std::size_t> chunk_sizes = {4096},
                         int fail_after_chunks = -1)
      : text_(std::move(text)), sizes_(std::move(chunk_sizes)), fail_after_(fail_after_chunks) {}

  ReadResult read(std::span<std::uint8_t> into) override {
    ++reads;
    if (fail_after_ >= 0 && chunks_ == fail_after_) return {0, EIO};
    const std::size_t want = sizes_[chunks_ % sizes_.size()];
    const std::size_t n = std::min({want, into.size(), text_.size() - at_});
    std::copy_n(text_.data() + at_, n, into.data());
    at_ += n;
    if (n > 0) ++chunks_;
    return {n, 0};
  }

  int reads = 0;  // calls of read, including those at the end of input

 private:
  std::string text_;
  std::vector<std::size_t> sizes_;
  int fail_after_;
  std::size_t at_ = 0;
  int chunks_ = 0;
};

// Records the size of every block written and every flush; write_error / flush_error
// make those calls fail.
class RecordingSink final : public ByteSink {
 public:
  int write_all(std::span<const std::uint8_t> bytes) override {
    if (write_error) return write_error;
    blocks.push_back(bytes.size());
    data.append(bytes.begin(), bytes.end());
    return 0;
  }
  int flush() override {
    if (flush_error) return flush_error;
    ++flushes;
    return 0;
  }

  std::vector<std::size_t> blocks;
  std::string data;
  int flushes = 0;
  int write_error = 0;
  int flush_error = 0;
};

}  // namespace contest::byte_io::testing
