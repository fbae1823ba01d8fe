/*
 * Edits a list of choices, each with a text and a number, through two fields and an owner-drawn
 * list. Typing and commands go to m_logic, which holds the entries, and the fields and the list
 * are filled from it again. A typed text shows in the list at each keystroke, a typed value once
 * its field loses the focus.
 */
#include "forms/framework/wx/larkwxchoicefmtdialog.h"

#include "platform/text/pvmessagetexts.h"

#include <wx/dc.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <limits>

namespace lark_choice_dialog {

constexpr PVUInt16 kChoiceTitle = 63731;
constexpr PVUInt16 kChoiceLabelText = 63740;
constexpr PVUInt16 kChoiceLabelValue = 63741;
constexpr int kChoiceStaticText = 27720, kChoiceStaticValue = 27721;

}  // namespace lark_choice_dialog

using namespace lark_choice_dialog;

LarkWxChoiceFmtDialog::LarkWxChoiceFmtDialog(wxWindow* parent, CChoiceFmt& edited)
    : LarkWxListFmtDialogOver(parent, kChoiceTitle, edited) {
  m_pText = new wxTextCtrl(this, CChoiceFmtDlg::kText);
  m_pValue = new wxTextCtrl(this, CChoiceFmtDlg::kValue);
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, kChoiceStaticText, Message(kChoiceLabelText)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pText, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, kChoiceStaticValue, Message(kChoiceLabelValue)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pValue, 1, wxEXPAND);
  FieldSizer()->Add(grid, 0, wxEXPAND);

  m_pText->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_logic.SetText(std::string(m_pText->GetValue().To8BitData()));
    List().RefreshAll();
  });
  // Typing only hands over the raw text. A half-typed number such as "-" is not reported here; the
  // check waits for LeaveValue.
  m_pValue->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_logic.SetValueText(m_pValue->GetValue().ToStdString()); });
  m_pValue->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (!m_logic.LeaveValue()) ReportFailure();
    List().RefreshAll();
  });
  // The values are right-aligned: a new width paints the list again.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Skipped so that the toolkit's own size handling still runs and lays out the sizers.
    event.Skip();
    if (event.GetSize().x > 0) List().RefreshAll();
  });
  // Comes last: LoadFields uses both field pointers and must not run before they are set.
  Finish();
}

bool LarkWxChoiceFmtDialog::RunCommand(int id) {
  switch (id) {
    case CChoiceFmtDlg::kCmdNew: return m_logic.OnNew();
    case CChoiceFmtDlg::kCmdDelete: return m_logic.OnDelete();
    case CChoiceFmtDlg::kCmdUp: return m_logic.OnUp();
    case CChoiceFmtDlg::kCmdDown: return m_logic.OnDown();
    default: return true;
  }
}

// New has no test of its own and falls through to true, as does an unknown id.
bool LarkWxChoiceFmtDialog::IsCommandEnabled(int id) const {
  if (id == CChoiceFmtDlg::kCmdDelete) return m_logic.IsDeleteEnabled();
  if (id == CChoiceFmtDlg::kCmdUp) return m_logic.IsUpEnabled();
  if (id == CChoiceFmtDlg::kCmdDown) return m_logic.IsDownEnabled();
  return true;
}

// The text at the left; the value in blue in the second font, ending 2 pixels before the right edge.
void LarkWxChoiceFmtDialog::DrawEntry(wxDC& dc, const wxRect& rect, int index) const {
  const auto& entry = m_logic.GetEntries()[std::size_t(index)];
  if (!entry) return;
  dc.SetFont(GetFont());
  dc.DrawText(FromLark(entry->m_strText), rect.x + 2, rect.y);
  dc.SetFont(SecondFont());
  // The second font must be set before the value is measured. With rect.x 0, width 200 and a value
  // 30 pixels wide, GetRight() is 199 and the value starts at 167.
  const wxString value = std::to_string(entry->m_nValue);
  const wxColour text = dc.GetTextForeground();
  dc.SetTextForeground(wxColour(0, 0, 255));
  dc.DrawText(value, rect.GetRight() - 2 - dc.GetTextExtent(value).x, rect.y + 1);
  // Puts the colour back, so the blue does not carry over to what is drawn next on this dc.
  dc.SetTextForeground(text);
}

// ChangeValue sends no wxEVT_TEXT, unlike SetValue, so filling the fields does not run the
// handlers that write to m_logic.
void LarkWxChoiceFmtDialog::LoadFields() {
  m_pText->ChangeValue(FromLark(m_logic.GetText()));
  m_pValue->ChangeValue(m_logic.GetValueText());
  m_pText->Enable(m_logic.HasChoice());
  m_pValue->Enable(m_logic.HasChoice());
}

std::u16string LarkWxChoiceFmtDialog::FailureText() const {
  return pvMessageWith(PVUInt16(m_logic.GetFailure()), 0, std::numeric_limits<PVUInt32>::max());
}
