#include "forms/framework/wx/bars/sizingbardockart.h"

#include "forms/framework/wx/bars/sizingcontrolbar2.h"
#include "forms/framework/wx/controls/coolwxdraw.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

// The caption's font for the device: the GUI font at 8.5 points scaled by 96 / dpi.
wxFont captionFont(const wxDC& dc) {
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetFractionalPointSize(LarkCaptionPointSize(dc.GetPPI().y));
  return font;
}

struct CaptionColours {
  wxColour back, text;
};

// The system's caption colours; where a theme gives the active caption the
// inactive one's look, the selection colours mark it, as the manager's own
// captions do.
CaptionColours captionColours(bool active) {
  const CaptionColours inactive{wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION),
                                wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTIONTEXT)};
  if (!active) return inactive;
  const CaptionColours colours{wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION),
                               wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT)};
  if (colours.back != inactive.back) return colours;
  return {wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)};
}

}  // namespace

void LarkDrawCaption(wxDC& dc, const LarkCaptionLayout& caption, const wxString& title, bool active) {
  const auto [back, text] = captionColours(active);
  coolwx::FillRect(dc, coolwx::ToWx(caption.fill), back);
  dc.SetFont(captionFont(dc));
  dc.SetTextForeground(text);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  wxDCClipper clip(dc, coolwx::ToWx(caption.area));
  if (caption.rotated)
    dc.DrawRotatedText(title, caption.textOrigin.x, caption.textOrigin.y, 90);
  else
    dc.DrawText(title, caption.textOrigin.x, caption.textOrigin.y);
}

CSizingBarDockArt::CSizingBarDockArt() { SetMetric(wxAUI_DOCKART_CAPTION_SIZE, kLarkCaptionThickness + 6); }

void CSizingBarDockArt::DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                                    wxAuiPaneInfo& pane) {
  const auto* bar = dynamic_cast<CSizingControlBar2*>(pane.window);
  if (!bar) return wxAuiDefaultDockArt::DrawCaption(dc, window, text, rect, pane);
  // The strip sits in the middle of the manager's caption rectangle, which
  // it fills whole; the manager draws the close button after it.
  const int closeWidth = pane.HasCloseButton() ? GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE) : 0;
  const int top = rect.y + (rect.height - kLarkCaptionThickness) / 2;
  const int closeLeft = rect.GetRight() + 1 - closeWidth;
  LarkCaptionLayout caption = LarkCaption({rect.x, top, rect.GetRight() + 1, rect.GetBottom() + 1}, false, -1,
                                          {closeLeft, top, closeLeft + closeWidth, top + kLarkCaptionThickness});
  caption.fill = coolwx::ToLark(rect);
  LarkDrawCaption(dc, caption, text, bar->IsActive());
}
