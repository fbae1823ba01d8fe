#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/panel.h>

class PVCommandsPage;
class wxAuiToolBar;
class wxListBox;
class wxStaticText;

// The window of the Commands page: the categories, the shown category's
// buttons, or its macros, or the note that its macro set is empty.
class PVWxCommandsPanel : public wxPanel {
public:
  PVWxCommandsPanel(wxWindow* parent, PVCommandsPage& page, std::function<wxBitmap(int)> commandImage);

  // The controls show the page's shown category anew.
  void ShowState();

private:
  PVCommandsPage& page_;
  std::function<wxBitmap(int)> commandImage_;
  wxListBox* categories_;
  wxAuiToolBar* buttons_;
  wxListBox* macros_;
  wxStaticText* note_;
};
