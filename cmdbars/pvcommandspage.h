#pragma once

#include "cmdbars/pvcustomizepage.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PVCBControl;
class PVCmdBarMgr;
class PVMacro;
class PVMacroSet;

// A category of the Commands page: the buttons it offers for dragging onto
// the bars (0 a separator), or the macros of a macro set.
struct PVCommandCategory {
  std::u16string name;
  std::vector<int> ids;
  bool macros = false;
  bool documentMacros = false;  // the active document's set, else the application's
};

// The category shown last, where the Commands page opens next.
extern int gLastCommandsCategory;

// The frame's fixed categories, in order.
std::vector<PVCommandCategory> pvFixedCommandCategories();

// The command ids of the application's and the document's macro category
// buttons, for the program's life: each drop of a macro button takes the
// id with it and the category gets a fresh one. 0 until first needed.
extern std::array<int, 2> gMacroCategoryIds;

// The image of a macro's button from its "id": the face table's, where 0
// (none) and the run-time ids 4000 to 4239 give image 1.
int pvMacroImageId(std::u16string_view faceText);

// What the Commands page shows and edits of the selected macro.
struct PVMacroButtonFields {
  std::u16string name;
  std::u16string faceText;
  int imageId = 1;
  std::u16string toolTip;
  std::u16string description;
  bool operator==(const PVMacroButtonFields&) const = default;
};

// The Commands page of the Customize sheet: its categories, the one shown
// and, for a macro category, the note when the set has no macros.
class PVCommandsPage : public PVCustomizePage {
public:
  static constexpr int kApplicationMacros = 7055;
  static constexpr int kDocumentMacros = 7056;
  static constexpr int kNoMacros = 7057;

  // The application's macro set or the active document's; null when none.
  using MacroSets = std::function<PVMacroSet*(bool document)>;
  explicit PVCommandsPage(MacroSets sets) : sets_(std::move(sets)) {}

  void AddCategory(PVCommandCategory category) { categories_.push_back(std::move(category)); }
  // After the fixed categories: the application's macros, and those of the
  // active document's type when there is a document (its name given).
  void AddMacroCategories(std::optional<std::u16string_view> documentType);
  const std::vector<PVCommandCategory>& Categories() const { return categories_; }

  // The category at the index is shown; the same index again does nothing.
  void ShowCategory(int index);
  int GetShownCategory() const { return shown_; }
  // The note that stands for the bar of a macro category without macros;
  // empty when the bar shows.
  const std::u16string& GetEmptyNote() const { return emptyNote_; }
  bool IsBarShown() const { return shown_ >= 0 && emptyNote_.empty(); }
  // The macros of the shown macro category; none for a fixed one.
  const std::vector<std::u16string>& GetMacros() const { return shownMacros_; }

  // The macro at the index of the shown category is edited (the edits of
  // the one before are kept first); a macro not found loads nothing.
  void SelectMacro(int index);
  int GetSelectedMacro() const { return selectedMacro_; }
  const PVMacroButtonFields& GetMacroFields() const { return fields_; }
  bool IsMacroModified() const { return modified_; }
  void SetMacroToolTip(std::u16string text);
  void SetMacroDescription(std::u16string text);
  // The image the image dialog chose.
  void SetMacroImage(int imageId);
  // Writes the "id", "tooltip" and "desc" that differ from the fields to
  // the macro, when the fields were edited.
  void SaveMacroEdits();

  // The command id of the shown macro category's button, handed out by the
  // manager the first time; 0 outside a macro category.
  int MacroButtonId(PVCmdBarMgr& bars);
  // A macro button was dropped (the control the drop made, or none when the
  // drop reached a window without a model): it runs the selected macro with
  // the page's texts and image, and the category gets a fresh command id
  // for the next drop.
  void BindDroppedMacroButton(PVCmdBarMgr& bars, PVCBControl* dropped);

  bool OnSetActive(int pageIndex) override;
  // The macro edits are kept and every changed macros file is saved.
  bool OnKillActive() override;

protected:
  void OnAttachManager() override {}

private:
  PVMacroSet* ShownSet() const;
  PVMacro* SelectedMacroObject() const;
  void LoadMacro();

  MacroSets sets_;
  std::vector<PVCommandCategory> categories_;
  int shown_ = -1;
  std::u16string emptyNote_;
  std::vector<std::u16string> shownMacros_;
  int selectedMacro_ = -1;
  PVMacroButtonFields fields_;
  bool modified_ = false;
};
