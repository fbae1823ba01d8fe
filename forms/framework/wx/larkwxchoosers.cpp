/*
 * Runs the colour and font pickers as modal dialogs that share one button row. The no-value button
 * ends a dialog with wxID_CANCEL after setting m_bNone, so a caller has to ask ChoseNone() before
 * it takes that result for a plain Cancel. The choice itself is read from the dialog object after
 * ShowModal, or during it when Apply is pressed.
 */
#include "forms/framework/wx/larkwxchoosers.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "platform/wx/pvwxtext.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/fontpicker.h>
#include <wx/sizer.h>

wxDEFINE_EVENT(LARK_EVT_FONT_APPLY, wxCommandEvent);

namespace {

constexpr PVUInt32 kNoValueText = 26629;
const wxSize kSwatchSize(64, 20);

wxString textOf(PVUInt32 id) { return pvToWx(LarkToUtf16(LarkString(id))); }

// The picker above a row of OK, Cancel, the no-value button and the extra ones.
void layOut(wxDialog& dialog, wxWindow* picker, std::initializer_list<wxButton*> extra) {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(&dialog, wxID_OK), 0, wxALL, 4);
  buttons->Add(new wxButton(&dialog, wxID_CANCEL), 0, wxALL, 4);
  for (wxButton* button : extra) buttons->Add(button, 0, wxALL, 4);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(picker, 0, wxEXPAND | wxALL, 8);
  column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
  // The dialog takes over the column sizer and with it the button row; the buttons belong to the
  // dialog as its children.
  dialog.SetSizerAndFit(column);
}

}  // namespace

// Automatic (-1) has no colour to paint, so the swatch starts black and GetColor() returns that
// black until another colour is chosen.
CLarkColorDlg::CLarkColorDlg(wxWindow* parent, PVInt32 initial, CPropOb* item, LarkCustomColors* custom)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Colour")),
      m_systemDialog(this),
      m_pColourDialog(&m_systemDialog),
      m_pItem(item),
      m_pCustom(custom),
      m_color(initial == -1 ? LarkRGB(0, 0, 0) : initial) {
  // Must exist before ShowColor, which sets its bitmap.
  m_pSwatch = new wxBitmapButton(this, wxID_ANY, wxBitmap(kSwatchSize));
  ShowColor();
  auto* none = new wxButton(this, kLarkNoValueButton, textOf(kNoValueText));
  layOut(*this, m_pSwatch, {none});
  m_pSwatch->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColor(); });
  none->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_bNone = true;
    EndModal(wxID_CANCEL);
  });
}

bool CLarkColorDlg::ChooseColor() {
  const ICoolColourDialog::Result result = m_pColourDialog->Run(PVUInt32(m_color), m_pCustom);
  // No colour means the system dialog was left without a choice: m_color and the swatch stay as
  // they were.
  if (!result.colour) return false;
  // Keeps the three colour bytes and drops the top one: 0xFF102030 becomes 0x102030. A chosen
  // colour can therefore never equal -1, the automatic one.
  m_color = PVInt32(*result.colour & 0xFFFFFF);
  ShowColor();
  return true;
}

void CLarkColorDlg::ShowColor() {
  wxBitmap swatch(kSwatchSize);
  {
    // The inner block ends the memory DC before the bitmap goes to the button; a bitmap must not
    // be used elsewhere while it is selected into a DC.
    wxMemoryDC dc(swatch);
    dc.SetBackground(wxBrush(LarkToWxColour(m_color)));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    // With a transparent brush the rectangle adds just the black frame and leaves the colour
    // filled by Clear.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), kSwatchSize);
  }
  m_pSwatch->SetBitmap(swatch);
}

CLarkFontDlg::CLarkFontDlg(wxWindow* parent, const LarkLogFont& font, wxWindow* notify)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Font")), m_pNotify(notify), m_initial(font) {
  m_pPicker = new wxFontPickerCtrl(this, wxID_ANY, LarkToWxFont(font));
  auto* none = new wxButton(this, kLarkNoValueButton, textOf(kNoValueText));
  auto* apply = new wxButton(this, kApply, wxGetTranslation("&Apply"));
  layOut(*this, m_pPicker, {apply, none});
  none->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_bNone = true;
    EndModal(wxID_CANCEL);
  });
  apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!m_pNotify) return;
    wxCommandEvent applied(LARK_EVT_FONT_APPLY);
    applied.SetEventObject(this);
    // The handler runs at once, while the dialog stays open. It can reach the dialog through the
    // event object and read the current choice with GetLogFont().
    m_pNotify->GetEventHandler()->ProcessEvent(applied);
  });
}

// Reads the picker as it stands now, so it serves Apply as well as OK.
LarkLogFont CLarkFontDlg::GetLogFont() const {
  LarkLogFont chosen = LarkFromWxFont(m_pPicker->GetSelectedFont());
  // What the picker does not show stays as it came.
  chosen.lfCharSet = m_initial.lfCharSet;
  chosen.lfOutPrecision = m_initial.lfOutPrecision;
  chosen.lfClipPrecision = m_initial.lfClipPrecision;
  chosen.lfQuality = m_initial.lfQuality;
  chosen.lfPitchAndFamily = m_initial.lfPitchAndFamily;
  return chosen;
}

bool LarkChooseFont(wxWindow* parent, LarkLogFont& font, wxWindow* notify) {
  CLarkFontDlg dialog(parent, font, notify);
  if (dialog.ShowModal() == wxID_OK) {
    font = dialog.GetLogFont();
    return true;
  }
  if (!dialog.ChoseNone()) return false;
  font = {};
  return true;
}
