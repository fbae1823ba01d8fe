/*
 * Holds one macro set for the application and one for each distinct rules name among the
 * documents, and finds, runs, lists and saves their macros. A document's set is found by its key
 * through the active editor unless a target is given, so runs depend on gActiveEditor. Loading a
 * set does not register its keys; RebuildMacroShortcuts does that for the set of one document and
 * the application's. The free functions at the end reach the macros through the engine and cope
 * with there being none.
 */
#include "engine/macros/pvenginemacros.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvuserdirs.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvmacroset.h"
#include "engine/macros/pvmacrosource.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <filesystem>

namespace {

constexpr PVUInt16 kMsgAppMacroSet = 7094;
constexpr PVUInt16 kMsgSaveMacroFile = 3144;
constexpr PVUInt16 kMsgSave = 3147;
constexpr PVUInt16 kMsgDontSave = 3149;
constexpr PVUInt16 kMsgCancel = 3148;
constexpr PVInt32 kCmdRunMacro = 341;

std::filesystem::path rulesPathOf(const PVDocEditor& editor) {
  const PVRules* rules = editor.GetRules();
  const PVWChar* path = rules ? rules->GetRulesPath() : nullptr;
  return path ? std::filesystem::path(pvToUtf8(path)) : std::filesystem::path();
}

// Restores the active editor when a macro run ends, however it ends.
class ActiveEditorScope {
public:
  // The constructor itself makes the editor active, so the scope has to be a named local that
  // lives for the whole run.
  explicit ActiveEditorScope(PVDocEditor* editor) : previous_(gActiveEditor) { gActiveEditor = editor; }
  ActiveEditorScope(const ActiveEditorScope&) = delete;
  ActiveEditorScope& operator=(const ActiveEditorScope&) = delete;
  ~ActiveEditorScope() { gActiveEditor = previous_; }

private:
  PVDocEditor* previous_;
};

}  // namespace

std::u16string pvDocMacroSetKey(const PVDocEditor& editor) {
  // Only the file name without folder and extension counts: rules at "a/report.x" and "b/report.x"
  // both give "report" and so share one set. Without rules the key is empty.
  return pvFromUtf8(rulesPathOf(editor).stem().string());
}

PVEngineMacros::PVEngineMacros(PVEngineHost* host) : host_(host) {}
PVEngineMacros::~PVEngineMacros() = default;

template <class Visit>
void PVEngineMacros::ForEachSet(Visit visit) const {
  if (appSet_) visit(*appSet_);
  for (const auto& set : docSets_) visit(*set);
}

void PVEngineMacros::LoadAppMacros(const std::vector<PVMacroResource>& resources) {
  const std::u16string label = pvLoadMessage(kMsgAppMacroSet);
  // Any earlier application set is replaced as a whole, so its keys need registering anew
  // afterwards.
  appSet_ = std::make_unique<PVMacroSet>(label, label, resources.size());
  // The further files of the macros folder are secondary: their macros run
  // and are not listed.
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const PVMacroResource& resource = resources[i];
    if (resource.userMacros)
      appSet_->AddFile(resource.path, pvLoginName(), true);
    else
      appSet_->AddFileNamed(resource.path, i == 0);
  }
}

// Scope 0 tries the document's set and then the application's, 3 the document's alone, and other
// values the application's alone. The first set that runs the macro ends the search.
bool PVEngineMacros::RunMacro(std::u16string_view name, int scope) {
  PVMacroSet* documentSet = GetDocMacroSet(nullptr);
  if ((scope == 0 || scope == 3) && documentSet && documentSet->RunByName(scriptHost_, name, scope, false)) return true;
  if (scope == 3 || !appSet_) return false;
  return appSet_->RunByName(scriptHost_, name, scope, scope == 2);
}

bool PVEngineMacros::RunMacroChecked(std::u16string_view key, int scope) {
  PVMacroSet* documentSet = GetDocMacroSet(nullptr);
  const bool documentFirst = scope == 0 || scope == 3;
  // The name is looked up only to ask the host whether the macro is enabled; the run itself goes
  // by key. An unbound key, or no host, runs nothing.
  std::u16string name;
  if (documentFirst && documentSet) name = documentSet->NameForKey(key);
  if (name.empty() && appSet_) name = appSet_->NameForKey(key);
  if (name.empty() || !host_ || !host_->IsMacroEnabled(name)) return false;
  if (documentFirst && documentSet && documentSet->RunByKey(scriptHost_, key, scope)) return true;
  if (scope == 3 || !appSet_) return false;
  return appSet_->RunByKey(scriptHost_, key, scope);
}

bool PVEngineMacros::HasMacro(std::u16string_view name, PVDocEditor* target) const {
  if (const PVMacroSet* set = GetDocMacroSet(target); set && set->HasMacro(name)) return true;
  return HasAppMacro(name);
}

// Looks in the sets of all loaded documents, where HasMacro looks only in one document's set and
// the application's.
bool PVEngineMacros::HasAnyMacro(std::u16string_view name) const {
  bool found = false;
  ForEachSet([&](const PVMacroSet& set) { found = found || set.HasMacro(name); });
  return found;
}

bool PVEngineMacros::RunAppMacro(std::u16string_view name) {
  // Goes straight to the application's set, so a document macro of the same name cannot take its
  // place.
  return appSet_ && appSet_->RunByName(scriptHost_, name, 1, false);
}

bool PVEngineMacros::HasAppMacro(std::u16string_view name) const { return appSet_ && appSet_->HasMacro(name); }

// A null target stands for the active editor. Null comes back when there is no editor, no rules,
// an empty key or no set loaded under that key.
PVMacroSet* PVEngineMacros::GetDocMacroSet(PVDocEditor* target) const {
  if (!target) target = gActiveEditor;
  if (!target || !target->GetRules()) return nullptr;
  const std::u16string key = pvDocMacroSetKey(*target);
  if (key.empty()) return nullptr;
  for (const auto& set : docSets_)
    if (pvEqualNoCase(set->GetLabel(), key)) return set.get();
  return nullptr;
}

bool PVEngineMacros::LoadDocMacroSet(PVDocEditor* target) {
  // A set already loaded under the same key is shared, so a second document with equally named
  // rules loads nothing and gets false.
  if (!target || GetDocMacroSet(target)) return false;
  const std::filesystem::path rules = rulesPathOf(*target);
  if (rules.empty()) return false;
  // The document's record names its macro file; without one, the file beside the rules.
  std::filesystem::path macros = rules;
  // With the default extension, rules at "dir/report.x" give "dir/report.mcr"; a name in the
  // document's record replaces this path below.
  macros.replace_extension(pvToUtf8(pvSettings().macro_ext.value_or(u".mcr")));
  if (const PVDocument* document = target->GetDocument()) {
    const std::optional<std::u16string>& named = document->GetCustomizationRecord().macroFile;
    if (named) {
      // Remote rules whose location the user did not allow name no macro file.
      if (named->empty()) return false;
      macros = std::filesystem::path(pvToUtf8(*named));
    }
  }
  // The user's copy keeps the macro file's name but lies in the login name's folder, so it must be
  // derived after the record has had its say.
  const std::filesystem::path userCopy =
      std::filesystem::path(pvUserConfigDir()) / pvToUtf8(pvLoginName()) / macros.filename();
  // The label has to come from pvDocMacroSetKey, because GetDocMacroSet compares labels with that
  // key to find the set again.
  auto set = std::make_unique<PVMacroSet>(pvDocMacroSetKey(*target), pvFromUtf8(rules.string()), 2);
  set->AddFileNamed(pvFromUtf8(macros.string()), true);
  set->AddFile(pvFromUtf8(userCopy.string()), pvLoginName(), true);
  docSets_.push_back(std::move(set));
  return true;
}

bool PVEngineMacros::RunMacroFileLoad(PVDocEditor* target) {
  if (!target) return false;
  // RunMacro knows no target and looks up the active editor's set, so the target is made active
  // for the call. Scope 3 keeps an application macro of this name from running instead.
  ActiveEditorScope scope(target);
  return RunMacro(u"On_Macro_File_Load", 3);
}

void PVEngineMacros::SetKeySink(PVMacroKeySink* sink) {
  keySink_ = sink;
  // A new sink gets the keys of the active document and the application at once; a null sink gets
  // none.
  RebuildMacroShortcuts(nullptr);
}

void PVEngineMacros::RebuildMacroShortcuts(PVDocEditor* target) {
  if (!keySink_) return;
  // Earlier keys are dropped first, so those of another document or of macros since removed do not
  // linger.
  keySink_->ResetMacroKeys();
  if (const PVMacroSet* set = GetDocMacroSet(target)) set->RegisterShortcuts(*keySink_);
  if (appSet_) appSet_->RegisterShortcuts(*keySink_);
}

void PVEngineMacros::ReloadAllMacroFiles() {
  ForEachSet([&](PVMacroSet& set) { set.ReloadAll(); });
  // The files may bind other keys after reading, so the shortcuts are rebuilt last.
  RebuildMacroShortcuts(nullptr);
}

bool PVEngineMacros::QuerySaveMacroFiles() {
  const std::u16string save = pvLoadMessage(kMsgSave), leave = pvLoadMessage(kMsgDontSave),
                       cancel = pvLoadMessage(kMsgCancel);
  bool cancelled = false;
  ForEachSet([&](const PVMacroSet& set) {
    // The flag is shared by all sets: after a cancel the remaining sets are still visited, but
    // their loops end at once and ask nothing.
    for (std::size_t i = 0; i < set.GetFileCount() && !cancelled; ++i) {
      PVMacroFile& file = *set.GetFile(i);
      if (!file.IsModified()) continue;
      std::u16string text;
      pvFormatMessageString(text, kMsgSaveMacroFile, file.GetPath().c_str());
      const int answer = pvNoticeBox(text.c_str(), save.c_str(), leave.c_str(), cancel.c_str());
      // Answer 1 saves, 3 cancels, and any other leaves the file unsaved and goes on. Files saved
      // before a cancel stay saved.
      if (answer == 1) file.Save();
      cancelled = answer == 3;
    }
  });
  return !cancelled;
}

bool PVEngineMacros::RunScript(const PVMacroSource* request) {
  return scriptHost_ && request && scriptHost_->Run(*request);
}

bool pvRunMacroCommand(std::u16string_view name) {
  PVCommand command(kCmdRunMacro, nullptr);
  // A string view need not end in a null character, so a terminated copy is made; it lives until
  // the dispatch returns.
  const std::u16string text(name);
  command.SetString(text.c_str());
  return pvDispatchToChain(command);
}

PVEngineMacros* pvEngineMacros() {
  // The cast gives null both without an engine and for one that does not offer these services, so
  // callers check the result.
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  return services ? &services->GetMacros() : nullptr;
}

void pvRebuildMacroShortcuts() {
  if (PVEngineMacros* macros = pvEngineMacros()) macros->RebuildMacroShortcuts(nullptr);
}

bool pvHasMacro(std::u16string_view name, PVDocEditor* target) {
  const PVEngineMacros* macros = pvEngineMacros();
  return macros && macros->HasMacro(name, target);
}
