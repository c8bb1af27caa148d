/*
 * Gives std::cin and std::cout stream buffers over descriptors 0 and 1 that record the errno value
 * of the first failed read or write. The use_ functions create each buffer once, keep it behind a
 * global pointer and attach it to its stream. input_error, output_error and flush_output read the
 * recorded value back through those pointers, and return 0 while a buffer is not attached.
 */
#include "standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace contest {
namespace {

// Refills its whole 64 KiB buffer from descriptor 0 only when the get area is used up, so reading
// costs one system call per buffer.
class CheckedInput final : public std::streambuf {
 public:
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (error_ != 0) return traits_type::eof();  // never past a failed read: bytes may be lost
    const long n = read_some(0, buffer_, sizeof buffer_);
    if (n <= 0) {
      // A return of 0 is the end of the input and leaves error_ at 0, so only a failed read is
      // told apart from the end.
      if (n < 0) error_ = errno;
      return traits_type::eof();
    }
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  char buffer_[1 << 16];
  int error_ = 0;
};

class CheckedOutput final : public std::streambuf {
 public:
  CheckedOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    // send_buffered resets the put area before it sends, so c always has room even after a failed
    // write, and from then on the buffered bytes are dropped.
    if (!send_buffered()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // A piece smaller than the buffer is copied in, and the base class calls overflow when the
    // buffer fills. A piece of 8192 bytes or more first sends what is held, to keep the bytes in
    // order, then goes out directly.
    if (n < static_cast<std::streamsize>(sizeof buffer_)) return std::streambuf::xsputn(s, n);
    if (!send_buffered() || !send({s, static_cast<std::size_t>(n)})) return 0;
    return n;
  }

  int sync() override { return send_buffered() ? 0 : -1; }

 private:
  // Passes the buffer on and empties it; after a failure what it held is dropped.
  bool send_buffered() {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + sizeof buffer_);
    return send(held);
  }

  bool send(std::string_view bytes) {
    // After the first failure error_ stays set, so no later bytes reach descriptor 1.
    if (error_ == 0 && !bytes.empty()) error_ = write_all(1, bytes);
    return error_ == 0;
  }

  char buffer_[8192];
  int error_ = 0;
};

// Never destroyed: the library flushes std::cout after every static object is gone.
CheckedInput* g_input = nullptr;
CheckedOutput* g_output = nullptr;

}  // namespace

void use_checked_input() {
  if (g_input != nullptr) return;
  g_input = new CheckedInput;
  std::cin.rdbuf(g_input);
}

void use_checked_output() {
  if (g_output != nullptr) return;
  g_output = new CheckedOutput;
  std::cout.rdbuf(g_output);
}

int input_error() { return g_input != nullptr ? g_input->error() : 0; }

int output_error() { return g_output != nullptr ? g_output->error() : 0; }

int flush_output() {
  if (g_output == nullptr) return 0;
  // pubsync calls sync, which sends what is held even when std::cout itself is in a failed state.
  g_output->pubsync();
  return g_output->error();
}

long read_some(int fd, void* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A short write sends only part of the bytes, so the loop continues with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace contest
