/*
 * Finds an icon by its number in a table and decodes its PNG bytes into a new bitmap at each call.
 */
#include "output/pagesetup/wx/pvwxpagesetupicons.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

wxBitmap pageSetupIcon(int number) {
  for (int i = 0; i < kPageSetupIconCount; ++i) {
    const PageSetupIconData& icon = kPageSetupIconData[i];
    if (icon.number != number || !icon.png) continue;
    // wxImage needs a PNG handler to decode the stream; the search keeps a second one from being
    // added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(icon.png, icon.size);
    const wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
  }
  return wxBitmap();
}
