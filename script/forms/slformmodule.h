#pragma once

#include "script/module/slmodule.h"

#include <string>

class CSLArchiveReader;
class CSLArchiveWriter;
class CSLFormWnd;

// The script module of a form: its code sees the form's FormDriver, every
// control by its name (both as event sources) and, when one is published,
// FormFuncs; its start and end reach the form window. Stored in a form
// file as the module's archive, the form's name, then the form's own part.
class CSLFormModule : public CSLModule {
public:
  explicit CSLFormModule(const SLEngineClass* engineClass);

  // The window becomes the module's form window: its driver is made and
  // named after the form, the module initialised, and the form leaves
  // design mode. False when the driver or the engine cannot be made.
  BOOL AttachFormWnd(CSLFormWnd* window);
  CSLFormWnd* GetFormWnd() const { return window_; }
  void DetachFormWnd() { window_ = nullptr; }
  const std::u16string& GetFormName() const { return formName_; }
  void SetFormName(std::u16string name);

  void AddNamedItems() override;
  // A form file creates only the program's own classes.
  bool MayCreateObject(std::u16string_view progIdOrClsid) override;
  int OnStarted() override;
  int OnPaused() override;
  int OnResumed() override;
  int OnStopped() override;

  void SerializeForm(CSLArchiveWriter& archive);
  void SerializeForm(CSLArchiveReader& archive);

private:
  CSLFormWnd* window_ = nullptr;
  std::u16string formName_;
};

// The FormFuncs object every form module publishes when one is set (null: none).
void slSetFormFuncsItem(IDispatch* formFuncs, DWORD flags);
