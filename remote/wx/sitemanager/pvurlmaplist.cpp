/*
 * Paints the rows of a virtual report list in place of the control's own drawing. SetRows stores
 * the texts and sets the item count; OnGetItemText then serves them to the list and to the paint
 * handler, which draws the visible rows on the child window that holds them.
 */
#include "remote/wx/sitemanager/pvurlmaplist.h"

#include "platform/wx/pvwxtext.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

// The child of the list that draws its rows (the other is the header).
wxWindow* rowsWindow(wxWindow& list) {
  // wxListMainWindow is the rows' window inside the generic wxListCtrl. Where the control has no
  // such child the answer is null, the constructor binds no handler, and the control draws itself.
  for (wxWindow* child : list.GetChildren())
    if (wxString(child->GetClassInfo()->GetClassName()) == "wxListMainWindow") return child;
  return nullptr;
}

}  // namespace

PVUrlMapList::PVUrlMapList(wxWindow* parent, int id, long extraStyle)
    : wxListCtrl(parent, id, wxDefaultPosition, wxSize(-1, 140),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | extraStyle) {
  if (wxWindow* rows = rowsWindow(*this))
    rows->Bind(wxEVT_PAINT, &PVUrlMapList::OnPaintRows, this);
}

void PVUrlMapList::SetRows(std::vector<std::vector<std::u16string>> rows) {
  rows_ = std::move(rows);
  // Set after the rows are stored, since the list asks for texts by item number.
  SetItemCount(long(rows_.size()));
  Refresh();
}

wxString PVUrlMapList::OnGetItemText(long item, long column) const {
  if (item < 0 || std::size_t(item) >= rows_.size()) return {};
  const std::vector<std::u16string>& row = rows_[std::size_t(item)];
  // A row may have fewer texts than there are columns: with two texts, the third cell is blank.
  return std::size_t(column) < row.size() ? pvToWx(row[std::size_t(column)]) : wxString();
}

void PVUrlMapList::OnPaintRows(wxPaintEvent&) {
  wxWindow* surface = rowsWindow(*this);
  // The event is not skipped, so this is the only drawing of the rows.
  wxPaintDC dc(surface);
  dc.SetFont(GetFont());
  const wxSize client = surface->GetClientSize();
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  const int space = dc.GetTextExtent(" ").x;
  const bool focused = surface->HasFocus() || HasFocus();
  const long first = std::max(0L, GetTopItem());
  // Two rows beyond a full page cover one that is partly visible at the bottom. With first 10 and
  // 5 per page, rows 10 to 16 are drawn, if there are that many.
  const long last = std::min<long>(GetItemCount(), first + GetCountPerPage() + 2);
  for (long item = first; item < last; ++item) {
    wxRect bounds;
    if (!GetItemRect(item, bounds, wxLIST_RECT_BOUNDS)) continue;
    bounds.SetPosition(surface->ScreenToClient(ClientToScreen(bounds.GetPosition())));  // the list's to the rows'
    const long state = GetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_DROPHILITED | wxLIST_STATE_FOCUSED);
    const bool highlighted = (state & (wxLIST_STATE_SELECTED | wxLIST_STATE_DROPHILITED)) != 0;
    // Scrolled sideways, bounds.x is negative: at -40 in a client 300 wide the fill is 340 wide
    // and still ends at the right edge.
    const wxRect filled(bounds.x, bounds.y, client.x - bounds.x, bounds.height);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(highlighted ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(filled);
    dc.SetTextForeground(wxSystemSettings::GetColour(highlighted ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
    int x = bounds.x;
    for (int column = 0; column < GetColumnCount(); ++column) {
      const int width = GetColumnWidth(column);
      const int left = column == 0 ? space : 2 * space;
      // With a space 4 wide and a column of 100, the first column's text starts 4 in and has 88;
      // later columns start 8 in and have 84. Narrow columns stop at zero width.
      const wxRect cell(x + left, bounds.y, std::max(0, width - left - 2 * space), bounds.height);
      const wxString text = wxControl::Ellipsize(OnGetItemText(item, column), dc, wxELLIPSIZE_END, cell.width);
      wxListItem heading;
      heading.SetMask(wxLIST_MASK_FORMAT);
      GetColumn(column, heading);
      const int align = heading.GetAlign() == wxLIST_FORMAT_RIGHT    ? wxALIGN_RIGHT
                        : heading.GetAlign() == wxLIST_FORMAT_CENTRE ? wxALIGN_CENTER_HORIZONTAL
                                                                     : wxALIGN_LEFT;
      dc.DrawLabel(text, cell, align | wxALIGN_CENTER_VERTICAL);
      x += width;
    }
    if ((state & wxLIST_STATE_FOCUSED) && focused) wxRendererNative::Get().DrawFocusRect(surface, dc, filled);
  }
}
