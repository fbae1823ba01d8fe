/*
 * Puts a colour picker on the combo window: its face shows the current colour, its popup draws
 * swatches, and a toolkit dialog offers further colours. The constructor gives the base class a
 * CColourPicker as its logic, which is what makes the cast in Picker valid. The logic decides how
 * the face looks, and the drawing methods turn that into fills and frames.
 */
#include "forms/framework/wx/controls/coolwxcolourpicker.h"

#include "forms/framework/wx/controls/coolwxdraw.h"
#include "forms/framework/wx/controls/coolwxpopup.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <wx/colordlg.h>
#include <wx/settings.h>

ICoolColourDialog::Result CoolWxColourDialog::Run(PVUInt32 initial, CoolCustomColours* custom) {
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(coolwx::FromColourRef(initial));
  if (custom)
    for (std::size_t i = 0; i < custom->size(); ++i) data.SetCustomColour(int(i), coolwx::FromColourRef((*custom)[i]));
  wxColourDialog dialog;
  // A dialog that cannot be created is reported by the true in the result, which sets it apart
  // from a cancelled one. Cancelling also leaves the caller's custom colours as they were.
  if (!dialog.Create(m_pParent ? wxGetTopLevelParent(m_pParent) : nullptr, &data)) return {std::nullopt, true};
  if (dialog.ShowModal() != wxID_OK) return {};
  const wxColourData& result = dialog.GetColourData();
  if (custom)
    for (std::size_t i = 0; i < custom->size(); ++i) {
      const wxColour colour = result.GetCustomColour(int(i));
      // A slot the dialog leaves without a valid colour keeps its former entry.
      if (colour.IsOk()) (*custom)[i] = coolwx::ToColourRef(colour);
    }
  return {coolwx::ToColourRef(result.GetColour()), false};
}

void CoolWxColourDialog::ShowFailure(const std::u16string& text) { pvMessageBox(text.c_str(), pvmb::kOk, nullptr); }

CoolWxColourPicker::CoolWxColourPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CoolWxCombo(parent, id, pos, size, std::make_unique<CColourPicker>()), m_dialog(this) {
  Picker().SetColourDialog(&m_dialog);
}

CCoolComboPopup* CoolWxColourPicker::OpenPopupWindow(std::unique_ptr<CCoolComboPopup> popup,
                                                     const CoolPopupParams& params) {
  // The popup gets no item images; its cells are painted by DrawSwatch instead.
  return CoolWxPopup::Open(this, std::move(popup), params, nullptr, &CoolWxColourPicker::DrawSwatch);
}

void CoolWxColourPicker::DrawSwatch(wxDC& dc, const CCoolComboPopup& popup, int cell, const wxRect& rect, bool) {
  // The cast relies on the popup being a colour popup, as DrawSwatch is handed over only in
  // OpenPopupWindow.
  const auto& colours = static_cast<const CColourPickerPopup&>(popup);
  dc.SetPen(wxPen(coolwx::Shadow()));
  dc.SetBrush(wxBrush(coolwx::FromColourRef(colours.ColourOf(cell))));
  dc.DrawRectangle(wxRect(rect).Deflate(2));
}

void CoolWxColourPicker::DrawColourFace(wxDC& dc, const wxRect& rect) {
  const CoolColourFace face = Picker().FaceLook(coolwx::ToColourRef(coolwx::Face()), !IsEnabled());
  if (face.etched) {
    // The shadow fill covers all but the last row and column, so a highlight line stays at the
    // right and bottom. For 20 by 4 the shadow part is 19 by 3.
    coolwx::FillRect(dc, rect, coolwx::Highlight());
    coolwx::FillRect(dc, wxRect(rect.GetPosition(), rect.GetSize() - wxSize(1, 1)), coolwx::Shadow());
    return;
  }
  coolwx::FillRect(dc, rect, coolwx::FromColourRef(face.fill));
  if (face.outline) coolwx::FrameRect(dc, rect, face.dimmed ? coolwx::Shadow() : *wxBLACK);
}

void CoolWxColourPicker::DrawBody(wxDC& dc, const wxRect& inner) {
  // The metric is -1 where the platform has none, so at least one pixel is used.
  const int edgeX = std::max(wxSystemSettings::GetMetric(wxSYS_EDGE_X, this), 1);
  const int edgeY = std::max(wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this), 1);
  const wxRect area = wxRect(inner).Deflate(edgeX, edgeY);
  coolwx::FillRect(dc, area, Picker().GetCurSel() == CCI_MIXED ? coolwx::Highlight() : coolwx::Face());
  const wxBitmap& image = FaceImage();
  if (!image.IsOk()) {
    DrawColourFace(dc, area);
    return;
  }
  const wxPoint at(area.GetLeft() + (area.GetWidth() - image.GetWidth()) / 2,
                   area.GetTop() + (area.GetHeight() - image.GetHeight()) / 2);
  // The colour lies either behind the whole image or in a strip at the bottom of the area. With an
  // area of rows 0 to 14 and edgeY 1, the strip starts at 14 + 1 - 2 = 13 and fills rows 13 and
  // 14.
  if (Picker().m_bSwatchUnderImage)
    DrawColourFace(dc, wxRect(at, image.GetSize()));
  else
    DrawColourFace(dc, wxRect(area.GetLeft(), area.GetBottom() + 1 - 2 * edgeY, area.GetWidth(), 2 * edgeY));
  // Drawn last so that the image lies over the colour; the rectangle has the image's own size, so
  // centring leaves it in place.
  DrawCentredImage(dc, wxRect(at, image.GetSize()), image, !IsEnabled());
}
