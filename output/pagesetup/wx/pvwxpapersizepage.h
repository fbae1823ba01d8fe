#pragma once

#include "output/pagesetup/wx/pvwxsheetpage.h"

#include <array>

class CPaperSizePage;
class wxChoice;
class wxTextCtrl;

// The Paper Size page: the list of sizes and the width and height fields.
// Its values are filled when it is first shown.
class PVWxPaperSizePage final : public PVWxSheetPage {
public:
  PVWxPaperSizePage(wxWindow* parent, CPaperSizePage& model);

  // The page is shown: the first time, it starts.
  void PageShown();
  void ShowModel() override;

private:
  CPaperSizePage& model_;
  wxChoice* list_ = nullptr;
  std::array<wxTextCtrl*, 2> fields_{};
};
