#include "failure.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace contest::byte_io {
namespace {

// Writes the pieces and a line feed to standard error, then exits. Allocates nothing, so
// it also serves when memory has run out.
[[noreturn]] void stop_with(std::initializer_list<std::string_view> pieces) {
  iovec parts[8];
  int count = 0;
  for (std::string_view piece : pieces) {
    parts[count++] = {const_cast<char*>(piece.data()), piece.size()};
  }
  parts[count++] = {const_cast<char*>("\n"), 1};
  int first = 0;
  while (first < count) {
    const ssize_t n = ::writev(2, parts + first, count - first);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // nowhere left to report to; the status still tells
    auto left = static_cast<std::size_t>(n);
    while (first < count && left >= parts[first].iov_len) left -= parts[first++].iov_len;
    if (first < count) {
      parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
      parts[first].iov_len -= left;
    }
  }
  std::_Exit(kFailureStatus);
}

}  // namespace

void stop(std::string_view message) { stop_with({message}); }

void stop_operation_error(std::string_view what, std::string_view description) {
  stop_with({kOperationError, what, ": ", description});
}

void stop_operation_error(std::string_view what, int err) { stop_operation_error(what, std::strerror(err)); }

void stop_allocation_failed(std::size_t bytes) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, bytes).ptr;
  stop_with({"memory allocation of ", std::string_view(digits, end - digits), " bytes failed"});
}

void stop_allocation_failed() { stop_with({"memory allocation failed"}); }

void ensure_allocatable(std::size_t bytes) {
  // Asked once: the callers may check many small requests.
  static const std::size_t physical_bytes = [] {
    const long pages = ::sysconf(_SC_PHYS_PAGES), page_size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return SIZE_MAX;  // unknown: leave it to the allocator
    const auto p = static_cast<std::size_t>(pages), s = static_cast<std::size_t>(page_size);
    return p > SIZE_MAX / s ? SIZE_MAX : p * s;
  }();
  if (bytes >= physical_bytes && physical_bytes != SIZE_MAX) stop_allocation_failed(bytes);
}

void stop_assertion_failed(std::string_view condition) { stop_with({"assertion failed: ", condition}); }

}  // namespace contest::byte_io
