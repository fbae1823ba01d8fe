#include "forms/framework/wx/larkwxinsertocxdialog.h"

#include "forms/framework/wx/larkwxdc.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace lark_insert_ocx_dialog {

constexpr PVUInt16 kInsertOcxTitle = 63255;
constexpr PVUInt16 kInsertOcxServerLabel = 63256;
constexpr PVUInt16 kInsertOcxNoBitmaps = 63257;
constexpr int kPictureCount = 8;
const wxColour kBackgroundMask(0, 255, 0);
const wxColour kToolboxMask(192, 192, 192);

wxString insertOcxText(PVUInt16 number) { return pvToWx(pvMessageString(number)); }

}  // namespace lark_insert_ocx_dialog



wxBitmap LarkWxInsertOcxDialog::DefaultPictures() {
  using namespace lark_insert_ocx_dialog;
  wxBitmap strip(16 * kPictureCount, 16);
  wxMemoryDC dc(strip);
  dc.SetBackground(wxBrush(kBackgroundMask));
  dc.Clear();
  const int plain = 16 * CObjectData::kNotAControl;
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(plain + 3, 2, 10, 12);
  for (int image : {CObjectData::kControlWithoutServer, CObjectData::kControlWithServer}) {
    const int left = 16 * image;
    dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
    dc.DrawRectangle(left + 1, 3, 14, 10);
    dc.SetBrush(wxBrush(image == CObjectData::kControlWithServer ? wxColour(0, 0, 160) : wxColour(128, 128, 128)));
    dc.DrawRectangle(left + 4, 6, 8, 4);
  }
  dc.SelectObject(wxNullBitmap);
  strip.SetMask(new wxMask(strip, kBackgroundMask));
  return strip;
}

LarkWxInsertOcxDialog::LarkWxInsertOcxDialog(wxWindow* parent, CInsertOcxDlg& logic)
    : CLarkFlexDialog(parent, CInsertOcxDlg::kTemplate, lark_insert_ocx_dialog::insertOcxText(lark_insert_ocx_dialog::kInsertOcxTitle)),
      m_logic(logic),
      m_timer(this) {
  wxBusyCursor wait;
  m_pList = new wxListCtrl(this, CInsertOcxDlg::kList, wxDefaultPosition, wxSize(320, 240),
                           wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
  m_pServerPath = new wxTextCtrl(this, CInsertOcxDlg::kServerPath, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_READONLY);
  auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
  pathRow->Add(new wxStaticText(this, CInsertOcxDlg::kServerLabel, lark_insert_ocx_dialog::insertOcxText(lark_insert_ocx_dialog::kInsertOcxServerLabel)),
               0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  pathRow->Add(m_pServerPath, 1, wxEXPAND);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(m_pList, 1, wxEXPAND | wxBOTTOM, 8);
  left->Add(pathRow, 0, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, wxID_OK), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 8);
  SetSizer(top);

  const wxBitmap pictures = DefaultPictures();
  if (m_images.Add(pictures) < 0) {
    pvUserInterface().ShowMessageBox(pvMessageString(lark_insert_ocx_dialog::kInsertOcxNoBitmaps), pvFromWx(GetTitle()),
                                     pvmb::kOk);
  }
  m_pList->SetImageList(&m_images, wxIMAGE_LIST_SMALL);
  m_pList->InsertColumn(0, wxEmptyString);
  m_logic.Open();
  const std::vector<CObjectData>& controls = m_logic.GetControls();
  for (std::size_t row = 0; row < controls.size(); ++row)
    m_pList->InsertItem(long(row), pvToWx(controls[row].m_strName), controls[row].m_nImage);

  Bind(wxEVT_TIMER, &LarkWxInsertOcxDialog::OnTick, this);
  m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &LarkWxInsertOcxDialog::OnSelected, this);
  m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
    OnSelected(event);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    OnOK(ok);
  });
  Bind(wxEVT_BUTTON, &LarkWxInsertOcxDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &LarkWxInsertOcxDialog::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    CallAfter([this] { FitColumn(); });
  });

  GetSizer()->SetSizeHints(this);
  ApplySavedSize();
  FitColumn();
  CentreOnParent();
  m_timer.Start(int(CInsertOcxDlg::kTimerPeriodMs));
}

LarkWxInsertOcxDialog::~LarkWxInsertOcxDialog() { m_timer.Stop(); }

void LarkWxInsertOcxDialog::FitColumn() { m_pList->SetColumnWidth(0, m_pList->GetClientSize().x); }

void LarkWxInsertOcxDialog::OnTick(wxTimerEvent&) {
  const CInsertOcxDlg::PictureTick tick = m_logic.OnTimerTick();
  if (!m_logic.IsLoadingPictures()) m_timer.Stop();
  if (tick.row < 0 || !tick.picture) return;
  const LarkPixels& picture = *tick.picture;
  wxImage image = LarkWxImageOf(picture);
  const bool seeThrough = std::find(picture.alpha.begin(), picture.alpha.end(), 0) != picture.alpha.end();
  if (seeThrough) {
    image.InitAlpha();
    std::copy(picture.alpha.begin(), picture.alpha.end(), image.GetAlpha());
  }
  // Pictures without transparent pixels let their silver (192, 192, 192) show the background.
  const int index = seeThrough ? m_images.Add(wxBitmap(image))
                               : m_images.Add(wxBitmap(image), lark_insert_ocx_dialog::kToolboxMask);
  if (index < 0) return;
  m_logic.SetImage(tick.row, index);
  m_pList->SetItemImage(tick.row, index);
}

void LarkWxInsertOcxDialog::OnSelected(wxListEvent& event) {
  m_logic.OnSelect(int(event.GetIndex()));
  m_pServerPath->ChangeValue(pvToWx(m_logic.GetSelectedServerPath()));
}

void LarkWxInsertOcxDialog::OnOK(wxCommandEvent&) {
  m_timer.Stop();
  const bool made = m_logic.OnOK();
  if (IsModal()) EndModal(made ? wxID_OK : wxID_CANCEL);
  else Hide();
}

void LarkWxInsertOcxDialog::OnCancel(wxCommandEvent&) {
  m_timer.Stop();
  m_logic.OnCancel();
  if (IsModal()) EndModal(wxID_CANCEL);
  else Hide();
}

bool LarkWxRunInsertControlDialog(wxWindow* parent, CInsertOcxDlg& logic) {
  LarkWxInsertOcxDialog dialog(parent, logic);
  return dialog.ShowModal() == wxID_OK;
}
