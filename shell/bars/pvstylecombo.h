#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVAppDocuments;
class PVDocEditor;
class PVNameList;

// What the paragraph style combo of the toolbar shows: the style names the
// active editor offers at the selection, each once, with the current one
// (the element at the caret); empty and disabled without an editor or
// outside the tags-on, normal and structure views.
struct PVStyleComboState {
  bool enabled = false;
  std::vector<std::u16string> names;
  std::u16string current;
  bool operator==(const PVStyleComboState&) const = default;
};

// The entry the closed list ends with once it was opened and closed; it
// is never a style: opening the list takes it out.
inline constexpr std::u16string_view kNoStyleEntry = u"(None)";

// The style names and the current style last asked of the editor: the
// combos of one refresh share them; the refresh drops them at its end.
struct PVStyleList {
  std::vector<std::u16string> names;
  std::u16string current;
};
extern std::optional<PVStyleList> gStyleListCache;

// The names come from the style-element list of the event arguments when
// it exists (macros may have added to it), with its current name; else
// from gStyleListCache when it is filled, else from the editor, which then
// fills it.
PVStyleComboState pvStyleComboState(PVDocEditor* editor, int viewType, const PVNameList* offered = nullptr);
// The view type the active editor's document is shown in; 0 without one.
int pvActiveEditorViewType(const PVAppDocuments& documents);
// The state for the active editor, in the view its document is shown in.
PVStyleComboState pvActiveStyleComboState(const PVAppDocuments& documents, const PVNameList* offered = nullptr);

// The combo's choice: a name applies only when it differs from the text the
// combo showed when its list was opened.
class PVStyleComboChoice {
public:
  void OnDropDown(std::u16string shown) { remembered_ = std::move(shown); }
  // True when the chosen name is to be applied (it is then remembered);
  // never for "(None)".
  bool Accept(const std::u16string& chosen);

private:
  std::u16string remembered_;
};
