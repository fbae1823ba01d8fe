#pragma once

#include "engine/macros/pvmacrosource.h"
#include "platform/com/pvdispatch.h"

#include <memory>
#include <string>
#include <vector>

class CSLDebugApplication;
class IPVScriptModule;
struct SLCommandState;

// The one object through which the program runs macros: one script module
// per script language, loaded on first use, each seeing the program's global
// objects and type libraries; the stack of the macros that are running (a
// macro may run another); the module commands; whether any script runs.
// Event macros, Application.Run, keyed macros, script clips and the Macros
// dialog all end in RunMacro. A change of document type asks nothing of it.
class PVScriptHost : public PVScriptRunHost {
public:
  explicit PVScriptHost(CSLDebugApplication* debugApplication = nullptr);
  PVScriptHost(const PVScriptHost&) = delete;
  PVScriptHost& operator=(const PVScriptHost&) = delete;
  ~PVScriptHost() override;

  // Runs the macro in the module of its language; false when nothing ran
  // (no module for the language, or a syntax error, both already reported).
  bool RunMacro(const PVMacroSource& source);
  bool Run(const PVMacroSource& source) override { return RunMacro(source); }
  // A form of the forms runtime started on the file (pvStartToolkitForm);
  // null when the runtime is missing or the form did not start.
  virtual IDispatch* StartForm(std::u16string_view path);
  // The module commands, offered to each language's module in load order.
  bool RouteCommand(int id);
  bool RouteUpdate(int id, SLCommandState& state) const;
  // False while any module's engine is inside script code.
  bool IsIdle() const;
  // Added to the engine of every module loaded later; a library an engine
  // refuses is reported once (message 63440).
  void AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags);
  // Seen by every module as a named item; ignored without name or object.
  void AddGlobalObject(std::u16string_view name, IUnknown* object);
  // A module for the language; false when its engine cannot be made or the
  // name is longer than a language name can be.
  bool LoadLanguage(std::u16string_view language);

  // The module of the language (any case); with load, loaded when missing.
  // None: the ClassID message is shown and null answered.
  IPVScriptModule* FindModule(std::u16string_view language, bool load);
  // The modules in load order (null gives the first).
  IPVScriptModule* NextModule(const IPVScriptModule* module) const;
  // The macros being run, innermost last.
  const std::vector<PVMacroSource>& RunningMacros() const { return runningMacros_; }

  static constexpr std::size_t kMaxLanguageName = 63;

  // The global objects as the module's named items, then the type libraries
  // in its engine (a forms module asks for them at each run).
  virtual void RegisterGlobals(IPVScriptModule& module);

protected:
  // Each module's engine goes, then the modules.
  void ClearModules();

private:
  struct GlobalObject {
    std::u16string name;
    PVComPtr<IUnknown> object;
  };
  struct TypeLib {
    GUID library;
    DWORD major;
    DWORD minor;
    DWORD flags;
    bool failureShown = false;
  };
  struct LanguageModule {
    std::u16string language;
    std::unique_ptr<IPVScriptModule> module;
  };

  void PushRunningMacro(IPVScriptModule& module, const PVMacroSource& source);
  void PopRunningMacro(IPVScriptModule& module);
  void ShowInnermost(IPVScriptModule& module);
  void ReportTypeLibNotAdded(TypeLib& typeLib, std::u16string_view language, HRESULT hr);

  CSLDebugApplication* debugApplication_;  // borrowed
  std::vector<GlobalObject> globals_;
  std::vector<TypeLib> typeLibs_;
  std::vector<LanguageModule> modules_;  // in load order
  std::vector<PVMacroSource> runningMacros_;
};
