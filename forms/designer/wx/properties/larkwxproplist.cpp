/*
 * Draws the property rows and turns mouse and keyboard input into calls on the window's logic. The
 * list stores no values: for each row it asks the logic for the item and its look, and the list
 * model for the cells, the splitter and the drag state. Selecting a row passes through a flag that
 * is set by a press in the name column or by a navigation key and handed over once with the
 * selection. Taking the focus on a press or a scroll makes an open editor commit before the rows
 * change.
 */
#include "forms/designer/wx/properties/larkwxproplist.h"

#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/framework/util/larkglyph.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/larkpropitems.h"
#include "platform/text/pvutf.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <array>

namespace {

wxRect toWx(const LarkRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }

// The system colours the rows are drawn in, read once: the toolkit answers each
// question about them from a style it builds anew.
wxColour sys(wxSystemColour which) {
  // The colours keep the values of the first call for the rest of the run.
  static const auto colours = [] {
    std::array<wxColour, wxSYS_COLOUR_MAX> read;
    for (int i = 0; i < wxSYS_COLOUR_MAX; ++i) read[std::size_t(i)] = wxSystemSettings::GetColour(wxSystemColour(i));
    return read;
  }();
  return colours[std::size_t(which)];
}

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
wxColour fromColorRef(PVInt32 c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void fill(wxDC& dc, const LarkRect& r, const wxColour& colour) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour));
  dc.DrawRectangle(toWx(r));
}

bool isNavigationKey(int key) {
  switch (key) {
    case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_END: case WXK_HOME:
    case WXK_LEFT: case WXK_RIGHT: case WXK_UP: case WXK_DOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

// wxWANTS_CHARS lets Tab and the arrow keys reach OnKeyDown instead of being used for moving
// between controls.
CLarkPropList::CLarkPropList(wxWindow* parent, CLarkPropertyDlg& owner)
    : wxVListBox(parent, kId, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxWANTS_CHARS), m_owner(owner) {
  SetBackgroundColour(sys(wxSYS_COLOUR_WINDOW));
  Bind(wxEVT_MOTION, &CLarkPropList::OnMouseMove, this);
  Bind(wxEVT_LEFT_DOWN, &CLarkPropList::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CLarkPropList::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CLarkPropList::OnDoubleClick, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CLarkPropList::OnCaptureLost, this);
  Bind(wxEVT_LISTBOX, &CLarkPropList::OnSelected, this);
  Bind(wxEVT_KEY_DOWN, &CLarkPropList::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CLarkPropList::OnKeyUp, this);
  Bind(wxEVT_SIZE, &CLarkPropList::OnSize, this);
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    EndDrag();
    event.Skip();
  });
  Bind(wxEVT_SCROLLWIN_LINEUP, &CLarkPropList::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_LINEDOWN, &CLarkPropList::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_PAGEUP, &CLarkPropList::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CLarkPropList::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CLarkPropList::OnScrolled, this);
}

void CLarkPropList::SetRowCount(std::size_t count) {
  SetItemCount(count);
  Refresh();
}

// The character height is measured once and kept, since it is needed for each row measured. 0
// means not measured yet, which is why SetFont puts it back to 0.
int CLarkPropList::GetRowHeight() const {
  if (m_nCharHeight == 0) {
    wxClientDC dc(const_cast<CLarkPropList*>(this));
    dc.SetFont(GetFont());
    m_nCharHeight = dc.GetCharHeight();
  }
  return CLarkPropListModel::RowHeight(m_nCharHeight, m_owner.ListModel().GetMargin());
}

bool CLarkPropList::SetFont(const wxFont& font) {
  m_nCharHeight = 0;
  return wxVListBox::SetFont(font);
}

wxCoord CLarkPropList::OnMeasureItem(size_t) const { return GetRowHeight(); }

// Left empty because OnDrawItem fills the cells itself, the selection colour included.
void CLarkPropList::OnDrawBackground(wxDC&, const wxRect&, size_t) const {}

// A row outside the list is ignored. SetLeft and SetTop move the rectangle and keep its size: a
// row at y 40, 18 high, with the splitter at 120 is repainted from x 120 and from y 39 to 56. What
// reaches past the right edge is clipped.
void CLarkPropList::RepaintValueCell(int row) {
  if (row < 0 || std::size_t(row) >= GetItemCount()) return;
  wxRect rect = GetItemRect(std::size_t(row));
  const int split = m_owner.ListModel().GetSplitter();
  rect.SetLeft(rect.GetLeft() + split);
  rect.SetTop(rect.GetTop() - 1);
  RefreshRect(rect, true);
}

void CLarkPropList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const bool selected = IsSelected(n);
  const LarkRect row{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  const CLarkPropListModel& model = const_cast<CLarkPropertyDlg&>(m_owner).ListModel();
  const auto cells = model.GetCells(row, true);
  const int index = m_owner.RowToItem(int(n));
  const CPropOb* item = index >= 0 && m_owner.GetList() ? (*m_owner.GetList())[std::size_t(index)].get() : nullptr;
  if (!item) return;
  const LarkPropRowLook look = m_owner.DescribeRow(int(n), selected);
  // GetEditorRow counts items from one, so item 4 is being edited when it gives 5. The background
  // of that value cell is not filled, as the editor lies over it.
  const bool editorRow = m_owner.GetEditorRow() == index + 1;

  fill(dc, cells.name, sys(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW));
  if (!editorRow) fill(dc, cells.value, sys(look.readOnly ? wxSYS_COLOUR_BTNFACE : wxSYS_COLOUR_WINDOW));
  dc.SetPen(wxPen(sys(wxSYS_COLOUR_BTNFACE)));
  dc.DrawLine(row.left, row.bottom - 1, row.right, row.bottom - 1);
  dc.DrawLine(cells.name.right - 1, row.top, cells.name.right - 1, row.bottom);

  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const LarkPrefixedText label = LarkApplyPrefix(item->GetLabel());
  wxColour labelColour = sys(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
  // The blue gives way to the highlight's text colour on a selected row, so the label stays
  // readable.
  if (look.boundEvent && !selected) labelColour = wxColour(0, 0, 255);
  dc.SetTextForeground(labelColour);
  {
    // The clipper lasts until the end of this block; without the block the name's clipping would
    // also cut off the value.
    wxDCClipper clip(dc, toWx(cells.innerName));
    dc.DrawLabel(wxString::FromUTF8(label.text), toWx({cells.innerName.left + 2, cells.innerName.top, cells.innerName.right,
                                                        cells.innerName.bottom}),
                 wxALIGN_LEFT | wxALIGN_TOP, label.underline);
  }

  PVInt32 swatchWidth = 0;
  if (look.colourRow) {
    // The room is kept even when no swatch is drawn, so the values of colour rows line up: with
    // the cell's inside starting at 100, the text starts at 130.
    swatchWidth = 28;
    if (look.drawSwatch) {
      const LarkRect swatch = CLarkPropListModel::SwatchRect(cells.innerValue, swatchWidth);
      dc.SetPen(wxPen(sys(wxSYS_COLOUR_BTNTEXT)));
      dc.SetBrush(look.hatchedSwatch ? wxBrush(sys(wxSYS_COLOUR_BTNTEXT), wxBRUSHSTYLE_CROSSDIAG_HATCH)
                                     : wxBrush(fromColorRef(look.colour)));
      dc.DrawRectangle(toWx(swatch));
    }
  }
  if (look.drawValue) {
    dc.SetTextForeground(sys(look.readOnly ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_WINDOWTEXT));
    wxDCClipper clip(dc, toWx(cells.innerValue));
    dc.DrawText(wxString::FromUTF8(look.value), cells.innerValue.left + swatchWidth + 2, cells.innerValue.top);
  }
  if (look.readOnly) {
    dc.SetPen(wxPen(sys(wxSYS_COLOUR_GRAYTEXT)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(toWx(CLarkPropListModel::ReadOnlyFrame(cells.innerValue)));
  }
  // The button comes last so that it covers a long value running beneath it.
  if (look.button != LarkPropGlyph::kNone) {
    const LarkRect face = model.ButtonFace(cells.innerValue);
    fill(dc, face, sys(wxSYS_COLOUR_BTNFACE));
    dc.SetPen(wxPen(sys(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(toWx(face));
    LarkWxDC surface(dc);
    const LarkRect glyph = CLarkPropListModel::GlyphArea(face);
    LarkDrawGlyph(surface, glyph.left, glyph.top, LarkPropGlyphTable(look.button, surface));
  }
}

void CLarkPropList::OnMouseMove(wxMouseEvent& event) {
  CLarkPropListModel& model = m_owner.ListModel();
  if (model.IsDragging()) {
    // The rows are repainted only when the model reports that the splitter moved.
    if (model.DragTo(event.GetX())) Refresh();
    return;
  }
  SetCursor(model.HitsSplitter(event.GetX()) ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
  event.Skip();
}

// A press on the splitter is not skipped, so the list box does not select the row under it. The
// mouse is captured so that the drag goes on outside the list.
void CLarkPropList::OnLeftDown(wxMouseEvent& event) {
  CLarkPropListModel& model = m_owner.ListModel();
  if (model.HitsSplitter(event.GetX())) {
    model.BeginDrag();
    SetFocus();
    if (!HasCapture()) CaptureMouse();
    return;
  }
  // Set before the event is skipped, because the list box then selects the row and OnSelected
  // reads the flag.
  m_bNavigationOnly = model.IsInNameColumn(event.GetX());
  SetFocus();
  event.Skip();
}

// May be called at any time, as it does nothing without a drag. A release of the button and a loss
// of focus both end here.
void CLarkPropList::EndDrag() {
  if (!m_owner.ListModel().IsDragging()) return;
  m_owner.ListModel().EndDrag();
  if (HasCapture()) ReleaseMouse();
}

void CLarkPropList::OnLeftUp(wxMouseEvent& event) {
  if (m_owner.ListModel().IsDragging()) return EndDrag();
  event.Skip();
}

// The capture is already gone here, so only the model's drag is ended and the mouse is not
// released.
void CLarkPropList::OnCaptureLost(wxMouseCaptureLostEvent&) { m_owner.ListModel().EndDrag(); }

void CLarkPropList::OnDoubleClick(wxMouseEvent&) { m_owner.OnListDoubleClick(); }

void CLarkPropList::OnSelected(wxCommandEvent&) {
  // The flag is cleared before the call, so it holds for one selection and a selection made during
  // the call does not inherit it.
  const bool navigation = m_bNavigationOnly;
  m_bNavigationOnly = false;
  m_owner.OnRowSelected(navigation);
}

void CLarkPropList::OnKeyDown(wxKeyEvent& event) {
  if (isNavigationKey(event.GetKeyCode())) {
    m_bNavigationOnly = true;
    event.Skip();
    return;
  }
  // Tab is held back on the press and acts on its release, so a Tab pressed in an editor and
  // released here works the same way.
  if (event.GetKeyCode() == WXK_TAB) return;
  event.Skip();
}

void CLarkPropList::OnKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.ShiftDown()) m_owner.OnTabReleased();
  // A navigation key may change no selection, such as Up on the first row. Clearing the flag here
  // keeps it from marking a later selection.
  m_bNavigationOnly = false;
  event.Skip();
}

void CLarkPropList::OnSize(wxSizeEvent& event) {
  m_owner.ListModel().SetClientWidth(GetClientSize().x);
  event.Skip();
}

void CLarkPropList::OnScrolled(wxScrollWinEvent& event) {
  // The focus is taken before the rows move, so an open editor commits while it still lies over
  // its own row. The skipped event then does the scrolling.
  SetFocus();
  m_owner.OnListScrolled();
  event.Skip();
}
