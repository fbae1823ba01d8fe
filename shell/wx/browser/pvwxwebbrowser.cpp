/*
 * Finds the web browser module on disk, loads it at the first Create that finds it installed, and
 * passes later calls on to the control the module makes. While there is no control, calls do
 * nothing or return null, false or an empty string. Addresses are held to file URLs here, before
 * the module sees them.
 */
#include "shell/wx/browser/pvwxwebbrowser.h"

#include "platform/os/pvprocess.h"
#include "platform/wx/pvwxtext.h"
#include "shell/wx/browser/pvwebbrowsermodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include <wx/string.h>
#include <wx/window.h>

namespace {

// Beside the program in the build folder, else where it is installed.
std::string modulePath() {
  for (const std::string& path :
       {pvExecutableDir() + "/" + kWebBrowserModuleFile, pvInstalledModulePath(kWebBrowserModuleFile)})
    if (access(path.c_str(), R_OK) == 0) return path;
  return {};
}

// Loaded once and kept for the rest of the process: the toolkit keeps the
// engine's classes registered.
PVMakeWebBrowserControl moduleEntry() {
  // A failed load is kept as well: once the entry is null, later calls in this process do not try
  // again.
  static const PVMakeWebBrowserControl entry = []() -> PVMakeWebBrowserControl {
    const std::string path = modulePath();
    // RTLD_NOW makes an unresolved function fail the load here, as null, instead of at some later
    // call.
    void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<PVMakeWebBrowserControl>(dlsym(module, kMakeWebBrowserControlName)) : nullptr;
  }();
  return entry;
}

}  // namespace

bool PVWxWebBrowser::IsAvailable() {
  static const bool installed = !modulePath().empty();
  return installed;
}

PVWxWebBrowser::PVWxWebBrowser() = default;

// Defined here, where PVWebBrowserControl is a complete type, as the unique_ptr needs to delete
// it.
PVWxWebBrowser::~PVWxWebBrowser() = default;

bool PVWxWebBrowser::Create(wxWindow* parent, int id) {
  // A repeated call keeps the existing control and returns true, ignoring the new parent and id.
  if (control_ || !IsAvailable()) return control_ != nullptr;
  if (const PVMakeWebBrowserControl make = moduleEntry()) control_.reset(make(parent, id));
  return control_ != nullptr;
}

wxWindow* PVWxWebBrowser::GetWindow() const { return control_ ? control_->GetWindow() : nullptr; }

bool PVWxWebBrowser::Navigate2(const std::u16string& url) {
  const wxString address = pvToWx(url);
  if (!control_ || !address.StartsWith("file:")) return false;
  control_->LoadURL(address);
  return true;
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
