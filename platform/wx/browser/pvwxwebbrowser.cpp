/*
 * Loads the web browser module when a control is first created, then forwards calls to that
 * control, converting text between std::u16string and wxString. Before Create has succeeded, the
 * calls that need a control do nothing or return false, 0, null or an empty text. Scripts and
 * handlers passed before then are not kept, so they have to be set afterwards.
 */
#include "platform/wx/browser/pvwxwebbrowser.h"

#include "platform/os/pvprocess.h"
#include "platform/wx/pvwxtext.h"
#include "platform/wx/browser/pvwebbrowsermodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include <wx/string.h>
#include <wx/window.h>

namespace {

std::string& moduleFolder() {
  static std::string folder;
  return folder;
}

// In the folder set, else beside the program in the build folder, else where it is installed.
std::string modulePath() {
  if (!moduleFolder().empty()) {
    // A folder that was set is final: if the module is not readable there, the other places are
    // not tried.
    const std::string path = moduleFolder() + "/" + kWebBrowserModuleFile;
    return access(path.c_str(), R_OK) == 0 ? path : std::string();
  }
  for (const std::string& path :
       {pvExecutableDir() + "/" + kWebBrowserModuleFile, pvInstalledModulePath(kWebBrowserModuleFile)})
    if (access(path.c_str(), R_OK) == 0) return path;
  return {};
}

// Loaded once and kept for the rest of the process: the toolkit keeps the
// engine's classes registered.
PVMakeWebBrowserControl moduleEntry() {
  // The result is kept even when it is null, so a failed load is not tried again and the folder
  // must be set before the first load. RTLD_NOW makes unresolved functions fail here rather than
  // at a later call.
  static const PVMakeWebBrowserControl entry = []() -> PVMakeWebBrowserControl {
    const std::string path = modulePath();
    void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<PVMakeWebBrowserControl>(dlsym(module, kMakeWebBrowserControlName)) : nullptr;
  }();
  return entry;
}

}  // namespace

// Looks only for a readable file; Create can still fail when the module does not load or makes no
// control.
bool PVWxWebBrowser::IsAvailable() { return !modulePath().empty(); }

void PVWxWebBrowser::SetModuleFolder(const std::string& folder) { moduleFolder() = folder; }

PVWxWebBrowser::PVWxWebBrowser() = default;

PVWxWebBrowser::~PVWxWebBrowser() = default;

bool PVWxWebBrowser::Create(wxWindow* parent, int id) {
  // A second call keeps the existing control, ignores the new parent and id, and returns true.
  if (control_ || !IsAvailable()) return control_ != nullptr;
  if (const PVMakeWebBrowserControl make = moduleEntry()) control_.reset(make(parent, id));
  return control_ != nullptr;
}

wxWindow* PVWxWebBrowser::GetWindow() const { return control_ ? control_->GetWindow() : nullptr; }

bool PVWxWebBrowser::Navigate2(const std::u16string& url) {
  // Each string starts with the empty string, so an empty prefix has to be ruled out first or it
  // would admit every address.
  const bool remote = !remotePrefix_.empty() && url.starts_with(remotePrefix_);
  if (!control_ || !(url.starts_with(u"file:") || remote)) return false;
  control_->LoadURL(pvToWx(url));
  return true;
}

void PVWxWebBrowser::SetRemotePrefix(const std::u16string& prefix) {
  // A prefix with another scheme is stored as empty, which leaves local files only.
  remotePrefix_ = prefix.starts_with(u"http://") || prefix.starts_with(u"https://") ? prefix : u"";
  if (control_) control_->SetRemotePrefix(pvToWx(remotePrefix_));
}

bool PVWxWebBrowser::RunScript(const std::u16string& script, std::u16string* result) {
  wxString output;
  if (!control_ || !control_->RunScript(pvToWx(script), &output)) return false;
  // The result is written only on success, and the caller may pass null to ignore it.
  if (result) *result = pvFromWx(output);
  return true;
}

void PVWxWebBrowser::AddUserScript(const std::u16string& script) {
  if (control_) control_->AddUserScript(pvToWx(script));
}

void PVWxWebBrowser::SetScriptMessageHandler(std::function<void(const std::u16string&)> handler) {
  if (!control_) return;
  // An empty handler is handled apart: wrapped in the lambda below, it would throw when a message
  // came.
  if (!handler) {
    control_->onScriptMessage = nullptr;
    return;
  }
  control_->EnableScriptMessages();
  control_->onScriptMessage = [handler = std::move(handler)](const wxString& text) { handler(pvFromWx(text)); };
}

void PVWxWebBrowser::SetLoadedHandler(std::function<void()> handler) {
  if (control_) control_->onLoaded = std::move(handler);
}

int PVWxWebBrowser::StartDrag(const std::vector<std::pair<std::string, std::string>>& flavours, bool allowMove) {
  if (!control_) return 0;
  std::vector<PVWebBrowserControl::DragFlavour> data;
  // Copies each pair into the module's own type, so the caller's data stay untouched.
  for (const auto& [format, bytes] : flavours) data.push_back({format, bytes});
  return control_->StartDrag(data, allowMove);
}

void PVWxWebBrowser::SetTakeOverDrops(bool takeOver) {
  if (control_) control_->SetTakeOverDrops(takeOver);
}

void PVWxWebBrowser::SetPage(const std::u16string& html) {
  if (control_) control_->SetPage(pvToWx(html));
}

void PVWxWebBrowser::Stop() {
  if (control_) control_->Stop();
}

std::u16string PVWxWebBrowser::GetCurrentUrl() const {
  return control_ ? pvFromWx(control_->GetCurrentURL()) : u"";
}
