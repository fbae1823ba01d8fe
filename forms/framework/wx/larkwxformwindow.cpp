#include "forms/framework/wx/larkwxformwindow.h"

#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxlayerdialog.h"
#include "forms/framework/wx/larkwxpictures.h"

#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/wx/larkwxfonts.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcscreen.h>

namespace {

// The font's line height and widest character on the screen.
LarkFontMetrics measureOnScreen(const LarkLogFont& font) {
  wxScreenDC screen;
  screen.SetFont(font.lfHeight == 0 ? *wxNORMAL_FONT : LarkToWxFont(font));
  wxFontMetrics metrics = screen.GetFontMetrics();
  return {metrics.height, std::max(metrics.averageWidth * 2, screen.GetTextExtent("W").x)};
}

// Texts measured on the screen, as the form's window writes them.
struct ScreenHolder {
  wxScreenDC screen;
};
class ScreenSurface : private ScreenHolder, public LarkWxDC {
public:
  ScreenSurface() : LarkWxDC(screen) {}
};

std::unique_ptr<ILarkDC> makeScreenSurface() { return std::make_unique<ScreenSurface>(); }

}  // namespace

LarkWxFormWindow::LarkWxFormWindow(wxWindow* parent, ILarkView& view, long style)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), m_view(view), m_children(*this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &LarkWxFormWindow::OnPaint, this);
  // The objects' hot spots and pictures draw the pictures of the forms folder and picture files.
  LarkWxInstallPictureLoader();
  LarkWxInstallPictureFileReader();
  // The layer list's dialog opens on the toolkit.
  LarkWxInstallLayerDialog();
  // Windowed objects make their controls in this window and measure their fonts on the screen.
  LarkSetChildWindowFactory(&m_children);
  LarkSetFontMeasurer(&measureOnScreen);
  LarkSetMeasureSurfaceMaker(&makeScreenSurface);
}

LarkWxFormWindow::~LarkWxFormWindow() {
  if (LarkGetChildWindowFactory() == &m_children) LarkSetChildWindowFactory(nullptr);
}

void LarkWxFormWindow::OnPaint(wxPaintEvent&) {
  // The objects draw into a back buffer whose pixels they may read (the
  // highlight tints what lies under it; a tracking overlay inverts them).
  const wxSize size = GetClientSize();
  LarkWxMemoryDC buffer({std::max(size.x, 1), std::max(size.y, 1)});
  buffer.FillRect({0, 0, size.x, size.y}, 0xFFFFFF);
  if (m_painter) m_painter(buffer, {0, 0, size.x, size.y});
  else LarkDrawObjects(m_view, buffer);
  if (m_overlay) m_overlay(buffer);
  wxPaintDC paint(this);
  paint.DrawBitmap(buffer.Finish(), 0, 0);
}

void LarkWxFormWindow::ShowCursor(PVInt32 cursorId) { SetCursor(LarkWxCursorFor(cursorId)); }

wxCursor LarkWxCursorFor(PVInt32 cursorId) {
  switch (cursorId) {
    case kLarkCursorIBeam: return wxCursor(wxCURSOR_IBEAM);
    case kLarkCursorSizeNWSE: return wxCursor(wxCURSOR_SIZENWSE);
    case kLarkCursorSizeNESW: return wxCursor(wxCURSOR_SIZENESW);
    case kLarkCursorSizeWE: return wxCursor(wxCURSOR_SIZEWE);
    case kLarkCursorSizeNS: return wxCursor(wxCURSOR_SIZENS);
    case kLarkCursorSizeAll: return wxCursor(wxCURSOR_SIZING);
    case kLarkCursorConnect: return wxCursor(wxCURSOR_CROSS);
    case kLarkCursorConnectHandle: return wxCursor(wxCURSOR_BULLSEYE);
    case kLarkCursorRotated: return wxCursor(wxCURSOR_HAND);
    case kLarkCursorDeletePoint: return wxCursor(wxCURSOR_NO_ENTRY);
    case kLarkCursorInsertPoint: return wxCursor(wxCURSOR_PENCIL);
    case kLarkCursorMovePoint: return wxCursor(wxCURSOR_SIZING);
    case CLarkOb::kHandCursor: return wxCursor(wxCURSOR_HAND);
    default: return wxCursor(wxCURSOR_ARROW);
  }
}
