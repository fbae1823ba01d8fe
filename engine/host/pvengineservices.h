#pragma once

#include "engine/host/pvdoclistengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/host/pvenginelisteners.h"
#include "engine/host/pvlistenerlist.h"
#include "engine/settings/pvdoctypesources.h"

#include <cstdint>
#include <functional>

class PVDocCommandProvider;
class PVOperation;
struct PVSettingsContext;

// The application-services level of the engine: the listener lists, the
// update and busy brackets, the clipboard format and the full command line.
class PVEngineServices : public PVDocListEngine {
public:
  PVEngineServices(PVEngineHost* host, int argc = 0, char** argv = nullptr);
  // Stores draw_grid_on_borderless_tables and show_tooltips; listeners must
  // have removed themselves before.
  ~PVEngineServices() override;

  void SetBusy(bool on);
  // Inside a busy bracket.
  static bool IsBusy();
  // Nested brackets: the listeners hear only the outermost pair; an extra
  // EndUpdate changes nothing.
  void BeginUpdate() override;
  void EndUpdate() override;
  void ResetUpdate();
  int GetEngineUpdateDepth() const { return updateDepth_; }

  void ReadStartupSettings(int argc, char** argv) override;
  // The status line; an empty text while a macro is recorded shows message 3703.
  void SetStatusText(const PVWChar* text);
  // The managed application customization, linked to the host's content server.
  std::unique_ptr<PVAppCustomization> CreateCustomization() override;

  void AddUpdateListener(PVUpdateListener* listener) { updateListeners_.Add(listener); }
  void RemoveUpdateListener(PVUpdateListener* listener) { updateListeners_.Remove(listener); }
  void AddHelpHandler(PVHelpHandler* handler) { helpHandlers_.Add(handler); }
  void RemoveHelpHandler(PVHelpHandler* handler) { helpHandlers_.Remove(handler); }
  // The last handler's answer; false without handlers.
  bool ForEachHelpHandler(const std::function<bool(PVHelpHandler&)>& call) const {
    return helpHandlers_.ForEachResult(false, call);
  }
  void AddImageUrlResolver(PVImageUrlResolver* resolver) { imageUrlResolvers_.Add(resolver); }
  void RemoveImageUrlResolver(PVImageUrlResolver* resolver) { imageUrlResolvers_.Remove(resolver); }
  void ForEachImageUrlResolver(const std::function<void(PVImageUrlResolver&)>& call) const {
    imageUrlResolvers_.ForEach(call);
  }
  void AddDocMgmtObserver(DocMgmtObserver* observer) { docMgmtObservers_.Add(observer); }
  void RemoveDocMgmtObserver(DocMgmtObserver* observer) { docMgmtObservers_.Remove(observer); }
  // The last observer's answer; false without observers.
  bool NotifyDocMgmtObservers(const std::function<bool(DocMgmtObserver&)>& call) const {
    return docMgmtObservers_.ForEachResult(false, call);
  }

  std::uint32_t GetClipboardFormat() const { return clipboardFormat_; }

  // ---- Macro sets and event macros ----
  PVEngineMacros& GetMacros() { return macros_; }
  bool RunMacro(std::u16string_view name, int scope) { return macros_.RunMacro(name, scope); }
  bool RunMacroChecked(std::u16string_view key, int scope) { return macros_.RunMacroChecked(key, scope); }
  bool HasMacro(std::u16string_view name, PVDocEditor* target) const { return macros_.HasMacro(name, target); }

  // ---- The engine's macro commands (pvmacrocommands.cpp) ----
  // 22, 66, 292, 77, 340, 341, 342, 461, 20815 and 20817: what the engine's
  // first level answers when no other target or level took the command;
  // null for any other.
  PVOperation* CreateMacroOperation(PVCommand& command);
  // 77, 340, 341 and 342 with their value.
  PVOperation* CreateRunMacroOperation(PVCommand& command);
  // 20815: the picked macro runs as command 341 along the chain.
  void RunMacrosDialog();
  // 20817: starts a recording, or stops it and hands the macro text to the
  // dialog that saves it (message 3707 when nothing was recorded).
  void ToggleMacroRecording();

  // ---- Document commands and the active document (pvenginedoccommands.cpp) ----
  // The shell's side of the document commands (not owned).
  void SetDocCommandProvider(PVDocCommandProvider* provider) { docCommands_ = provider; }
  PVDocCommandProvider* GetDocCommandProvider() const { return docCommands_; }
  // Shows the pane through the shell's provider; the handled value.
  PVOperation* ShowPaneHandled(int pane);
  PVOperation* CreateOperation(PVCommand& command) override;
  // An operation, the handled value, or null for a command that is not the engine's.
  PVOperation* CreateDocumentOperation(PVCommand& command);
  // Rebinds the macro keys and tells the document-management observers;
  // gives the previous active target.
  PVDocEditor* SetActiveTarget(PVDocEditor* target);
  // An active closing target hands over to the next one (wrapping); the
  // active target afterwards is the closing one, else the active one.
  PVDocEditor* CloseDocumentTarget(PVDocEditor* target);
  void OnDocumentClosing(PVDocCmdTarget* target) override;
  void CloseAllDocuments();

  // ---- Document targets (pvenginedoctargets.cpp) ----
  // False for the commands that this level never allows.
  static bool IsCommandAllowed(PVInt32 commandId);
  // The target after the given one, the first after the last; null without
  // document cycling or documents. The state counts as changed.
  PVDocEditor* NextDocTarget(const PVDocEditor* target);
  // The active target when its title (or path, compared without regard to
  // case) matches; else, with document cycling, the first listed that does.
  PVDocEditor* FindDocTargetByName(std::u16string_view name) const;
  PVDocEditor* FindDocTargetByPath(std::u16string_view path) const;
  // Announces the target (message 3706) when asked and activates it through
  // command 295 along the chain; false for null.
  bool ActivateDocTarget(PVDocEditor* target, bool announce);
  bool ActivateDocumentByPath(std::u16string_view path, bool announce);
  bool IsDocCyclingOn() const { return docCycling_; }
  void SetDocCycling(bool on) { docCycling_ = on; }
  // The handled value, or null when the exit was cancelled.
  PVOperation* QueryCloseAll();

protected:
  // What the settings readers need from the host and the system.
  PVSettingsContext MakeSettingsContext() const;

private:
  PVListenerList<PVUpdateListener> updateListeners_;
  PVListenerList<PVHelpHandler> helpHandlers_;
  PVListenerList<PVImageUrlResolver> imageUrlResolvers_;
  PVListenerList<DocMgmtObserver> docMgmtObservers_;
  std::int16_t updateDepth_ = 0;
  std::uint32_t clipboardFormat_ = 0;  // "Quenta Document Format"
  PVEngineMacros macros_;
  PVDocTypeSourcesLoan docTypeSources_;
  PVDocCommandProvider* docCommands_ = nullptr;  // not owned
  bool docCycling_ = true;
  std::u16string chosenRulesFile_;               // the argument of the last 20010

  int OpenFromDocumentManagement();
  PVDocEditor* FindDocTarget(const std::function<bool(const PVDocEditor&)>& matches) const;
};
