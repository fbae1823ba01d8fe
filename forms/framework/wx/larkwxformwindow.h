#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/wx/larkwxchildwindows.h"

#include <functional>

#include <wx/cursor.h>
#include <wx/window.h>

class ILarkDC;
class ILarkView;

// The window a form's objects are painted in: each object draws itself
// through the toolkit surface, back to front (index 0, the frontmost, last),
// over a white page;
// while a drag tracks, through a back buffer whose pixels its feedback inverts.
class LarkWxFormWindow : public wxWindow {
public:
  // style: the window's, such as its scroll bars.
  LarkWxFormWindow(wxWindow* parent, ILarkView& view, long style = 0);
  ~LarkWxFormWindow() override;

  // Shows the cursor of the number the objects ask for.
  void ShowCursor(PVInt32 cursorId);
  // What a tracking drag draws over the objects at each paint; none when empty.
  void SetOverlay(std::function<void(ILarkDC&)> overlay) { m_overlay = std::move(overlay); }
  // What paints the page in place of the objects alone (the designer's grid,
  // objects and handles), given the part to paint; none: the objects.
  void SetPainter(std::function<void(ILarkDC&, const LarkRect&)> painter) { m_painter = std::move(painter); }

private:
  void OnPaint(wxPaintEvent& event);

  ILarkView& m_view;
  LarkWxChildWindowFactory m_children;
  std::function<void(ILarkDC&)> m_overlay;
  std::function<void(ILarkDC&, const LarkRect&)> m_painter;
};

// The toolkit's cursor for a cursor number of the objects: the system's
// (arrow, I-beam, the sizing ones) and the framework's own.
wxCursor LarkWxCursorFor(PVInt32 cursorId);
