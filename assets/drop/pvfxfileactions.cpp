// PV.FX.COPYFILE: an asset file copied beside the document.
#include "assets/access/pvfxfiles.h"
#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/pvassetmessages.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

class CopyFileAction final : public PVFxAction {
public:
  // The checks are made, and their messages shown, once: when the command is built.
  CopyFileAction(PVDocEditor* target, PVFxCommand& command) : PVFxAction(target, command) {
    if (!target) return;
    if (target->GetDocumentPath().empty()) {
      pvInfoBox(pvLoadMessage(fxmsg::kDocumentNotSaved));
      return;
    }
    const PVWChar* source = Argument(u"SRC");
    const PVWChar* destination = Argument(u"DEST");
    if (!source || !destination) return;
    int error = 0;
    const bool exists = pvFxFileExists(source, error, true);
    const bool writable = pvFxCanWriteTo(destination, true);
    passed_ = exists && writable;
  }

  bool Run(PVSpan&) override {
    return passed_ && pvFxCopyFile(Argument(u"SRC"), Argument(u"DEST"), Has(u"FORCEUPDATE"), true);
  }
  bool CanRun(PVSpan&) override { return passed_; }

private:
  bool passed_ = false;
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxCopyFile(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<CopyFileAction>(target, command);
}
