/*
 * Draws and runs the small controls of a bottom bar: mode buttons, a line of context text, a
 * tracker dragged sideways and a box that drags a split line. None of them acts on the document
 * itself. A button posts a menu command to its parent, while the tracker and the split box call
 * the function given to their constructor. The painting code asks for the system colours each
 * time, so a changed colour scheme appears with the next repaint.
 */
#include "shell/wx/docwindow/pvwxbottombar.h"

#include "platform/wx/pvwxtext.h"
#include "shell/views/pvviewmodes.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

wxColour face() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE); }
wxColour shadow() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW); }
wxColour highlight() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT); }
wxColour darkShadow() { return wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW); }
// Halfway between face and highlight, channel by channel: 200 and 255 give 227.
wxColour lightBlend() {
  const wxColour a = face(), b = highlight();
  return wxColour((a.Red() + b.Red()) / 2, (a.Green() + b.Green()) / 2, (a.Blue() + b.Blue()) / 2);
}

// The context lines share one font, a little smaller than the bar.
const wxFont& contextFont(int barHeight) {
  static wxFont font;
  static int height = 0;
  // The font is kept between calls and rebuilt only when the height changes. A bar of 16 pixels
  // gets a 12-pixel font; from 10 pixels down it stays at 6.
  if (!font.IsOk() || height != barHeight) {
    height = barHeight;
    font = wxFont(wxFontInfo(wxSize(0, std::max(6, barHeight - 4))).Family(wxFONTFAMILY_SWISS));
  }
  return font;
}

// The face of a mode button: a small picture of the mode.
void drawModeGlyph(wxDC& dc, int viewType, const wxRect& r, const wxColour& ink) {
  dc.SetPen(wxPen(ink));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  switch (viewType) {
    case kViewPlainText:  // lines of text
      // One line every 3 pixels: in a 16-pixel square at y 0 the bottom is 15, so lines fall at 3,
      // 6, 9 and 12.
      for (int y = r.y + 3; y < r.GetBottom() - 2; y += 3) dc.DrawLine(r.x + 3, y, r.GetRight() - 2, y);
      break;
    case kViewTagsOn:  // a tag label
      dc.DrawLine(r.x + 2, cy, r.x + 5, cy - 4);
      dc.DrawLine(r.x + 2, cy, r.x + 5, cy + 4);
      dc.DrawLine(r.GetRight() - 2, cy, r.GetRight() - 5, cy - 4);
      dc.DrawLine(r.GetRight() - 2, cy, r.GetRight() - 5, cy + 4);
      break;
    case kViewNormal:  // a page
      dc.DrawRectangle(r.x + 4, r.y + 2, r.width - 8, r.height - 4);
      dc.DrawLine(r.x + 6, cy - 2, r.GetRight() - 5, cy - 2);
      dc.DrawLine(r.x + 6, cy + 1, r.GetRight() - 5, cy + 1);
      break;
    case kViewBrowse:  // a globe
      dc.DrawCircle(cx, cy, std::min(r.width, r.height) / 2 - 2);
      dc.DrawLine(r.x + 3, cy, r.GetRight() - 2, cy);
      dc.DrawEllipse(cx - 2, r.y + 3, 5, r.height - 6);
      break;
  }
}

}  // namespace

// Draws a one-pixel bevel, e pixels inside the rectangle. GetRight and GetBottom are the last
// pixels inside, and DrawLine leaves out its end point. For a width of 10 and e of 0 the top line
// covers x 0 to 8, while the bottom line, drawn one further, covers 0 to 9. The top-right and
// bottom-left corners thus take the bottomRight colour.
void pvDrawEdges(wxDC& dc, const wxRect& rect, int e, const wxColour& topLeft, const wxColour& bottomRight) {
  const int l = rect.x, t = rect.y, r = rect.GetRight(), b = rect.GetBottom();
  dc.SetPen(wxPen(topLeft));
  dc.DrawLine(l + e, t + e, r - e, t + e);
  dc.DrawLine(l + e, t + e, l + e, b - e);
  dc.SetPen(wxPen(bottomRight));
  dc.DrawLine(l + e, b - e, r - e + 1, b - e);
  dc.DrawLine(r - e, b - e, r - e, t + e - 1);
}

// The window id is the command itself, which OnClick later sends. The background style leaves all
// painting to OnPaint.
PVWxModeButton::PVWxModeButton(wxWindow* parent, int command, int viewType, const wxString& toolTip)
    : wxWindow(parent, command, wxDefaultPosition, wxSize(16, 16), wxFULL_REPAINT_ON_RESIZE), viewType_(viewType) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetToolTip(toolTip);
  Bind(wxEVT_PAINT, &PVWxModeButton::OnPaint, this);
  Bind(wxEVT_LEFT_UP, &PVWxModeButton::OnClick, this);
}

void PVWxModeButton::SetSelected(bool selected) {
  // An unchanged state returns early and saves a repaint.
  if (selected_ == selected) return;
  selected_ = selected;
  Refresh();
}

void PVWxModeButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxRect r = GetClientRect();
  dc.SetBackground(wxBrush(selected_ ? highlight() : face()));
  dc.Clear();
  // Swapping the two edge colours makes the selected button look pressed in.
  if (selected_) pvDrawEdges(dc, r, 0, shadow(), highlight());
  else pvDrawEdges(dc, r, 0, highlight(), shadow());
  const wxColour ink = IsEnabled() ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)
                                   : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
  drawModeGlyph(dc, viewType_, r, ink);
}

void PVWxModeButton::OnClick(wxMouseEvent& event) {
  event.Skip();
  // A disabled button, or a release outside the button, sends no command.
  if (!IsEnabled() || !GetClientRect().Contains(event.GetPosition())) return;
  wxCommandEvent command(wxEVT_MENU, GetId());
  command.SetEventObject(this);
  // The event is queued, so the command runs after this mouse handler has returned.
  wxPostEvent(GetParent(), command);
}

PVWxContextLine::PVWxContextLine(wxWindow* parent, int id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PVWxContextLine::OnPaint, this);
}

void PVWxContextLine::SetText(const std::u16string& text) {
  if (text == text_) return;
  text_ = text;
  Refresh();
}

// Gives the text as it fits the current width. It measures with the same font that OnPaint draws
// with, so the fitted text matches what appears; the two must stay in step.
std::u16string PVWxContextLine::GetShownText() {
  wxClientDC dc(this);
  dc.SetFont(contextFont(GetClientSize().y));
  return pvFitContextText(text_, GetClientSize().x,
                          [&](std::u16string_view part) { return dc.GetTextExtent(pvToWx(part)).x; });
}

void PVWxContextLine::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(face()));
  dc.Clear();
  if (size.x == 0) return;
  const std::u16string shown = GetShownText();
  if (!shown.empty()) {
    dc.SetFont(contextFont(size.y));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawText(pvToWx(shown), 5, 1);
  }
  const wxRect all(0, 0, size.x, size.y);
  pvDrawEdges(dc, all, 0, shadow(), lightBlend());
  // A second bevel inside the first, 2 pixels in at the sides and 1 at top and bottom: for a width
  // of 100 it spans x 2 to 97.
  pvDrawEdges(dc, wxRect(2, 1, size.x - 4, size.y - 2), 0, darkShadow(), highlight());
}

PVWxContextTracker::PVWxContextTracker(wxWindow* parent, std::function<void()> moved)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, 16)), moved_(std::move(moved)) {
  SetCursor(wxCursor(wxCURSOR_SIZEWE));
  Bind(wxEVT_PAINT, &PVWxContextTracker::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &PVWxContextTracker::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &PVWxContextTracker::OnMouse, this);
  Bind(wxEVT_MOTION, &PVWxContextTracker::OnMouse, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &PVWxContextTracker::OnCaptureLost, this);
}

// Moves the left edge to a position in the parent's coordinates. A negative left limit means that
// no limits apply. The tracker is repainted before the callback runs, and the callback can read
// the new position.
void PVWxContextTracker::DragTo(int parentX) {
  const int left = leftLimit_ < 0 ? parentX : pvClampTracker(parentX, leftLimit_, rightLimit_);
  SetPosition(wxPoint(left, GetPosition().y));
  Refresh();
  Update();
  if (moved_) moved_();
}

void PVWxContextTracker::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (GetClientSize().x == 0) return;
  wxRendererNative::Get().DrawPushButton(this, dc, GetClientRect(), 0);
}

void PVWxContextTracker::OnMouse(wxMouseEvent& event) {
  if (event.LeftDown()) {
    // Remembers where inside the tracker it was grabbed. With the tracker at 100, grabbed at 3 and
    // the pointer now at 8, the new left edge is 105, so the same spot stays under the pointer.
    grabX_ = event.GetX();
    CaptureMouse();
  } else if (event.LeftUp() && HasCapture()) {
    // The capture is given up before the last move, so the callback no longer runs under it.
    ReleaseMouse();
    DragTo(GetPosition().x + event.GetX() - grabX_);
  } else if (event.Dragging() && HasCapture()) {
    DragTo(GetPosition().x + event.GetX() - grabX_);
  }
}

// wxWidgets expects a window that captures the mouse to handle this event. The tracker has moved
// along with the pointer, so there is nothing to undo.
void PVWxContextTracker::OnCaptureLost(wxMouseCaptureLostEvent&) {}

PVWxSplitBox::PVWxSplitBox(wxWindow* parent, std::function<void(int)> dropped)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(7, 16)), dropped_(std::move(dropped)) {
  SetCursor(wxCursor(wxCURSOR_SIZEWE));
  SetBackgroundColour(face());
  Bind(wxEVT_PAINT, &PVWxSplitBox::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &PVWxSplitBox::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &PVWxSplitBox::OnMouse, this);
  Bind(wxEVT_MOTION, &PVWxSplitBox::OnMouse, this);
  // A lost capture cancels the drag: the line goes and the drop function is not called.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndTracking(); });
}

PVWxSplitBox::~PVWxSplitBox() { EndTracking(); }

void PVWxSplitBox::OnMouse(wxMouseEvent& event) {
  // Screen coordinates, because the track line belongs to another window and the drop function is
  // given a screen position.
  const int screenX = ClientToScreen(event.GetPosition()).x;
  if (event.LeftDown()) {
    CaptureMouse();
    MoveTrackLine(screenX);
    return;
  }
  // Movement and releases count only during a drag begun on this box.
  if (!HasCapture()) return;
  if (event.Dragging()) {
    MoveTrackLine(screenX);
    return;
  }
  if (!event.LeftUp()) return;
  ReleaseMouse();
  EndTracking();
  // Called last, when the capture is released and the line is gone.
  if (dropped_) dropped_(screenX);
}

void PVWxSplitBox::MoveTrackLine(int screenX) {
  // The line goes over the window of the splitter's columns.
  wxWindow* view = GetParent();
  // The line is a child of the grandparent, so that it can cross the neighbouring columns. Without
  // one no line is shown, but the drop is still reported.
  wxWindow* columns = view ? view->GetParent() : nullptr;
  if (!columns) return;
  // Created on the first move and reused until EndTracking.
  wxWindow* line = trackLine_.get();
  if (!line) {
    line = new wxWindow(columns, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    line->SetBackgroundColour(darkShadow());
    trackLine_ = line;
  }
  const int x = columns->ScreenToClient(wxPoint(screenX, 0)).x;
  // Three pixels wide around the pointer and as high as the columns: x 50 covers 49 to 51. At the
  // left border the start is held at 0.
  line->SetSize(std::max(0, x - 1), 0, 3, columns->GetClientSize().y);
  line->Raise();
  line->Show();
}

// Runs after a drop, on lost capture and in the destructor. Clearing the pointer makes a repeated
// call harmless.
void PVWxSplitBox::EndTracking() {
  if (wxWindow* line = trackLine_.get()) line->Destroy();
  trackLine_ = nullptr;
}

void PVWxSplitBox::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  if (size.x == 0) return;
  const wxRect all(0, 0, size.x, size.y);
  // Two nested bevels, at insets 0 and 1, give the box its raised look.
  pvDrawEdges(dc, all, 0, face(), darkShadow());
  pvDrawEdges(dc, all, 1, highlight(), shadow());
}
