// A running form's run-time errors in the design view's dialog 28248:
// End returns to design mode at the failing line, Continue lets the
// script go on, Debug (with a debug session only) shows the line.
#include "forms/designer/view/larkdesignscripts.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkruntimeerror.h"
#include "script/engine/slengineerrordlg.h"

#include <string>

CLarkDesignScripts::CLarkDesignScripts(CLarkView& view, LarkEngineClass engineClass)
    : CLarkFormScripts(view, std::move(engineClass)), m_view(view) {}

void CLarkDesignScripts::ShowRunTimeError(const LarkRunTimeErrorReport& report) { m_view.ShowRunTimeError(report); }

void CLarkView::ShowRunTimeError(const LarkRunTimeErrorReport& report) {
  auto* scripts = dynamic_cast<CLarkFormScripts*>(GetScripts());
  if (!scripts) return;
  LarkScriptRunState& state = scripts->RunState();
  LarkPendingFocus pending;
  LarkRunTimeErrorHost host;
  host.temporaryForm = IsTemporaryForm();
  host.ask = [](const std::string& text, const LarkRunTimeErrorButtons& buttons) {
    CSLEngineErrorDlg dialog(CSLEngineErrorDlg::kRunTimeTemplate, nullptr);
    dialog.SetMessage(LarkToUtf16(text));
    dialog.SetNoDebugger(!buttons.debugEnabled);
    return dialog.DoModal();
  };
  host.onScriptStopped = [this, &pending](bool running) {
    if (pending.set) SetPendingFocus(pending.kind, pending.name, pending.property, pending.text);
    static const int kRunning = 1;
    OnScriptStopped(running ? &kRunning : nullptr);
  };
  LarkShowRunTimeError(report, state, scripts->Site(), host, pending);
}
