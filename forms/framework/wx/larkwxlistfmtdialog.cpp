/*
 * Builds the window shared by the format-list dialogs and runs its event loop against virtual
 * methods that the derived dialog answers. Each button press, selection or drop is handed to those
 * methods, a refusal is shown with ReportFailure, and ShowState then reads everything back, so the
 * controls keep no state of their own to drift. The nested list draws its rows through DrawEntry
 * and shares the dialog's m_drag while an entry is dragged. A derived constructor has to add its
 * fields first and call Finish last.
 */
#include "forms/framework/wx/larkwxlistfmtdialog.h"

#include "forms/framework/lists/larklistfmtdlg.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace lark_list_dialog {

using Commands = CLarkListFmtDlg<int>;
// Runs parallel to kCommandLabels: the constructor pairs command and label by index, so both
// arrays must keep the same order and length.
constexpr int kCommands[] = {Commands::kCmdNew, Commands::kCmdDelete, Commands::kCmdUp, Commands::kCmdDown};
constexpr PVUInt16 kCommandLabels[] = {63732, 63733, 63734, 63735};

}  // namespace lark_list_dialog

using namespace lark_list_dialog;

// The owner-drawn list: an entry a text line high and 2 pixels more, the
// window colour behind it and a focus rectangle round the selected one.
class LarkWxListFmtDialog::EntryList : public wxVListBox {
public:
  explicit EntryList(LarkWxListFmtDialog& dialog)
      : wxVListBox(&dialog, Commands::kList, wxDefaultPosition, wxSize(260, 160), wxBORDER_SUNKEN), m_dialog(dialog) {
    BindDrag();
  }

  // While a drag is on, the item count comes from the drag and can exceed EntryCount, so DrawEntry
  // is asked only for rows that have an entry.
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const override {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    if (int(index) < m_dialog.EntryCount()) m_dialog.DrawEntry(dc, wxRect(rect).Deflate(1), int(index));
    // Entries draw from the top down: the marker above this one lands over the one before.
    if (int(index) == m_dialog.m_drag.MarkerIndex()) DrawMarker(dc, rect.GetTop());
  }
  // The 2 extra pixels are those OnDrawItem takes off with Deflate(1): with a character height of
  // 15 a row is 17 high and DrawEntry gets 15.
  wxCoord OnMeasureItem(size_t) const override { return GetCharHeight() + 2; }
  // Replaces the stock highlight, so a selected row keeps the normal background and the window
  // text colour stays readable on it.
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const override {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    if (IsSelected(index))
      wxRendererNative::Get().DrawFocusRect(const_cast<EntryList*>(this), dc, rect, wxCONTROL_SELECTED);
  }

private:
  void BindDrag() {
    Bind(wxEVT_LEFT_DOWN, &EntryList::OnLeftDown, this);
    Bind(wxEVT_MOTION, &EntryList::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &EntryList::OnLeftUp, this);
    // wxWidgets requires a window that captures the mouse to handle its loss. The drag then ends
    // without moving an entry.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
  }
  void DrawMarker(wxDC& dc, int top) const {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    for (const LarkRect& r : CLarkFmtListDrag::MarkerRects(top, GetClientSize().x))
      dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
  }
  // The entry under a point of the list, the drop place included; -1 for none.
  int EntryAt(const wxPoint& point) const {
    const int row = VirtualHitTest(point.y);
    return row == wxNOT_FOUND ? -1 : row;
  }
  // Skip lets the list still select the pressed row. Position and row are only noted here;
  // OnMotion decides whether the press becomes a drag.
  void OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    m_pressed = event.GetPosition();
    m_nSource = EntryAt(event.GetPosition());
  }
  void OnMotion(wxMouseEvent& event) {
    event.Skip();
    CLarkFmtListDrag& drag = m_dialog.m_drag;
    if (!drag.IsDragging()) {
      const wxPoint moved = event.GetPosition() - m_pressed;
      // The pointer must travel at least 4 pixels, both axes added, so an unsteady click stays a
      // click: a move of 2 and 1 gives 3 and is ignored, 2 and 2 gives 4 and starts the drag.
      if (!event.LeftIsDown() || m_nSource < 0 || std::abs(moved.x) + std::abs(moved.y) < 4) return;
      if (!drag.Begin(m_nSource)) return;
      SetItemCount(std::size_t(drag.ShownCount(m_dialog.EntryCount())));
      CaptureMouse();
    }
    const auto cursor = drag.Hover(EntryAt(event.GetPosition()), m_dialog.Selection());
    SetCursor(wxCursor(cursor == CLarkFmtListDrag::Cursor::kMove ? wxCURSOR_SIZENS : wxCURSOR_NO_ENTRY));
    RefreshAll();
  }
  void OnLeftUp(wxMouseEvent& event) {
    CLarkFmtListDrag& drag = m_dialog.m_drag;
    if (!drag.IsDragging()) {
      event.Skip();
      return;
    }
    // The drop is worked out before EndDrag, which cancels the drag and resets m_nSource to -1.
    const std::optional<CLarkFmtListDrag::Move> move =
        drag.Drop(m_nSource, EntryAt(event.GetPosition()), m_dialog.Selection());
    EndDrag();
    // The mouse is already released here, so a message box can take it.
    if (move && !m_dialog.MoveEntry(move->from, move->to)) m_dialog.ReportFailure();
    m_dialog.ShowState();
  }
  // Shared by a drop and a lost capture: it releases the mouse only while the list still holds it,
  // and sets the item count back to the real entries.
  void EndDrag() {
    if (m_dialog.m_drag.IsDragging()) m_dialog.m_drag.Cancel();
    while (HasCapture()) ReleaseMouse();
    SetCursor(wxNullCursor);
    m_nSource = -1;
    SetItemCount(std::size_t(m_dialog.EntryCount()));
    RefreshAll();
  }

  LarkWxListFmtDialog& m_dialog;
  wxPoint m_pressed;
  int m_nSource = -1;
};

// Derived overrides can't be reached from this constructor, so it only creates and binds the
// controls. The list has no items yet and asks for no entry until Finish fills it.
LarkWxListFmtDialog::LarkWxListFmtDialog(wxWindow* parent, PVUInt32 templateId, PVUInt16 titleMessage)
    : CLarkFlexDialog(parent, templateId, Message(titleMessage)) {
  m_secondFont = GetFont().Smaller();
  m_pList = new EntryList(*this);
  m_pList->SetFont(GetFont());
  m_pFields = new wxBoxSizer(wxVERTICAL);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (std::size_t i = 0; i < std::size(kCommands); ++i)
    buttons->Add(new wxButton(this, kCommands[i], Message(kCommandLabels[i])), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND);

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(m_pList, 1, wxEXPAND | wxBOTTOM, 8);
  left->Add(m_pFields, 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizer(top);

  for (int id : kCommands) Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnCommand, this, id);
  Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnCancel, this, wxID_CANCEL);
  m_pList->Bind(wxEVT_LISTBOX, &LarkWxListFmtDialog::OnListSelect, this);
  // The list's own double click needs an entry under the mouse: an empty list reports none.
  m_pList->Bind(wxEVT_LEFT_DCLICK, &LarkWxListFmtDialog::OnListDoubleClick, this);
}

wxVListBox& LarkWxListFmtDialog::List() { return *m_pList; }

wxString LarkWxListFmtDialog::Message(PVUInt16 number) { return pvToWx(pvMessageString(number)); }

// Runs from the derived constructor, when the overrides and fields that ShowState needs exist.
// SetSizeHints fits the window to its sizer, so the saved size has to come after it, and centring
// comes last to use the final size.
void LarkWxListFmtDialog::Finish() {
  GetSizer()->SetSizeHints(this);
  ApplySavedSize();
  ShowState();
  CentreOnParent();
}

void LarkWxListFmtDialog::ShowState() {
  // The count is set first because SetSelection accepts only an index below it. Setting the
  // selection from code sends no list event, so this does not lead back into OnListSelect.
  m_pList->SetItemCount(std::size_t(EntryCount()));
  const int selection = Selection();
  if (selection >= 0) m_pList->SetSelection(selection);
  else m_pList->SetSelection(wxNOT_FOUND);
  m_pList->RefreshAll();
  // New is open in every state, so IsCommandEnabled is not asked about it.
  for (int id : kCommands)
    if (wxWindow* button = FindWindow(id)) button->Enable(id == Commands::kCmdNew || IsCommandEnabled(id));
  LoadFields();
}

void LarkWxListFmtDialog::ReportFailure() {
  pvUserInterface().ShowMessageBox(FailureText(), pvFromWx(GetTitle()), pvmb::kOk | pvmb::kIconWarning);
}

void LarkWxListFmtDialog::OnCommand(wxCommandEvent& event) {
  if (!RunCommand(event.GetId())) ReportFailure();
  ShowState();
}

// When the logic refuses the new entry, ShowState moves the list's selection back to the one the
// logic still holds.
void LarkWxListFmtDialog::OnListSelect(wxCommandEvent& event) {
  if (!SelectEntry(event.GetSelection())) ReportFailure();
  ShowState();
}

void LarkWxListFmtDialog::OnListDoubleClick(wxMouseEvent& event) {
  event.Skip();
  if (EntryCount() > 0) return;
  RunCommand(Commands::kCmdNew);
  ShowState();
}

// The event is not skipped, so the stock OK handling doesn't run and a refused OK leaves the
// dialog open after the message.
void LarkWxListFmtDialog::OnOK(wxCommandEvent&) {
  if (!AcceptOK()) return ReportFailure();
  if (IsModal()) EndModal(wxID_OK);
  else Hide();
}

void LarkWxListFmtDialog::OnCancel(wxCommandEvent&) {
  CancelEdits();
  if (IsModal()) EndModal(wxID_CANCEL);
  else Hide();
}
