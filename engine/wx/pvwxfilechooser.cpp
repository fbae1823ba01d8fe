/*
 * Shows the toolkit's modal folder and file dialogs and converts the texts both ways. A cancelled
 * dialog gives nullopt and leaves the request unchanged.
 */
#include "engine/wx/pvwxfilechooser.h"

#include "platform/wx/pvwxtext.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

std::optional<std::u16string> PVWxFileChooser::ChooseFolder(std::u16string_view title, std::u16string_view initial) {
  wxDirDialog dialog(owner_, pvToWx(title), pvToWx(initial), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

std::u16string PVWxFileChooser::Wildcard(const PVFileDialogRequest& request) {
  std::u16string wildcard;
  for (const PVFileFilter& filter : request.filters) {
    if (!wildcard.empty()) wildcard += u'|';
    std::u16string pattern = filter.pattern;
    // One trailing semicolon is dropped, so that the toolkit does not see an empty last pattern:
    // "Image" with "*.gif;*.png;" becomes "Image|*.gif;*.png".
    if (!pattern.empty() && pattern.back() == u';') pattern.pop_back();
    wildcard += filter.description + u"|" + pattern;
  }
  return wildcard;
}

std::optional<std::u16string> PVWxFileChooser::ChooseFile(PVFileDialogRequest& request) {
  long style = request.save ? wxFD_SAVE : wxFD_OPEN;
  if (request.save) style |= wxFD_OVERWRITE_PROMPT;
  if (request.mustExist) style |= wxFD_FILE_MUST_EXIST;
  wxFileDialog dialog(owner_, pvToWx(request.title), pvToWx(request.initialFolder), wxEmptyString,
                      pvToWx(Wildcard(request)), style);
  // The request counts filters from 1 and the toolkit from 0: 2 selects the dialog's 1, and 0
  // leaves the toolkit's default.
  if (request.filterIndex > 0) dialog.SetFilterIndex(request.filterIndex - 1);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // The filter the user ended on goes back into the request, counted from 1 again.
  request.filterIndex = dialog.GetFilterIndex() + 1;
  return pvFromWx(dialog.GetPath());
}
