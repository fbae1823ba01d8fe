#pragma once

#include "panes/dialogkit/pvdyndialog.h"

#include <optional>
#include <string>
#include <vector>

class PVDocEditor;

// The bookmarks pane (type 15): the active document's named positions in a
// list, a name field offered from the selection, and the commands that set
// (366), go to (161) and remove (323) a bookmark by that name.
class PVBookmarkDialog : public PVDynDialog {
public:
  static constexpr int kPaneType = 15;
  static constexpr PVUInt16 kList = 1005;
  static constexpr PVUInt16 kAdd = 1000;
  static constexpr PVUInt16 kGoTo = 1001;
  static constexpr PVUInt16 kRemove = 1002;
  static constexpr PVUInt16 kName = 1006;
  static constexpr PVInt32 kAddCommand = 366;
  static constexpr PVInt32 kGoToCommand = 161;
  static constexpr PVInt32 kRemoveCommand = 323;

  explicit PVBookmarkDialog(void* owner);

  // Lists the editor's bookmarks (none without one) and selects as
  // pvBookmarkRowToSelect says.
  void Fill(PVDocEditor* editor, const std::u16string* oldName, bool refreshOnly, const std::u16string* newName);
  // The name offered from the editor's selection; nothing without one.
  void ProposeName(PVDocEditor* editor);
  const std::optional<std::u16string>& GetProposedName() const { return proposed_; }
  std::optional<std::u16string> GetSelectedName();
  std::u16string GetEnteredName();

  void Refresh(bool shown) override;
  bool BeforeItemAction(PVUInt16 id, int flag, PVInt32 value) override;
  bool AfterItemAction(PVUInt16 id, int flag, PVInt32 value) override;

private:
  void UpdateButtons();
  // Whether the editor's bookmarks are still the listed ones, in order.
  bool ListsBookmarksOf(const PVDocEditor* editor) const;

  PVDocEditor* editor_ = nullptr;  // compared and asked only
  std::vector<std::u16string> listed_;  // the names the list was last filled with
  std::optional<std::u16string> proposed_;
  std::u16string commandName_;  // the name the pressed button's command carries
};
