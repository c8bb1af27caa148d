#include "byte_stream.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace contest::byte_io {

ReadResult StdinSource::read(std::span<std::uint8_t> into) {
  if (at_ == end_) {
    if (!chunk_) chunk_ = std::make_unique<std::uint8_t[]>(kChunkBytes);
    at_ = end_ = 0;
    for (;;) {
      const ssize_t n = ::read(0, chunk_.get(), kChunkBytes);
      if (n >= 0) {
        end_ = static_cast<std::size_t>(n);
        break;
      }
      if (errno != EINTR) return {0, errno};
    }
  }
  const std::size_t count = std::min(into.size(), end_ - at_);
  std::memcpy(into.data(), chunk_.get() + at_, count);
  at_ += count;
  return {count, 0};
}

int StdoutSink::write_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(1, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return 0;
}

void ignore_broken_pipe() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace contest::byte_io
