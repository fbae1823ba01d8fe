#pragma once

#include "base/core/pvtypes.h"
#include "engine/entities/pventitydeclop.h"
#include "panes/pvpane.h"
#include "panes/pvpanefaces.h"

#include <optional>
#include <string>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVEntityTable;

// The values of the declaration pane's fields: name 301, system identifier
// 303 (the replacement text for internal entities), public identifier 304,
// notation 701 with the items of its combo box.
struct PVEntityFields {
  std::u16string name;
  std::u16string text;
  std::u16string systemId;
  std::u16string publicId;
  std::u16string notation;
  std::vector<std::u16string> notationItems;
};

// One row of the declaration list 600: the name and the value column.
struct PVEntityRow {
  PVUInt16 id = 0;
  std::u16string name;
  std::u16string value;
  bool operator==(const PVEntityRow&) const = default;
};

// The windowed face of a declaration pane: it shows what the pane holds and
// hands the author's typing back through the pane's fields.
class PVEntityPaneFace : public PVPaneFace {
public:
  // The rows, the selection, the fields and the enabling changed.
  virtual void Redraw() = 0;
  // The face's controls are copied into the pane's fields.
  virtual void StoreFields() {}
  // The name field's selection runs from the column to its end.
  virtual void SelectNameFrom(PVUInt32) {}
};

// The entity declaration pane: the declarations of one kind in the active
// document's entity table, created (401), changed (402) and deleted (403)
// there through the document editor's declaration commands, the pane being
// the dialog they read their values from; the derived panes give the kind
// and the values.
// The command ids under which a pane's edits are kept in the document's
// history, which names them by these ids (in its lists and in recorded
// macros): declaring, changing and deleting a declaration.
struct PVEntityEditCommands {
  PVInt32 declare = 0, change = 0, remove = 0;
};

class PVEntityDeclPane : public PVPane, public PVEntityDeclDialog {
public:
  static constexpr int kCmdDeclare = 401;
  static constexpr int kCmdChange = 402;
  static constexpr int kCmdDelete = 403;
  static constexpr int kCmdBrowse = 406;
  static constexpr int kCmdHelp = 9;


  ~PVEntityDeclPane() override;
  const PVEntityEditCommands& GetEditCommands() const { return commands_; }
  void SetFace(PVEntityPaneFace* face);
  PVEntityPaneFace* GetFace() const { return face_; }
  PVPane* Show(bool show) override;
  // A change of the active document refills the list; the enabling follows.
  void IdleUpdate(int) override;
  void Refresh() override;

  PVEntityFields& GetFields() { return fields_; }
  const std::vector<PVEntityRow>& GetRows() const { return rows_; }
  int GetSelectedRow() const { return selected_; }
  // Selects a row (-1 none) and shows its entity.
  void SelectRow(int row);
  bool IsCommandEnabled(int command) const;

  // The dialog the declaration commands read.
  std::u16string GetName() const override { return fields_.name; }
  PVUInt16 GetType() const override { return GetDeclarationType(); }
  std::u16string GetText() const override { return {}; }
  void SelectNameFrom(PVUInt32 column) override;

  // Each false when nothing was stored.
  bool Declare();
  bool Change();
  bool Delete();
  bool HandleCommand(int command);

protected:
  explicit PVEntityDeclPane(PVEntityEditCommands commands) : commands_(commands) {}

  // The operations the derived pane supplies, in the order of its slots.
  virtual void ShowEntity(PVUInt16 id) = 0;  // kNoId: no entity
  virtual bool AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) = 0;
  // 1 an external text entity, 4 an external data entity.
  virtual PVUInt16 GetDeclarationType() const = 0;
  std::u16string GetPublicId() const override { return fields_.publicId; }
  std::u16string GetSystemId() const override { return fields_.systemId; }
  std::u16string GetNotation() const override { return {}; }
  virtual unsigned long GetHelpTopic() const = 0;
  virtual void UpdateEnabling();
  virtual void Browse() {}

  // The active document editor and its document; null when none.
  static PVDocEditor* ActiveEditor();
  static PVDocument* ActiveDocument();
  void Redraw();

  PVEntityFields fields_;
  bool browseEnabled_ = false;

private:
  // The rows of the active document's declarations of this pane's kind.
  std::vector<PVEntityRow> ListRows();
  void FillRows();
  // Sends the declaration command with the pane as its dialog; when it is
  // done, lists the rows again with the named entity's selected.
  bool SendEdit(PVInt32 command);

  PVEntityEditCommands commands_;
  PVEntityPaneFace* face_ = nullptr;
  const PVDocument* listedDocument_ = nullptr;  // compared only
  std::vector<PVEntityRow> rows_;
  int selected_ = -1;
};
