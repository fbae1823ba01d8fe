// libFuzzer entry: loads arbitrary bytes as a stored script text. A damaged
// archive must raise the I/O failure and nothing else; a text that loads must
// store and load again to the same text. Any crash or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/core/pvfailure.h"
#include "script/slarchive.h"
#include "script/slscripttext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CSLScriptText text;
  try {
    CSLArchiveReader reader({data, size}, u"fuzz");
    text.Serialize(reader);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return 0;
  }
  CSLArchiveWriter writer;
  text.Serialize(writer);
  CSLScriptText again;
  CSLArchiveReader reader(writer.Bytes(), u"again");
  again.Serialize(reader);
  if (again.GetText() != text.GetText()) std::abort();
  return 0;
}
