/*
 * Connects a script module to its form: it publishes the form's objects to the engine, passes
 * script events on to the form window and stores both in one archive. AttachFormWindow sets the
 * window that naming, events and storage use; without it those steps skip their window part. The
 * design view is a separate link, and design mode is read and changed through that view's window.
 * One FormFuncs item is shared by all modules.
 */
#include "script/forms/slformmodule.h"

#include "platform/com/pvclassobjects.h"
#include "script/forms/slformdesignview.h"
#include "script/forms/slformdriver.h"
#include "script/forms/slformwnd.h"
#include "script/module/slformstypelib.h"
#include "script/slarchive.h"

namespace {

constexpr DWORD kEventSourceFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE;

struct FormFuncsItem {
  PVComPtr<IDispatch> object;
  DWORD flags = 0;
};

// The local static is built on first use, so publishing does not depend on the order in which
// other statics are initialised.
FormFuncsItem& formFuncsItem() {
  static FormFuncsItem item;
  return item;
}

}  // namespace

void slSetFormFuncsItem(IDispatch* formFuncs, DWORD flags) {
  formFuncsItem().object = PVComPtr<IDispatch>::Share(formFuncs);
  formFuncsItem().flags = flags;
}

// The pointer is borrowed: no reference is added here, so a caller must not release it.
IDispatch* slFormFuncsItem(DWORD* flags) {
  if (flags) *flags = formFuncsItem().flags;
  return formFuncsItem().object.Get();
}

CSLFormModule::CSLFormModule(const SLEngineClass* engineClass, CSLDebugApplication* debugApplication)
    : CSLModule(debugApplication, engineClass) {}

BOOL CSLFormModule::AttachFormWindow(CSLFormWnd* window, CSLDebugApplication* debugApplication) {
  if (!window || !window->AttachDriver()) return 0;
  // The window must be set before SetFormName, which passes the name on to the window's driver.
  // Passing formName_ to its own setter works because the parameter is a copy.
  window_ = window;
  SetFormName(formName_);
  if (!Initialize(debugApplication)) return 0;
  window->ControlWindow().SetDesignMode(false);
  return 1;
}

void CSLFormModule::SetFormName(std::u16string name) {
  formName_ = std::move(name);
  if (window_ && window_->GetDriver()) window_->GetDriver()->SetFormName(formName_);
}

void CSLFormModule::Close() { DeleteEngine(); }

void CSLFormModule::OnDesignViewGone() {
  designView_ = nullptr;
  // The object may be gone after this line, so nothing may follow it, and a caller must not touch
  // the module again.
  if (deletesItself_) delete this;
}

void CSLFormModule::RunOrStop() {
  if (IsFormInDesignMode())
    Stop();
  else
    Run();
}

CSLFormWnd* CSLFormModule::DesignFormWindow() const {
  return designView_ ? designView_->GetFormWindow() : nullptr;
}

bool CSLFormModule::IsFormInDesignMode() const {
  const CSLFormWnd* window = DesignFormWindow();
  return window && window->GetForm() && window->IsDesignMode();
}

void CSLFormModule::SetFormDesignMode(bool on) {
  CSLFormWnd* window = DesignFormWindow();
  // Setting the mode the form already has returns early and spares the view an update.
  if (!window || !window->GetForm() || window->IsDesignMode() == on) return;
  window->ControlWindow().SetDesignMode(on);
  designView_->UpdateView();
}

// The driver and FormFuncs are visited even when the window has no form; callers that need a form
// must check for it, as AddNamedItems does.
void CSLFormModule::ForEachFormObject(const FormObjectVisit& visit) const {
  if (PVFmForm* form = window_ ? window_->GetForm() : nullptr) {
    visit(formName_, form, kEventSourceFlags);
    form->Frame().ForEachControl([&](PVFmControl& control) { visit(control.Name(), &control, kEventSourceFlags); });
  }
  if (CSLFormWndDriverBase* driver = window_ ? window_->GetDriver() : nullptr) {
    driver->ResetTypeInfo();  // rebuilt with the current control names
    visit(u"FormDriver", driver, kEventSourceFlags);
  }
  DWORD flags = 0;
  if (IDispatch* funcs = slFormFuncsItem(&flags)) visit(u"FormFuncs", funcs, flags);
}

void CSLFormModule::AddNamedItems() {
  CSLModule::AddNamedItems();
  CSLEngine* engine = GetEngine();
  if (!engine || !window_ || !window_->GetForm()) return;
  // The form's own items come after the owner's, so that its FormDriver is the one scripts see.
  ForEachFormObject([&](const std::u16string& name, IDispatch* object, DWORD flags) {
    engine->AddNamedObject(name.c_str(), object, flags, 0, 1);
  });
}

void CSLFormModule::AddTypeLibs(const char16_t* text) {
  CSLModule::AddTypeLibs(text);
  slAddFormsTypeLib(GetEngine());
}

// A text that gives no class ID is refused, as is a class that is not registered in this program.
bool CSLFormModule::MayCreateObject(std::u16string_view progIdOrClsid) {
  CLSID clsid{};
  return SUCCEEDED(pvClassIdFromText(progIdOrClsid, clsid)) && pvIsClassRegisteredHere(clsid);
}

// The base class goes first and its answer is returned unchanged; the window is told afterwards.
// The other three notifications keep this order.
int CSLFormModule::OnStarted() {
  const int answer = CSLModule::OnStarted();
  if (window_) window_->NotifyScriptStarted();
  return answer;
}

int CSLFormModule::OnPaused() {
  const int answer = CSLModule::OnPaused();
  if (window_) window_->NotifyScriptPaused();
  return answer;
}

int CSLFormModule::OnResumed() {
  const int answer = CSLModule::OnResumed();
  if (window_) window_->NotifyScriptResumed();
  return answer;
}

int CSLFormModule::OnStopped() {
  const int answer = CSLModule::OnStopped();
  if (window_) window_->NotifyScriptStopped();
  return answer;
}

void CSLFormModule::SerializeForm(CSLArchiveWriter& archive) {
  Serialize(archive);
  archive.WriteString(formName_);
  if (window_) window_->WriteFormState(archive);
}

// Reads in the order the writer used: module, name, form state. A window must be attached in both
// cases or in neither, or the archive's position no longer fits what follows. OnLoaded comes last,
// when name and form are in place.
void CSLFormModule::SerializeForm(CSLArchiveReader& archive) {
  Serialize(archive);
  SetFormName(archive.ReadString());
  if (window_) window_->ReadFormState(archive);
  OnLoaded();
}
