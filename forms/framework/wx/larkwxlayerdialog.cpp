#include "forms/framework/wx/larkwxlayerdialog.h"

#include "forms/framework/layers/larklayercommands.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/wx/pvwxdialogowner.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace lark_layer_dialog {

constexpr PVUInt16 kLayerTitle = 63250;
constexpr PVUInt16 kLayerLabelName = 63736;
constexpr PVUInt16 kLayerLabelVisible = 63251;
constexpr PVUInt16 kLayerLabelLocked = 63252;
constexpr PVUInt16 kLayerLabelSelectObjects = 63253;
constexpr PVUInt16 kLayerTipColumn = 63254;
constexpr int kLayerMarkSize = 12;

}  // namespace lark_layer_dialog

using namespace lark_layer_dialog;

// An open eye for a shown layer, a padlock for a locked one, on the dialog's window colour.
wxBitmap LarkWxLayerDialog::MarkBitmap(PVUInt32 id) {
  wxBitmap bitmap(kLayerMarkSize, kLayerMarkSize);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(*wxBLACK, 1));
  if (id == CLayerFmtDlg::kVisibleMark) {
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawEllipse(0, 3, kLayerMarkSize, kLayerMarkSize - 6);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawCircle(kLayerMarkSize / 2, kLayerMarkSize / 2, 2);
  } else {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(3, 0, kLayerMarkSize - 6, 8, 2);
    dc.SetBrush(wxBrush(wxColour(128, 96, 0)));
    dc.DrawRectangle(1, 5, kLayerMarkSize - 2, kLayerMarkSize - 5);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

LarkWxLayerDialog::LarkWxLayerDialog(wxWindow* parent, CLayerFmt& edited, ILarkLayerDesigner& designer)
    : LarkWxListFmtDialogOver(parent, kLayerTitle, edited, designer),
      m_visibleMark(MarkBitmap(CLayerFmtDlg::kVisibleMark)),
      m_lockedMark(MarkBitmap(CLayerFmtDlg::kLockedMark)) {
  m_logic.SetMarkSizes({m_visibleMark.GetWidth(), m_visibleMark.GetHeight()},
                       {m_lockedMark.GetWidth(), m_lockedMark.GetHeight()});

  m_pTitle = new wxStaticText(this, CLayerFmtDlg::kTitleName, wxEmptyString);
  List().GetContainingSizer()->Insert(0, m_pTitle, 0, wxEXPAND | wxBOTTOM, 4);
  wxSizer* buttons = FindWindow(CLayerFmtDlg::kCmdDown)->GetContainingSizer();
  buttons->Insert(4, new wxButton(this, CLayerFmtDlg::kCmdSelectObjects, Message(kLayerLabelSelectObjects)), 0,
                  wxEXPAND | wxBOTTOM, 4);

  m_pName = new wxTextCtrl(this, CLayerFmtDlg::kName);
  m_pName->SetMaxLength(CLayerFmt::kMaxName);
  m_pVisible = new wxCheckBox(this, CLayerFmtDlg::kVisible, Message(kLayerLabelVisible));
  m_pLocked = new wxCheckBox(this, CLayerFmtDlg::kLocked, Message(kLayerLabelLocked));
  m_pVisibleColumn = new wxStaticBitmap(this, CLayerFmtDlg::kVisibleColumn, m_visibleMark);
  m_pLockedColumn = new wxStaticBitmap(this, CLayerFmtDlg::kLockedColumn, m_lockedMark);
  for (wxWindow* column : {m_pVisibleColumn, m_pLockedColumn}) column->SetToolTip(Message(kLayerTipColumn));

  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  nameRow->Add(new wxStaticText(this, CLayerFmtDlg::kColumnLabel, Message(kLayerLabelName)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  nameRow->Add(m_pName, 1, wxEXPAND);
  auto* switchRow = new wxBoxSizer(wxHORIZONTAL);
  switchRow->Add(m_pVisibleColumn, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  switchRow->Add(m_pVisible, 0, wxALIGN_CENTER_VERTICAL);
  switchRow->AddStretchSpacer();
  switchRow->Add(m_pLockedColumn, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  switchRow->Add(m_pLocked, 0, wxALIGN_CENTER_VERTICAL);
  FieldSizer()->Add(nameRow, 0, wxEXPAND | wxBOTTOM, 6);
  FieldSizer()->Add(switchRow, 0, wxEXPAND);

  m_pName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    m_logic.SetName(m_pName->GetValue().ToStdString());
    m_pTitle->SetLabel(m_pName->GetValue());
  });
  m_pVisible->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetVisible(m_pVisible->GetValue());
    ShowState();
  });
  m_pLocked->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    m_logic.SetLocked(m_pLocked->GetValue());
    ShowState();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!m_logic.OnSelectObjects()) ReportFailure();
    ShowState();
  }, CLayerFmtDlg::kCmdSelectObjects);
  List().Bind(wxEVT_LEFT_DCLICK, &LarkWxLayerDialog::OnListDoubleClick, this);
  List().Bind(wxEVT_CHAR, &LarkWxLayerDialog::OnListChar, this);
  // A label's clicks reach the window below it: the column marks are found by their rectangles.
  Bind(wxEVT_LEFT_DCLICK, &LarkWxLayerDialog::OnDialogDoubleClick, this);
  for (wxWindow* column : {m_pVisibleColumn, m_pLockedColumn})
    column->Bind(wxEVT_LEFT_DCLICK, [this, column](wxMouseEvent& event) {
      wxMouseEvent onDialog(event);
      onDialog.SetPosition(ScreenToClient(column->ClientToScreen(event.GetPosition())));
      OnDialogDoubleClick(onDialog);
    });
  Finish();
}

bool LarkWxLayerDialog::RunCommand(int id) {
  switch (id) {
    case CLayerFmtDlg::kCmdNew: return m_logic.OnNew();
    case CLayerFmtDlg::kCmdDelete: return m_logic.OnDelete();
    case CLayerFmtDlg::kCmdUp: return m_logic.OnUp();
    case CLayerFmtDlg::kCmdDown: return m_logic.OnDown();
    default: return true;
  }
}

bool LarkWxLayerDialog::IsCommandEnabled(int id) const {
  if (id == CLayerFmtDlg::kCmdDelete) return m_logic.IsDeleteEnabled();
  if (id == CLayerFmtDlg::kCmdUp) return m_logic.IsUpEnabled();
  if (id == CLayerFmtDlg::kCmdDown) return m_logic.IsDownEnabled();
  return true;
}

void LarkWxLayerDialog::DrawEntry(wxDC& dc, const wxRect& rect, int index) const {
  const auto& entry = m_logic.GetEntries()[std::size_t(index)];
  if (!entry) return;
  const CLayerFmtDlg::EntryLayout layout =
      m_logic.LayoutEntry(index, {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1});
  if (layout.showVisibleMark) dc.DrawBitmap(m_visibleMark, layout.visibleMark.x, layout.visibleMark.y);
  if (layout.showLockedMark) dc.DrawBitmap(m_lockedMark, layout.lockedMark.x, layout.lockedMark.y);
  const wxColour text = dc.GetTextForeground();
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxColour(0, 0, 255));
  dc.DrawText(FromLark(entry->m_strName), layout.name.x, layout.name.y);
  dc.SetTextForeground(text);
}

void LarkWxLayerDialog::LoadFields() {
  m_pName->ChangeValue(FromLark(m_logic.GetName()));
  m_pTitle->SetLabel(FromLark(m_logic.GetName()));
  m_pVisible->SetValue(m_logic.GetVisible());
  m_pLocked->SetValue(m_logic.GetLocked());
  m_pName->Enable(m_logic.IsNameEnabled());
  m_pVisible->Enable(m_logic.AreSwitchesEnabled());
  m_pLocked->Enable(m_logic.AreSwitchesEnabled());
  FindWindow(CLayerFmtDlg::kCmdSelectObjects)->Enable(m_logic.IsSelectObjectsEnabled());
}

std::u16string LarkWxLayerDialog::FailureText() const {
  return pvMessageWith(PVUInt16(m_logic.GetFailure()), int(CLayerFmt::kMaxName));
}

void LarkWxLayerDialog::OnListDoubleClick(wxMouseEvent& event) {
  event.Skip();
  if (EntryCount() == 0) return;
  if (m_logic.OnListDoubleClick(event.GetPosition().x) == CLayerFmtDlg::ListClick::kName) m_pName->SetFocus();
  ShowState();
}

void LarkWxLayerDialog::OnListChar(wxKeyEvent& event) {
  const wxChar character = event.GetUnicodeKey();
  if (character < WXK_SPACE || character == WXK_DELETE || event.HasAnyModifiers() || !m_pName->IsEnabled()) {
    event.Skip();
    return;
  }
  // Typing over the list starts a new name, whatever the toolkit selects on focus.
  m_pName->SetFocus();
  m_pName->SelectAll();
  m_pName->WriteText(wxString(character));
}

void LarkWxLayerDialog::OnDialogDoubleClick(wxMouseEvent& event) {
  event.Skip();
  if (m_pVisibleColumn->GetRect().Contains(event.GetPosition())) m_logic.ApplyVisibleToAll();
  else if (m_pLockedColumn->GetRect().Contains(event.GetPosition())) m_logic.ApplyLockedToAll();
  else return;
  ShowState();
}

namespace {

bool runLayerDialog(CLayerFmt& layers, ILarkLayerDesigner& designer) {
  LarkWxLayerDialog dialog(pvWxDialogOwner(), layers, designer);
  return dialog.ShowModal() == wxID_OK;
}

}  // namespace

void LarkWxInstallLayerDialog() { LarkSetLayerDialogRunner(&runLayerDialog); }
