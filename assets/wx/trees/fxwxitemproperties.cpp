/*
 * Shows the properties of one file or folder in a modal dialog. The values come from a single stat
 * call, the type of a file from its name, and the labels from the program's messages.
 */
#include "assets/wx/trees/fxwxitemproperties.h"

#include "assets/namespace/fxtreemessages.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <gio/gio.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <sys/stat.h>

namespace {

wxString message(std::uint16_t number) { return pvToWx(pvLoadMessage(number)); }

// "rwxr-xr-x" of the mode.
wxString permissionsText(mode_t mode) {
  // The mask starts at the owner's read bit, 0400, and moves right one bit per letter, so mode
  // 0754 gives "rwxr-xr--".
  static const char letters[] = "rwxrwxrwx";
  wxString text;
  for (int bit = 0; bit < 9; ++bit) text += (mode & (0400 >> bit)) ? letters[bit] : '-';
  return text;
}

wxString typeText(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return message(fxtreemsg::kFolderType);
  gboolean uncertain = FALSE;
  // With no data passed, the guess rests on the name alone and the file is not opened. Both
  // strings belong to this function; g_free accepts null, so a failed lookup needs no special
  // case.
  char* type = g_content_type_guess(path.c_str(), nullptr, 0, &uncertain);
  char* description = type ? g_content_type_get_description(type) : nullptr;
  const wxString text = description ? wxString::FromUTF8(description) : wxString();
  g_free(description);
  g_free(type);
  return text;
}

}  // namespace

void FXShowItemProperties(wxWindow* parent, const std::u16string& path, const std::u16string& name) {
  const std::string local = pvToUtf8(path);
  struct stat info {};
  // stat follows symbolic links, so a link shows its target's values. If the call fails, no dialog
  // appears.
  if (stat(local.c_str(), &info) != 0) return;
  const PVFormatArg args[] = {name};
  wxDialog dialog(parent, wxID_ANY,
                  pvToWx(pvFormatMessageToString(pvLoadMessage(fxtreemsg::kPropertiesTitle), PVFormatArgs(args, 1))));
  auto* grid = new wxFlexGridSizer(2, wxSize(12, 6));
  // The grid has two columns, so each call must add exactly a label and a value. The dialog, as
  // their parent, owns the texts.
  auto row = [&](std::uint16_t label, const wxString& value) {
    grid->Add(new wxStaticText(&dialog, wxID_ANY, message(label)));
    grid->Add(new wxStaticText(&dialog, wxID_ANY, value));
  };
  row(fxtreemsg::kNameLabel, pvToWx(name));
  row(fxtreemsg::kTypeLabel, typeText(local, info));
  if (!S_ISDIR(info.st_mode)) row(fxtreemsg::kSizeLabel, pvToWx(FXFormatFileSize(static_cast<std::uint32_t>(info.st_size))));
  row(fxtreemsg::kModifiedLabel, pvToWx(FXFormatFileTime(info.st_mtime)));
  row(fxtreemsg::kPermissionsLabel, permissionsText(info.st_mode));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 12);
  sizer->Add(dialog.CreateButtonSizer(wxOK), 0, wxEXPAND | wxALL, 8);
  dialog.SetSizerAndFit(sizer);
  dialog.ShowModal();
}
