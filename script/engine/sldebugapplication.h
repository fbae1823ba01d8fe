#pragma once

#include "platform/script/pvactivescriptdebug.h"

// The program's registration as a debuggable application with the process
// debug manager. No script debugger exists on this platform: Create fails
// (the manager's class is not registered), and the program runs without
// debugger: no engine gets a debug document, every source context is 0 and
// the error dialog's Debug button is disabled.
class CSLDebugApplication {
public:
  CSLDebugApplication() = default;
  CSLDebugApplication(const CSLDebugApplication&) = delete;
  CSLDebugApplication& operator=(const CSLDebugApplication&) = delete;
  ~CSLDebugApplication() { Close(); }

  HRESULT Create(const char16_t* applicationName);
  void Close();
  // E_UNEXPECTED without a debug manager.
  HRESULT CreateDocumentHelper(IUnknown** helper);
  HRESULT CauseBreak();
  HRESULT StartDebugSession();
  // Both the manager and the application are there.
  bool IsAvailable() const { return processDebugManager_ && debugApplication_; }
  IDebugApplication* GetDebugApplication() const { return debugApplication_; }

  // The process's one instance.
  static CSLDebugApplication& Instance();

private:
  DWORD cookie_ = 0;
  IUnknown* processDebugManager_ = nullptr;  // owned
  IDebugApplication* debugApplication_ = nullptr;
};

inline constexpr CLSID CLSID_ProcessDebugManager = pvGuid("78A51822-51F4-11D0-8F20-00805F2CD064");
