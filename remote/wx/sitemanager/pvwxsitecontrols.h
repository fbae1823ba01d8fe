#pragma once

#include "remote/sites/manager/pvsitecontrols.h"

#include <functional>

class wxSizer;
class wxWindow;

// The windows of a site manager page's controls: made from the table in
// window order with their numbers as window ids, shown from it and read
// back into it. The author's input is handed to the page's handler between
// a read and a show.
class PVWxSiteControls {
public:
  enum class Input { kText, kClick, kSelect };
  using Handler = std::function<void(Input input, int id)>;

  PVWxSiteControls(wxWindow& parent, PVSiteControls& controls, Handler handler);

  // The controls laid out in two columns: labels and fields.
  wxSizer* Build();
  // The controls one below the other, each label above its field and
  // buttons that follow one another in a row: for a narrow panel.
  wxSizer* BuildStacked();
  void Show();
  void Read();

private:
  wxWindow* MakeWindow(const PVSiteControls::Control& control);
  void OnInput(Input input, int id);

  wxWindow& parent_;
  PVSiteControls& controls_;
  Handler handler_;
  bool showing_ = false;
};
