// Reads a count n and n integers from standard input with ByteReader and prints their
// wrapped sum through ByteWriter.
#include <cstdint>

#include "byte_reader.h"
#include "byte_writer.h"

int main() {
  using namespace contest::byte_io;
  StdinSource input;
  StdoutSink output;
  ByteReader reader(input);
  ByteWriter writer(output);
  const auto n = static_cast<std::uint64_t>(reader.read_i64());
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < n; ++i) sum += static_cast<std::uint64_t>(reader.read_i64());
  writer.print_u64_line(sum);
  writer.flush();
}
