// The entry of a program built on the byte reader and writer: one ByteReader over
// standard input and one ByteWriter over standard output, both handed to the program's
// solve routine, which owns them from then on.
//
// run_on_standard_streams returns 0 once solve returns (what solve returns is not used);
// solve flushes the writer itself, so a stop on the way loses what it still holds. Memory
// that cannot be had anywhere inside ends the run with the failure stop rather than an
// uncaught exception. A closed standard output shows as a write error, not a signal.
#pragma once

#include <new>
#include <utility>

#include "byte_reader.h"
#include "byte_stream.h"
#include "byte_writer.h"
#include "failure.h"

namespace contest::byte_io {

template <class Solve>
int run_on_standard_streams(Solve solve) {
  ignore_broken_pipe();
  StdinSource input;
  StdoutSink output;
  ByteReader reader(input);
  ByteWriter writer(output);
  try {
    (void)solve(std::move(reader), std::move(writer));
  } catch (const std::bad_alloc&) {
    stop_allocation_failed();
  }
  return 0;
}

}  // namespace contest::byte_io
