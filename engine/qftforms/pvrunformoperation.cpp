#include "engine/qftforms/pvrunformoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvdocsite.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "engine/qftforms/pvformfile.h"
#include "engine/qftforms/pvformfocus.h"
#include "engine/qftforms/pvformrefresh.h"
#include "engine/qftforms/pvformsite.h"
#include "forms/runtime/pviqftform.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/ui/pvmessageboxes.h"

#include <memory>

namespace {

constexpr PVInt32 kUnlimitedGroup = 0x7FFFFFFF;
constexpr PVInt32 kRunModeModal = 1;
constexpr PVInt32 kRunModeModalDouble = 3;

PVInDocumentFormCommit gInDocumentCommit = nullptr;

void* mainWindow() {
  PVEngineHost* application = gEngine ? gEngine->GetHost() : nullptr;
  return application ? application->GetMainWindow() : nullptr;
}

void showMessage(const PVWChar* text) { pvMessageBox(text, 0, u""); }

std::optional<PVCaretPos> selectionOf(const PVDocEditor& editor) {
  if (const PVCaretPos* selection = editor.GetSelection()) return *selection;
  return std::nullopt;
}

}  // namespace

void pvSetInDocumentFormCommit(PVInDocumentFormCommit commit) { gInDocumentCommit = commit; }

bool pvDispatchFormCommand(PVDocEditor& target, PVNode* element, PVReplacement* declaration, bool modal) {
  PVCommand command(PVRunFormOperation::kCommandId, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(element));
  args->Append(PVCommandArg::MakeObject(declaration));
  args->Append(PVCommandArg::MakeBool(modal));
  command.SetArgs(std::move(args));
  return pvDispatchCommand(target, command);
}

PVRunFormOperation::PVRunFormOperation(PVDocEditor* target)
    : PVGroupOperation(kCommandId, target, nullptr), target_(target), selectionBefore_(selectionOf(*target)) {
  keptInHistory = true;
  changesDocument = true;
  SetState(kNew);
}

PVRunFormOperation::~PVRunFormOperation() {
  if (declaration_) declaration_->ReleaseUse();
}

void PVRunFormOperation::ExecuteCommand(PVCommand& command) {
  PVCommandArgs& args = pvRequireArgs(command);
  args.Rewind();
  element_ = static_cast<PVNode*>(args.NextObject());
  auto* declaration = static_cast<PVReplacement*>(args.NextObject());
  modal_ = !args.AtEnd() && args.NextBool();
  if (!element_ || !declaration) pvThrowFailure(&gDefaultFailure);
  declaration->AddUse();
  declaration_ = declaration;
}

void PVRunFormOperation::RunModal() {
  PVComPtr<IQFTForm> form;
  if (CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()) < 0 || !form) {
    showMessage(u"Failed to create QFT form.");
    failed_ = true;
    return;
  }
  form->ParentWindow(mainWindow());
  const std::u16string path = pvFindFormFile(*declaration_);
  if (path.empty()) {
    showMessage(u"Failed to find QFT form.  Check Tools-Customization dialog settings.");
    failed_ = true;
    return;
  }
  const PVFormRefreshPause refresh;
  const PVBstrPtr pathText(pvAllocBstr(path));
  PVComPtr<IDispatch> runView;
  if (form->StartForm(pathText.get(), 0, runView.Put()) < 0 || !runView) {
    showMessage(u"Failed to start QFT form.");
    failed_ = true;
    return;
  }
  if (PVDocSite* site = pvDocSiteOf(*target_)) site->BindForm(target_, element_, form.Get());
  const PVModelessPause modeless;
  pvFocusFormField(*form.Get(), *target_, element_);
  LONG result = 0;
  form->DoModal(&result);
}

void PVRunFormOperation::CommitInDocument() {
  failed_ = !gInDocumentCommit || gInDocumentCommit(*target_, element_);
}

void PVRunFormOperation::Do() {
  auto* group = static_cast<PVOpHistory*>(target_->BeginGroup(kUnlimitedGroup));
  target_->BeginViewUpdate();
  bool cancelled = false;
  try {
    if (modal_) RunModal();
    else CommitInDocument();
    if (failed_ || group->GetCount() == 0) pvThrowFailure(&gDefaultFailure);
  } catch (...) {
    if (!failed_) pvGetFailure()->Report();
    pvSetFailure(nullptr);
    cancelled = true;
  }
  // Undone while the group is open: the undo is not recorded, and closing
  // the group puts the change count back. The operation keeps the group.
  if (cancelled) group->Undo(PVOpHistory::kAllSteps);
  SetHistory(group);
  target_->ResyncSelection();
  target_->EndViewUpdate(true);
  target_->EndGroup(this);
  if (cancelled) {
    if (selectionBefore_) target_->SelectSpan(*selectionBefore_);
    pvThrowFailure(&gDefaultFailure);
  }
  PVOperation::Do();
}

void PVRunFormOperation::Undo() {
  {
    const PVViewUpdateScope update(*target_);
    PVGroupOperation::Undo();
    if (selectionBefore_) target_->SelectSpan(*selectionBefore_);
  }
  if (PVEditorDisplay* display = target_->GetMainDisplay()) display->ScrollCaretIntoView();
}

namespace {

// The form declarations of the mode from the node of the selection up to
// the root, in the document type's order, until take answers true.
template <class Take>
bool forEachFormOfSelection(PVDocEditor& view, PVInt32 mode, Take take) {
  PVDocType* doctype = view.GetDocType();
  const PVCaretPos* selection = view.GetSelection();
  if (!doctype || !selection) return false;
  const PVInt32 runMode = mode == kFormDoubleClickMode ? kRunModeModalDouble : kRunModeModal;
  for (PVNode* node = selection->GetContainer(); node; node = node->GetParent())
    for (PVReplacement* declaration = doctype->FindReplacement(node, nullptr, runMode, -1); declaration;
         declaration = doctype->FindReplacement(node, declaration, runMode, -1))
      if (declaration->GetReplacementKind() == PVReplacement::kForm && take(node, declaration)) return true;
  return false;
}

}  // namespace

bool pvRunFormForElement(PVDocEditor* view, PVInt32 mode) {
  PVDocSite* site = view ? pvDocSiteOf(*view) : nullptr;
  if (!site) return false;
  return forEachFormOfSelection(*view, mode, [&](PVNode* node, PVReplacement* declaration) {
    if (!site->ShouldCreate(view, node, declaration)) return false;
    pvDispatchFormCommand(*view, node, declaration, true);
    return true;
  });
}

bool pvHasFormForElement(PVDocEditor* view, PVInt32 mode) {
  return view && forEachFormOfSelection(*view, mode, [](PVNode*, PVReplacement*) { return true; });
}
