/*
 * Paints a list of colours in a read-only combo whose entries are empty strings. The entry index
 * is the link: entry n stands for m_colors[n], and drawing, selecting and reading back all go
 * through that vector. Init fills both sides together, so it has to run before SelectColor can
 * find anything.
 */
#include "forms/framework/wx/larkwxcolorcombo.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/props/larkcolortable.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxfonts.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/settings.h>

namespace {

// As an entryHeight this is a signal, not a height: Init then measures the font, and a text 17
// pixels high gives entries of 19.
constexpr int kMeasure = 20;
constexpr PVUInt32 kLarkStrNoItem = 26670;  // the automatic text when no entry is drawn

}  // namespace

CLarkColorCombo::CLarkColorCombo(wxWindow* parent, wxWindowID id)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0, nullptr, wxCB_READONLY),
      m_nAutomaticText(kLarkStrAutomatic) {}

void CLarkColorCombo::Init(bool addAutomatic, const LarkLogFont* font, int entryHeight) {
  m_bOwnFont = font != nullptr;
  if (font) m_font = *font;
  const wxFont shown = font ? LarkToWxFont(*font) : GetFont();
  int textHeight = 0;
  GetTextExtent("Ag", nullptr, &textHeight, nullptr, nullptr, &shown);
  m_nEntryHeight = entryHeight == kMeasure ? textHeight + 2 : entryHeight;
  m_colors = LarkColorComboEntries(addAutomatic);
  // Emptied first, so a repeated Init does not leave old entries beyond the new colours.
  Clear();
  for (std::size_t entry = 0; entry < m_colors.size(); ++entry) Append(wxString());
}

// A colour that is not in the list selects entry 0, which is the automatic one only if Init added
// it. An empty list is left without a selection.
void CLarkColorCombo::SelectColor(PVInt32 color) {
  const auto found = std::find(m_colors.begin(), m_colors.end(), color);
  if (!m_colors.empty()) SetSelection(found == m_colors.end() ? 0 : int(found - m_colors.begin()));
}

PVInt32 CLarkColorCombo::GetSelectedColor() const {
  const int selected = GetSelection();
  return selected < 0 || std::size_t(selected) >= m_colors.size() ? kLarkAutomaticColor : m_colors[std::size_t(selected)];
}

void CLarkColorCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // An index outside the list, such as -1 with nothing selected, is drawn like the automatic
  // entry.
  const PVInt32 color = item >= 0 && std::size_t(item) < m_colors.size() ? m_colors[std::size_t(item)] : kLarkAutomaticColor;
  const wxRect swatch = rect.Deflate(2, 1);
  if (color != kLarkAutomaticColor) {
    dc.SetBrush(wxBrush(LarkToWxColour(color)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(swatch);
  } else {
    const bool enabled = IsEnabled();
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(enabled ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(swatch);
    // A disabled combo shows the automatic entry as a plain grey area without text.
    if (enabled) {
      dc.SetFont(m_bOwnFont ? LarkToWxFont(m_font) : GetFont());
      dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
      const std::string text = LarkString(item < 0 ? kLarkStrNoItem : m_nAutomaticText);
      // Text too tall for the entry is left out: in a rect 18 pixels high a character height of 19
      // is still drawn, 20 is not.
      if (dc.GetCharHeight() < rect.height + 2) dc.DrawLabel(pvToWx(LarkToUtf16(text)), swatch, wxALIGN_CENTER);
    }
  }
  if (flags & wxODCB_PAINTING_SELECTED) {
    // Only a dotted outline marks the selected entry, so its colour stays visible unchanged.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(rect);
  }
}

wxCoord CLarkColorCombo::OnMeasureItem(size_t) const { return m_nEntryHeight; }

wxCoord CLarkColorCombo::OnMeasureItemWidth(size_t) const { return -1; }
