#include "assets/wx/pvfxdesktopicon.h"

#include <wx/artprov.h>

wxIcon FXGetDesktopIcon() {
  const wxSize small(16, 16);
  wxIcon icon = wxArtProvider::GetIcon("user-desktop", wxART_OTHER, small);
  return icon.IsOk() ? icon : wxArtProvider::GetIcon(wxART_FOLDER, wxART_OTHER, small);
}
