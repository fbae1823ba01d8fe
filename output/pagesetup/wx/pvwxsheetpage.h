#pragma once

#include <wx/panel.h>

// A page of the Page Setup dialog's notebook over its page without a
// window: it shows what its page holds after the dialog asked the page
// something, and hands its fields' texts over before OK.
class PVWxSheetPage : public wxPanel {
public:
  using wxPanel::wxPanel;

  virtual void ShowModel() = 0;
  virtual void StoreTexts() {}
};
