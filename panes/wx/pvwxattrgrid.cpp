/*
 * Shows the inspector's attribute rows as two painted columns and lays a single edit or combo box
 * over the value of the active row. The model holds the rows and knows which one is active; this
 * window asks it again on each call and moves, fills or hides the editor to match. Typed, chosen
 * and dropped values take one route: they stand in the editor, and CommitActive hands its text to
 * the inspector. The usual order is commit, then activate or deactivate, then place or hide the
 * editor, because a commit needs the editor still shown on its row. The flag placing_ marks focus
 * changes made by the program, so that they don't count as leaving the row.
 */
#include "panes/wx/pvwxattrgrid.h"

#include "panes/inspector/pvattrdrop.h"
#include "panes/inspector/pvattrinspector.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

namespace {

// Pixels on either side of the column border that still count as the divider: with the border at
// 120, a press or hover from 117 to 123 is on it.
constexpr int kDividerGrip = 3;

wxColour sysColour(wxSystemColour which) { return wxSystemSettings::GetColour(which); }

// A row label: button face, a sunken edge when active, else a light line
// above and a shadow line below.
void paintLabel(wxDC& dc, const wxRect& rect, const wxString& text, bool active, bool readOnly) {
  // The face is filled without an outline; the edges are drawn over it afterwards, as the two
  // states differ only in edges and text inset.
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(sysColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(rect);
  const wxColour light = sysColour(wxSYS_COLOUR_BTNHIGHLIGHT), shadow = sysColour(wxSYS_COLOUR_BTNSHADOW);
  int inset = 3;
  if (active) {
    dc.SetPen(wxPen(shadow));
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetLeft(), rect.GetTop());
    // DrawLine leaves out its end point. The top right pixel is left to the light line that starts
    // there, while the lines ending in GetRight() + 1 reach the last pixel themselves.
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
    dc.SetPen(wxPen(light));
    dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
    // One pixel more than in the raised state, so the text seems to sink with the edge.
    inset = 4;
  } else {
    dc.SetPen(wxPen(light));
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetTop());
    dc.SetPen(wxPen(shadow));
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
  }
  dc.SetTextForeground(sysColour(readOnly ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
  dc.SetClippingRegion(rect);
  dc.DrawText(text, rect.x + inset, rect.y + inset);
  // Clipping keeps a long name out of the value column. It must be lifted here, since the next
  // cell is drawn on the same DC and a new region would be intersected with this one.
  dc.DestroyClippingRegion();
}

// Files, texts and the asset manager's drag messages dropped onto rows.
// A drag message counts only in the private format, with this process's
// token; as plain text it is a value like any other.
class RowDropTarget : public wxDropTarget {
public:
  static constexpr char kOwnFormat[] = "application/x-quenta-attribute-drag";

  // The composite owns the three data objects and the drop target owns the composite, so the raw
  // pointers stay valid as long as the target and are not deleted here. Files are the preferred
  // format.
  explicit RowDropTarget(PVWxAttrGrid& grid) : grid_(grid) {
    auto* data = new wxDataObjectComposite;
    data->Add(files_ = new wxFileDataObject, true);
    data->Add(own_ = new wxCustomDataObject(wxDataFormat(kOwnFormat)));
    data->Add(text_ = new wxTextDataObject);
    SetDataObject(data);
  }

  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    return grid_.AcceptsDrop(grid_.RowAt(wxPoint(x, y))) ? wxDragMove : wxDragNone;
  }

  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override {
    const int row = grid_.RowAt(wxPoint(x, y));
    // The data objects are filled by GetData alone, so nothing may be read from them before it
    // succeeds.
    if (!grid_.AcceptsDrop(row) || !GetData()) return wxDragNone;
    std::optional<std::u16string> value;
    // Just the object of the received format holds this drop's data; the other two must not be
    // read.
    const wxDataFormat format = static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
    if (format == wxDataFormat(wxDF_FILENAME)) {
      // Of several files the first one counts. An empty list leaves the value unset, and the drop
      // is refused below.
      if (!files_->GetFilenames().empty())
        value = pvAttrDroppedFile(pvFromWx(files_->GetFilenames()[0]), nullptr);
    } else if (format == wxDataFormat(kOwnFormat)) {
      // The buffer of a custom format has no terminating zero, so its size has to be passed along.
      const wxString data = wxString::FromUTF8(static_cast<const char*>(own_->GetData()), own_->GetSize());
      if (const auto message = pvOwnAttrDragText(pvFromWx(data)))
        if (const auto parsed = pvParseAttrDragMessage(*message)) value = parsed->value;
    } else {
      value = pvAttrDroppedText(pvFromWx(text_->GetText()));
    }
    if (!value || !grid_.DropValue(row, *value)) return wxDragNone;
    // A move is reported as a copy, because a source told of a move may delete what was dragged.
    return result == wxDragMove ? wxDragCopy : result;
  }

private:
  PVWxAttrGrid& grid_;
  wxFileDataObject* files_;
  wxCustomDataObject* own_;
  wxTextDataObject* text_;
};

}  // namespace

PVWxAttrGrid::PVWxAttrGrid(wxWindow* parent, PVAttrInspector& inspector)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxWANTS_CHARS),
      inspector_(inspector),
      labelDrag_(inspector.GetGrid(), kRowHeight,
                 {[this](int row) {
                    // Text still in the editor is committed first, as FocusRow refills the editor
                    // from the row it moves to.
                    if (HasActiveEditor()) CommitActive();
                    FocusRow(PVAttrGrid::kFirstRowCommand + row);
                  },
                  [this](int lines) {
                    int firstRow = 0;
                    GetViewStart(nullptr, &firstRow);
                    // The scroll unit is one row, so lines and view start add up directly;
                    // scrolling up stops at row 0.
                    Scroll(-1, std::max(0, firstRow + lines));
                  }}) {
  // wxAutoBufferedPaintDC in Paint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // One vertical scroll unit is one row, which is why GetViewStart yields a row number throughout.
  // A horizontal rate of 0 means x is never scrolled.
  SetScrollRate(0, kRowHeight);
  SetFont(pvDynWxFont());
  SetDropTarget(new RowDropTarget(*this));
  edit_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  combo_ = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN);
  // Both editors live as long as the grid and are only shown or hidden, so switching rows creates
  // no windows.
  for (wxWindow* editor : {static_cast<wxWindow*>(edit_), static_cast<wxWindow*>(combo_)}) {
    editor->SetFont(pvDynWxFont());
    editor->Hide();
    editor->Bind(wxEVT_KILL_FOCUS, &PVWxAttrGrid::OnEditorFocusLost, this);
  }
  // A closed list puts its choice into the document at once.
  combo_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { listOpen_ = true; });
  // The commit is queued to run after the close-up event is done. By then the row may have been
  // left, so the combo must still be the editor in use.
  combo_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
    listOpen_ = false;
    CallAfter([this] {
      if (HasActiveEditor() && Editor() == combo_) CommitActive();
    });
  });
  // Tab, Shift+Tab, Enter and Escape in either editor, before the toolkit
  // moves the focus on its own.
  Bind(wxEVT_CHAR_HOOK, &PVWxAttrGrid::OnEditorKey, this);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  // The name column is a share of the width, so a new size also moves the value cell and the
  // editor on it.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    RowsChanged();
  });
  Bind(wxEVT_LEFT_DOWN, &PVWxAttrGrid::OnClick, this);
  Bind(wxEVT_MOTION, &PVWxAttrGrid::OnDrag, this);
  Bind(wxEVT_LEFT_UP, &PVWxAttrGrid::OnRelease, this);
  // The capture is already gone here, so the drags are ended without ReleaseMouse.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    draggingDivider_ = false;
    if (labelDrag_.IsDragging()) labelDrag_.Release(NameColumnWidth(), GetClientSize().x);
  });
  // Focus arriving on the grid itself is passed on to the rows, starting at the first. With an
  // editor open the active row stays as it is.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) {
    if (Rows().VisibleCount() > 0 && !HasActiveEditor()) FocusRow(PVAttrGrid::kFirstRowCommand);
  });
}

PVAttrGrid& PVWxAttrGrid::Rows() const { return inspector_.GetGrid(); }

// The ratio is applied to the current width at each call and the minimum afterwards: 400 pixels at
// 0.3 give 120, while 100 pixels would give 30 and are raised to 50.
int PVWxAttrGrid::NameColumnWidth() const {
  return std::max(kMinColumn, static_cast<int>(GetClientSize().x * ratio_));
}

void PVWxAttrGrid::SetRatio(double ratio) {
  ratio_ = ratio;
  RowsChanged();
}

void PVWxAttrGrid::RowsChanged() {
  // Set before the editor is placed: a shorter list can change the scroll offset, and PlaceEditor
  // computes its window position from that offset.
  SetVirtualSize(GetClientSize().x, Rows().VisibleCount() * kRowHeight);
  if (Rows().ActiveRowIndex() >= 0)
    PlaceEditor();
  else
    HideEditor();
  Refresh();
}

void PVWxAttrGrid::Paint() {
  wxAutoBufferedPaintDC dc(this);
  // Shifts the origin by the scroll offset, so rows are drawn at index * kRowHeight however far
  // the view is scrolled.
  DoPrepareDC(dc);
  dc.SetBackground(wxBrush(sysColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const int nameWidth = NameColumnWidth(), width = GetClientSize().x;
  const wxFont normal = pvDynWxFont();
  for (int i = 0; i < Rows().VisibleCount(); ++i) {
    const PVAttrRow& row = Rows().Row(i);
    // Each row starts from a fresh copy, so bold or italic doesn't carry over to the next. A row
    // both required and custom is bold. The value is drawn in the normal font either way.
    wxFont font = normal;
    if (row.required) font.MakeBold();
    else if (row.custom) font.MakeItalic();
    dc.SetFont(font);
    const bool active = i == Rows().ActiveRowIndex();
    const int y = i * kRowHeight;
    paintLabel(dc, wxRect(0, y, nameWidth, kRowHeight), pvToWx(row.name), active, row.readOnly);
    dc.SetFont(normal);
    paintLabel(dc, wxRect(nameWidth, y, width - nameWidth, kRowHeight), pvToWx(row.value), active, row.readOnly);
  }
}

// Names the editor that fits the active row, whether or not it is shown yet; null without an
// active row. PlaceEditor relies on this to pick the one to show.
wxWindow* PVWxAttrGrid::Editor() const {
  const int active = Rows().ActiveRowIndex();
  if (active < 0) return nullptr;
  return Rows().Row(active).choices.empty() ? static_cast<wxWindow*>(edit_) : combo_;
}

bool PVWxAttrGrid::HasActiveEditor() const { return Editor() != nullptr && Editor()->IsShown(); }

std::u16string PVWxAttrGrid::EditorText() const {
  return pvFromWx(Editor() == combo_ ? combo_->GetValue() : edit_->GetValue());
}

// Needs an active row. Fills the fitting editor from the model, which overwrites uncommitted text,
// and puts it over the value cell.
void PVWxAttrGrid::PlaceEditor() {
  const int active = Rows().ActiveRowIndex();
  const PVAttrRow& row = Rows().Row(active);
  // Hiding an editor that has the focus raises a focus loss; the flag keeps OnEditorFocusLost from
  // taking it for the author leaving the row.
  placing_ = true;
  const wxString value = pvToWx(row.value);
  wxWindow* editor = Editor();
  (editor == edit_ ? static_cast<wxWindow*>(combo_) : edit_)->Hide();
  if (editor == combo_) {
    combo_->Clear();
    for (const std::u16string& choice : row.choices) combo_->Append(pvToWx(choice));
    // The match is case-sensitive. A value that is none of the choices selects nothing but still
    // shows, because ChangeValue sets the text afterwards, without a text event.
    const int found = combo_->FindString(value, true);
    if (found != wxNOT_FOUND) combo_->SetSelection(found);
    combo_->ChangeValue(value);
  } else {
    edit_->ChangeValue(value);
  }
  const int nameWidth = NameColumnWidth();
  // Row 12 lies at 240 in the list; with five rows scrolled away the editor goes to 140 in the
  // window.
  const wxPoint at = CalcScrolledPosition(wxPoint(nameWidth, active * kRowHeight));
  editor->SetSize(at.x, at.y, GetClientSize().x - nameWidth, kRowHeight);
  editor->Show();
  placing_ = false;
}

void PVWxAttrGrid::HideEditor() {
  placing_ = true;
  edit_->Hide();
  combo_->Hide();
  placing_ = false;
}

// Scrolls no further than needed. Only whole rows count as shown: 110 pixels show 5, so from view
// start 0 row 7 scrolls to 3 and becomes the last of rows 3 to 7.
void PVWxAttrGrid::ScrollIntoView(int index) {
  int firstRow = 0;
  GetViewStart(nullptr, &firstRow);
  const int rowsShown = std::max(1, GetClientSize().y / kRowHeight);
  if (index < firstRow) Scroll(-1, index);
  else if (index >= firstRow + rowsShown) Scroll(-1, index - rowsShown + 1);
}

void PVWxAttrGrid::FocusRow(int command) {
  const int target = Rows().TargetOfFocusCommand(command);
  if (target == PVAttrGrid::kStepNext || target == PVAttrGrid::kStepBack) {
    // The row is given up and the editor hidden before the callback moves the focus, so the focus
    // change finds no editor to commit.
    Rows().Deactivate();
    HideEditor();
    Refresh();
    if (onStepOut) onStepOut(target == PVAttrGrid::kStepNext);
    return;
  }
  // A refused activation leaves row, editor and focus as they were.
  if (!Rows().Activate(target)) return;
  // Scrolling comes first, as the editor's place depends on the offset.
  ScrollIntoView(target);
  PlaceEditor();
  placing_ = true;
  wxWindow* editor = Editor();
  editor->SetFocus();
  if (editor == edit_) edit_->SelectAll();
  else combo_->SelectAll();
  placing_ = false;
  if (onHelp) onHelp(Rows().Row(target).help);
  Refresh();
}

// Hands over the text but leaves the row active and the editor open; callers that leave the row
// deactivate and hide afterwards. Without a shown editor nothing is sent and the result is
// kUnchanged.
int PVWxAttrGrid::CommitActive() {
  const int active = Rows().ActiveRowIndex();
  if (active < 0 || !HasActiveEditor()) return PVAttrGrid::kUnchanged;
  return inspector_.CommitRow(active, EditorText());
}

void PVWxAttrGrid::OnEditorKey(wxKeyEvent& event) {
  const int active = Rows().ActiveRowIndex();
  auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
  // The key may come from the text field inside the combo, a child window, hence the look at the
  // parent.
  const bool inEditor = active >= 0 && from && (from == edit_ || from == combo_ || from->GetParent() == combo_);
  if (!inEditor) return event.Skip();
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      CommitActive();
      // Counts from the row that was active before the commit: from row 3, Tab asks for
      // kFirstRowCommand + 4 and Shift+Tab for kFirstRowCommand + 2.
      FocusRow(PVAttrGrid::kFirstRowCommand + active + (event.ShiftDown() ? -1 : 1));
      return;
    case WXK_ESCAPE:
      // Escape takes the same way out as Enter; the mark is set before the commit so that
      // CommitRow finds it on the row.
      Rows().Row(active).revert = true;
      [[fallthrough]];
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // While the list is open, Enter picks from it.
      if (event.GetKeyCode() != WXK_ESCAPE && Editor() == combo_ && listOpen_) return event.Skip();
      CommitActive();
      Rows().Deactivate();
      // Hidden before the document takes the focus, so the focus loss that follows has nothing
      // left to commit.
      HideEditor();
      Refresh();
      if (focusDocument) focusDocument();
      return;
    default: event.Skip();
  }
}

void PVWxAttrGrid::OnEditorFocusLost(wxFocusEvent& event) {
  // The native control needs to see its own focus loss too.
  event.Skip();
  if (placing_) return;
  wxWindow* next = event.GetWindow();
  if (next && (next == edit_ || next == combo_ || next->GetParent() == combo_)) return;
  // The author left the row for another window: commit once the focus settled.
  CallAfter([this] {
    // Another path, such as Enter or a drop, may have put the editor away between the event and
    // this call.
    if (!HasActiveEditor()) return;
    wxWindow* focus = FindFocus();
    // The focus came back to an editor, so the row was not left after all. With no focused window
    // in this program the commit goes ahead.
    if (focus && (focus == edit_ || focus == combo_ || focus->GetParent() == combo_)) return;
    CommitActive();
    Rows().Deactivate();
    HideEditor();
    Refresh();
  });
}

void PVWxAttrGrid::OnClick(wxMouseEvent& event) {
  const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
  // The divider is tested before the rows, so a press near the border never starts a label drag.
  if (std::abs(at.x - NameColumnWidth()) <= kDividerGrip) {
    draggingDivider_ = true;
    CaptureMouse();
    return;
  }
  int firstRow = 0;
  GetViewStart(nullptr, &firstRow);
  // Press gets the window's y and the scrolled distance in pixels, 100 for a view starting at row
  // 5. The mouse is captured only if it takes the press.
  if (labelDrag_.Press(event.GetPosition().y, firstRow * kRowHeight)) CaptureMouse();
}

void PVWxAttrGrid::OnDrag(wxMouseEvent& event) {
  if (labelDrag_.IsDragging()) {
    int firstRow = 0;
    GetViewStart(nullptr, &firstRow);
    labelDrag_.Move(event.GetPosition().y, firstRow * kRowHeight, GetClientSize().y);
    return;
  }
  const int width = GetClientSize().x;
  // At 100 pixels or less the two minimum columns leave no room to move, and std::clamp needs a
  // low bound no greater than the high one. Without a divider drag this branch just sets the hover
  // cursor.
  if (!draggingDivider_ || width <= 2 * kMinColumn) {
    SetCursor(std::abs(CalcUnscrolledPosition(event.GetPosition()).x - NameColumnWidth()) <= kDividerGrip
                  ? wxCursor(wxCURSOR_SIZEWE)
                  : wxNullCursor);
    return;
  }
  // The divider stays at least kMinColumn pixels from either edge.
  const int x = std::clamp(event.GetPosition().x, kMinColumn, width - kMinColumn);
  // In a grid 400 wide, x 20 is held at 50 and gives 0.125. Storing the share rather than pixels
  // keeps the proportion when the window is resized.
  ratio_ = static_cast<double>(x) / width;
  RowsChanged();
}

void PVWxAttrGrid::OnRelease(wxMouseEvent&) {
  if (labelDrag_.IsDragging()) {
    // The columns as the author leaves them (the name column at least kMinColumn wide).
    ratio_ = labelDrag_.Release(NameColumnWidth(), GetClientSize().x);
  } else if (draggingDivider_) {
    draggingDivider_ = false;
  } else {
    // The button went down elsewhere, so there is no drag to end and no capture to give back.
    return;
  }
  if (HasCapture()) ReleaseMouse();
}

int PVWxAttrGrid::RowAt(const wxPoint& point) const {
  // With five rows scrolled away, y 45 in the window is 145 in the list, which is row 7.
  const int index = CalcUnscrolledPosition(point).y / kRowHeight;
  return index >= 0 && index < Rows().VisibleCount() ? index : -1;
}

bool PVWxAttrGrid::AcceptsDrop(int index) const {
  return index >= 0 && index < Rows().VisibleCount() && !Rows().Row(index).readOnly && !Rows().Row(index).custom;
}

bool PVWxAttrGrid::DropValue(int index, const std::u16string& value) {
  if (!AcceptsDrop(index)) return false;
  // An open editor may hold text for another row; it is committed before Activate moves the active
  // row and PlaceEditor overwrites the text.
  if (HasActiveEditor()) CommitActive();
  if (!Rows().Activate(index)) return false;
  PlaceEditor();
  placing_ = true;
  if (Editor() == combo_)
    combo_->ChangeValue(pvToWx(value));
  else
    edit_->ChangeValue(pvToWx(value));
  placing_ = false;
  // CommitActive reads the value back from the editor, so a drop reaches the inspector just as
  // typed text does. The return value tells that the row took the drop, not what the commit did.
  CommitActive();
  Rows().Deactivate();
  HideEditor();
  Refresh();
  return true;
}
