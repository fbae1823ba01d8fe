#pragma once

#include "base/core/pvtypes.h"
#include "shell/pvpane.h"
#include "shell/pvpanefaces.h"

#include <optional>
#include <string>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVEntityTable;
struct PVEntityDeclState;

// The values of the declaration pane's fields: name 301, system identifier
// 303, public identifier 304, notation 701 with the items of its combo box.
struct PVEntityFields {
  std::u16string name;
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
};

// The entity declaration pane: the declarations of one kind in the active
// document's entity table, created (401), changed (402) and deleted (403)
// there; the derived panes give the kind, the values and their checks.
// The command ids under which a pane's edits are kept in the document's
// history, which names them by these ids (in its lists and in recorded
// macros): declaring, changing and deleting a declaration.
struct PVEntityEditCommands {
  PVInt32 declare = 0, change = 0, remove = 0;
};

class PVEntityDeclPane : public PVPane {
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
  virtual bool CheckBeforeStoring() = 0;
  // 1 an external text entity, 4 an external data entity.
  virtual PVUInt16 GetDeclarationType() const = 0;
  virtual std::u16string GetPublicId() const { return fields_.publicId; }
  virtual std::u16string GetSystemId() const { return fields_.systemId; }
  virtual std::u16string GetNotation() const { return {}; }
  virtual unsigned long GetHelpTopic() const = 0;
  virtual void UpdateEnabling();
  virtual void Browse() {}

  // The active document editor and its document; null when none.
  static PVDocEditor* ActiveEditor();
  static PVDocument* ActiveDocument();
  // Asks before storing a declaration without a system identifier; true
  // when the author agrees or no interface is shown.
  bool ConfirmEmptySystemId(PVUInt16 textMessage) const;
  void Redraw();

  PVEntityFields fields_;
  bool browseEnabled_ = false;

private:
  // The rows of the active document's declarations of this pane's kind.
  std::vector<PVEntityRow> ListRows();
  void FillRows();
  // The name is a name and no value needs both quote characters.
  bool ValuesAreStorable() const;
  void Store(PVEntityTable& table, PVUInt16 id) const;
  // Records the edit of the named declaration (from `before` to what the
  // table holds now) as an undoable step and lists the rows again.
  void AfterEdit(PVInt32 command, const std::u16string& name, const PVEntityDeclState& before, PVUInt16 selectId);

  PVEntityEditCommands commands_;
  PVEntityPaneFace* face_ = nullptr;
  const PVDocument* listedDocument_ = nullptr;  // compared only
  std::vector<PVEntityRow> rows_;
  int selected_ = -1;
};
