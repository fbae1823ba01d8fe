/*
 * Builds the fields of the anchor dialog and carries values between them and the logic object,
 * which holds the working list and its selection. The choice, the check boxes, the colour and the
 * name write to the logic as they change. The number fields are stored when one loses the focus
 * and again before a command, a selection, a move or OK, and a number that fails stops that
 * action. LoadFields goes the other way, from the selected anchor to the controls. The last
 * failure stays in m_failure, from which FailureText makes the message.
 */
#include "forms/framework/wx/larkwxanchordialog.h"

#include "forms/framework/lists/larklistfmtdlg.h"
#include "forms/framework/wx/larkwxcolorcombo.h"
#include "platform/text/pvmessagetexts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dc.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace lark_anchor_dialog {

using Commands = CLarkListFmtDlg<int>;
constexpr PVUInt16 kAnchorTitle = 63275;
constexpr PVUInt16 kLabelPosition = 63276, kLabelDx = 63277, kLabelDy = 63278, kLabelAbsolute = 63279,
                   kLabelMaxStarts = 63280, kLabelMaxEnds = 63281, kLabelWeight = 63282, kLabelHasColour = 63283,
                   kLabelName = 63284;
// These become the window ids of the static texts; the constants above are message numbers that
// are turned into text.
constexpr int kStaticPosition = 27719, kStaticDx = 27721, kStaticDy = 27742, kStaticMaxStarts = 27747,
              kStaticMaxEnds = 27743, kStaticName = 27750, kStaticWeight = 27745;
constexpr PVUInt32 kStrNone = 26629;  // "None", the colour entry of -1

}  // namespace lark_anchor_dialog

using namespace lark_anchor_dialog;

LarkWxAnchorDialog::LarkWxAnchorDialog(wxWindow* parent, CAnchorFmt& edited)
    : LarkWxListFmtDialog(parent, CLarkAnchorDlg::kTemplate, kAnchorTitle), m_logic(edited) {
  // Four columns: a label and its control, twice in each row. Only the two control columns grow
  // with the dialog.
  auto* grid = new wxFlexGridSizer(4, 6, 8);
  grid->AddGrowableCol(1);
  grid->AddGrowableCol(3);
  m_pPosition = new wxChoice(this, wxWindowID(Field::Position));
  // Appended in the order of the position numbers, so a row's index is the position itself; the
  // handlers below pass the index straight to PositionName.
  for (PVInt32 position = 0; position <= 8; ++position) m_pPosition->Append(FromLark(CLarkAnchorDlg::PositionName(position)));
  grid->Add(new wxStaticText(this, kStaticPosition, Message(kLabelPosition)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pPosition, 1, wxEXPAND);
  m_pAbsolute = new wxCheckBox(this, wxWindowID(Field::Absolute), Message(kLabelAbsolute));
  grid->Add(m_pAbsolute, 0, wxALIGN_CENTER_VERTICAL);
  // Fills the fourth cell of the first row, so that the next label starts a new row.
  grid->AddSpacer(0);
  AddNumberField(*grid, Field::Dx, kLabelDx, kStaticDx);
  AddNumberField(*grid, Field::Dy, kLabelDy, kStaticDy);
  AddNumberField(*grid, Field::MaxStarts, kLabelMaxStarts, kStaticMaxStarts);
  AddNumberField(*grid, Field::MaxEnds, kLabelMaxEnds, kStaticMaxEnds);
  m_pHasColour = new wxCheckBox(this, wxWindowID(Field::HasColour), Message(kLabelHasColour));
  m_pColour = new CLarkColorCombo(this, wxWindowID(Field::Colour));
  m_pColour->SetAutomaticText(kStrNone);
  m_pColour->Init(true, nullptr, 20);
  grid->Add(m_pHasColour, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pColour, 1, wxEXPAND);
  AddNumberField(*grid, Field::Weight, kLabelWeight, kStaticWeight);
  m_pName = new wxTextCtrl(this, wxWindowID(Field::Name));
  grid->Add(new wxStaticText(this, kStaticName, Message(kLabelName)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pName, 1, wxEXPAND);
  FieldSizer()->Add(grid, 0, wxEXPAND);

  m_pPosition->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    m_logic.SetFieldText(Field::Position, CLarkAnchorDlg::PositionName(m_pPosition->GetSelection()));
    // The rows of the list show the position's name too, so they are drawn again.
    List().RefreshAll();
  });
  m_pAbsolute->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetFieldText(Field::Absolute, m_pAbsolute->GetValue() ? "1" : "0");
  });
  m_pHasColour->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetFieldText(Field::HasColour, m_pHasColour->GetValue() ? "1" : "0");
    // Whether the colour can be edited is the logic's decision, so the fields are loaded again
    // after the switch.
    LoadFields();
  });
  m_pColour->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    // The colour travels as decimal text, which LoadFields reads back with atoi; the entry of -1
    // goes the same way as the others.
    m_logic.SetFieldText(Field::Colour, std::to_string(m_pColour->GetSelectedColor()));
  });
  m_pName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_logic.SetFieldText(Field::Name, std::string(m_pName->GetValue().To8BitData()));
  });
  // A character typed in the list chooses the position.
  List().Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
    // Without a selected anchor, or for a key that gives no printable character, the list keeps
    // the key for its own handling.
    if (m_logic.GetSelection() < 0 || event.GetUnicodeKey() == WXK_NONE || event.GetUnicodeKey() < ' ') {
      event.Skip();
      return;
    }
    // The focus moves even when no position starts with the character.
    m_pPosition->SetFocus();
    const wxString typed(wxUniChar(event.GetUnicodeKey()));
    for (unsigned i = 0; i < m_pPosition->GetCount(); ++i)
      if (m_pPosition->GetString(i).Lower().StartsWith(typed.Lower())) {
        // SetSelection raises no wxEVT_CHOICE, so the logic and the list are brought up to date by
        // hand. The first match wins, whatever the case of the letters.
        m_pPosition->SetSelection(int(i));
        m_logic.SetFieldText(Field::Position, CLarkAnchorDlg::PositionName(PVInt32(i)));
        List().RefreshAll();
        break;
      }
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Passed on so that the dialog's own layout still takes place.
    event.Skip();
    if (event.GetSize().x > 0) List().RefreshAll();
  });
  AllowDragging(true);
  Finish();
}

// Adds a label and an edit to the grid, two cells, and enters the edit in m_numbers, through which
// StoreNumbers and LoadFields reach it.
void LarkWxAnchorDialog::AddNumberField(wxSizer& grid, Field field, PVUInt16 label, int labelId) {
  auto* edit = new wxTextCtrl(this, wxWindowID(field));
  edit->SetMaxLength(CLarkAnchorDlg::kMaxNumberLength);
  edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    // The text control needs the focus event for itself, so it is passed on whatever the check
    // finds.
    event.Skip();
    // Stores all enabled numbers, not just the one that was left.
    if (!StoreNumbers()) ReportFailure();
  });
  m_numbers[field] = edit;
  grid.Add(new wxStaticText(this, labelId, Message(label)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(edit, 1, wxEXPAND);
}

bool LarkWxAnchorDialog::StoreNumbers() {
  // A failure from an earlier attempt must not be reported for this one.
  m_failure.reset();
  // Goes by the order of Field, not by the places on the screen. When a field fails, those before
  // it have already been stored.
  for (const auto& [field, edit] : m_numbers) {
    // The text of a disabled field is neither stored nor checked, so it cannot block a command.
    if (!m_logic.IsFieldEnabled(field)) continue;
    m_failure = m_logic.SetFieldText(field, edit->GetValue().ToStdString());
    if (m_failure) {
      edit->SetFocus();
      edit->SelectAll();
      return false;
    }
  }
  return true;
}

bool LarkWxAnchorDialog::RunCommand(int id) {
  // The typed numbers belong to the anchor selected now, and the commands below may change the
  // selection or the list. With a number that fails, nothing is run.
  if (!StoreNumbers()) return false;
  switch (id) {
    case Commands::kCmdNew: m_logic.AddEntry(); break;
    case Commands::kCmdDelete: m_logic.DeleteSelected(); break;
    case Commands::kCmdUp: m_logic.MoveSelected(-1); break;
    case Commands::kCmdDown: m_logic.MoveSelected(1); break;
    default: break;
  }
  return true;
}

bool LarkWxAnchorDialog::SelectEntry(int index) {
  // Stored while the old anchor is still selected, since SetFieldText has no argument for the
  // entry it writes to.
  if (!StoreNumbers()) return false;
  m_logic.Select(index);
  return true;
}

bool LarkWxAnchorDialog::MoveEntry(int from, int to) {
  if (!StoreNumbers()) return false;
  // MoveSelected works on the selection, so the dragged entry is selected first. Dragging from 4
  // to 1 moves it by -3.
  m_logic.Select(from);
  m_logic.MoveSelected(to - from);
  return true;
}

// With three entries, index 0 cannot go up and index 2 cannot go down, as 2 + 1 < 3 is false.
// Without a selection (-1) delete, up and down are all disabled; other commands are always
// enabled.
bool LarkWxAnchorDialog::IsCommandEnabled(int id) const {
  const int selection = m_logic.GetSelection();
  const int count = EntryCount();
  if (id == Commands::kCmdDelete) return selection >= 0;
  if (id == Commands::kCmdUp) return selection > 0;
  if (id == Commands::kCmdDown) return selection >= 0 && selection + 1 < count;
  return true;
}

// The id at the left, inset by 2; the position's name in blue at the right.
void LarkWxAnchorDialog::DrawEntry(wxDC& dc, const wxRect& rect, int index) const {
  dc.SetFont(GetFont());
  dc.DrawText(FromLark(m_logic.GetRowId(index)), rect.x + 2, rect.y);
  const wxString position = FromLark(m_logic.GetRowPosition(index));
  // Kept and put back at the end, so that the blue does not carry over to what is drawn next with
  // this dc.
  const wxColour text = dc.GetTextForeground();
  dc.SetTextForeground(wxColour(0, 0, 255));
  // Aligned to the right: in a row from 0 with width 200, GetRight is 199, and a name 40 wide
  // starts at 199 - 2 - 40 = 157.
  dc.DrawText(position, rect.GetRight() - 2 - dc.GetTextExtent(position).x, rect.y);
  dc.SetTextForeground(text);
}

void LarkWxAnchorDialog::LoadFields() {
  const bool selected = m_logic.GetSelection() >= 0;
  m_pPosition->SetStringSelection(FromLark(m_logic.GetFieldText(Field::Position)));
  // SetStringSelection leaves the choice alone when it finds no such text, so the position of the
  // previous anchor would stay on view.
  if (!selected) m_pPosition->SetSelection(wxNOT_FOUND);
  m_pAbsolute->SetValue(m_logic.GetFieldText(Field::Absolute) == "1");
  m_pHasColour->SetValue(m_logic.GetFieldText(Field::HasColour) == "1");
  m_pColour->SelectColor(std::atoi(m_logic.GetFieldText(Field::Colour).c_str()));
  // ChangeValue raises no wxEVT_TEXT; SetValue would call the handler above and write to the logic
  // in the middle of loading.
  m_pName->ChangeValue(FromLark(m_logic.GetFieldText(Field::Name)));
  for (const auto& [field, edit] : m_numbers) {
    edit->ChangeValue(m_logic.GetFieldText(field));
    edit->Enable(m_logic.IsFieldEnabled(field));
  }
  // These four need only a selected anchor; for the numbers and the colour the logic is asked
  // field by field.
  for (wxWindow* control : std::initializer_list<wxWindow*>{m_pPosition, m_pAbsolute, m_pHasColour, m_pName})
    control->Enable(selected);
  m_pColour->Enable(m_logic.IsFieldEnabled(Field::Colour));
}

bool LarkWxAnchorDialog::AcceptOK() {
  // OnOK is reached only when each enabled number has been stored.
  if (!StoreNumbers()) return false;
  m_logic.OnOK();
  return true;
}

std::u16string LarkWxAnchorDialog::FailureText() const {
  if (!m_failure) return {};
  // The failure's low and high are filled into the message's text.
  return pvMessageWith(PVUInt16(m_failure->message), m_failure->low, m_failure->high);
}
