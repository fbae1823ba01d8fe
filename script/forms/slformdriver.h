#pragma once

#include "platform/com/pvtypelibdata.h"
#include "script/cmdtarget/slcmdtargetdp.h"

#include <string>

class CSLCmd;
class CSLFormWnd;

// The library of the form script objects (FormFuncs, FormDriver and the
// command objects of its events).
inline constexpr GUID LIBID_SLFormFuncs = pvGuid("CF94D256-8AA5-11D2-97D5-00403395B157");
inline constexpr IID IID_SLFormFuncs = pvGuid("213C98D3-0B3D-11D2-B9CC-4854E8297ADB");
inline constexpr IID IID_SLFormDriver = pvGuid("22886305-FED4-11D1-B9BC-4854E8297ADB");
inline constexpr IID DIID_SLFormDriverEvents = pvGuid("22886306-FED4-11D1-B9BC-4854E8297ADB");
inline constexpr CLSID CLSID_SLFormDriver = pvGuid("22886307-FED4-11D1-B9BC-4854E8297ADB");
inline constexpr IID IID_SLCmd = pvGuid("5B945128-0C26-11D2-B9CF-4854E8297ADB");
inline constexpr IID IID_SLCmdUI = pvGuid("5B945125-0C26-11D2-B9CF-4854E8297ADB");
const PVTlLibrary& slFormFuncsTypeLibrary();

// The script object of one form window: the form and its controls as
// dynamic properties by name; the window's notifications as hooks.
class CSLFormWndDriverBase : public CSLCmdTargetWithDP {
public:
  void SetFormWnd(CSLFormWnd* window) { window_ = window; }
  CSLFormWnd* GetFormWnd() const { return window_; }
  void SetFormName(std::u16string name);
  const std::u16string& GetFormName() const { return formName_; }
  // A form window that is not being designed.
  bool IsLive() const;

  virtual void OnFormTimer(unsigned /*id*/) {}
  virtual void OnFormActivate() {}
  virtual void OnFormDeactivate() {}
  virtual void OnFormResize(int /*width*/, int /*height*/) {}
  virtual void OnFormScriptStarted() {}
  virtual void OnFormScriptPaused() {}
  virtual void OnFormScriptResumed() {}
  virtual void OnFormScriptStopped() {}

protected:
  ~CSLFormWndDriverBase() override;
  HRESULT GetTypeLib(LCID locale, ITypeLib** library) override;
  int GetDynamicPropertyCount() override;
  std::u16string GetDynamicPropertyName(int index) override;
  VARTYPE GetDynamicPropertyType(int) override { return VT_USERDEFINED; }
  HRESULT GetDynamicPropertyValue(int index, VARIANT& value) override;

private:
  CSLFormWnd* window_ = nullptr;
  std::u16string formName_;
};

inline constexpr DISPID kSLFormDriverOnCommand = 1;
inline constexpr DISPID kSLFormDriverOnCommandUpdateUI = 2;
inline constexpr DISPID kSLFormDriverOnTimer = 3;
inline constexpr DISPID kSLFormDriverOnActivate = 4;
inline constexpr DISPID kSLFormDriverOnDeactivate = 5;
inline constexpr DISPID kSLFormDriverOnResize = 6;
inline constexpr DISPID kSLFormDriverOnInitialize = 7;
inline constexpr DISPID kSLFormDriverOnTerminate = 8;

// "FormDriver": the timer, activation, the modal run, closing, and the
// form's script, with events for commands, updates, the timer, activation,
// size and the script's start and end. Nothing fires and every member does
// nothing while the form is designed.
class CSLFormWndDriver : public CSLFormWndDriverBase {
public:
  CSLFormWndDriver();

  LONG GetTimerInterval() const { return timerInterval_; }
  void SetTimerInterval(LONG milliseconds);
  bool IsValid() const { return IsLive(); }
  void Activate();
  LONG DoModal();
  void EndModal(LONG result);
  void Close();
  void StopScript();
  void RunScript();

  void OnFormTimer(unsigned id) override;
  void OnFormActivate() override { Fire(kSLFormDriverOnActivate); }
  void OnFormDeactivate() override { Fire(kSLFormDriverOnDeactivate); }
  void OnFormResize(int width, int height) override;
  void OnFormScriptStarted() override { Fire(kSLFormDriverOnInitialize); }
  void OnFormScriptStopped() override { Fire(kSLFormDriverOnTerminate); }
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SLCommandState& state) override;
  HRESULT GetClassID(CLSID& out) override;

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  void Fire(DISPID event);
  // Fires the event with the command, which answers no script after it.
  void FireCommand(DISPID event, CSLCmd& command);

  LONG timerInterval_ = 0;
};

// The command of an OnCommand event: its ID, which the script sets to 0
// when it handled the command. Lives on the stack of the event; a
// reference a script keeps fails once the event returned.
class CSLCmd : public CSLCmdTarget {
public:
  explicit CSLCmd(LONG id);
  LONG m_nID;
  bool IsAlive() const { return alive_; }
  void Disconnect() { alive_ = false; }

protected:
  ~CSLCmd() override = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  HRESULT GetTypeLib(LCID locale, ITypeLib** library) override;

private:
  bool alive_ = true;
};

// The update of a command's menu item: Enable, SetCheck, SetRadio and
// SetText fill the routed state and set ID to 0; ContinueRouting lets the
// update go on.
class CSLCmdUI final : public CSLCmd {
public:
  CSLCmdUI(LONG id, SLCommandState& state) : CSLCmd(id), state_(&state) { SetIIDs(&IID_SLCmdUI, nullptr); }
  SLCommandState* State() const { return IsAlive() ? state_ : nullptr; }
  bool ContinueRoutingAsked() const { return continueRouting_; }
  void AskContinueRouting() { continueRouting_ = true; }

protected:
  ~CSLCmdUI() override = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  SLCommandState* state_;
  bool continueRouting_ = false;
};
