#pragma once

#include "script/module/slmodule.h"

#include <functional>
#include <string>

class CSLArchiveReader;
class CSLArchiveWriter;
class CSLFormWnd;
class SLFormDesignView;

// The script module of a form: its code sees the Form control under the
// form's name, every control by its name, the form's FormDriver (all as
// event sources) and, when one is published, FormFuncs; its start and end
// reach the form window; the forms library's type library is added for its
// constants. Stored in a form file as the module's archive, the form's
// name, then the form's own part.
class CSLFormModule : public CSLModule {
public:
  explicit CSLFormModule(const SLEngineClass* engineClass, CSLDebugApplication* debugApplication = nullptr);

  // The window becomes the module's form window: its driver is made and
  // named after the form, the module initialised, and the form leaves
  // design mode. False when the driver or the engine cannot be made.
  BOOL AttachFormWindow(CSLFormWnd* window, CSLDebugApplication* debugApplication = nullptr);
  CSLFormWnd* GetFormWindow() const { return window_; }
  void DetachFormWindow() { window_ = nullptr; }
  const std::u16string& GetFormName() const { return formName_; }
  // The driver's form property follows at once.
  virtual void SetFormName(std::u16string name);

  // The view that edits the form (null when it is not edited; not owned).
  void SetDesignView(SLFormDesignView* view) { designView_ = view; }
  SLFormDesignView* GetDesignView() const { return designView_; }
  // A module that deletes itself goes when its design view does.
  void SetDeletesItself(bool on) { deletesItself_ = on; }

  virtual void Close();
  virtual void OnDesignViewGone();
  // Stops the script when the designed form is in design mode, else runs it.
  virtual void RunOrStop();
  // The design view's form is in design mode.
  bool IsFormInDesignMode() const;
  void SetFormDesignMode(bool on);

  void AddNamedItems() override;
  void AddTypeLibs(const char16_t* text) override;
  // A form file creates only the program's own classes.
  bool MayCreateObject(std::u16string_view progIdOrClsid) override;
  int OnStarted() override;
  int OnPaused() override;
  int OnResumed() override;
  int OnStopped() override;

  void SerializeForm(CSLArchiveWriter& archive);
  // Ends with OnLoaded.
  void SerializeForm(CSLArchiveReader& archive);
  virtual void OnLoaded() {}

protected:
  CSLFormWnd* DesignFormWindow() const;
  using FormObjectVisit = std::function<void(const std::u16string& name, IDispatch* object, DWORD flags)>;
  // The form and its controls (when it has a form), its FormDriver and the
  // published FormFuncs, each with its item flags.
  void ForEachFormObject(const FormObjectVisit& visit) const;

private:
  CSLFormWnd* window_ = nullptr;
  SLFormDesignView* designView_ = nullptr;
  std::u16string formName_ = u"UserForm";
  bool deletesItself_ = false;
};

// The FormFuncs object every form module publishes when one is set (null: none).
void slSetFormFuncsItem(IDispatch* formFuncs, DWORD flags);
// The FormFuncs object and its flags as set; null when none is.
IDispatch* slFormFuncsItem(DWORD* flags = nullptr);
