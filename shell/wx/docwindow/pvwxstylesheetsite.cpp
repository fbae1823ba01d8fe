/*
 * Asks for a style sheet file, confirms linking it and sends the link to the editor as a command,
 * and refills the sheet entries of a menu. The menu's leading items are fixed; what follows them
 * is rebuilt at each fill.
 */
#include "shell/wx/docwindow/pvwxstylesheetsite.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <wx/filedlg.h>
#include <wx/menu.h>

namespace {
constexpr std::size_t kFixedEntries = 3;
}  // namespace

std::optional<std::u16string> PVWxStyleSheetSite::ChooseSheetFile(const std::u16string& folder,
                                                                  const std::u16string& proposedName) {
  // The save form of the dialog takes a name that does not exist yet.
  wxFileDialog dialog(wxGetTopLevelParent(parent_), "Select CSS style file or enter new file name", pvToWx(folder),
                      pvToWx(proposedName), "CSS Files (*.css)|*.css", wxFD_SAVE);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

bool PVWxStyleSheetSite::ConfirmLink(const std::u16string& question) {
  return pvUserInterface().ShowMessageBox(question, u"", pvmb::kYesNo | pvmb::kIconQuestion) == pvid::kYes;
}

bool PVWxStyleSheetSite::DispatchLink(const std::u16string& address) {
  // The command is dispatched before this returns, while the address it was given still exists.
  PVCommand command(kCmdLinkStyleSheet, nullptr);
  command.SetString(address.c_str());
  return pvDispatchCommand(editor_, command);
}

// Deleting at position 3 moves later items down, so the same position is deleted until three
// remain: a menu of six loses three, the old separator among them.
void pvFillStyleSheetMenu(wxMenu& menu, const std::vector<PVSheetMenuEntry>& entries) {
  while (menu.GetMenuItemCount() > kFixedEntries) menu.Destroy(menu.FindItemByPosition(kFixedEntries));
  // Leaves before the separator is added, so an empty list does not end the menu with a bare line.
  if (entries.empty()) return;
  menu.AppendSeparator();
  for (const PVSheetMenuEntry& entry : entries) {
    wxString label = pvToWx(entry.label);
    // A single "&" in a menu label marks the shortcut letter; doubled, it shows as itself, so
    // "R&D" becomes "R&&D" and reads "R&D".
    label.Replace("&", "&&");
    menu.Append(entry.command, label);
  }
}
