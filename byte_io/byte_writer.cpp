/*
 * Sends the writer's held bytes to its sink; any sink failure ends the program through the failure
 * stop.
 */
#include "byte_writer.h"

#include "byte_reader.h"
#include "failure.h"

namespace contest::byte_io {

ByteWriter::ByteWriter(ByteSink& byte_sink) : sink(&byte_sink), buf(zeroed_bytes(kBufferBytes)) {}

void ByteWriter::flush() {
  if (pos == 0) return;
  if (const int err = sink->write_all({buf.data(), pos})) stop_operation_error(kWritingStandardOutput, err);
  if (const int err = sink->flush()) stop_operation_error("flushing standard output", err);
  // Reached only when both sink calls succeeded.
  pos = 0;
}

}  // namespace contest::byte_io
