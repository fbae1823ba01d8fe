/*
 * Works out what the style combo shows and whether a picked entry counts as a new choice. The
 * names come from the offered list or from gStyleListCache, and both paths then share the same
 * clean-up of duplicates and of an empty current name.
 */
#include "shell/bars/pvstylecombo.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvappdocuments.h"
#include "shell/scripting/pvnamelist.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kTagsOnView = 2, kNormalView = 3, kStructureView = 6;

}  // namespace

std::optional<PVStyleList> gStyleListCache;

PVStyleComboState pvStyleComboState(PVDocEditor* editor, int viewType, const PVNameList* offered) {
  PVStyleComboState state;
  if (!editor || (viewType != kTagsOnView && viewType != kNormalView && viewType != kStructureView)) return state;
  state.enabled = true;
  std::u16string current;
  std::vector<std::u16string> names;
  if (offered) {
    for (int i = 0; i < offered->GetCount(); ++i) names.push_back(offered->GetItem(i).name);
    current = offered->GetText();
  } else {
    // The cache does not record which editor filled it, so it must be emptied before another
    // editor or selection is asked; otherwise the earlier names come back.
    if (!gStyleListCache) {
      gStyleListCache.emplace();
      gStyleListCache->names = editor->GetStyleElementNames(&gStyleListCache->current);
    }
    names = gStyleListCache->names;
    current = gStyleListCache->current;
  }
  // The first occurrence keeps its place: Body, Title, Body becomes Body, Title.
  std::set<std::u16string> seen;
  for (std::u16string& name : names)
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

PVStyleComboState pvActiveStyleComboState(const PVAppDocuments& documents, const PVNameList* offered) {
  return pvStyleComboState(gActiveEditor, pvActiveEditorViewType(documents), offered);
}

bool PVStyleComboChoice::Accept(const std::u16string& chosen) {
  // After the list opened on Body, choosing Body is refused, Title is accepted, and Title again is
  // refused.
  if (chosen.empty() || chosen == kNoStyleEntry || chosen == remembered_) return false;
  remembered_ = chosen;
  return true;
}
