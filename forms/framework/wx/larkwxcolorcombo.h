#pragma once

#include "forms/framework/larkfont.h"

#include <wx/odcombo.h>

#include <vector>

// The designer's colour combo: one swatch per entry, the automatic entry
// (colour -1) first when asked and drawn as its text; then the standard colours.
class CLarkColorCombo : public wxOwnerDrawnComboBox {
public:
  CLarkColorCombo(wxWindow* parent, wxWindowID id);
  // entryHeight 20 measures: the font's text height and 2 pixels. Without
  // a font, the window's own.
  void Init(bool addAutomatic, const LarkLogFont* font, int entryHeight);
  // The entry of the colour (the first when none has it).
  void SelectColor(PVInt32 color);
  // The chosen colour; -1 for the automatic entry or none.
  PVInt32 GetSelectedColor() const;
  const std::vector<PVInt32>& GetColors() const { return m_colors; }
  // The text of the entry of colour -1 (a string number; "Automatic" unless set).
  void SetAutomaticText(PVUInt32 stringId) { m_nAutomaticText = stringId; }

private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;
  wxCoord OnMeasureItemWidth(size_t item) const override;

  std::vector<PVInt32> m_colors;
  LarkLogFont m_font;
  bool m_bOwnFont = false;
  int m_nEntryHeight = 20;
  PVUInt32 m_nAutomaticText;
};
