#include "shell/bars/pvstylecombo.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvappdocuments.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kTagsOnView = 2, kNormalView = 3, kStructureView = 6;

}  // namespace

PVStyleComboState pvStyleComboState(PVDocEditor* editor, int viewType) {
  PVStyleComboState state;
  if (!editor || (viewType != kTagsOnView && viewType != kNormalView && viewType != kStructureView)) return state;
  state.enabled = true;
  std::u16string current;
  std::set<std::u16string> seen;
  for (std::u16string& name : editor->GetStyleElementNames(&current))
    if (seen.insert(name).second) state.names.push_back(std::move(name));
  if (current.empty() && !editor->IsSourceMode()) current = editor->GetStyleElementLabel().value_or(u"");
  state.current = std::move(current);
  return state;
}

int pvActiveEditorViewType(const PVAppDocuments& documents) {
  if (!gActiveEditor) return 0;
  for (int i = 0; i < documents.GetCount(); ++i)
    if (documents.GetEditor(i) == gActiveEditor) return documents.GetViewType(i);
  return 0;
}

PVStyleComboState pvActiveStyleComboState(const PVAppDocuments& documents) {
  return pvStyleComboState(gActiveEditor, pvActiveEditorViewType(documents));
}

bool PVStyleComboChoice::Accept(const std::u16string& chosen) {
  if (chosen.empty() || chosen == remembered_) return false;
  remembered_ = chosen;
  return true;
}
