#pragma once

#include "script/cmdtarget/slcmdtarget.h"

#include <string>

class CSLFormDlg;

// The documents whose forms FormFuncs finds and counts (a host's form
// documents); the editor has none.
class SLFormDocuments {
public:
  virtual std::size_t Count() const = 0;
  virtual std::u16string PathOf(std::size_t index) const = 0;
  virtual bool IsRunning(std::size_t index) const = 0;
  // The FormDriver of the document's form (a new reference); null for none.
  virtual IDispatch* DriverOf(std::size_t index) const = 0;
  // Opens the document of the name, visible; its index, or -1.
  virtual int Open(std::u16string_view name) = 0;
  virtual std::u16string MakeAbsolute(std::u16string_view name) const = 0;

protected:
  ~SLFormDocuments() = default;
};

// "FormFuncs": opens form dialogs from form files, finds and counts
// running forms, and two small helpers (SendMessage, IsObjectSet).
class CSLFormFuncs : public CSLCmdTarget {
public:
  CSLFormFuncs();

  void SetFormDocuments(SLFormDocuments* documents) { documents_ = documents; }
  LONG FormCount() const;
  // The FormDriver (a new reference) or null.
  IDispatch* CreateForm(std::u16string_view name);
  IDispatch* GetForm(const VARIANT& indexOrName);
  IDispatch* GetFormByName(std::u16string_view name);
  // A ".hhf" form in the program's form dialog, any other form in the forms
  // runtime, nothing without an extension.
  virtual IDispatch* CreateFormDlg(std::u16string_view path);
  IDispatch* GetOrCreateForm(std::u16string_view name);
  static LONG SendMessage(LONG window, LONG message, LONG wParam, LONG lParam);
  static bool IsObjectSet(const VARIANT& value);

protected:
  ~CSLFormFuncs() override = default;
  // Loads the form file into the dialog, which then deletes itself with
  // its window: the form's driver (a new reference), or null, the dialog
  // deleted, when it is missing or the form did not load.
  static IDispatch* OpenLibraryFormIn(CSLFormDlg* dialog, std::u16string_view path);
  std::span<const SLDispatchMember> DispatchMap() const override;
  HRESULT GetTypeLib(LCID locale, ITypeLib** library) override;

private:
  SLFormDocuments* documents_ = nullptr;
};
