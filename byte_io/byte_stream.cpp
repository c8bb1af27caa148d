#include "byte_stream.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace contest::byte_io {

ReadResult StdinSource::read(std::span<std::uint8_t> into) {
  for (;;) {
    const ssize_t n = ::read(0, into.data(), into.size());
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno != EINTR) return {0, errno};
  }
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
