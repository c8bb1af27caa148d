/*
 * Builds the fixed failure lines and hands them to stop_with_line, which writes them and exits.
 * Also refuses allocation sizes above the machine's physical memory.
 */
#include "failure.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>

namespace contest::byte_io {

void stop(std::string_view message) { stop_with_line({message}); }

void stop_operation_error(std::string_view what, std::string_view description) {
  stop_with_line({kOperationError, what, ": ", description});
}

void stop_allocation_failed(std::size_t bytes) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, bytes).ptr;
  stop_with_line({"memory allocation of ", std::string_view(digits, end - digits), " bytes failed"});
}

void stop_allocation_failed() { stop_with_line({"memory allocation failed"}); }

void ensure_allocatable(std::size_t bytes) {
  // Asked once: the callers may check many small requests.
  static const std::size_t physical_bytes = [] {
    const long pages = ::sysconf(_SC_PHYS_PAGES), page_size = ::sysconf(_SC_PAGESIZE);
    // SIZE_MAX, whether the size is unknown or the product would not fit, turns the check below
    // off.
    if (pages <= 0 || page_size <= 0) return SIZE_MAX;  // unknown: leave it to the allocator
    const auto p = static_cast<std::size_t>(pages), s = static_cast<std::size_t>(page_size);
    return p > SIZE_MAX / s ? SIZE_MAX : p * s;
  }();
  // Example: 2^58 - 1 items of 16 bytes ask for 4611686018427387888 bytes, beyond physical memory,
  // so the run stops naming that size.
  if (bytes >= physical_bytes && physical_bytes != SIZE_MAX) stop_allocation_failed(bytes);
}

void stop_assertion_failed(std::string_view condition) { stop_with_line({"assertion failed: ", condition}); }

}  // namespace contest::byte_io
