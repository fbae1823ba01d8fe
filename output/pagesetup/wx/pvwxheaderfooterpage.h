#pragma once

#include "output/pagesetup/wx/pvwxsheetpage.h"

#include <array>

class CHeaderFooterPage;
class wxButton;
class wxCheckBox;
class wxTextCtrl;

// The Header or the Footer page: three texts with the insert buttons of
// their fields, a font button per part, the leader and "Skip the first page".
class PVWxHeaderFooterPage final : public PVWxSheetPage {
public:
  PVWxHeaderFooterPage(wxWindow* parent, CHeaderFooterPage& model);

  void ShowModel() override;
  void StoreTexts() override;

private:
  void Insert(int token);
  void EditFont(int part);
  void EditLeader();

  CHeaderFooterPage& model_;
  std::array<wxTextCtrl*, 3> texts_{};
  wxCheckBox* leader_ = nullptr;
  wxButton* leaderStyle_ = nullptr;
  wxCheckBox* skipFirst_ = nullptr;
};
