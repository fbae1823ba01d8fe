#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVEngineHost;
class PVMacroKeySink;
class PVMacroSet;
class PVScriptRunHost;
struct PVMacroSource;

// One application macro resource: its path and whether it is a user's
// ("QUENTA_USER_MACROS"), which the login user owns.
struct PVMacroResource {
  std::u16string path;
  bool userMacros = false;
};

// The engine's macro sets: the application set and one set per document
// type, loaded when the first document of the type opens and found again by
// the base name of the type's rules file. Event macros are raised by name in
// a scope: 0 the active document's set, then the application's (newest file
// first); 1 the application's, newest file first; 2 every application file
// that has the macro, oldest first; 3 the active document's set only.
class PVEngineMacros {
public:
  explicit PVEngineMacros(PVEngineHost* host);
  PVEngineMacros(const PVEngineMacros&) = delete;
  PVEngineMacros& operator=(const PVEngineMacros&) = delete;
  ~PVEngineMacros();

  void SetScriptHost(PVScriptRunHost* host) { scriptHost_ = host; }
  PVScriptRunHost* GetScriptHost() const { return scriptHost_; }
  // The keyed macros of the sets already loaded are bound at once.
  void SetKeySink(PVMacroKeySink* sink);

  // A set with room for exactly the resources, named by message 7094; the
  // first resource and every user resource carry the per-file flag.
  void LoadAppMacros(const std::vector<PVMacroResource>& resources);
  PVMacroSet* GetAppMacroSet() const { return appSet_.get(); }
  std::size_t GetDocMacroSetCount() const { return docSets_.size(); }

  bool RunMacro(std::u16string_view name, int scope);
  // The macro bound to the key, when the host lets a macro of its name run.
  bool RunMacroChecked(std::u16string_view key, int scope);
  bool HasMacro(std::u16string_view name, PVDocEditor* target) const;
  bool HasAnyMacro(std::u16string_view name) const;
  bool RunAppMacro(std::u16string_view name);
  bool HasAppMacro(std::u16string_view name) const;

  // The set of the target's document type (default the active editor); null
  // when none is loaded or the document has no type.
  PVMacroSet* GetDocMacroSet(PVDocEditor* target) const;
  // True when a set was loaded now: the type's macro file beside its rules
  // (macro_ext) and the login user's copy in the per-user folder.
  bool LoadDocMacroSet(PVDocEditor* target);
  // "On_Macro_File_Load" in scope 3 with the target as the active editor.
  bool RunMacroFileLoad(PVDocEditor* target);
  // The keys of the target's set (files in load order), then the application's.
  void RebuildMacroShortcuts(PVDocEditor* target);
  void ReloadAllMacroFiles();
  // Asks about every changed file; false when the user cancelled.
  bool QuerySaveMacroFiles();

  // False without a script host or request.
  bool RunScript(const PVMacroSource* request);

private:
  template <class Visit>
  void ForEachSet(Visit visit) const;

  PVEngineHost* host_;                      // not owned
  PVScriptRunHost* scriptHost_ = nullptr;   // not owned
  PVMacroKeySink* keySink_ = nullptr;       // not owned
  std::unique_ptr<PVMacroSet> appSet_;
  std::vector<std::unique_ptr<PVMacroSet>> docSets_;  // in load order
};

// The key under which a document type's set is kept and found: the base name
// of its rules file, without folder and extension.
std::u16string pvDocMacroSetKey(const PVDocEditor& editor);
// The macros of the running engine; null before it has its services level.
PVEngineMacros* pvEngineMacros();
// Binds the macro keys of the active document again (no engine: nothing).
void pvRebuildMacroShortcuts();
// PVEngineMacros::HasMacro on the running engine; false without one.
bool pvHasMacro(std::u16string_view name, PVDocEditor* target);
// Dispatches command 341 with the name from the active editor (else the
// engine), so that the run is recorded like any command.
bool pvRunMacroCommand(std::u16string_view name);
