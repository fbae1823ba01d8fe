#pragma once

#include "engine/editor/pvsourcemodefactory.h"

#include <map>
#include <memory>

class PVFindPaneAccess;

// The find and replace pane of the program's shell; null when it has none.
PVFindPaneAccess* pvShellFindPane();

// The program's plain-text view: each document editor's source controller,
// made when the editor first enters the view, and the operations of the
// commands that run there.
class PVSourceViews : public PVSourceViewService {
public:
  PVSourceViews();
  ~PVSourceViews() override;

  // The document's markup (re-formatted when pretty printing is on) goes
  // into the editor's buffer with the selection in place; the history's
  // operations of an earlier text go.
  bool TakeDocument(PVDocEditor& editor) override;
  PVOperation* CreateOperation(PVDocEditor& editor, const PVSourceRequest& request, PVCommand& command) override;
  PVSourceController* ControllerOf(PVDocEditor& editor) override;
  void ForgetEditor(PVDocEditor& editor) override;
  // The element at the caret of the active editor's plain-text view.
  const PVWChar* GetCurrentElementName() const override;
  std::optional<PVSourceTag> GetCurrentTag() const override;

private:
  std::map<const PVDocEditor*, std::unique_ptr<PVSourceController>> controllers_;
  mutable std::u16string currentName_;
};
