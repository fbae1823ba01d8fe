/*
 * Runs the editing side of a form module: it creates the code view on demand, swaps it with the
 * design view and moves script text between view and module. ShowCode fills a new view and
 * SwitchView brings it forward; SyncText carries edits back. Leaving design mode hides the code,
 * and a script error returns to design mode with the failing line shown. The code view is not
 * owned, so its pointer is cleared by callback when the view dies, and the callbacks are cut when
 * the module goes first. Test runs work on a serialized copy in a separate dialog.
 */
#include "script/forms/slformmoduleedit.h"

#include "base/core/pvfailure.h"
#include "script/editctrl/slscriptview.h"
#include "script/engine/sldebugapplication.h"
#include "script/forms/slformdlg.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformwnd.h"
#include "script/slarchive.h"

#include <exception>

namespace {

constexpr char16_t kDefaultEventName[] = u"Click";

// The view's flags for a named item or created object of the module.
int viewFlagsOf(DWORD itemFlags, bool namedItem) {
  int flags = 0;
  // Created objects are exempt from this test: a named item without SCRIPTITEM_ISSOURCE is marked
  // as having no events, while a created object with the same flags is not.
  if (namedItem && !(itemFlags & SCRIPTITEM_ISSOURCE)) flags |= kSLObjectNoEvents;
  if (itemFlags & SCRIPTITEM_GLOBALMEMBERS) flags |= kSLObjectGlobalMembers;
  return flags;
}

// Gives an empty pointer for a null object or one without IDispatch, which lets FillObjectList
// skip it in its condition.
PVComPtr<IDispatch> dispatchOf(IUnknown* object) {
  PVComPtr<IDispatch> dispatch;
  if (object) object->QueryInterface(IID_IDispatch, dispatch.PutVoid());
  return dispatch;
}

}  // namespace

CSLFormModuleEdit::CSLFormModuleEdit(const SLEngineClass* engineClass, CSLDebugApplication* debugApplication)
    : CSLFormModule(engineClass, debugApplication) {}

CSLFormModuleEdit::~CSLFormModuleEdit() { ForgetCodeView(); }

// Returns the old pointer so that Close can tell whether there was a view to destroy.
CSLScriptView* CSLFormModuleEdit::ForgetCodeView() {
  CSLScriptView* view = codeView_;
  // The view may outlive the module: it must not call back into it.
  if (view) {
    view->SetNotifyCallback(nullptr);
    view->SetLineFlagCallback(nullptr);
  }
  codeView_ = nullptr;
  return view;
}

bool CSLFormModuleEdit::IsCodeVisible() const {
  const SLFormDesignView* view = GetDesignView();
  if (!codeView_ || !view) return false;
  // In a shared frame the first pane is the one on show, so the pane number answers the question;
  // separate frames are asked directly.
  if (sharedFrame_) return view->GetPaneId(SLFormView::kCode) == kSLPaneFirst;
  return view->IsFrameVisible(SLFormView::kCode);
}

void CSLFormModuleEdit::SetDesignMode(bool on) {
  if (!GetDesignView()) return;
  // Leaving design mode hides the code in either layout. Entering it does so just for a shared
  // frame, where the code would cover the design; a separate code frame can stay open beside it.
  if (!on || sharedFrame_) HideCode();
  // After a script error the engine is still in its error callback, and OnScriptStopped comes
  // through here, so no Stop is issued then.
  if (on && !StoppedAtError()) Stop();
  SetFormDesignMode(on);
}

BOOL CSLFormModuleEdit::ShowCode(const std::u16string* objectName) {
  if (!codeView_) {
    // The engine must exist before the view: its creation decides in OnEngineCreated whether the
    // frame is shared, and its formatter is handed to the view.
    if (!EnsureEngine() || !CreateCodeView()) return 0;
    codeView_->SetFormatter(GetEngine()->GetFormatter());
    codeView_->ResetContent();
    codeView_->SetReadOnly(false);
    FillObjectList(*codeView_);
    codeView_->SetScriptText(GetScriptText());
  }
  // Set on each call, not just for a new view, because the script may have started or ended since
  // the code was last shown.
  codeView_->SetReadOnly(IsRunning() || IsPaused());
  SwitchView(true);
  codeView_->ShowProcedure(objectName, nullptr, false);
  return 1;
}

bool CSLFormModuleEdit::CreateCodeView() {
  SLFormDesignView* view = GetDesignView();
  if (!view) return false;
  if (sharedFrame_) {
    codeView_ = view->CreateCodeViewInDesignFrame();
  } else {
    // A remembered placement is not used while the design frame is maximized; the view then gets
    // null and picks the placement.
    const bool placed = codePlacement_.IsKept() && !view->IsFrameMaximized(SLFormView::kDesign);
    codeView_ = view->CreateCodeFrame(placed ? &codePlacement_ : nullptr);
  }
  if (!codeView_) return false;
  // The new view starts disabled; SwitchView enables it once it is the target.
  view->EnableView(SLFormView::kCode, false);
  // Without this callback codeView_ would dangle after the user closes the view. Both lambdas
  // capture this, which is why ForgetCodeView has to remove them.
  codeView_->SetNotifyCallback([this](int code) {
    if (code == CSLScriptViewBase::kDestroyed) OnCodeViewGone();
  });
  codeView_->SetLineFlagCallback([this](const SLLineFlagNotice& notice) {
    OnBreakpointChanged(notice);
    return 0;
  });
  codeView_->SetDefaultEventName(kDefaultEventName);
  const CSLDebugApplication* debugging = GetDebugApplication();
  view->EnableCodeBreakpoints(debugging && debugging->IsAvailable());
  return true;
}

void CSLFormModuleEdit::HideCode() {
  SLFormDesignView* view = GetDesignView();
  if (!codeView_ || !view) return;
  // The design view is brought forward first, then a separate code frame is hidden. In a shared
  // frame the swap alone hides the code.
  SwitchView(false);
  if (!sharedFrame_) view->ShowFrame(SLFormView::kCode, false);
  view->RefreshCodeDocument();
}

void CSLFormModuleEdit::SwitchView(bool toCode) {
  SLFormDesignView* view = GetDesignView();
  if (!view || (toCode && !codeView_)) return;
  const SLFormView target = toCode ? SLFormView::kCode : SLFormView::kDesign;
  if (!sharedFrame_) {
    view->ActivateFrame(target);
    view->EnableView(target, true);
    return;
  }
  // The target already holds the first pane, so nothing is swapped. Going on would save the
  // target's own placement as that of the other view.
  if (view->GetPaneId(target) == kSLPaneFirst) return;
  const SLFormView other = toCode ? SLFormView::kDesign : SLFormView::kCode;
  view->SetPaneId(target, kSLPaneFirst);
  // Without a code view there is nothing to move to the second pane; this can happen just when
  // switching to the design.
  if (codeView_) view->SetPaneId(other, kSLPaneSecond);
  (toCode ? designPlacement_ : codePlacement_) = view->GetFramePlacement(target);
  // The frame's placement was saved for the outgoing view above, before this line changes it.
  // Going to code stores the current placement in designPlacement_, then applies codePlacement_ if
  // one is kept; going back does the reverse.
  if (const SLWindowPlacement& kept = toCode ? codePlacement_ : designPlacement_; kept.IsKept())
    view->SetFramePlacement(target, kept);
  view->ShowView(other, false);
  view->EnableView(other, false);
  view->ShowView(target, true);
  view->EnableView(target, true);
  view->MakeActiveView(target);
  view->RecalcFrameLayout(target);
  view->RepaintView(target);
}

std::u16string CSLFormModuleEdit::CurrentObjectName() const {
  CSLFormWnd* window = DesignFormWindow();
  std::u16string name = window ? window->ControlWindow().GetSelectedObjectName() : std::u16string();
  return name.empty() ? GetFormName() : name;
}

bool CSLFormModuleEdit::OnCommand(int id) {
  if (!GetDesignView()) return CSLModule::OnCommand(id);
  switch (id) {
    case kSLFormObjectsCommand: {
      // The script is stopped before its objects are edited, and it runs again just when the edit
      // is accepted and asks for it.
      Stop();
      bool run = false;
      if (GetDesignView()->EditModuleObjects(*this, run) && run) Run();
      return true;
    }
    case kSLFormToggleCodeCommand:
      if (IsCodeVisible()) {
        HideCode();
      } else {
        // The name is taken before ShowCode switches views, while the selection in the design is
        // still the user's current one.
        const std::u16string name = CurrentObjectName();
        ShowCode(&name);
      }
      return true;
    case kSLFormShowCodeCommand: {
      const std::u16string name = CurrentObjectName();
      ShowCode(&name);
      return true;
    }
    case kSLFormTestRunCommand: TestRun(); return true;
    default: return CSLModule::OnCommand(id);
  }
}

bool CSLFormModuleEdit::OnUpdateCommand(int id, SLCommandState& state) const {
  if (!GetDesignView()) return CSLModule::OnUpdateCommand(id, state);
  switch (id) {
    case kSLFormObjectsCommand:
    case kSLFormTestRunCommand: state.enabled = IsFormInDesignMode(); return true;
    case kSLFormToggleCodeCommand:
      state.enabled = true;
      state.checked = IsCodeVisible();
      return true;
    default: return CSLModule::OnUpdateCommand(id, state);
  }
}

void CSLFormModuleEdit::TestRun() {
  SLFormDesignView* view = GetDesignView();
  if (!view || !IsFormInDesignMode()) return;
  // Noted before any frame is hidden, so that a code frame that was closed beforehand is not
  // opened afterwards. In a shared frame the code goes and comes back with the design frame.
  const bool codeFrameShown = codeView_ && !sharedFrame_ && view->IsFrameVisible(SLFormView::kCode);
  view->ShowFrame(SLFormView::kDesign, false);
  if (codeFrameShown) view->ShowFrame(SLFormView::kCode, false);
  try {
    RunTestDialog();
  } catch (Failure* failure) {
    failure->Report();
    pvDiscardFailure(failure);
  } catch (const std::exception&) {
    // The designer comes back whatever went wrong in the copy.
  }
  view->ShowFrame(SLFormView::kDesign, true);
  if (codeFrameShown) view->ShowFrame(SLFormView::kCode, true);
}

void CSLFormModuleEdit::RunTestDialog() {
  const std::unique_ptr<CSLFormDlg> dialog = CreateTestDialog();
  if (!dialog) return;
  if (CSLFormWnd* window = DesignFormWindow()) dialog->SetDriverFactory(window->GetDriverFactory());
  CSLFormModule& copy = dialog->GetOrCreateModule();
  // The copy gets the host's named objects before the form is loaded. These are the same objects,
  // not duplicates, so a test script acts on the real ones.
  for (const SLNAMEDITEMINFO& item : GetNamedItems())
    copy.AddNamedObject(item.name.c_str(), item.object, item.flags, item.ownsReference);
  // The dialog gets a copy of the designed form: what its script changes goes with it.
  CSLArchiveWriter archive;
  SerializeForm(archive);
  // The archive's bytes go straight from memory to the dialog; no file is written. If they do not
  // load, no dialog is shown.
  if (dialog->LoadFromBytes(archive.Bytes(), GetFormName())) dialog->DoModal();
}

void CSLFormModuleEdit::Close() {
  // ForgetCodeView runs first in the condition, so the callbacks are already cut when the view is
  // destroyed and cannot reach the module.
  if (ForgetCodeView() && GetDesignView()) GetDesignView()->DestroyCodeView(sharedFrame_);
  DeleteEngine();
}

void CSLFormModuleEdit::FillObjectList(CSLScriptView& view) {
  view.AddGeneralObject(nullptr, nullptr);
  for (const SLNAMEDITEMINFO& item : GetNamedItems())
    if (const PVComPtr<IDispatch> object = dispatchOf(item.object))
      view.AddDispatchObject(item.name, object.Get(), viewFlagsOf(item.flags, true));
  for (const SLNAMEDITEMINFO& item : GetCreatedObjects())
    if (const PVComPtr<IDispatch> object = dispatchOf(item.object))
      view.AddDispatchObject(item.name, object.Get(), viewFlagsOf(item.flags, false));
  ForEachFormObject([&](const std::u16string& name, IDispatch* object, DWORD flags) {
    view.AddDispatchObject(name, object, viewFlagsOf(flags, true));
  });
}

void CSLFormModuleEdit::OnCodeFrameClosing() {
  const SLFormDesignView* view = GetDesignView();
  // The placement is read while the frame still exists, and is not kept when the design frame is
  // maximized. SyncText then saves the edits before the view is lost.
  if (view && !view->IsFrameMaximized(SLFormView::kDesign))
    codePlacement_ = view->GetFramePlacement(SLFormView::kCode);
  SyncText();
}

void CSLFormModuleEdit::OnCodeViewGone() { codeView_ = nullptr; }

void CSLFormModuleEdit::RefreshCodeView(bool refresh) {
  if (!refresh || !codeView_) return;
  // Objects are marked, added again and then swept: one that FillObjectList no longer supplies,
  // such as a deleted control, stays stale and is removed.
  codeView_->MarkObjectsStale();
  FillObjectList(*codeView_);
  codeView_->RemoveStaleObjects();
  if (SLFormDesignView* view = GetDesignView()) view->RefreshCodeDocument();
}

void CSLFormModuleEdit::OnBreakpointChanged(const SLLineFlagNotice& notice) {
  if (!(IsRunning() || IsPaused())) return;
  // The notice counts from the start of its module, so the two are added: a module at 200 with an
  // offset of 15 gives position 215. When no script runs or is paused, the engine is not told.
  GetEngine()->SetBreakpoint(ULONG(notice.moduleStart + notice.offset), notice.set, GetSourceContext());
}

std::unique_ptr<CSLFormDlg> CSLFormModuleEdit::CreateTestDialog() {
  // The cast gives null when there is no design window or it is not a dialog; a standard form
  // dialog is used then.
  const auto* dialog = dynamic_cast<const CSLFormDlg*>(DesignFormWindow());
  return std::unique_ptr<CSLFormDlg>(dialog ? dialog->NewDialogOfSameKind() : slNewFormDlg());
}

// Asking has an effect: it leaves design mode, hiding the code, and then reports whether that
// worked. Without a design view the answer is yes.
BOOL CSLFormModuleEdit::CanRun() {
  SetDesignMode(false);
  return !IsFormInDesignMode();
}

void CSLFormModuleEdit::OnEngineCreated() {
  const SLFormDesignView* view = GetDesignView();
  // With a multiple-document main window both flags keep their false default and each view gets
  // its own frame.
  if (!view || view->IsMultipleDocumentMain()) return;
  sharedFrame_ = singleFrame_ = true;
  // The code view starts from the design's placement, so the first swap leaves the frame where it
  // is.
  codePlacement_ = view->GetFramePlacement(SLFormView::kDesign);
}

void CSLFormModuleEdit::OnScriptStopped(const SLSCRIPTERROR& record) {
  CSLFormModule::OnScriptStopped(record);
  SetDesignMode(true);
  if (!ShowCode(nullptr)) return;
  // The engine ends the script once this returns: the error can be mended at once.
  codeView_->SetReadOnly(false);
  codeView_->GoToPosition(int(record.line), 0);
}

void CSLFormModuleEdit::SyncText() {
  // The inner call gives the module's own text, which the view fills; ShowCode passes it the other
  // way. Without a view the module's text stays as it is.
  if (codeView_) codeView_->GetScriptText(GetScriptText());
}
