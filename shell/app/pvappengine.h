#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DocMgmtObserver;
class PVEngineHost;
class PVHelpHandler;
class PVImageUrlResolver;
class PVDocCommandProvider;
class PVMacroKeySink;
class PVScriptHost;
class PVScriptRunHost;

// What the application asks of the engine, in one place: the real engine
// (pvengineadapter.h) or a fake in tests. Macros run through the script host
// that the engine keeps.
class PVAppEngine {
public:
  virtual ~PVAppEngine() = default;

  // Makes the engine with the host and the words and runs its start-up; a
  // failure is reported and ends the program with code 1.
  virtual void Create(PVEngineHost& host, const std::vector<std::string>& words) = 0;
  virtual bool Exists() const = 0;
  virtual void Destroy() = 0;

  virtual void AddObservers(DocMgmtObserver* observer, PVImageUrlResolver* resolver) = 0;
  virtual void RemoveObservers(DocMgmtObserver* observer, PVImageUrlResolver* resolver) = 0;
  virtual void AddHelpHandler(PVHelpHandler* handler) = 0;
  virtual void RemoveHelpHandler(PVHelpHandler* handler) = 0;
  // Every help window closed (the help viewer's close-all request).
  virtual void CloseAllHelp() = 0;

  // The script host the engine keeps (not owned); null before it is made.
  virtual void SetScriptHost(PVScriptHost* host) = 0;
  virtual PVScriptHost* GetScriptHost() const = 0;
  // What the engine itself calls on (none owned; null takes each away): the
  // run host of its macros, the keyed-macro table and the application's
  // document commands.
  virtual void SetEngineServices(PVScriptRunHost*, PVMacroKeySink*, PVDocCommandProvider*) {}

  virtual void SuspendMacroRecording() = 0;
  // True when recording goes on after the bracket.
  virtual bool ResumeMacroRecording() = 0;
  virtual bool IsRecordingMacro() const = 0;

  // Every macro file agrees to close; true without an engine.
  virtual bool CanClose() = 0;
  virtual void NotifyClosing() = 0;
  // Dispatches a command (with an optional text) to the current command
  // target; true when a target carried it out.
  virtual bool Dispatch(int command, const std::u16string* text) = 0;
  virtual bool IsUserInterfaceOn() const = 0;
  virtual void CreateInPlaceFrame(void* mainWindow) = 0;
  virtual void DeleteInPlaceFrame() = 0;
};

// The engine of the program.
std::unique_ptr<PVAppEngine> pvMakeEngineAdapter();
