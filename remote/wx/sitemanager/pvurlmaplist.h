#pragma once

#include <wx/listctrl.h>

#include <string>
#include <vector>

// A report list of the URL map that paints its rows itself: the whole row
// from the label's left edge to the client's right edge in the highlight
// colour when selected (or drop-highlighted), each column's text inset by
// two space widths on one line with an ellipsis, and a focus rectangle.
class PVUrlMapList : public wxListCtrl {
public:
  PVUrlMapList(wxWindow* parent, int id, long extraStyle = 0);

  void SetRows(std::vector<std::vector<std::u16string>> rows);
  const std::vector<std::vector<std::u16string>>& RowTexts() const { return rows_; }

private:
  wxString OnGetItemText(long item, long column) const override;
  void OnPaintRows(wxPaintEvent& event);

  std::vector<std::vector<std::u16string>> rows_;
};
