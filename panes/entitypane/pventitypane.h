#pragma once

#include "base/core/pvtypes.h"
#include "model/document/pventitytable.h"
#include "panes/dialogkit/pvdyndialog.h"

#include <string>
#include <vector>

class PVCommand;
class PVDocEditor;

// One listed entity: its name, the nine-character type text and the value.
struct PVEntityPaneRow {
  std::u16string name;
  std::u16string type;
  std::u16string value;
};

// The insert entity pane's window: the filter (control 100), the list (600)
// and Insert (103).
class PVEntityListFace {
public:
  virtual ~PVEntityListFace() = default;
  virtual void ShowFilter(const std::vector<std::u16string>& items, int selected) = 0;
  // Column widths in pixels: name, type, value.
  virtual void ShowRows(const std::vector<PVEntityPaneRow>& rows, int selected, const int (&widths)[3]) = 0;
  virtual void EnableInsert(bool enable) = 0;
  virtual void ShowPane(bool show) = 0;
  virtual bool IsPaneShown() const = 0;
  // The pane is deleted before its window.
  virtual void OnPaneGone() {}
};

// The insert entity pane (pane type 9): the general entities declared for
// the active document, all of them or those of one linked entity set, and
// the insertion of a reference to the chosen one as command 20314.
class PVEntityPane : public PVDynDialog {
public:
  static constexpr int kPaneType = 9;
  static constexpr PVInt32 kInsertEntityCommand = 20314;

  // Who the pane asks for the active editor and dispatches through.
  struct Host {
    PVDocEditor* (*activeEditor)() = nullptr;
    void (*dispatch)(PVDocEditor& editor, PVCommand& command) = nullptr;
  };

  explicit PVEntityPane(Host host);
  ~PVEntityPane() override;

  void SetFace(PVEntityListFace* face);

  PVPane* Show(bool show) override;
  bool IsVisible() const override;
  // The pane update: forced, dirty, or another document's table is active.
  void Refresh(bool force) override;
  void RefreshFor(PVDocEditor* editor);
  // Other operations changed the declarations (only while the pane is in use).
  void MarkDirty();
  bool IsDirty() const { return dirty_; }

  // The filter: item 0 all entities, then the linked sets by name.
  void ChooseFilter(int index);
  void SelectRow(int index);
  // The selected entity's reference in the listed source; a null one when
  // nothing is selected.
  PVEntityRefEntry GetSelectedEntity() const;
  void Insert();

  const std::vector<std::u16string>& GetFilterItems() const { return filter_; }
  const std::vector<PVEntityPaneRow>& GetRows() const { return rows_; }
  int GetSelectedRow() const { return selected_; }
  // How often a source was listed (a source listed again rebuilds nothing).
  int GetListingCount() const { return listings_; }

  // The type text of a table entity's declaration.
  static std::u16string TypeText(PVUInt16 kind, bool declared);

private:
  void ListSource(const PVEntityRefEntry& source);
  void ClearRows();
  void ShowRows();

  Host host_;
  PVEntityListFace* face_ = nullptr;
  const PVEntityTable* table_ = nullptr;  // the table shown, not owned
  PVEntityRefEntry listed_;               // the source listed
  std::vector<std::u16string> filter_;
  std::vector<PVEntityPaneRow> rows_;
  int selected_ = -1;
  int listings_ = 0;
  bool dirty_ = false;
  bool inUse_ = false;
};
