/*
 * Keeps a list's rows as tab-separated text and copies them into the dialog's list control. Until
 * ClearRows runs, RowCount and RowText read the control; afterwards they read rows_. New content
 * goes in as ClearRows, then AddRow calls, then Refill, because AddRow changes rows_ alone and
 * leaves the control as it was. Attach turns the column starts into tab stops and, with a header,
 * into pixel widths that Refill fits the rows to. When the user picks a row, OnCommand copies the
 * control's selection into the row marks, so the next Refill can restore it.
 */
#include "panes/dialogkit/pvdynlist.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynheader.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>
#include <cwctype>
#include <new>

namespace {

// Both styles contain pvdyn::kListUseTabStops (0x80), which the tab-separated rows depend on; the
// multi style adds only pvdyn::kListExtendedSel (0x800).
constexpr PVUInt32 kSingleStyle = 0x00A30083;
constexpr PVUInt32 kMultiStyle = 0x00A30883;

std::u16string trimmedRight(std::u16string text) {
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

char16_t folded(char16_t c) { return static_cast<char16_t>(std::towlower(static_cast<wint_t>(c))); }

// Compares one UTF-16 unit at a time after towlower, so the order follows the C locale in force.
bool lessIgnoringCase(const std::u16string& a, const std::u16string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return folded(x) < folded(y); });
}

}  // namespace

PVDynList::PVDynList(const PVWChar* label, const PVDynPoint* position, const PVDynSize* size, int columnCount,
                     const int* columnWidths, PVUInt16 id, PVDynDialog* dialog, bool closesDialog,
                     PVInt32 commandId, PVCmdTarget* commandTarget, bool singleSelect, int keepSelectionArg,
                     int visibleRows)
    : PVDynItem(label, position, size, kDynList, id, dialog, closesDialog, commandId, commandTarget),
      columnCount_(columnCount),
      singleSelect_(singleSelect),
      keepSelection_(keepSelectionArg == 0) {
  // columnStarts_ holds running sums: widths 10, 20, 5 give starts 0, 10, 30 and a totalWidth_ of
  // 35. Null columnWidths counts as width 0 throughout.
  for (int i = 0; i < columnCount; ++i) {
    columnStarts_.push_back(totalWidth_);
    totalWidth_ += columnWidths ? columnWidths[i] : 0;
  }
  labelAbove_ = true;
  if (size) return;
  // The height has one line more than visibleRows, for the label above: 5 rows at a base unit of
  // 16 give 16 + 80 + 2 = 98.
  const PVDynSize extent{DynCharsWidth(totalWidth_),
                         static_cast<PVInt16>(GetDialogBaseUnitY() + GetDialogBaseUnitY() * visibleRows + 2)};
  PVDynWindow::SetSize(&extent);
}

void PVDynList::AddRow(const PVWChar* const* cells, int count) { AddRowWithData(cells, count, nullptr); }

void PVDynList::AddRowWithData(const PVWChar* const* cells, int count, void* data) {
  std::u16string text;
  // A tab follows each cell while there is room and the last one is dropped below, so "Ann" and
  // "12" become "Ann\t12". The cell that reaches kMaxRowLength is cut there and later cells are
  // left out.
  for (int i = 0; i < count && text.size() < kMaxRowLength; ++i) {
    const std::u16string_view cell = cells[i] ? cells[i] : u"";
    text += cell.substr(0, kMaxRowLength - text.size());
    if (text.size() < kMaxRowLength) text += u'\t';
  }
  if (!text.empty() && text.back() == u'\t') text.pop_back();
  InsertRow({trimmedRight(std::move(text)), false, data});
}

// The key runs from the sort column to the end of the row, so later columns break ties. With
// sortColumn_ 2, "a\tb\tc" gives "b\tc"; a row with too few fields gives an empty key and sorts
// first.
std::u16string PVDynList::SortKey(const std::u16string& text) const {
  std::size_t start = 0;
  for (int field = 1; field < sortColumn_; ++field) {
    const std::size_t tab = text.find(u'\t', start);
    if (tab == std::u16string::npos) return {};
    start = tab + 1;
  }
  return text.substr(start);
}

void PVDynList::InsertRow(Row row) {
  auto at = rows_.end();
  if (sortColumn_ >= 1 && sortColumn_ <= columnCount_) {
    const std::u16string key = SortKey(row.text);
    // Stops at the first row whose key is greater, so a new row lands after those with an equal
    // key and insertion order is kept among them.
    at = std::find_if(rows_.begin(), rows_.end(),
                      [&](const Row& other) { return lessIgnoringCase(key, SortKey(other.text)); });
  }
  rows_.insert(at, std::move(row));
}

void* PVDynList::GetRowData(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].data : nullptr;
}

void PVDynList::ClearRows() {
  // The control stays hidden while rows are added; Refill shows it again.
  if (PVDynControl* control = GetControl()) control->Show(false);
  rows_.clear();
  rowsKept_ = true;
}

void PVDynList::Refill() {
  PVDynControl* control = GetControl();
  if (!rowsKept_ || !control) return;
  control->ResetContent();
  bool anySelected = false;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int index = static_cast<int>(i);
    // Entry i must be rows_[i], since the selection calls here and in Select use the same index
    // for both. An empty headerWidths_ means no header is attached, and the text goes in as it is.
    control->InsertEntry(index, headerWidths_.empty() ? rows_[i].text : FitRowToHeader(headerWidths_, rows_[i].text));
    if (!rows_[i].selected) continue;
    anySelected = true;
    if (singleSelect_)
      control->SetSelection(index);
    else
      control->SetEntrySelected(index, true);
  }
  if (!anySelected && keepSelection_ && !rows_.empty()) control->SetSelection(0);
  control->Show(true);
}

int PVDynList::RowCount() const {
  if (rowsKept_) return static_cast<int>(rows_.size());
  const PVDynControl* control = GetControl();
  return control ? control->GetEntryCount() : 0;
}

std::u16string PVDynList::RowText(int row) const {
  if (rowsKept_) return rows_[row].text;
  // GetCell checks the row against RowCount first, and that is 0 without a control, so a row that
  // passes the check implies a control here.
  return GetControl()->GetEntry(row);
}

// The returned pointer refers to cellBuffer_ and holds only until the next GetCell or GetEntryText
// call on this list.
const PVWChar* PVDynList::GetCell(int row, int column) {
  if (row < 0 || row >= RowCount() || column >= columnCount_) return nullptr;
  std::u16string text = RowText(row);
  if (column >= 0) {
    const std::vector<std::u16string> fields = SplitAtTabs(text);
    // A row with fewer fields than columns answers with its last field: column 2 of "a\tb" gives
    // "b".
    text = fields[std::min<std::size_t>(column, fields.size() - 1)];
  }
  cellBuffer_ = trimmedRight(std::move(text));
  return cellBuffer_.c_str();
}

// Changes the marks only, not the control. Row -1, which GetInt returns when nothing is selected
// or the list is multi-select, leaves the marks as they are.
void PVDynList::MarkRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  if (singleSelect_)
    for (Row& other : rows_) other.selected = false;
  rows_[row].selected = true;
}

void PVDynList::Select(int row, bool on) {
  if (row < 0 || row >= RowCount()) return;
  if (row < static_cast<int>(rows_.size())) {
    if (on)
      MarkRow(row);
    else
      rows_[row].selected = false;
  }
  PVDynControl* control = GetControl();
  if (!control) return;
  // The control has separate calls for the two list types. In a single-select list, switching a
  // row off clears the control's selection only if keepSelection_ is false.
  if (!singleSelect_)
    control->SetEntrySelected(row, on);
  else if (on)
    control->SetSelection(row);
  else if (!keepSelection_)
    control->SetSelection(-1);
}

void PVDynList::SelectString(const PVWChar* text, bool on) {
  const std::u16string_view wanted = text ? text : u"";
  const int count = RowCount();
  for (int row = 0; row < count; ++row)
    if (const PVWChar* cell = GetCell(row, 0); cell && wanted == cell) return Select(row, on);
  Select(0, on);
}

PVInt32 PVDynList::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  if (!singleSelect_) return -1;
  // A live control is the authority on the selection; the marks answer only while there is none.
  if (const PVDynControl* control = GetControl()) return control->GetSelection();
  const auto marked = std::find_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected; });
  return marked == rows_.end() ? -1 : static_cast<PVInt32>(marked - rows_.begin());
}

PVInt32 PVDynList::SetInt(PVInt32 value, PVUInt16 id) {
  return id != kNoId ? PVDynItem::SetInt(value, id) : value;
}

const PVWChar* PVDynList::GetString(PVUInt16 id) { return id != kNoId ? PVDynItem::GetString(id) : nullptr; }

void PVDynList::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= columnCount_) return;
  // The last column has no following start, so totalWidth_ serves as its end. With starts 0, 10,
  // 30 and total 35, setting column 1 to 25 changes it by 5, giving starts 0, 10, 35 and total 40.
  const int end = column + 1 < columnCount_ ? columnStarts_[column + 1] : totalWidth_;
  const int change = width - (end - columnStarts_[column]);
  for (int i = column + 1; i < columnCount_; ++i) columnStarts_[i] += change;
  totalWidth_ += change;
}

bool PVDynList::Sort(int column) {
  if (column < 1 || column > columnCount_ || !rowsKept_) return false;
  sortColumn_ = column;
  // The rows are taken out and inserted again one by one, so InsertRow places each by the new
  // sortColumn_. Rows with equal keys keep their previous order.
  std::vector<Row> rows = std::move(rows_);
  rows_.clear();
  for (Row& row : rows) InsertRow(std::move(row));
  Refill();
  return true;
}

// Each stop is the end of a column times 5: starts 0, 10, 30 with total 35 give 50, 150, 175.
std::vector<int> PVDynList::TabStops() const {
  std::vector<int> stops;
  for (int i = 0; i + 1 < columnCount_; ++i) stops.push_back(columnStarts_[i + 1] * 5);
  if (columnCount_ > 0) stops.push_back(totalWidth_ * 5);
  return stops;
}

int PVDynList::OnHeaderNotify(int code, int column, int width) {
  if (code == kHeaderItemClick) {
    // Header columns count from 0, sort columns from 1.
    Sort(column + 1);
  } else if (code == kHeaderEndTrack && column >= 0 && column < static_cast<int>(headerWidths_.size())) {
    // A negative width keeps the stored one, which is still put through the minimum check.
    if (width >= 0) headerWidths_[column] = width;
    EnforceMinColumnWidth(headerWidths_, column);
    if (PVDynControl* control = GetControl()) {
      control->SetColumnWidths(headerWidths_);
      control->SetTabStops(TabStopsFromHeader(headerWidths_));
    }
    // The entries were fitted to the old widths, so they have to be written again.
    Refill();
  }
  return 0;
}

void PVDynList::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  WriteLabel(dialogTemplate);
  // The label takes the top of the item's rectangle, and the control is moved down and shortened
  // by the same amount, so its bottom edge stays put.
  const PVInt16 labelRoom = text_.empty() ? 0 : static_cast<PVInt16>(GetDialogBaseUnitY() + 2);
  dialogTemplate.AppendControl(pvdyn::kListBox, singleSelect_ ? kSingleStyle : kMultiStyle, u"", GetLeft(),
                               static_cast<PVInt16>(GetTop() + labelRoom), GetWidth(),
                               static_cast<PVInt16>(GetHeight() - labelRoom), id_);
}

void PVDynList::Attach() {
  PVDynControl* control = GetControl();
  const std::vector<int> stops = TabStops();
  if (control) control->SetTabStops(stops);
  if (rowsKept_ && !rows_.empty()) Refill();
  PVDynItem::Attach();
  // Without a header headerWidths_ stays empty, so Refill does no fitting and OnHeaderNotify
  // ignores column drags.
  if (headerId_ == kNoId || !control) return;
  headerWidths_ = HeaderWidthsFromTabStops(stops);
  control->SetColumnTitles(SplitAtTabs(columnTitles_));
  control->SetColumnWidths(headerWidths_);
}

int PVDynList::Notify(int flag, PVInt32 value) {
  dialog_->BeforeItemAction(id_, flag, value);
  return dialog_->AfterItemAction(id_, flag, value);
}

int PVDynList::ActivateFromList(int flag, PVInt32 selection, PVInt32& a, PVInt32& b, int code) {
  activating_ = true;
  const int result = Notify(flag, selection);
  activating_ = false;
  if (commandId_ != 0) {
    // Looks along the dialog's chain for the first button with this list's command and notifies it
    // as well. The search ends at that button even if it is disabled. The kind test must precede
    // the cast, which is unchecked.
    for (PVDynWindow* object = dialog_->GetNext(); object; object = object->GetNext()) {
      if (object->GetKind() != kDynButton) continue;
      auto* button = static_cast<PVDynButton*>(object);
      if (button->CommandId() != commandId_) continue;
      if (button->IsEnabled()) button->Notify(1, -1);
      break;
    }
  }
  dialog_->AfterCommand(code, id_, a, b);
  return result;
}

int PVDynList::OnCommand(int code, int flag, PVInt32 value) {
  PVInt32 a = flag, b = value;
  // When BeforeCommand returns true, the hooks get the incoming value, and neither the marks nor a
  // matching button are touched.
  if (dialog_->BeforeCommand(code, id_, a, b)) return Notify(flag, value);
  const PVInt32 selection = GetInt(kNoId);
  // The branch depends on the global gDynNotifyCode, not on the code argument, which is only
  // passed on to the dialog.
  switch (gDynNotifyCode) {
    case kSelChange:
      MarkRow(selection);
      return Notify(flag, selection);
    case kDoubleClick:
      MarkRow(selection);
      return ActivateFromList(flag, selection, a, b, code);
    case 3:
    case 4:
    case 5:
      // These notifications return the selection without calling the item hooks or changing a
      // mark.
      return selection;
    default:
      return ActivateFromList(flag, selection, a, b, code);
  }
}

PVDynList* NewDynList(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, int columnCount, const int* widths,
                      int rows, int keepSelectionArg, bool singleSelect) {
  // The null size makes the constructor work out the extent from the widths and rows. Command id 0
  // means ActivateFromList looks for no button.
  return pvCheckAlloc(new (std::nothrow) PVDynList(label, nullptr, nullptr, columnCount, widths, id, dialog, false, 0,
                                                   nullptr, singleSelect, keepSelectionArg, rows));
}

PVDynList* NewDynList(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, int columnCount, const int* widths,
                      int rows, int keepSelectionArg, bool singleSelect, PVDynWindow* vRef, PVDynWindow* hRef) {
  PVDynList* list = NewDynList(dialog, id, label, columnCount, widths, rows, keepSelectionArg, singleSelect);
  // With false for alignment, PlaceItem puts the list below vRef and to the right of hRef, rather
  // than level with their top and left edges.
  list->SetVerticalRef(vRef, false);
  list->SetHorizontalRef(hRef, false);
  return list;
}
