/*
 * Runs macros through one script module per language. RunMacro finds or loads the module, pushes
 * the source on the stack of running macros, gives the module its text, runs it and pops the stack
 * again. LoadLanguage hands globals_ and typeLibs_ to a new module through RegisterGlobals, so an
 * object or library added later does not reach a language that is already loaded. The order of
 * loading is kept in modules_ and decides which module is offered a command first.
 */
#include "script/host/pvscripthost.h"

#include "base/core/pvformat.h"
#include "platform/com/pvguid.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "script/forms/pvformstart.h"
#include "script/product/pvscriptengine.h"
#include "script/product/pvscriptmodule.h"

#include <cstdio>

namespace {

constexpr PVUInt16 kMsgNoClassId = 28337;
constexpr PVUInt16 kMsgTypeLibNotAdded = 63440;
// Visible, and a source of events.
constexpr DWORD kGlobalObjectFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE;

}  // namespace

PVScriptHost::PVScriptHost(CSLDebugApplication* debugApplication) : debugApplication_(debugApplication) {}

// Each module's engine goes before the objects its scripts may still hold.
PVScriptHost::~PVScriptHost() { ClearModules(); }

void PVScriptHost::ClearModules() {
  // All engines go in a first pass, so no module is destroyed while another module's engine can
  // still run or hold objects.
  for (LanguageModule& entry : modules_) entry.module->GetModule().DeleteEngine();
  modules_.clear();
}

IDispatch* PVScriptHost::StartForm(std::u16string_view path) { return pvStartToolkitForm(path); }

bool PVScriptHost::RouteCommand(int id) {
  for (LanguageModule& entry : modules_)
    if (entry.module->GetModule().OnCommand(id)) return true;
  return false;
}

bool PVScriptHost::RouteUpdate(int id, SLCommandState& state) const {
  for (const LanguageModule& entry : modules_)
    if (entry.module->GetModule().OnUpdateCommand(id, state)) return true;
  return false;
}

bool PVScriptHost::IsIdle() const {
  for (const LanguageModule& entry : modules_)
    if (entry.module->InsideScript()) return false;
  return true;
}

void PVScriptHost::AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags) {
  typeLibs_.push_back({library, major, minor, flags});
}

void PVScriptHost::AddGlobalObject(std::u16string_view name, IUnknown* object) {
  if (name.empty() || !object) return;
  // The smart pointer takes over a reference without adding one, so this call gives the list a
  // reference of its own.
  object->AddRef();
  globals_.push_back({std::u16string(name), PVComPtr<IUnknown>(object)});
}

bool PVScriptHost::LoadLanguage(std::u16string_view language) {
  // A longer name would be cut to another language's.
  if (language.empty() || language.size() > kMaxLanguageName) return false;
  auto module = std::make_unique<PVScriptModule>(debugApplication_, &kPVScriptEngineClass);
  module->SetLanguage(language, false);
  // A module joins modules_ only after it has started and been registered. A failed one is
  // destroyed here, and a later request for the language tries again.
  if (!module->Initialize(debugApplication_)) return false;
  RegisterGlobals(*module);
  modules_.push_back({std::u16string(language), std::move(module)});
  return true;
}

void PVScriptHost::RegisterGlobals(IPVScriptModule& module) {
  CSLModule& base = module.GetModule();
  // The objects are added before AddNamedItems, which passes the module's items on to its engine.
  for (const GlobalObject& global : globals_)
    base.AddNamedObject(global.name.c_str(), global.object.Get(), kGlobalObjectFlags, 0);
  module.AddNamedItems();
  for (TypeLib& typeLib : typeLibs_) {
    const HRESULT hr = base.GetEngine()->AddTypeLib(typeLib.library, typeLib.major, typeLib.minor, typeLib.flags);
    if (FAILED(hr)) ReportTypeLibNotAdded(typeLib, module.GetLanguage(), hr);
  }
}

// Once a library: every later module would fail the same way.
void PVScriptHost::ReportTypeLibNotAdded(TypeLib& typeLib, std::u16string_view language, HRESULT hr) {
  if (typeLib.failureShown) return;
  typeLib.failureShown = true;
  char code[16];
  // E_FAIL, for one, gives "0x80004005": ten characters and the terminator, which fit the buffer.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
  std::u16string text;
  pvFormatMessageString(text, kMsgTypeLibNotAdded, pvFormatGuid(typeLib.library), std::u16string(language),
                        pvFromUtf8(code));
  pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, u"");
}

IPVScriptModule* PVScriptHost::FindModule(std::u16string_view language, bool load) {
  // The comparison ignores case, so a macro marked "JScript" finds the module loaded as "jscript".
  const auto find = [&]() -> IPVScriptModule* {
    for (LanguageModule& entry : modules_)
      if (pvEqualNoCase(entry.language, language)) return entry.module.get();
    return nullptr;
  };
  IPVScriptModule* module = find();
  // LoadLanguage answers only whether it worked, so the list is searched again for the new module.
  if (!module && load && LoadLanguage(language)) module = find();
  if (!module) {
    std::u16string text;
    pvFormatMessageString(text, kMsgNoClassId, std::u16string(language));
    pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, u"");
  }
  return module;
}

IPVScriptModule* PVScriptHost::NextModule(const IPVScriptModule* module) const {
  // With two modules loaded, null gives the first, the first gives the second, and the second
  // gives null. A module that is not in the list gives null as well.
  for (std::size_t i = 0; i < modules_.size(); ++i)
    if (!module) return modules_[i].module.get();
    else if (modules_[i].module.get() == module) return i + 1 < modules_.size() ? modules_[i + 1].module.get() : nullptr;
  return nullptr;
}

bool PVScriptHost::RunMacro(const PVMacroSource& source) {
  IPVScriptModule* module = FindModule(source.language, true);
  if (!module) return false;
  module->Disconnect();
  PushRunningMacro(*module, source);
  bool ran = false;
  try {
    ran = module->Run();
    module->Disconnect();
  } catch (...) {
    PopRunningMacro(*module);
    throw;
  }
  PopRunningMacro(*module);
  return ran;
}

void PVScriptHost::PushRunningMacro(IPVScriptModule& module, const PVMacroSource& source) {
  runningMacros_.push_back(source);
  ShowInnermost(module);
}

void PVScriptHost::PopRunningMacro(IPVScriptModule& module) {
  if (!runningMacros_.empty()) runningMacros_.pop_back();
  if (!runningMacros_.empty()) ShowInnermost(module);
}

// The stack must not be empty here: the push adds its entry before calling, and the pop checks
// first.
void PVScriptHost::ShowInnermost(IPVScriptModule& module) { module.SetText(runningMacros_.back().script); }
