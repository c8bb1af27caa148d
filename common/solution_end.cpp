/*
 * stop_with_line writes one line to standard error with writev and exits through _Exit, which
 * skips exit handlers and stream flushes. finish_run and stop_run first report a failed output
 * flush or input read, and that report then takes the place of any other message.
 */
#include "solution_end.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "standard_streams.h"

namespace contest {
namespace {

// Stops with the failed write or read, if any.
void stop_on_failed_operation() {
  if (const int err = flush_output()) stop_operation_error(kWritingStandardOutput, err);
  if (const int err = input_error()) stop_operation_error(kReadingStandardInput, err);
}

}  // namespace

void stop_with_line(std::initializer_list<std::string_view> pieces) {
  iovec parts[8];
  int count = 0;
  for (std::string_view piece : pieces) {
    // At most seven pieces are kept; later ones are dropped.
    if (count == 7) break;  // room for the line feed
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

void stop_operation_error(std::string_view what, int err) {
  stop_with_line({kOperationError, what, ": ", std::strerror(err)});
}

void use_checked_streams() {
  use_checked_input();
  use_checked_output();
}

void finish_run() { stop_on_failed_operation(); }

void stop_run(std::initializer_list<std::string_view> pieces) {
  stop_on_failed_operation();
  stop_with_line(pieces);
}

}  // namespace contest
