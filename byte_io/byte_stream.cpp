/*
 * Adapts file descriptors 0 and 1 to the byte source and sink interfaces. Input is pulled a chunk
 * at a time into a buffer made on first use and handed out in pieces. Output goes straight to
 * contest::write_all.
 */
#include "byte_stream.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "standard_streams.h"

namespace contest::byte_io {

ReadResult StdinSource::read(std::span<std::uint8_t> into) {
  if (at_ == end_) {
    // Once the input has ended, every later call reads the descriptor again and gets a count of 0.
    if (!chunk_) chunk_ = std::make_unique<std::uint8_t[]>(kChunkBytes);
    at_ = end_ = 0;
    const long n = read_some(0, chunk_.get(), kChunkBytes);
    if (n < 0) return {0, errno};
    end_ = static_cast<std::size_t>(n);
  }
  // A call asking for 0 bytes still refills an empty chunk but hands out nothing.
  const std::size_t count = std::min(into.size(), end_ - at_);
  std::memcpy(into.data(), chunk_.get() + at_, count);
  at_ += count;
  return {count, 0};
}

int StdoutSink::write_all(std::span<const std::uint8_t> bytes) {
  return contest::write_all(1, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void ignore_broken_pipe() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace contest::byte_io
