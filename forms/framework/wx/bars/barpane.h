#pragma once

class wxAuiManager;
class wxWindow;
class wxAuiPaneInfo;

// The window's pane in the manager its frame has, or null when no manager
// has the window as a pane; with manager the manager goes there as well.
wxAuiPaneInfo* LarkManagedPane(const wxWindow& window, wxAuiManager** manager = nullptr);
