#pragma once

class wxAuiToolBar;
class wxPoint;

// The tool of the toolbar under a point of its client area (-1 over none),
// or, for a drop, where a button let go at the point goes: before the
// tool, or after it from its middle on.
int pvToolIndexAt(wxAuiToolBar& toolbar, const wxPoint& point, bool forDrop);
