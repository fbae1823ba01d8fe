/*
 * Shows the editor control's completion list and its tip in two GTK pop-up windows. The control
 * owns the state: each Follow reads it and hides the pop-up, or places, updates and shows it, and
 * painting reads the items and the tip text from the control again. Clicks in the list go back to
 * the control as a selection or a commit, and focus that reaches a pop-up is returned to the
 * owner.
 */
#include "script/wx/srcompletionpopup.h"

#include "platform/wx/pvwxtext.h"
#include "script/editctrl/srscripteditctrl.h"
#include "script/wx/srscriptimages.h"
#include "script/wx/srwxcolour.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace {

// The three widths belong together: the picture is drawn from x 1 and ends before 17, the
// highlight begins at kClipX and the text 2 pixels further on.
constexpr int kMemberImageWidth = 16;
constexpr int kTextX = 20;
constexpr int kClipX = 18;

wxColour System(wxSystemColour colour) { return wxSystemSettings::GetColour(colour); }

// A pop-up of the control never takes the keyboard focus: where it gets it
// (the pointer entering it on a desktop without a window manager), it gives
// it back to the control.
void NeverTakeFocus(wxPopupWindow& popup, wxWindow& owner) {
  gtk_window_set_accept_focus(GTK_WINDOW(popup.GetHandle()), FALSE);
  // The focus is handed back after the current focus event has finished, not from within it.
  popup.Bind(wxEVT_SET_FOCUS, [&owner](wxFocusEvent&) { owner.CallAfter([&owner] { owner.SetFocus(); }); });
}

}  // namespace

CSRCompletionListBox::CSRCompletionListBox(wxWindow* parent, CSRScriptEditCtrl& ctrl)
    : wxVListBox(parent, kId, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxVSCROLL), m_ctrl(ctrl),
      m_images(srLoadScriptImageStrip("members", kMemberImageWidth)), m_font(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) {
  SetBackgroundColour(System(wxSYS_COLOUR_WINDOW));
  Bind(wxEVT_LEFT_DOWN, &CSRCompletionListBox::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CSRCompletionListBox::OnDoubleClick, this);
}

int CSRCompletionListBox::RowHeight() const {
  wxClientDC dc(const_cast<CSRCompletionListBox*>(this));
  dc.SetFont(m_font);
  // Leaves a pixel above and below the picture: a character height of 15 gives 18, one of 22 gives
  // 22.
  return std::max(dc.GetCharHeight(), kMemberImageWidth + 2);
}

void CSRCompletionListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const std::vector<SLMEMBERITEM>& items = m_ctrl.CompletionList().Items();
  // The item count was set by the last Follow and the control's list may have become shorter
  // since, so the row is checked against the live items.
  if (n >= items.size()) return;
  const SLMEMBERITEM& item = items[n];
  const bool selected = static_cast<int>(n) == m_ctrl.CompletionList().Selection();
  const int mark = slMemberMarkColour(item.value);
  // The mark is one more than the colour's index: 3 picks mark colour 2, while 0 or less means the
  // normal text colour.
  wxColour text = mark > 0 ? SRToWxColour(m_ctrl.GetMarkColour(mark - 1)) : System(wxSYS_COLOUR_WINDOWTEXT);
  const wxColour back = selected ? System(wxSYS_COLOUR_HIGHLIGHT) : System(wxSYS_COLOUR_WINDOW);
  if (selected) text = System(wxSYS_COLOUR_HIGHLIGHTTEXT);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(back));
  dc.DrawRectangle(wxRect(rect.x + kClipX, rect.y, rect.width - kClipX, rect.height));
  // The strip under the picture keeps the window colour, so the highlight of a selected row starts
  // to the right of it.
  dc.SetBrush(wxBrush(System(wxSYS_COLOUR_WINDOW)));
  dc.DrawRectangle(wxRect(rect.x, rect.y, kClipX, rect.height));
  dc.SetFont(m_font);
  dc.SetTextForeground(text);
  dc.SetClippingRegion(wxRect(rect.x + kClipX, rect.y, rect.width - kClipX, rect.height));
  dc.DrawText(pvToWx(item.name), rect.x + kTextX, rect.y + (rect.height - dc.GetCharHeight()) / 2);
  // Has to go before the picture is drawn, as that lies left of the clipped area and would be cut
  // away.
  dc.DestroyClippingRegion();
  const int image = slMemberImage(item.value);
  if (image >= 0 && image < static_cast<int>(m_images.size()))
    dc.DrawBitmap(m_images[static_cast<std::size_t>(image)], rect.x + 1, rect.y + 1, true);
}

void CSRCompletionListBox::OnLeftDown(wxMouseEvent& event) {
  // The list's own click handling would take the focus from the control.
  const int row = VirtualHitTest(event.GetY());
  // A click below the last row hits no row and is ignored.
  if (row != wxNOT_FOUND) m_ctrl.SelectListItem(row);
}

// The first press of the double click has already selected the row through OnLeftDown, so this
// commits that row.
void CSRCompletionListBox::OnDoubleClick(wxMouseEvent&) { m_ctrl.CommitCompletion(); }

CSRCompletionPopup::CSRCompletionPopup(wxWindow* owner, CSRScriptEditCtrl& ctrl)
    : wxPopupWindow(owner, wxBORDER_NONE), m_ctrl(ctrl), m_list(new CSRCompletionListBox(this, ctrl)) {
  NeverTakeFocus(*this, *owner);
  // Focus events do not travel up to the parent, so the list needs a handler besides the one on
  // the pop-up.
  m_list->Bind(wxEVT_SET_FOCUS, [owner](wxFocusEvent&) { owner->CallAfter([owner] { owner->SetFocus(); }); });
}

void CSRCompletionPopup::Follow() {
  const CSRCompletionList& list = m_ctrl.CompletionList();
  if (!list.Shown()) {
    if (IsShown()) Hide();
    m_list->SetItemCount(0);
    return;
  }
  const SRRect rect = list.ScreenRect();
  SetSize(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  m_list->SetSize(GetClientSize());
  // The count is set before the selection, which must lie within it.
  m_list->SetItemCount(static_cast<size_t>(list.Count()));
  m_list->SetSelection(list.Selection());
  // With nothing selected the index is negative and would turn into a huge row number when cast.
  if (list.Selection() >= 0) m_list->ScrollToRow(static_cast<size_t>(list.Selection()));
  m_list->Refresh();
  if (!IsShown()) Show();
}

CSRTipWnd::CSRTipWnd(wxWindow* owner, CSRScriptEditCtrl& ctrl) : wxPopupWindow(owner, wxBORDER_NONE), m_ctrl(ctrl) {
  SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  SetBackgroundColour(System(wxSYS_COLOUR_INFOBK));
  Bind(wxEVT_PAINT, &CSRTipWnd::OnPaint, this);
  NeverTakeFocus(*this, *owner);
  // A disabled window takes no mouse or keyboard input, so the tip only displays.
  Disable();
}

void CSRTipWnd::Follow() {
  const SRCompletionTip& tip = m_ctrl.Tip();
  if (!tip.shown) {
    if (IsShown()) Hide();
    return;
  }
  SetSize(tip.rect.left, tip.rect.top, tip.rect.right - tip.rect.left, tip.rect.bottom - tip.rect.top);
  // The text can change while the rectangle stays the same, so a repaint is asked for each time.
  Refresh();
  if (!IsShown()) Show();
}

// Fills each line with as many words as fit. The tokens keep their trailing space, so joining them
// restores the spacing, and widths are measured without it. With room for five equal characters,
// "aa bb cc" gives "aa bb" and "cc". A word wider than the room gets a line of its own and is not
// split; empty text gives no lines.
std::vector<wxString> CSRTipWnd::WrapLines(wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  wxString line;
  for (const wxString& word : wxStringTokenize(text, " ", wxTOKEN_RET_DELIMS)) {
    const wxString longer = line + word;
    if (!line.empty() && dc.GetTextExtent(longer.Strip(wxString::trailing)).x > width) {
      lines.push_back(line.Strip(wxString::trailing));
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line.Strip(wxString::trailing));
  return lines;
}

void CSRTipWnd::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBrush(wxBrush(System(wxSYS_COLOUR_INFOBK)));
  dc.SetPen(wxPen(System(wxSYS_COLOUR_INFOTEXT)));
  dc.DrawRectangle(0, 0, size.x, size.y);
  dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNSHADOW)));
  // Drawn over the top and left edges of the border just painted, leaving the other two in the
  // text colour.
  dc.DrawLine(0, 0, size.x - 1, 0);
  dc.DrawLine(0, 0, 0, size.y - 1);
  dc.SetFont(GetFont());
  dc.SetTextForeground(System(wxSYS_COLOUR_INFOTEXT));
  int y = 2;
  // The text starts at x 3, so 7 less than the width leaves 4 pixels on the right: a window 207
  // wide wraps at 200.
  for (const wxString& line : WrapLines(dc, pvToWx(m_ctrl.Tip().text), size.x - 7)) {
    dc.DrawText(line, 3, y);
    y += dc.GetCharHeight();
  }
}
