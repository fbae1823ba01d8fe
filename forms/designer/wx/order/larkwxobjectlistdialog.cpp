/*
 * Shows a modal window over a LarkObjectListDlg, which holds the entries, the selection and the
 * edited name; the window itself keeps just its widgets and the drag in progress. Commands,
 * selections and drops go to the logic first, and ShowState then copies the logic's state back
 * into the widgets. Typing in the name edit goes to the logic without that refresh. The list
 * tracks a drag from the press to the drop and clears its own drag state before the logic moves
 * the entry. The last function registers the runner that opens the window.
 */
#include "forms/designer/wx/order/larkwxobjectlistdialog.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"
#include "forms/framework/lists/larkfmtlistdrag.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/wx/pvwxdialogowner.h"
#include "platform/wx/pvwxtext.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

namespace lark_object_list_dialog {

using L = LarkObjectListDlg;
constexpr PVUInt16 kTitle = 63076, kUp = 63077, kDown = 63078, kProperties = 63079, kDelete = 63080,
                   kNameLabel = 63081, kLegend = 63082;
// The constructor pairs these by index with its labels array, so the two must keep the same order.
constexpr int kCommands[] = {L::kCmdUp, L::kCmdDown, L::kCmdProperties, L::kCmdDelete};

wxString text(PVUInt16 number) { return pvToWx(pvMessageString(number)); }
// The logic's strings pass through UTF-16 on their way to the toolkit; the name edit's handler
// makes the reverse trip.
wxString larkText(const std::string& text) { return pvToWx(LarkToUtf16(text)); }

// A drop lands only beside entries of the dragged entry's own run.
class RunDrag : public CLarkFmtListDrag {
public:
  explicit RunDrag(const LarkObjectListDlg& logic) : m_logic(logic) { SetAllowed(true); }

protected:
  bool CanMoveItem(int from, int to) const override { return m_logic.CanMoveTo(from, to); }

private:
  const LarkObjectListDlg& m_logic;
};

}  // namespace lark_object_list_dialog

using namespace lark_object_list_dialog;

// The owner-drawn list with its drag: an entry a text line and 4 pixels high.
class LarkWxObjectListDialog::ObjectList : public wxVListBox {
public:
  ObjectList(LarkWxObjectListDialog& dialog, LarkObjectListDlg& logic)
      : wxVListBox(&dialog, L::kList, wxPoint(10, 10), wxSize(290, 250), wxBORDER_SUNKEN),
        m_dialog(dialog),
        m_logic(logic),
        m_drag(logic) {
    // Made once here, because drawing is const and asks for the bold font on every row it paints.
    m_bold = GetFont().Bold();
    Bind(wxEVT_LEFT_DOWN, &ObjectList::OnLeftDown, this);
    Bind(wxEVT_MOTION, &ObjectList::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &ObjectList::OnLeftUp, this);
    // The toolkit requires a window that captures the mouse to handle the loss of the capture. The
    // drag then ends without a move.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
    // Skip leaves the list its own size handling. The descriptions are aligned to the right edge,
    // so a new width changes whole rows and they are all repainted.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      event.Skip();
      RefreshAll();
    });
  }

  // During a drag the row count comes from ShownCount and not from the entries, so a row past the
  // last entry draws no text but can still carry the drop marker.
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const override {
    if (index < m_logic.GetEntries().size()) DrawEntry(dc, rect, m_logic.GetEntries()[index]);
    if (int(index) == m_drag.MarkerIndex()) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
      for (const LarkRect& r : CLarkFmtListDrag::MarkerRects(rect.GetTop(), rect.GetWidth()))
        dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    }
  }
  wxCoord OnMeasureItem(size_t) const override { return GetCharHeight() + 4; }
  // Replaces the usual highlight fill: a selected row keeps the window colour and gets a focus
  // rectangle, so DrawEntry needs no separate text colours for it.
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const override {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    if (IsSelected(index))
      wxRendererNative::Get().DrawFocusRect(const_cast<ObjectList*>(this), dc, rect, wxCONTROL_SELECTED);
  }

private:
  void DrawEntry(wxDC& dc, const wxRect& rect, const LarkObjectListDlg::Entry& entry) const {
    const int h = GetCharHeight();
    const wxColour textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // The DC serves one row after another and DrawEntry leaves the bold font in it, so the plain
    // font is set again for each entry.
    dc.SetFont(GetFont());
    if (entry.control) {
      const wxRect box(rect.x + 4, rect.y + 1, h + 4, rect.height - 2);
      dc.SetPen(wxPen(textColour));
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
      dc.DrawRectangle(box);
      dc.SetTextForeground(textColour);
      dc.DrawLabel(wxString::Format("%d", int(entry.tabNumber)), box, wxALIGN_CENTRE);
    }
    dc.SetTextForeground(entry.control ? textColour : wxColour(0, 0, 255));
    // With a character height of 16 the number box covers x 4 to 23 and the name starts at 28.
    // Name and description both end 6 pixels before the row's right edge. Entries without a box
    // keep the same indent.
    const wxRect name(rect.x + h + 12, rect.y, rect.width - h - 18, rect.height);
    dc.DrawLabel(larkText(entry.object->m_strName), name, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    dc.SetFont(m_bold);
    dc.SetTextForeground(textColour);
    const wxRect description(rect.x, rect.y, rect.width - 6, rect.height);
    dc.DrawLabel(larkText(m_logic.Describe(entry)), description, wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
  }
  // Goes by height alone, so while the mouse is captured a pointer beside the list still counts as
  // over a row.
  int EntryAt(const wxPoint& point) const {
    const int row = VirtualHitTest(point.y);
    return row == wxNOT_FOUND ? -1 : row;
  }
  // Skip lets the list select the entry and take the focus. The press is just recorded here;
  // OnMotion decides whether it becomes a drag.
  void OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    m_pressed = event.GetPosition();
    m_nSource = EntryAt(event.GetPosition());
  }
  void OnMotion(wxMouseEvent& event) {
    event.Skip();
    if (!m_drag.IsDragging()) {
      const wxPoint moved = event.GetPosition() - m_pressed;
      // The distance is the sum of both directions: 2 across and 2 down start a drag, 3 across
      // alone does not.
      if (!event.LeftIsDown() || m_nSource < 0 || std::abs(moved.x) + std::abs(moved.y) < 4) return;
      if (!m_drag.Begin(m_nSource)) return;
      // The row count changes and the mouse is captured after Begin has agreed; EndDrag undoes
      // both.
      SetItemCount(std::size_t(m_drag.ShownCount(int(m_logic.GetEntries().size()))));
      CaptureMouse();
    }
    const auto cursor = m_drag.Hover(EntryAt(event.GetPosition()), m_nSource);
    SetCursor(wxCursor(cursor == CLarkFmtListDrag::Cursor::kMove ? wxCURSOR_SIZENS : wxCURSOR_NO_ENTRY));
    RefreshAll();
  }
  void OnLeftUp(wxMouseEvent& event) {
    if (!m_drag.IsDragging()) {
      event.Skip();
      return;
    }
    // The drop is worked out before EndDrag, which resets m_nSource and the row count. The logic
    // moves the entry after that, and ShowState shows the new order.
    const auto move = m_drag.Drop(m_nSource, EntryAt(event.GetPosition()), m_nSource);
    EndDrag();
    if (move) m_logic.OnMoveTo(move->from, move->to);
    m_dialog.ShowState();
  }
  // Shared by the drop and the lost capture. With m_nSource back at -1, further motion with the
  // button still held cannot start another drag.
  void EndDrag() {
    if (m_drag.IsDragging()) m_drag.Cancel();
    while (HasCapture()) ReleaseMouse();
    SetCursor(wxNullCursor);
    m_nSource = -1;
    SetItemCount(m_logic.GetEntries().size());
    RefreshAll();
  }

  LarkWxObjectListDialog& m_dialog;
  LarkObjectListDlg& m_logic;
  RunDrag m_drag;
  wxFont m_bold;
  wxPoint m_pressed;
  // The pressed row, or -1 for none. It stays set after a plain click, which is why OnMotion also
  // checks that the button is down.
  int m_nSource = -1;
};

// The logic is held by reference and must outlive the dialog. The child windows belong to the
// dialog, so the raw pointers to them need no delete.
LarkWxObjectListDialog::LarkWxObjectListDialog(wxWindow* parent, LarkObjectListDlg& logic)
    : CLarkFlexDialog(parent, L::kTemplate, text(kTitle)), m_logic(logic) {
  m_pList = new ObjectList(*this, logic);
  new wxStaticText(this, L::kNameLabel, text(kNameLabel), wxPoint(10, 276), wxSize(52, -1));
  m_pName = new wxTextCtrl(this, L::kName, wxString(), wxPoint(64, 270), wxSize(236, -1));
  m_pName->SetMaxLength(L::kMaxNameLength);
  new wxButton(this, wxID_OK, wxGetStockLabel(wxID_OK), wxPoint(310, 10), wxSize(110, 30));
  new wxButton(this, wxID_CANCEL, wxGetStockLabel(wxID_CANCEL), wxPoint(310, 44), wxSize(110, 30));
  new wxStaticLine(this, L::kSeparator, wxPoint(310, 82), wxSize(110, 2));
  const PVUInt16 labels[] = {kUp, kDown, kProperties, kDelete};
  // The tops fall at 92, 126, 160 and 194; the last button ends at 224, just above the legend at
  // 232.
  for (std::size_t i = 0; i < std::size(kCommands); ++i)
    new wxButton(this, kCommands[i], text(labels[i]), wxPoint(310, 92 + int(i) * 34), wxSize(110, 30));
  auto* legend = new wxStaticText(this, L::kLegend, text(kLegend), wxPoint(310, 232), wxSize(110, 90));
  legend->Wrap(110);
  legend->SetFont(legend->GetFont().Smaller());

  // The button column keeps to the right edge; the list and the edit take the growth.
  for (int id : {int(wxID_OK), int(wxID_CANCEL), L::kSeparator, L::kCmdUp, L::kCmdDown, L::kCmdProperties,
                 L::kCmdDelete, L::kLegend})
    AddAnchor(id, NSFlexHorzMove, NSFlexVertFixed);
  AddAnchor(L::kList, NSFlexHorzStretch, NSFlexVertStretch);
  AddAnchor(L::kName, NSFlexHorzStretch, NSFlexVertMove);
  AddAnchor(L::kNameLabel, NSFlexHorzFixed, NSFlexVertMove);
  SetClientSize(430, 330);
  // Comes after the design size is set, which would otherwise replace the saved one.
  ApplySavedSize();

  for (int id : kCommands) Bind(wxEVT_BUTTON, &LarkWxObjectListDialog::OnCommand, this, id);
  // Escape and the close box reach this handler too, since wxDialog turns them into the Cancel
  // button's event.
  Bind(wxEVT_BUTTON, &LarkWxObjectListDialog::OnCancel, this, wxID_CANCEL);
  m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    m_logic.OnSelect(event.GetSelection());
    ShowState();
  });
  // No ShowState here: it would write the text back into the edit in the middle of typing.
  m_pName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_logic.OnNameChanged(LarkFromUtf16(pvFromWx(m_pName->GetValue()))); });
  // Needs all the buttons to exist, since ShowState finds them by id.
  ShowState();
  CentreOnParent();
}

wxVListBox& LarkWxObjectListDialog::List() { return *m_pList; }

void LarkWxObjectListDialog::ShowState() {
  // The count is set before the selection, because the list accepts a selection only within its
  // current count.
  m_pList->SetItemCount(m_logic.GetEntries().size());
  const int selection = m_logic.GetSelection();
  m_pList->SetSelection(selection >= 0 ? selection : wxNOT_FOUND);
  if (selection >= 0) m_pList->ScrollToRow(std::size_t(selection));
  m_pList->RefreshAll();
  for (int id : kCommands) FindWindow(id)->Enable(m_logic.IsCommandEnabled(id));
  // ChangeValue sends no text event, unlike SetValue, so a refresh is not reported to the logic as
  // typing.
  m_pName->ChangeValue(larkText(m_logic.GetEditedName()));
  m_pName->Enable(m_logic.IsNameEditable());
}

void LarkWxObjectListDialog::OnCommand(wxCommandEvent& event) {
  m_logic.RunCommand(event.GetId());
  ShowState();
}

bool LarkWxObjectListDialog::OnApply(PVUInt32) {
  m_logic.OnOK();
  return true;
}

// The logic hears of the cancel before the modal loop ends, so it has dealt with it when the
// runner returns false.
void LarkWxObjectListDialog::OnCancel(wxCommandEvent&) {
  m_logic.OnCancel();
  EndModal(wxID_CANCEL);
}

void LarkWxInstallObjectListDialog() {
  LarkSetObjectListDialogRunner([](LarkObjectListDlg& logic) {
    LarkWxObjectListDialog dialog(pvWxDialogOwner(), logic);
    return dialog.ShowModal() == wxID_OK;
  });
}
