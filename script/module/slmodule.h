#pragma once

#include "script/engine/slengine.h"
#include "script/slscripttext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class CSLDebugApplication;
class CSLModule;
struct SLEngineClass;

// The module's notification to its owner: code 1 started, 2 paused, 3
// stopped, 4 resumed after a pause.
using SLModuleCallback = int (*)(int code, void* user, CSLModule* module);
inline constexpr int kSLModuleStarted = 1;
inline constexpr int kSLModulePaused = 2;
inline constexpr int kSLModuleStopped = 3;
inline constexpr int kSLModuleResumed = 4;

// The module commands and the state of their menu items.
inline constexpr int kSLCommandRun = 60737;
inline constexpr int kSLCommandPause = 60738;
inline constexpr int kSLCommandStop = 60739;
inline constexpr int kSLCommandBreak = 60740;
inline constexpr int kSLCommandStartDebugger = 60741;
struct SLCommandState {
  bool enabled = false;
  bool checked = false;
  std::optional<std::u16string> text;  // a new text for the item, when one was given
};

// One unit of script code with what runs it: the class of its engine and
// the engine once made, its script text, the objects its code sees (the
// owner's named items and the objects it creates itself) and the run, pause
// and stop commands. Idle (no engine or not connected), running (connected)
// or paused (disconnected), as its engine's state says.
class CSLModule {
public:
  CSLModule(CSLDebugApplication* debugApplication, const SLEngineClass* engineClass);
  CSLModule(const CSLModule&) = delete;
  CSLModule& operator=(const CSLModule&) = delete;
  virtual ~CSLModule();

  virtual std::u16string GetText();
  virtual std::vector<PVInt32> GetBreakpointOffsets();
  virtual BOOL EnsureEngine();
  virtual BOOL CanRun() { return 1; }
  virtual void AddNamedItems();
  virtual void AddTypeLibs(const char16_t* text);
  virtual BOOL ParseModuleText(std::u16string_view text, const std::vector<PVInt32>& breakpointOffsets);
  virtual void OnEngineCreated() {}
  virtual void OnEngineStateChange(SCRIPTSTATE) {}
  // Nonzero answers the error without the engine's dialog.
  virtual int OnScriptError(SLSCRIPTERROR&) { return 0; }
  virtual void OnScriptStopped(const SLSCRIPTERROR& record);
  virtual int OnStarted() { return Notify(kSLModuleStarted); }
  virtual int OnPaused() { return Notify(kSLModulePaused); }
  virtual int OnResumed() { return Notify(kSLModuleResumed); }
  virtual int OnStopped() { return Notify(kSLModuleStopped); }
  // Whether loading an archive may create the object of this ProgID or
  // braced class id; a refused one is dropped like one that cannot be made.
  virtual bool MayCreateObject(std::u16string_view /*progIdOrClsid*/) { return true; }
  // Editing owners copy their editor's text into the script text here.
  virtual void SyncText() {}

  // Replaces the debug application when one is given; false when no engine can be made.
  BOOL Initialize(CSLDebugApplication* debugApplication);
  void SetEngineClass(const SLEngineClass* engineClass) { engineClass_ = engineClass; }
  const SLEngineClass* GetEngineClass() const { return engineClass_; }
  CSLEngine* GetEngine() const { return engine_.get(); }
  bool IsRunning() const { return engine_ && engine_->GetScriptState() == SCRIPTSTATE_CONNECTED; }
  bool IsPaused() const { return engine_ && engine_->GetScriptState() == SCRIPTSTATE_DISCONNECTED; }

  BOOL Run();
  void Pause();
  void Stop();
  void BreakIntoDebugger();
  void StartDebugger();
  // Stops and deletes the engine, then empties both object lists.
  void DeleteEngine();

  void AddNamedObject(const char16_t* name, IUnknown* object, DWORD flags, BOOL ownsReference);
  // Creates an object from a ProgID or a braced CLSID of the class registry
  // and keeps it among the created objects; false when it cannot be made.
  BOOL CreateObjectItem(const char16_t* name, const char16_t* progIdOrClsid, DWORD flags);
  static HRESULT CreateObjectInstance(std::u16string_view progIdOrClsid, IUnknown* outer, DWORD context,
                                      IUnknown** object);
  const std::vector<SLNAMEDITEMINFO>& GetNamedItems() const { return namedItems_; }
  const std::vector<SLNAMEDITEMINFO>& GetCreatedObjects() const { return createdObjects_; }
  void ClearNamedItems() { namedItems_.clear(); }
  void ClearCreatedObjects() { createdObjects_.clear(); }

  // The module commands: true when the id is one of them.
  bool OnCommand(int id);
  bool OnUpdateCommand(int id, SLCommandState& state) const;

  // Stored with the engine class and the created objects, the script text
  // alone (text-only), or as bare UTF-16 text (plain text). Loading a
  // plain-text archive needs the engine, whose text parser splits it.
  void Serialize(CSLArchiveWriter& archive);
  void Serialize(CSLArchiveReader& archive);

  const std::u16string& GetName() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }
  const std::u16string& GetItemName() const { return itemName_; }
  void SetItemName(std::u16string name) { itemName_ = std::move(name); }
  CSLScriptText& GetScriptText() { return scriptText_; }
  void SetScriptText(CSLScriptText text) { scriptText_ = std::move(text); }
  void SetTextOnly(bool on) { textOnly_ = on; }
  void SetPlainText(bool on) { plainText_ = on; }
  void SetCallback(SLModuleCallback callback, void* user) {
    callback_ = callback;
    callbackUser_ = user;
  }
  CSLDebugApplication* GetDebugApplication() const { return debugApplication_; }
  bool StoppedAtError() const { return stoppedAtError_; }
  ULONG GetErrorLine() const { return errorLine_; }
  LONG GetErrorPosition() const { return errorPosition_; }
  DWORD GetSourceContext() const { return sourceContext_; }

  // The engines' notification as a module answers it (the module as user value).
  static int EngineCallback(int code, void* user, const void* data);

  // An engine made by the module's owner in place of one of the engine class.
  void SetEngine(std::unique_ptr<CSLEngine> engine) { engine_ = std::move(engine); }

protected:
  int Notify(int code) { return callback_ ? callback_(code, callbackUser_, this) : 0; }

private:
  const SLEngineClass* engineClass_;
  std::unique_ptr<CSLEngine> engine_;
  CSLDebugApplication* debugApplication_;  // borrowed; null runs without a debugger
  DWORD sourceContext_ = 0;
  std::u16string name_ = u"Unnamed Module";
  std::u16string itemName_;
  std::u16string typeLibKeyword_ = u"$$TypeLib:";
  CSLScriptText scriptText_;
  bool stoppedAtError_ = false;
  ULONG errorLine_ = 0;
  LONG errorPosition_ = 0;
  bool textOnly_ = false;
  bool plainText_ = false;
  std::vector<SLNAMEDITEMINFO> namedItems_;
  std::vector<SLNAMEDITEMINFO> createdObjects_;
  SLModuleCallback callback_ = nullptr;
  void* callbackUser_ = nullptr;
};
