// libFuzzer entry: parses arbitrary bytes as a document, validating and not,
// with the recording callbacks in force. Any crash or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "parser/instance/pveventlog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (bool validating : {true, false}) {
    PVEventLog log;
    log.Parse(bytes, u"fuzz.xml", validating, false);
  }
  return 0;
}
