// libFuzzer entry: reads arbitrary bytes as a .qft form file. A file that
// cannot be read must raise the archive's failure and nothing else; a form
// that reads must write and read again to the same form. Any crash or
// sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/core/pvfailure.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformdump.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

namespace {

// The form of the bytes as text; empty when they are no form.
std::string formOf(std::span<const PVUInt8> bytes, std::vector<PVUInt8>* written) {
  CLarkRunView view;
  CLarkFrameOb* frame = nullptr;
  try {
    CSLArchiveReader reader(bytes, u"fuzz");
    frame = QftReadForm(reader, view);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return {};
  }
  const std::string text = QftDescribeForm(view, frame);
  if (written && !view.GetDamagedEntry()) {
    CSLArchiveWriter writer;
    if (QftWriteForm(writer, view, *frame)) *written = writer.Bytes();
  }
  frame->Discard();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (LarkRegisterFrameworkClasses(), true);
  (void)registered;
  CThumbnail preview;
  preview.ReadFromBytes({data, size});
  std::vector<PVUInt8> written;
  const std::string text = formOf({data, size}, &written);
  if (!written.empty() && formOf(written, nullptr) != text) std::abort();
  return 0;
}
