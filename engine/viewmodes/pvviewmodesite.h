#pragma once

class PVDocEditor;

// What the view-mode operations ask of the window that shows an editor's
// document: which view edits it, the switch to another view, the browse
// preview and the document macros' say before a change. The window
// installs itself for its editor; an editor without one (no window, as in
// the command-line tools) keeps only its own view state.
class PVViewModeSite {
public:
  virtual ~PVViewModeSite() = default;
  // The type of the view that edits the document: the main view's in place
  // of the structure view's (PVViewType).
  virtual int GetEditingViewType() const = 0;
  virtual bool IsPlainTextViewUsable() const = 0;
  // "On_Before_View_Change" may refuse the change.
  virtual bool AllowViewChange() = 0;
  // The view of the type comes to the front; the editor's view state follows.
  virtual void ShowViewType(int type) = 0;
  // The document written as a preview and shown in the browse view.
  virtual bool ShowBrowsePreview() = 0;
};

void pvSetViewModeSite(const PVDocEditor& editor, PVViewModeSite& site);
// Only the site installed for the editor goes.
void pvRemoveViewModeSite(const PVDocEditor& editor, const PVViewModeSite& site);
// Null when no window shows the editor.
PVViewModeSite* pvViewModeSiteOf(const PVDocEditor& editor);

// What the view-mode operations read of an editor, from its site where it
// has one, else from its own view state.
int pvEditingViewType(const PVDocEditor& editor);
bool pvIsPlainTextViewUsable(const PVDocEditor& editor);
bool pvAllowViewChange(const PVDocEditor& editor);
// The site's switch, nothing without one.
void pvShowViewType(const PVDocEditor& editor, int type);
// False without a site or when the site could not show the preview.
bool pvShowBrowsePreview(const PVDocEditor& editor);
