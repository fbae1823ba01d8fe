#pragma once

#include "base/core/pvtypes.h"
#include "engine/tables/pvtableproperties.h"
#include "panes/tables/pvtablepane.h"
#include "panes/tables/pvtablesheet.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVCommand;
class PVDocEditor;

// The Edit Table pane (19 for CALS tables, 28 for HTML tables): it reads
// the table at the caret into the record its property sheet shows, and on
// apply collects the sheet into a second record and sends 20722 with
// itself as the command's pointer, so that the command finds both.
class PVEditTablePane : public PVTablePane, public PVTablePropsRecords {
public:
  static constexpr int kCalsPaneType = 19, kHtmlPaneType = 28;
  static constexpr PVUInt16 kTitleMessage = 4247;
  // The sheet window's place, kept between shows.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  PVEditTablePane(bool cals, Dispatch dispatch, ActiveEditor activeEditor);

  bool IsCals() const { return sheet_.IsCals(); }
  PVTableSheet& GetSheet() { return sheet_; }
  // Reads the record at the caret and loads the sheet when it differs
  // from the one shown; true when it did.
  bool Update() override;
  // Whether the last load changed the set of pages.
  bool PagesChanged() const { return pagesChanged_; }
  // The page to show for the record's page count, and the page the
  // author turned to (not while the sheet is being filled).
  int RememberedPage() const;
  void PageChanged(int index);
  void SetFilling(bool filling) { filling_ = filling; }

  // Collects the sheet and sends 20722; false when nothing was sent.
  bool Apply();

  // The column name check of the CALS column page: the warning, if any.
  std::optional<std::u16string> ChangeColumnName(std::size_t control, const std::u16string& text);

  const PVTableProperties* ShownRecord() const override { return shown_.get(); }
  const PVTableProperties* AppliedRecord() const override { return applied_.get(); }

  const std::optional<Rect>& GetSavedRect() const { return savedRect_; }
  void SetSavedRect(const Rect& rect) { savedRect_ = rect; }

private:
  PVTableProperties Read(PVDocEditor* editor) const;
  PVTableAttributeQuery AttributeQuery(PVDocEditor* editor) const;
  // The slot of remembered pages for the shown record's page count.
  std::size_t PageSlot() const;

  PVTableSheet sheet_;
  std::unique_ptr<PVTableProperties> shown_;
  std::unique_ptr<PVTableProperties> applied_;
  std::vector<std::u16string> columnNames_;
  int ownColumn_ = -1;
  // The page last shown for two, three, four and any other number of pages.
  std::array<int, 4> pageOfCount_{1, 1, 3, 0};
  bool filling_ = false;
  bool pagesChanged_ = false;
  std::optional<Rect> savedRect_;
};
