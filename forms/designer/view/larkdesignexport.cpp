// The form exported as a resource script's data block (command 60438):
// the form's file record under the name the chosen file gives it.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/util/larkrcdata.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/slarchive.h"

#include <fstream>
#include <memory>

namespace {

// Texts from the command's base: extension, file name, filter, success, failure.
enum ExportText : PVUInt32 { kExtension = 0, kFileName = 1, kFilter = 2, kDone = 3, kFailed = 4 };

// Lets unique_ptr release a frame object through Discard instead of delete.
struct DiscardFrame {
  void operator()(CLarkFrameOb* frame) const { frame->Discard(); }
};

void showExportMessage(PVUInt32 text, const std::u16string& fill, unsigned style) {
  pvUserInterface().ShowMessageBox(fill.empty() ? pvFromUtf8(LarkString(text)) : fill, u"", style);
}

}  // namespace

// Writes with the view's own frame object, or with a temporary one when the view has none.
// ownFrame stays empty in the first case, so a borrowed frame is never discarded. A failed write
// gives an empty vector.
std::vector<PVUInt8> CLarkView::FormFileBytes() {
  std::unique_ptr<CLarkFrameOb, DiscardFrame> ownFrame;
  auto* frame = dynamic_cast<CLarkFrameOb*>(GetFrameOb());
  if (!frame) {
    ownFrame.reset(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
    frame = ownFrame.get();
  }
  CSLArchiveWriter writer;
  if (!QftWriteForm(writer, *this, *frame)) return {};
  return writer.Bytes();
}

// The texts are read at base plus the ExportText offsets. A cancelled dialog counts as handled and
// returns true; false means no frame or a failed export.
bool CLarkView::ExportResourceScript(PVUInt32 base) {
  if (!m_pDesignFrame) return false;
  const std::optional<std::string> path = m_pDesignFrame->ChooseSaveFile(
      LarkString(base + kFileName), LarkString(base + kFilter), LarkString(base + kExtension));
  if (!path || path->empty()) return true;
  const std::string identifier = LarkResourceIdentifier(*path);
  const std::string block = CLarkRcData::WriteBytes(FormFileBytes(), identifier);
  bool written = false;
  // The block is complete before the file is opened, because opening truncates it. An empty block
  // therefore leaves an existing file as it was and is reported as a failure.
  if (!block.empty()) {
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    // The flush is part of the test, so an error that shows only when buffered data reaches the
    // disk still counts as a failure.
    written = out && out.write(block.data(), std::streamsize(block.size())) && out.flush();
  }
  if (!written) {
    showExportMessage(base + kFailed, {}, pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  std::u16string done;
  const std::u16string id16 = pvFromUtf8(identifier), file16 = pvFromUtf8(*path);
  const PVFormatArg args[] = {id16, file16, file16, id16};
  pvFormatInserts(done, pvFromUtf8(LarkString(base + kDone)), args);
  showExportMessage(base + kDone, done, pvmb::kOk | pvmb::kIconInformation);
  return true;
}
