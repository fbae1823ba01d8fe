#include "forms/framework/wx/larkwxhostbar.h"

CLarkHostBar::CLarkHostBar(wxWindow* parent, const wxString& title) : CSizingControlBar2(parent, wxID_ANY, title) {}

