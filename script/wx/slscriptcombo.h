#pragma once

#include "script/editctrl/slcombomodel.h"

#include <wx/odcombo.h>

class CSLScriptViewPanel;

// One of the script view's drop-down lists: the items of its model drawn
// in the view's fonts, bold with code, italic when code-only or not an
// event, in a mark colour when the object's flags ask for one.
class CSLScriptCombo : public wxOwnerDrawnComboBox {
public:
  CSLScriptCombo(CSLScriptViewPanel& view, wxWindowID id);
  // Takes the model's items and selection.
  void Refill(const CSLComboModel& model);

private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t) const override;

  CSLScriptViewPanel& m_view;
};
