#include "shell/wx/frame/pvwxmodaldialogs.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

bool pvEndModalDialogs() {
  bool ended = false;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (!dialog || !dialog->IsModal()) continue;
    dialog->EndModal(wxID_CANCEL);
    ended = true;
  }
  return ended;
}
