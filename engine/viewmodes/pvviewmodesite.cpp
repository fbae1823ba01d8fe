/*
 * Connects an editor to the window that shows it through a map keyed by the editor's address. The
 * map owns neither side, so a site has to be removed before it or its editor goes away. Without a
 * site a view change is allowed, a switch does nothing and a preview counts as not shown.
 */
#include "engine/viewmodes/pvviewmodesite.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/viewmodes/pvviewtypes.h"

#include <map>

namespace {

std::map<const PVDocEditor*, PVViewModeSite*>& sites() {
  static std::map<const PVDocEditor*, PVViewModeSite*> installed;
  return installed;
}

}  // namespace

// A second site for the same editor replaces the first.
void pvSetViewModeSite(const PVDocEditor& editor, PVViewModeSite& site) { sites()[&editor] = &site; }

void pvRemoveViewModeSite(const PVDocEditor& editor, const PVViewModeSite& site) {
  const auto found = sites().find(&editor);
  // The comparison matters when a new site was installed before the old one is removed: the late
  // removal then leaves the new entry alone.
  if (found != sites().end() && found->second == &site) sites().erase(found);
}

PVViewModeSite* pvViewModeSiteOf(const PVDocEditor& editor) {
  const auto found = sites().find(&editor);
  return found == sites().end() ? nullptr : found->second;
}

int pvEditingViewType(const PVDocEditor& editor) {
  if (const PVViewModeSite* site = pvViewModeSiteOf(editor)) return site->GetEditingViewType();
  if (editor.IsSourceMode()) return kViewPlainText;
  return editor.GetViewOptions().tagsShown ? kViewTagsOn : kViewNormal;
}

bool pvIsPlainTextViewUsable(const PVDocEditor& editor) {
  const PVViewModeSite* site = pvViewModeSiteOf(editor);
  // The source view service is needed in either case; a site can only refuse on top of that.
  return pvHasSourceViewService() && (!site || site->IsPlainTextViewUsable());
}

bool pvAllowViewChange(const PVDocEditor& editor) {
  PVViewModeSite* site = pvViewModeSiteOf(editor);
  return !site || site->AllowViewChange();
}

void pvShowViewType(const PVDocEditor& editor, int type) {
  if (PVViewModeSite* site = pvViewModeSiteOf(editor)) site->ShowViewType(type);
}

bool pvShowBrowsePreview(const PVDocEditor& editor) {
  PVViewModeSite* site = pvViewModeSiteOf(editor);
  return site && site->ShowBrowsePreview();
}
