#pragma once

#include "panes/pvpane.h"

#include <functional>
#include <memory>

class PVCommand;
class PVDocEditor;

// The window of a table pane: shown and hidden with it; ShowValues puts
// the pane's values into its controls again.
class PVTablePaneFace {
public:
  virtual ~PVTablePaneFace() = default;
  virtual void ShowFace(bool show) = 0;
  virtual bool IsFaceShown() const = 0;
  virtual void ShowValues() = 0;
};

// A table dialog or Edit Table pane of the pane table: it follows the
// active editor while shown and sends its commands to it.
class PVTablePane : public PVPane {
public:
  using Dispatch = void (*)(PVDocEditor& editor, PVCommand& command);
  using ActiveEditor = std::function<PVDocEditor*()>;

  PVTablePane(Dispatch dispatch, ActiveEditor activeEditor)
      : dispatch_(dispatch), activeEditor_(std::move(activeEditor)) {}

  void SetFace(std::unique_ptr<PVTablePaneFace> face) { face_ = std::move(face); }
  PVTablePaneFace* GetFace() const { return face_.get(); }

  PVPane* Show(bool show) override;
  bool IsShown() const override { return face_ ? face_->IsFaceShown() : PVPane::IsShown(); }
  // While shown, what changed at the caret is shown.
  void IdleUpdate(int) override;

  // Reads what the pane shows from the active editor; true when it changed.
  virtual bool Update() = 0;

  PVDocEditor* Editor() const { return activeEditor_ ? activeEditor_() : nullptr; }
  Dispatch GetDispatch() const { return dispatch_; }

private:
  Dispatch dispatch_;
  ActiveEditor activeEditor_;
  std::unique_ptr<PVTablePaneFace> face_;
};
