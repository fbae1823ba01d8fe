#pragma once

// The flags the toolbar windows, the toolbar manager and the Customize pages
// share while the author customizes: plain UI-thread globals, set and
// cleared around synchronous calls.

// The shown Menu page of the Customize sheet, which rebuilds its tree of
// the active set's menus on request.
class PVMenuPageLink {
public:
  virtual ~PVMenuPageLink() = default;
  virtual void RebuildTree() = 0;
};

// Set while the Toolbars page resets a bar: the windows report nothing.
extern bool gCustomizeSuppressModel;
// Guards a bar's insert against re-entry (and skips the create report an
// insert makes on its own).
extern bool gInsertReentry;
// Set while the Menu page changes the model itself.
extern bool gMenuPageEditing;
// The shown Menu page, or null.
extern PVMenuPageLink* gMenuPageActive;
// The Menu page must rebuild its tree when next shown.
extern bool gMenuTreeStale;
// A button was inserted during the current drag.
extern bool gButtonInserted;

// The Menu page follows a change of the bars: at once when it is shown,
// else when it is next shown.
void pvRefreshMenuPage();
