#pragma once

#include "cmdbars/accessible/pvaccessiblesource.h"

#include <string_view>

class wxMenuBar;
class wxWindow;

// A bar window of the toolkit: its window buttons hold windows (combo boxes,
// edit fields) whose own accessible objects serve as those buttons' children.
class PVWxAccBarWindow : public PVAccBarWindow {
public:
  virtual wxWindow* GetControlWindow(const PVAccButton& /*button*/) const { return nullptr; }
};

// The bars as accessibility clients see them through the toolkit: a window
// marked here answers for its buttons from the accessible bar objects over
// the given bar window (which must outlive the mark); every other window
// keeps the toolkit's own answers. The objects are made when a client
// first asks; nothing is made while no client can ask (no accessibility
// bus).
//
// Marks the window; the first mark installs the bars' accessible type for
// the toolkit's widget class behind the windows.
void pvExposeAccessibleBar(wxWindow& window, PVWxAccBarWindow& bar);
// The window's buttons changed: the children follow, and clients hear of
// each one added and removed.
void pvRefreshAccessibleBar(wxWindow& window);
// The objects of the window are disconnected from their clients; so they
// are when the window is destroyed. The window need not exist any more.
void pvForgetAccessibleBar(const wxWindow& window);

// The native menu bar serves clients with its own objects, its menus and
// their items; it is described as the program's menu bar: the text and
// " PV Menubar".
void pvDescribeAccessibleMenuBar(wxMenuBar& menuBar, std::u16string_view text);
