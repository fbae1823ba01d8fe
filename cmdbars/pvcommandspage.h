#pragma once

#include "cmdbars/pvcustomizepage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The Commands page of the Customize sheet: its categories, the one shown
// and, for a macro category, the note when the set has no macros.
class PVCommandsPage : public PVCustomizePage {
public:
  static constexpr int kApplicationMacros = 7055;
  static constexpr int kDocumentMacros = 7056;
  static constexpr int kNoMacros = 7057;

  // The macro names of the application's set or the active document's.
  using MacroNames = std::function<std::vector<std::u16string>(bool document)>;
  explicit PVCommandsPage(MacroNames macros) : macros_(std::move(macros)) {}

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

  bool OnSetActive(int pageIndex) override;
  bool OnKillActive() override;

protected:
  void OnAttachManager() override {}

private:
  MacroNames macros_;
  std::vector<PVCommandCategory> categories_;
  int shown_ = -1;
  std::u16string emptyNote_;
  std::vector<std::u16string> shownMacros_;
};
