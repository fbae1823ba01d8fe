#pragma once

#include "shell/views/pvstylesheetcommands.h"

class PVDocEditor;
class wxMenu;
class wxWindow;

// The style-sheet commands' dialogs and their link command: a file dialog
// that takes an existing sheet or a new name, the link question, and the
// link dispatched to the document's editor.
class PVWxStyleSheetSite : public PVStyleSheetSite {
public:
  PVWxStyleSheetSite(wxWindow* parent, PVDocEditor& editor) : parent_(parent), editor_(editor) {}

  std::optional<std::u16string> ChooseSheetFile(const std::u16string& folder,
                                                const std::u16string& proposedName) override;
  bool ConfirmLink(const std::u16string& question) override;
  bool DispatchLink(const std::u16string& address) override;

private:
  wxWindow* parent_;
  PVDocEditor& editor_;
};

// The style-sheet menu: its first three entries, then the document's linked
// sheets after a separator.
void pvFillStyleSheetMenu(wxMenu& menu, const std::vector<PVSheetMenuEntry>& entries);
