/*
 * Adds name, type, initial value and a check box to the format-list window and ties them to the
 * logic in m_logic. Edits go to the logic as they are made; LoadFields brings its state back
 * whenever the base class calls ShowState. The value edit depends on the selected entry's format,
 * which LoadFields stores in m_nValueFormat for the character handler to use.
 */
#include "forms/framework/wx/larkwxlocalfmtdialog.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/lists/larkeditformat.h"
#include "platform/text/pvmessagetexts.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dc.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace lark_local_dialog {

constexpr PVUInt16 kTitle = 63730;
constexpr PVUInt16 kLabelName = 63736;
constexpr PVUInt16 kLabelInitial = 63737;
constexpr PVUInt16 kLabelType = 63738;
constexpr PVUInt16 kLabelKeep = 63739;
constexpr int kStaticName = 27719, kStaticValue = 27720, kStaticType = 27721;

}  // namespace lark_local_dialog

using namespace lark_local_dialog;

LarkWxLocalFmtDialog::LarkWxLocalFmtDialog(wxWindow* parent, CLocalFmt& edited)
    : LarkWxListFmtDialogOver(parent, kTitle, edited) {
  m_pName = new wxTextCtrl(this, CLocalFmtDlg::kName);
  m_pName->SetMaxLength(CLocalFmtDlg::kMaxText);
  m_pValue = new wxTextCtrl(this, CLocalFmtDlg::kValue);
  m_pKeep = new wxCheckBox(this, CLocalFmtDlg::kKeep, Message(kLabelKeep));
  m_pType = new wxChoice(this, CLocalFmtDlg::kType);
  // The names are appended in position order, so a choice index is also the logic's type position:
  // index 2 shows string kLarkStrFirstTypeName + 2.
  for (int i = 0; i < CLocalFmtDlg::kTypeCount; ++i) m_pType->Append(FromLark(LarkString(kLarkStrFirstTypeName + PVUInt32(i))));

  auto* grid = new wxFlexGridSizer(2, 6, 8);
  // Only the second column grows, so the edits widen with the dialog and the labels keep their
  // width.
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, kStaticName, Message(kLabelName)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pName, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, kStaticValue, Message(kLabelInitial)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_pValue, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, kStaticType, Message(kLabelType)), 0, wxALIGN_CENTER_VERTICAL);
  auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
  typeRow->Add(m_pType, 0, wxRIGHT, 12);
  typeRow->Add(m_pKeep, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(typeRow);
  FieldSizer()->Add(grid, 0, wxEXPAND);

  // Redraws the list, which shows the name, but does not call ShowState: that would reload the
  // edit while the user types in it.
  m_pName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_logic.SetName(m_pName->GetValue().ToStdString());
    List().RefreshAll();
  });
  m_pValue->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_logic.SetInitial(m_pValue->GetValue().ToStdString()); });
  // An event that is not skipped never reaches the edit, so a refused character only sounds the
  // bell. The format is read at each key and so follows a change of type or entry.
  m_pValue->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Moving keys, deleting and shortcuts are the edit's own; typed characters go through the format.
    const bool editing = key == WXK_TAB || key == WXK_DELETE || key >= WXK_START || event.HasAnyModifiers();
    if (editing || LarkEditFormat::Accepts(m_nValueFormat, char32_t(event.GetUnicodeKey()))) event.Skip();
    else wxBell();
  });
  m_pKeep->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_logic.SetKeep(m_pKeep->GetValue()); });
  // A new type can change the value's format and length limit, so the whole state is reloaded, not
  // just the list.
  m_pType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    m_logic.SetTypePosition(m_pType->GetSelection());
    ShowState();
  });
  // Comes last because it loads the fields and measures the sizer, which must both be complete.
  Finish();
}

bool LarkWxLocalFmtDialog::RunCommand(int id) {
  switch (id) {
    case CLocalFmtDlg::kCmdNew: return m_logic.OnNew();
    case CLocalFmtDlg::kCmdDelete: return m_logic.OnDelete();
    case CLocalFmtDlg::kCmdUp: return m_logic.OnUp();
    case CLocalFmtDlg::kCmdDown: return m_logic.OnDown();
    // An unknown id counts as success, since false would make the base class show a failure
    // message.
    default: return true;
  }
}

bool LarkWxLocalFmtDialog::IsCommandEnabled(int id) const {
  if (id == CLocalFmtDlg::kCmdDelete) return m_logic.IsDeleteEnabled();
  if (id == CLocalFmtDlg::kCmdUp) return m_logic.IsUpEnabled();
  if (id == CLocalFmtDlg::kCmdDown) return m_logic.IsDownEnabled();
  return true;
}

// "n." in the index column, the type's name in blue in the second font, then the name.
void LarkWxLocalFmtDialog::DrawEntry(wxDC& dc, const wxRect& rect, int index) const {
  const auto& entry = m_logic.GetEntries()[std::size_t(index)];
  // A place in the list can be empty; its row then stays blank.
  if (!entry) return;
  dc.SetFont(GetFont());
  // Text is measured in the font set at that moment, so the index column is sized in the dialog's
  // font and the type column in the second one. With rect.x 1 and sample widths 20 and 60, the
  // type starts at 23 and the name at 83.
  const int typeColumn = rect.x + 2 + dc.GetTextExtent(CLocalFmtDlg::kIndexColumnSample).x;
  dc.DrawText(CLocalFmtDlg::RowIndex(*entry), rect.x + 2, rect.y);
  dc.SetFont(SecondFont());
  const int nameColumn = typeColumn + dc.GetTextExtent(CLocalFmtDlg::kTypeColumnSample).x;
  // The colour is put back after the blue type name, so that the entry's name is drawn in the
  // list's text colour.
  const wxColour text = dc.GetTextForeground();
  dc.SetTextForeground(wxColour(0, 0, 255));
  dc.DrawText(FromLark(CLocalFmtDlg::TypeName(*entry)), typeColumn, rect.y + 1);
  dc.SetTextForeground(text);
  dc.SetFont(GetFont());
  dc.DrawText(FromLark(entry->m_strName), nameColumn, rect.y);
}

// ChangeValue, unlike a text control's SetValue, sends no text event, so loading an entry does not
// write back into the logic through the handlers above.
void LarkWxLocalFmtDialog::LoadFields() {
  const bool enabled = m_logic.HasDeclaration();
  m_pName->ChangeValue(FromLark(m_logic.GetName()));
  m_pValue->ChangeValue(FromLark(m_logic.GetInitial()));
  m_pKeep->SetValue(m_logic.GetKeep());
  // Any negative position means no type and clears the choice.
  m_pType->SetSelection(m_logic.GetTypePosition() < 0 ? wxNOT_FOUND : m_logic.GetTypePosition());
  m_nValueFormat = m_logic.GetValueFormat();
  m_pValue->SetMaxLength(LarkEditFormat::Limit(m_nValueFormat));
  // Without a declaration to edit, all four fields are disabled.
  for (wxWindow* field : {static_cast<wxWindow*>(m_pName), static_cast<wxWindow*>(m_pValue),
                          static_cast<wxWindow*>(m_pKeep), static_cast<wxWindow*>(m_pType)})
    field->Enable(enabled);
}

// The logic's failure code is itself the message number; the text limit is passed along for the
// message to use.
std::u16string LarkWxLocalFmtDialog::FailureText() const {
  return pvMessageWith(PVUInt16(m_logic.GetFailure()), int(CLocalFmtDlg::kMaxText));
}
