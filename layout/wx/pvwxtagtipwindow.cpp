/*
 * Keeps one popup for the process, sizes it to the text and paints it. ShowText splits the text
 * into runs, one per line, and stores them with the line height; OnPaint draws from those stored
 * values, so measuring and painting must use the same fonts and insets.
 */
#include "layout/wx/pvwxtagtipwindow.h"

#include "layout/display/pvtagtips.h"
#include "platform/wx/pvwxtext.h"

#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/weakref.h>

namespace {

// Becomes null when the window is destroyed along with its parent, after which Get makes a new
// one.
wxWeakRef<PVWxTagTipWindow> gTipWindow;
bool gTipShown = false;

// Text inset from the window's top-left corner.
constexpr int kInsetX = 3, kInsetY = 2;

}  // namespace

PVWxTagTipWindow& PVWxTagTipWindow::Get(wxWindow* parent) {
  if (!gTipWindow) gTipWindow = new PVWxTagTipWindow(wxGetTopLevelParent(parent));
  return *gTipWindow;
}

PVWxTagTipWindow* PVWxTagTipWindow::Shown() { return gTipWindow && gTipShown ? gTipWindow.get() : nullptr; }

PVWxTagTipWindow::PVWxTagTipWindow(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE) {
  // The buffered paint context needs this style; it also keeps the system from erasing the
  // background before each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PVWxTagTipWindow::OnPaint, this);
}

wxFont PVWxTagTipWindow::FontOf(PVTipRun::Style style) const {
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  if (style == PVTipRun::kHeading) font.MakeBold();
  return font;
}

void PVWxTagTipWindow::ShowText(const std::u16string& text, const wxPoint& cursor) {
  text_ = text;
  runs_ = pvTipRuns(text);
  wxClientDC dc(this);
  int width = 0;
  for (const PVTipRun& run : runs_) {
    dc.SetFont(FontOf(run.style));
    const wxSize extent = dc.GetTextExtent(pvToWx(run.text));
    width = std::max(width, extent.x);
    // The last run's height is used for all lines.
    lineHeight_ = extent.y;
  }
  // With a widest run of 100 and three lines of 15, the window is 100 + 6 + 1 + 6 = 113 wide and
  // 45 + 4 + 6 = 55 high.
  const wxSize size(width + 2 * kInsetX + 1 + kShadow, int(runs_.size()) * lineHeight_ + 2 * kInsetY + kShadow);
  const int screen = wxDisplay::GetFromPoint(cursor);
  // A cursor outside every display falls back to the first one.
  const wxRect area = wxDisplay(unsigned(screen == wxNOT_FOUND ? 0 : screen)).GetGeometry();
  const PVTipPlacement at = pvPlaceTip(cursor.x, cursor.y, size.x, size.y, area.GetRight(), area.GetBottom());
  SetSize(at.x, at.y, size.x, size.y);
  gTipShown = true;
  Show();
  // A tip that is already up needs this to repaint with the new text.
  Refresh();
}

void PVWxTagTipWindow::HideTip() {
  gTipShown = false;
  Hide();
}

void PVWxTagTipWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK);
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT);
  // Grey text would vanish on a background of the same grey, so it turns white there.
  const wxColour grey = background == wxColour(128, 128, 128) ? *wxWHITE : wxColour(128, 128, 128);
  const wxSize size = GetClientSize();
  // Whatever lies under the shadow's corners shows white here: a popup has
  // no transparency of its own.
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(*wxBLACK, wxBRUSHSTYLE_CROSSDIAG_HATCH));
  // The shadow goes first, shifted right and down; the body drawn next covers all but its right
  // and bottom strips. In a 113 by 55 window both are 107 by 49, the shadow starting at (6, 6).
  dc.DrawRectangle(kShadow, kShadow, size.x - kShadow, size.y - kShadow);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(wxBrush(background));
  dc.DrawRectangle(0, 0, size.x - kShadow, size.y - kShadow);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  int y = kInsetY;
  for (const PVTipRun& run : runs_) {
    dc.SetFont(FontOf(run.style));
    dc.SetTextForeground(run.style == PVTipRun::kGrey ? grey : text);
    dc.DrawText(pvToWx(run.text), kInsetX, y);
    y += lineHeight_;
  }
}
