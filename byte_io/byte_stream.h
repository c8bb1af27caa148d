// Where a ByteReader gets its bytes and where a ByteWriter puts them.
//
// ByteSource::read fills part of a range and tells how many bytes it delivered (0 at the
// end of input) or the errno value of a failure. ByteSink::write_all passes a whole range
// on, and ByteSink::flush pushes what the sink itself may hold; both return 0 or an errno
// value. StdinSource and StdoutSink are the standard input and output file descriptors,
// unbuffered: the reader and writer do the buffering. Tests plug in their own sources
// and sinks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace contest::byte_io {

struct ReadResult {
  std::size_t count = 0;  // bytes delivered; 0 at the end of input
  int error = 0;          // errno value, 0 on success
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual ReadResult read(std::span<std::uint8_t> into) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual int write_all(std::span<const std::uint8_t> bytes) = 0;
  virtual int flush() = 0;
};

// File descriptor 0, read 64 KiB at a time (as a platform's buffered standard input
// would) and handed out in pieces of at most the size asked for; an interrupted read is
// retried. Cost: one system call per 64 KiB instead of one per reader refill.
class StdinSource final : public ByteSource {
 public:
  ReadResult read(std::span<std::uint8_t> into) override;

 private:
  static constexpr std::size_t kChunkBytes = 1 << 16;
  std::unique_ptr<std::uint8_t[]> chunk_;
  std::size_t at_ = 0, end_ = 0;
};

// File descriptor 1; short and interrupted writes are continued. Nothing is held, so
// flush has nothing to do. Create it with SIGPIPE ignored (see ignore_broken_pipe) so that
// a closed reader shows up as an error of write_all rather than as a signal.
class StdoutSink final : public ByteSink {
 public:
  int write_all(std::span<const std::uint8_t> bytes) override;
  int flush() override { return 0; }
};

// Makes writes to a closed pipe fail with EPIPE instead of killing the process.
void ignore_broken_pipe();

}  // namespace contest::byte_io
