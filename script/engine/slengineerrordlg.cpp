/*
 * Supplies the texts and buttons of the engine error dialog and hands the modal run to one
 * process-wide runner, kept in a function-local static so that it exists at its first use.
 */
#include "script/engine/slengineerrordlg.h"

#include "platform/ui/pvmessageboxes.h"

namespace {
CSLEngineErrorDlg::Runner& runner() {
  static CSLEngineErrorDlg::Runner installed;
  return installed;
}
}  // namespace

const char16_t* CSLEngineErrorDlg::GetCaption() const {
  return syntax_ ? u"Syntax Error" : u"Run-Time Error";
}

std::vector<int> CSLEngineErrorDlg::GetButtons() const {
  if (syntax_) return {kEnd};
  return {kContinue, kEnd, kDebug};
}

int CSLEngineErrorDlg::DoModal() {
  // Switched-off and quiet interfaces show no dialogs.
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  // The runner is tested first because calling an empty std::function throws.
  if (!runner() || !mode.interfaceOn || mode.quiet) return kCannotShow;
  return runner()(*this);
}

void CSLEngineErrorDlg::SetRunner(Runner r) { runner() = std::move(r); }
