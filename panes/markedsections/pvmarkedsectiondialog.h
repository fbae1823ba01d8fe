#pragma once

#include "engine/entities/pvparamentitydeclop.h"
#include "panes/dialogkit/pvdyndialog.h"

#include <string>

class PVDocEditor;

// The marked-section pane (type 13): the active document's parameter
// entities that carry a marked-section status, the selected one's name,
// comment and status, and the commands that declare (293), change (26) and
// delete (67) such an entity, which read the pane as their dialog.
class PVMarkedSectionDialog : public PVDynDialog, public PVParamEntityDialog {
public:
  static constexpr int kPaneType = 13;
  static constexpr PVUInt16 kList = 101;
  static constexpr PVUInt16 kDeclare = 102;
  static constexpr PVUInt16 kChange = 103;
  static constexpr PVUInt16 kDelete = 104;
  static constexpr PVUInt16 kHelp = 4;
  static constexpr PVUInt16 kName = 105;
  static constexpr PVUInt16 kComment = 106;
  static constexpr PVUInt16 kChecks = 110;
  static constexpr PVUInt16 kContent = 109;
  static constexpr unsigned long kHelpTopic = 131;

  explicit PVMarkedSectionDialog(void* owner);

  // Lists the editor's status entities (none without one) and selects the
  // named one, else the first.
  void Reload(PVDocEditor* editor, const std::u16string* name);
  int GetNameColumn() const { return nameColumn_; }
  std::u16string GetStatusLine();

  // The dialog the commands read.
  std::u16string GetName() const override;
  PVUInt16 GetStatus() const override { return status_; }
  std::u16string GetComment() const override;
  void SelectNameFrom(PVUInt32) override {}
  // After a command changed the table: the list again, the name kept.
  void Refresh() override;

  void Refresh(bool shown) override;
  bool BeforeItemAction(PVUInt16 id, int flag, PVInt32 value) override;
  bool AfterItemAction(PVUInt16 id, int flag, PVInt32 value) override;

private:
  void ItemChanged(PVUInt16 id);
  void ShowSelectedEntity();
  void ClearFields();
  void ReadStatus();
  void ShowDescription();
  void Send(PVInt32 command);

  PVDocEditor* editor_ = nullptr;  // compared and asked only
  PVInt32 changeCount_ = -1;
  PVUInt16 status_ = 2;
  int nameColumn_ = 0;
};
