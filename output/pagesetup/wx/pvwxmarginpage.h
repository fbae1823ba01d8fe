#pragma once

#include "output/pagesetup/wx/pvwxsheetpage.h"

#include <array>

class CMarginPage;
class wxCheckBox;
class wxTextCtrl;

// The Margins page: four margin fields and the column field, each with a
// spin that the page answers, and "Skip the first page".
class PVWxMarginPage final : public PVWxSheetPage {
public:
  PVWxMarginPage(wxWindow* parent, CMarginPage& model);

  void ShowModel() override;

private:
  CMarginPage& model_;
  std::array<wxTextCtrl*, 5> fields_{};
  wxCheckBox* skipFirst_ = nullptr;
};
