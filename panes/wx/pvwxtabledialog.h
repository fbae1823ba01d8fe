#pragma once

#include "panes/tables/pvtablepane.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <functional>
#include <optional>
#include <string>

class wxBoxSizer;
class wxButton;

// A window of a table pane: ShowValues puts the pane's values into its controls.
class PVWxTableWindow {
public:
  virtual ~PVWxTableWindow() = default;
  virtual void ShowValues() = 0;
};

// A modeless table dialog: its controls above OK, Cancel, Apply (12321)
// and Help (1061). OK and Apply run the dialog's action; OK, Cancel and
// closing the window hide the pane.
class PVWxTableDialog : public wxDialog, public PVWxTableWindow {
public:
  static constexpr int kApplyId = 12321;

  PVWxTableDialog(wxWindow* parent, const wxString& title, PVTablePane& pane, unsigned long helpTopic);

protected:
  // Where the dialog's own controls go; Finish adds the buttons below.
  wxBoxSizer* Body() const { return body_; }
  void Finish();
  // The controls' values into the pane (after every edit, and before the action).
  virtual void TakeValues() = 0;
  // Sends the dialog's command.
  virtual void Action() = 0;
  void EnableApply(bool enable);
  PVTablePane& Pane() const { return pane_; }
  // True while ShowValues writes into the controls.
  bool showing_ = false;

private:
  PVTablePane& pane_;
  unsigned long helpTopic_;
  wxBoxSizer* body_;
  wxButton* ok_ = nullptr;
  wxButton* apply_ = nullptr;
};

// The face of a table pane over a window made on the first show.
class PVWxTableFace : public PVTablePaneFace {
public:
  using Make = std::function<wxDialog*()>;  // a dialog that is a PVWxTableWindow
  explicit PVWxTableFace(Make make) : make_(std::move(make)) {}
  ~PVWxTableFace() override;

  void ShowFace(bool show) override;
  bool IsFaceShown() const override { return window_ && window_->IsShown(); }
  void ShowValues() override;
  wxDialog* GetWindow() const { return window_.get(); }

private:
  Make make_;
  wxWeakRef<wxDialog> window_;
};

// The faces of the table panes, by the pane's class; null for another pane.
std::unique_ptr<PVTablePaneFace> pvMakeTableFace(wxWindow* parent, PVTablePane& pane);

// The colour chooser: the colour as "#RRGGBB", none when cancelled.
std::optional<std::u16string> pvChooseColor(wxWindow* owner, const std::u16string& current);
