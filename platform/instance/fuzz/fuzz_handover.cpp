// Any bytes a peer may send: decoding never reads outside them, and what
// decodes encodes back to the same frame.
#include "platform/instance/pvhandover.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto record = pvDecodeHandOver(data, size)) {
    const std::vector<std::uint8_t> again = pvEncodeHandOver(*record);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  }
  return 0;
}
