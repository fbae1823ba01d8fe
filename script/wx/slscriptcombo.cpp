/*
 * Fills a read-only drop-down from a combo model and paints its rows by hand. Refill copies in the
 * names and the selection, while a row's font and colour are asked of the script view again at
 * each paint and not stored here.
 */
#include "script/wx/slscriptcombo.h"

#include "platform/wx/pvwxtext.h"
#include "script/editctrl/slscriptview.h"
#include "script/wx/slscriptviewpanel.h"
#include "script/wx/srscripteditwnd.h"
#include "script/wx/srwxcolour.h"

#include <wx/settings.h>

#include <algorithm>

CSLScriptCombo::CSLScriptCombo(CSLScriptViewPanel& view, wxWindowID id)
    : wxOwnerDrawnComboBox(&view, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxCB_READONLY | wxCB_SORT),
      m_view(view) {
  SetFont(view.NormalFont());
}

void CSLScriptCombo::Refill(const CSLComboModel& model) {
  wxArrayString names;
  for (int i = 0; i < model.Count(); ++i) names.Add(pvToWx(model.Item(i).name));
  if (names != GetStrings()) Set(names);
  if (GetSelection() != model.Selection()) SetSelection(model.Selection());
  // Repaints even when names and selection are unchanged, because the fonts and colours come from
  // the view and may differ now.
  Refresh();
}

wxCoord CSLScriptCombo::OnMeasureItem(size_t) const {
  wxClientDC dc(const_cast<CSLScriptCombo*>(this));
  // The height is taken from the bold font whichever font a row uses; a character height of 15
  // gives a row of 17.
  dc.SetFont(m_view.BoldFont());
  return dc.GetCharHeight() + 2;
}

void CSLScriptCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item < 0) return;
  const SLComboItemLook look = m_view.View().ComboItemLook(GetId(), item);
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  if (look.markColour >= 0) text = SRToWxColour(m_view.Editor().Script().GetMarkColour(look.markColour));
  // Comes after the mark colour so that a highlighted row stays readable.
  if (selected) text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  dc.SetFont(look.italic ? m_view.ItalicFont() : look.bold ? m_view.BoldFont() : m_view.NormalFont());
  dc.SetTextForeground(text);
  dc.DrawText(GetString(static_cast<unsigned>(item)), rect.x + 1, rect.y + std::max(1, (rect.height - dc.GetCharHeight()) / 2));
}
