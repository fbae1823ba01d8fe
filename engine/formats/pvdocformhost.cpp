#include "engine/formats/pvdocformhost.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvdocsite.h"
#include "engine/qftforms/pvformfile.h"
#include "engine/qftforms/pvformsite.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"

namespace {

constexpr LONG kStartInDocument = 1;

// Command 473 without the modal flag: the form's data go into the element
// as one undo step. A form that changed nothing ends it silently.
void commitFormCommand(PVDocEditor& target, PVNode* element, PVQftReplacement* declaration) {
  PVCommand command(PVRunFormOperation::kCommandId, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(element));
  args->Append(PVCommandArg::MakeObject(declaration));
  args->Append(PVCommandArg::MakeBool(false));
  command.SetArgs(std::move(args));
  try {
    pvDispatchCommand(target, command);
  } catch (Failure*) {
    pvSetFailure(nullptr);
  }
}

}  // namespace

std::unique_ptr<PVDocFormHost> PVDocFormHost::Create(PVDocEditor& target, PVNode& element,
                                                     PVQftReplacement& declaration, PVDocFormRecords::Part part) {
  const std::u16string path = pvFindFormFile(declaration);
  if (path.empty()) return nullptr;
  PVComPtr<IQFTForm> form;
  if (CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()) < 0 || !form) return nullptr;
  const PVFormSyncPause noSync(target);
  const PVBstrPtr pathText(pvAllocBstr(path));
  if (form->StartFormNoDisp(pathText.get(), kStartInDocument) < 0) return nullptr;
  LONG width = kDefaultExtent, height = kDefaultExtent;
  form->get_Width(&width);
  form->get_Height(&height);
  if (PVDocSite* site = pvDocSiteOf(target)) site->BindForm(&target, &element, form.Get());
  return std::unique_ptr<PVDocFormHost>(
      new PVDocFormHost(target, element, declaration, part, std::move(form), PVInt32(width), PVInt32(height)));
}

PVDocFormHost::PVDocFormHost(PVDocEditor& target, PVNode& element, PVQftReplacement& declaration,
                             PVDocFormRecords::Part part, PVComPtr<IQFTForm> form, PVInt32 width, PVInt32 height)
    : PVControlRecord(declaration.GetData().formFile, width, height),
      target_(target),
      element_(&element),
      declaration_(&declaration),
      part_(part),
      form_(std::move(form)) {
  declaration_->AddUse();
  ++liveCount_;
}

PVDocFormHost::~PVDocFormHost() {
  if (form_) form_->EndForm();
  declaration_->ReleaseUse();
  --liveCount_;
}

void PVDocFormHost::Activate() {
  if (!form_ || active_) return;
  form_->Activate();
  active_ = true;
}

void PVDocFormHost::Deactivate() {
  if (!form_ || !active_) return;
  form_->Deactivate();
  active_ = false;
}

bool PVDocFormHost::SyncWithDocument(bool toForm) {
  if (!form_ || !pvIsFormSyncOn(target_) || syncing_) return false;
  syncing_ = true;
  if (!toForm)
    commitFormCommand(target_, element_, declaration_);
  else if (PVDocSite* site = pvDocSiteOf(target_))
    site->BindForm(&target_, element_, form_.Get());
  syncing_ = false;
  return true;
}

PVComPtr<IQFTForm> PVDocFormHost::TakeForm() {
  active_ = false;
  return std::move(form_);
}
