#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/wx/larkwxchildwindows.h"

#include <wx/cursor.h>
#include <wx/window.h>

class ILarkView;

// The window a form's objects are painted in: each object draws itself
// through the toolkit surface, in the view's order, over a white page.
class LarkWxFormWindow : public wxWindow {
public:
  LarkWxFormWindow(wxWindow* parent, ILarkView& view);
  ~LarkWxFormWindow() override;

  // Shows the cursor of the number the objects ask for.
  void ShowCursor(PVInt32 cursorId);

private:
  void OnPaint(wxPaintEvent& event);

  ILarkView& m_view;
  LarkWxChildWindowFactory m_children;
};

// The toolkit's cursor for a cursor number of the objects: the system's
// (arrow, I-beam, the sizing ones) and the framework's own.
wxCursor LarkWxCursorFor(PVInt32 cursorId);
