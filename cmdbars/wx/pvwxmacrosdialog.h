#pragma once

#include "cmdbars/pvmacrosdialog.h"
#include "engine/macros/pvmacrodialogs.h"

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListCtrl;
class wxTextCtrl;

// The image of a button by image id; invalid when there is none.
using PVMacroImageSource = std::function<wxBitmap(int imageId)>;

// The layout both macros dialogs share (dialog 110): the macros list, the
// name, the Ctrl, Alt and Shift boxes and the key combo. With the buttons'
// images at hand, the list shows each macro's image and Change Image picks
// another one.
class PVWxMacroFieldsDialog : public wxDialog {
public:
  PVWxMacroFieldsDialog(wxWindow* parent, const wxString& title, const PVMacroDialogContext& context,
                        PVMacroImageSource images);

  PVMacroKeyFields GetFields() const;
  void ShowFields(const PVMacroKeyFields& fields, bool enabled);
  wxListCtrl& GetList() const { return *list_; }
  wxComboBox& GetKeyCombo() const { return *key_; }
  // Null without images.
  wxButton* GetChangeImageButton() const { return changeImage_; }

protected:
  void FillList(const PVMacroList& list);
  // The image the author picks in the button-image dialog; 2 when cancelled.
  int ChooseImage();
  void ShowItemImage(int index, int imageId);
  // The author changed a field.
  virtual void OnFieldsEdited() {}

  const PVMacroDialogContext& context_;
  wxListCtrl* list_;
  wxTextCtrl* name_;
  wxCheckBox* ctrl_;
  wxCheckBox* alt_;
  wxCheckBox* shift_;
  wxComboBox* key_;
  wxButton* changeImage_ = nullptr;
  wxBoxSizer* buttons_;
  bool loading_ = false;  // the fields are being filled

private:
  void RefillKeys();
  void OnKeyTyped();
  wxBitmap ListImage(int imageId) const;

  PVMacroImageSource images_;
};

// The Macros dialog: every macro, its name and key edited, deleted or run.
class PVWxMacrosDialog : public PVWxMacroFieldsDialog {
public:
  PVWxMacrosDialog(wxWindow* parent, PVMacrosDialog& dialog, const PVMacroDialogContext& context,
                   PVMacroImageSource images = {});
  // The macro chosen to run; none unless Run ended the dialog.
  const std::optional<std::u16string>& GetChosenMacro() const { return chosen_; }

private:
  void OnFieldsEdited() override;
  void ShowSelection();
  void OnSelected(int index);

  PVMacrosDialog& dialog_;
  wxButton* run_;
  wxButton* delete_;
  std::optional<std::u16string> chosen_;
};

// The dialog that stores a recorded macro: name, target file and key.
class PVWxNewMacroDialog : public PVWxMacroFieldsDialog {
public:
  PVWxNewMacroDialog(wxWindow* parent, PVNewMacroDialog& dialog, const PVMacroDialogContext& context,
                     std::u16string text, PVMacroImageSource images = {});

private:
  PVNewMacroDialog& dialog_;
  wxChoice* target_;
  std::u16string text_;
  int imageId_ = PVNewMacroDialog::kNoImage;
};

// The program's macros dialogs for the engine's macro commands. The
// built-in shortcut check comes from the application.
class PVWxMacroDialogs : public PVMacroDialogs {
public:
  using BuiltInCode = std::function<int(bool alt, bool ctrl, bool shift, std::u16string_view keyName)>;
  explicit PVWxMacroDialogs(BuiltInCode builtInCode) : builtInCode_(std::move(builtInCode)) {}
  std::optional<std::u16string> ChooseMacro() override;
  void SaveRecordedMacro(std::u16string_view text) override;
  void SetImages(PVMacroImageSource images) { images_ = std::move(images); }

private:
  PVMacroDialogContext Context() const;
  BuiltInCode builtInCode_;
  PVMacroImageSource images_;
};

// Installs the program's macros dialogs for the engine.
void pvInstallWxMacroDialogs(PVWxMacroDialogs::BuiltInCode builtInCode);
// The installed dialogs show the buttons' images from here on (none when empty).
void pvSetWxMacroDialogImages(PVMacroImageSource images);
