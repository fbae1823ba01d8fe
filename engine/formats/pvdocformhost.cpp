/*
 * Runs one form inside a document and carries data between the two. Create finds the form file,
 * starts the form, fills it from the element and then makes the host, which joins the list of live
 * hosts and connects the events. After that, data move through SyncWithDocument when the editor
 * wants it, or through ForceUpdate when the form asks. The host owns the form, its window and the
 * event objects, and takes them down in a fixed order.
 */
#include "engine/formats/pvdocformhost.h"

#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformeditorevents.h"
#include "engine/formats/pvdocformevents.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvdocsite.h"
#include "engine/qftforms/pvformfile.h"
#include "engine/qftforms/pvformsite.h"
#include "engine/qftforms/pvformsmapper.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvolewindow.h"

#include <algorithm>

namespace {

constexpr LONG kStartInDocument = 1;

// Command 473 without the modal flag: the form's data go into the element
// as one undo step. A form that changed nothing ends it silently.
void commitFormCommand(PVDocEditor& target, PVNode* element, PVQftReplacement* declaration) {
  // A Failure from the command stops here, so SyncWithDocument goes on to reset syncing_ and the
  // host does not stay busy.
  try {
    pvDispatchFormCommand(target, element, declaration, false);
  } catch (Failure*) {
    pvSetFailure(nullptr);
  }
}

std::vector<PVDocFormHost*>& liveHosts() {
  static std::vector<PVDocFormHost*> hosts;
  return hosts;
}

// The form's own window, as the object that shows it in a window gives it.
void* windowOf(IQFTForm& form) {
  PVComPtr<IOleWindow> shown;
  void* window = nullptr;
  if (form.QueryInterface(IID_IOleWindow, shown.PutVoid()) < 0 || !shown || shown->GetWindow(&window) < 0)
    return nullptr;
  return window;
}

PVDocFormWindowMaker* gWindowMaker = nullptr;

}  // namespace

void pvSetDocFormWindowMaker(PVDocFormWindowMaker* maker) { gWindowMaker = maker; }
PVDocFormWindowMaker* pvDocFormWindowMaker() { return gWindowMaker; }

const std::vector<PVDocFormHost*>& PVDocFormHost::AllLive() { return liveHosts(); }

std::unique_ptr<PVDocFormHost> PVDocFormHost::Create(PVDocEditor& target, PVNode& element,
                                                     PVQftReplacement& declaration, PVDocFormRecords::Part part) {
  const std::u16string path = pvFindFormFile(declaration);
  if (path.empty()) return nullptr;
  PVComPtr<IQFTForm> form;
  if (CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IQFTForm, form.PutVoid()) < 0 || !form) return nullptr;
  // Holds off SyncWithDocument and the activation of hosts for this editor until Create returns,
  // while the form starts and gets its first data.
  const PVFormSyncPause noSync(target);
  const PVBstrPtr pathText(pvAllocBstr(path));
  if (form->StartFormNoDisp(pathText.get(), kStartInDocument) < 0) return nullptr;
  // The defaults stand when the form writes no size of its own.
  LONG width = kDefaultExtent, height = kDefaultExtent;
  form->get_Width(&width);
  form->get_Height(&height);
  // The first data go in before ConnectEvents, so events the form raises while it is being filled
  // do not reach this host.
  if (PVDocSite* site = pvDocSiteOf(target)) site->BindForm(&target, &element, form.Get());
  // Read before the form is moved into the host, after which the local pointer is empty.
  void* window = windowOf(*form.Get());
  std::unique_ptr<PVDocFormHost> host(
      new PVDocFormHost(target, element, declaration, part, std::move(form), PVInt32(width), PVInt32(height)));
  // Without a window or a maker the host still works; the steps that use window_ test it first.
  if (window && gWindowMaker) host->window_ = gWindowMaker->Make(*host, window);
  host->ConnectEvents();
  return host;
}

PVDocFormHost::PVDocFormHost(PVDocEditor& target, PVNode& element, PVQftReplacement& declaration,
                             PVDocFormRecords::Part part, PVComPtr<IQFTForm> form, PVInt32 width, PVInt32 height)
    : PVControlRecord(declaration.GetData().formFile, width, height),
      target_(target),
      element_(&element),
      declaration_(&declaration),
      part_(part),
      form_(std::move(form)) {
  // Keeps the declaration in use while the host lives; the destructor gives this use back.
  declaration_->AddUse();
  liveHosts().push_back(this);
}

// The events are cut first, so nothing the form raises while ending comes back to a host half
// taken down. The window goes before the form it belongs to. After TakeForm form_ is null, and
// ending the form is then up to whoever took it.
PVDocFormHost::~PVDocFormHost() {
  DisconnectEvents();
  std::erase(liveHosts(), this);
  window_.reset();
  if (form_) form_->EndForm();
  declaration_->ReleaseUse();
}

void PVDocFormHost::Activate() {
  if (!form_ || active_) return;
  form_->Activate();
  if (window_) window_->Focus();
  active_ = true;
}

// What is typed into a form that is not the active one would never reach
// the document: the keys go back to the view.
void PVDocFormHost::Deactivate() {
  if (!form_ || !active_) return;
  form_->Deactivate();
  if (window_) window_->ReleaseFocus();
  active_ = false;
}

// Gives false when the form was handed over, sync is paused or an exchange is already running.
// True means the exchange was attempted, not that data changed: a commit that failed gives true as
// well.
bool PVDocFormHost::SyncWithDocument(bool toForm) {
  if (!form_ || !pvIsFormSyncOn(target_) || syncing_) return false;
  // Stops an exchange from starting another on this host, and through IsBusy keeps
  // pvRemoveDocFormHosts from removing it meanwhile.
  syncing_ = true;
  if (!toForm)
    commitFormCommand(target_, element_, declaration_);
  else if (PVDocSite* site = pvDocSiteOf(target_))
    site->BindForm(&target_, element_, form_.Get());
  syncing_ = false;
  return true;
}

void PVDocFormHost::ConnectEvents() {
  // Made before the sink, which keeps a reference to it. The sink's callback also holds this host,
  // so DisconnectEvents has to run before the host goes.
  events_ = std::make_unique<PVDocFormEditorEvents>(*this);
  sink_ = PVComPtr<PVDocFormEventSink>::Share(
      new PVDocFormEventSink(item_, *events_, [this](bool documentToForm) { ForceUpdate(documentToForm); }));
  sink_->Connect(*form_.Get());
}

void PVDocFormHost::DisconnectEvents() {
  // Others may still hold references to the sink after Reset, so it is told to ignore further
  // events instead of relying on its destruction.
  if (sink_) sink_->Disconnect();
  sink_.Reset();
}

// A failed exchange is the site's to report; the document stays as it was.
void PVDocFormHost::ForceUpdate(bool documentToForm) {
  if (PVDocSite* site = pvDocSiteOf(target_))
    site->FormForceUpdate(&target_, element_, form_.Get(), pvFormsMapper(), documentToForm);
}

// Clears active_ without telling the form, so a caller with an active form calls Deactivate first.
// Afterwards the host has no form, and Activate, Deactivate and SyncWithDocument do nothing.
PVComPtr<IQFTForm> PVDocFormHost::TakeForm() {
  DisconnectEvents();
  active_ = false;
  return std::move(form_);
}

bool PVDocFormHost::PlaceWindow(const void* surface, PVInt32 x, PVInt32 y) const {
  // Drawing onto another surface than the window's own, as for a printed page, does not move the
  // window; false tells the caller that it was not placed.
  if (!window_ || window_->GetSurface() != surface) return false;
  snapshot_.reset();
  placedX_ = x;
  placedY_ = y;
  placedInPaint_ = true;
  window_->MoveTo(x, y);
  if (!window_->IsShown()) window_->Show(true);
  return true;
}

// Shifts the last placed position: at y 300, a dy of -20 puts the window at 280. It does not mark
// the window as placed in this paint; PlaceWindow alone does that.
void PVDocFormHost::MoveWindowBy(PVInt32 dx, PVInt32 dy) {
  if (!window_) return;
  placedX_ += dx;
  placedY_ += dy;
  window_->MoveTo(placedX_, placedY_);
}

const PVImage* PVDocFormHost::GetPrintPicture() const {
  // Taken once and kept, so repeated calls give the same picture until PlaceWindow drops it. Null
  // without a window.
  if (!snapshot_ && window_) snapshot_ = window_->TakeSnapshot();
  return snapshot_.get();
}
