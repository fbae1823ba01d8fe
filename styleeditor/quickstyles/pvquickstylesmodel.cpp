/*
 * Keeps an editable grid, one row per element name, over a sheet's rule tree and carries edits
 * from cells to tree to file. Open must come before FillRows, because the cells are read from the
 * tree it loads. Cell edits change only the grid and its flags until Write merges the edited rows
 * and saves the sheet. Apply and Save both go through Write; after Apply, RestoreOnCancel can
 * still put the starting file back, while Save gives that up.
 */
#include "styleeditor/quickstyles/pvquickstylesmodel.h"

#include "base/urls/pvpath.h"
#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"
#include "styleeditor/pvsheetbytes.h"
#include "style/pvsheetnodes.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace {

// Indexed by column number, like kToggleKeywords below, so the order of both tables must follow
// the column constants.
constexpr std::array<std::u16string_view, 6> kProperties{u"", u"text-align", u"display", u"font-weight",
                                                        u"font-style", u"font-size"};
// The keyword a double-click toggles in the Block, Bold and Italic columns.
constexpr std::array<std::u16string_view, 6> kToggleKeywords{u"", u"", u"block", u"bold", u"italic", u""};

std::u16string lowerCase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = pvToLower(c);
  return lower;
}

// Only the last path component is searched for a dot: "my.site/main" becomes "my.site/main.css",
// while "main.txt" stays unchanged.
std::u16string withCssExtension(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  std::u16string full(path);
  if (name.find(u'.') == std::u16string_view::npos) full += u".css";
  return full;
}

// The last rule of the sheet whose selectors hold the name.
PVCssRuleItem* lastRuleHolding(const PVCssRuleItem& root, std::u16string_view name) {
  // Searched from the end because, among rules of equal weight, CSS lets the later one win.
  for (int i = root.ChildCount(); i-- > 0;) {
    const auto& selectors = root.Child(i)->Selectors();
    if (std::find(selectors.begin(), selectors.end(), name) != selectors.end()) return root.Child(i);
  }
  return nullptr;
}

void removeAllPlainChildren(PVCssRuleItem& item) {
  while (!item.RemoveFirstPlainChild().empty()) {
  }
}

}  // namespace

std::u16string_view PVQuickStylesModel::PropertyOf(int column) {
  return column > kElement && column < kColumnCount ? kProperties[std::size_t(column)] : std::u16string_view();
}

bool PVQuickStylesModel::Open(std::u16string_view sheetPath) {
  sheetPath_ = sheetPath.empty() ? std::u16string() : withCssExtension(sheetPath);
  if (sheetPath_.empty()) return false;
  std::error_code error;
  // An unreadable file leaves startingBytes_ empty too, so absence is recorded separately.
  // RestoreOnCancel depends on both being taken before the first write.
  startedMissing_ = !std::filesystem::exists(pvNativePath(sheetPath_), error);
  startingBytes_ = pvReadSheetBytes(pvNativePath(sheetPath_));
  if (startingBytes_)
    sheet_.Open(sheetPath_);
  else
    sheet_.ClearRules();
  return true;
}

int PVQuickStylesModel::FillRows(const PVDocType* docType, std::u16string_view selectedName) {
  rows_.clear();
  selected_.clear();
  int selectedRow = -1;
  if (!docType) return selectedRow;
  std::unordered_set<std::u16string> listed;
  for (PVInt16 id = docType->FirstElementId(); docType->IsValidElementId(id); id = docType->NextElementId(id)) {
    const PVWChar* name = docType->ElementName(id);
    if (!name || !*name) continue;
    // Rows hold the escaped name so that it can be compared with the sheet's selectors;
    // selectedName is compared with the unescaped one.
    std::u16string escaped = escapeCssDots(name);
    if (!listed.insert(escaped).second) continue;
    // The row is not yet appended, so RowCount is the index it is about to get.
    if (selectedRow < 0 && selectedName == name) selectedRow = RowCount();
    Row row;
    row.cells[kElement] = std::move(escaped);
    ShowRowValues(row, kAllColumns);
    rows_.push_back(std::move(row));
  }
  return selectedRow;
}

void PVQuickStylesModel::ShowRowValues(Row& row, int mask) const {
  const PVCssRuleItem* rule = lastRuleHolding(sheet_.Root(), row.cells[kElement]);
  for (int column = kAlign; column < kColumnCount; ++column) {
    // Bit column - 1 stands for a column: mask 4 refreshes only column 3, font-weight.
    if (!(mask & (1 << (column - 1)))) continue;
    const PVCssRuleItem* declaration = rule ? rule->FindChild({std::u16string(PropertyOf(column))}) : nullptr;
    row.cells[std::size_t(column)] = declaration ? declaration->ChildSelector(0) : std::u16string();
  }
}

// Cells are compared without regard to case, so "Bold" and "bold" give "bold". Cells that are all
// empty give an empty text, which differs from the nullopt of an empty selection or differing
// cells.
std::optional<std::u16string> PVQuickStylesModel::GetCommonValue(int column) const {
  std::optional<std::u16string> common;
  for (int row : selected_) {
    const std::u16string& cell = Cell(row, column);
    if (!common)
      common = lowerCase(cell);
    else if (!pvEqualNoCase(*common, cell))
      return std::nullopt;
  }
  return common;
}

// A null text reloads the column's cells from the rule tree. Either way saved_ is dropped, so the
// next Apply or Save writes again.
void PVQuickStylesModel::SetColumnForSelection(int column, const std::u16string* text) {
  pendingMerge_ = true;
  saved_ = false;
  for (int index : selected_) {
    Row& row = rows_[std::size_t(index)];
    if (text) {
      row.cells[std::size_t(column)] = *text;
      row.edited = true;
    } else {
      ShowRowValues(row, 1 << (column - 1));
      row.edited = false;
    }
  }
}

bool PVQuickStylesModel::ToggleCell(int row, int column) {
  // Clamping sends columns outside the table to entry 0 or 5, whose keywords are empty, so they
  // are refused like any column without a toggle.
  if (row < 0 || row >= RowCount() || kToggleKeywords[std::size_t(std::clamp(column, 0, 5))].empty()) return false;
  Row& target = rows_[std::size_t(row)];
  std::u16string& cell = target.cells[std::size_t(column)];
  // The toggle looks only at whether the cell is empty: "inline" in the Block column is cleared,
  // not replaced by "block".
  cell = cell.empty() ? std::u16string(kToggleKeywords[std::size_t(column)]) : std::u16string();
  target.edited = true;
  pendingMerge_ = true;
  saved_ = false;
  return !cell.empty();
}

PVCssRuleItem PVQuickStylesModel::BuildRuleFromRow(int row) const {
  PVCssRuleItem rule;
  rule.SetOnlySelector(Cell(row, kElement));
  for (int column = kAlign; column < kColumnCount; ++column) {
    PVCssRuleItem declaration;
    declaration.SetOnlySelector(PropertyOf(column));
    // An empty cell still produces a declaration for its property, just without a value child.
    if (!Cell(row, column).empty()) declaration.AddNewChild(Cell(row, column), u"");
    rule.AddChild(declaration, false);
  }
  return rule;
}

// Works in two passes: each edited row becomes a rule in collected, then all of them join the tree
// together. While rows are being handled, lastRuleHolding therefore finds only rules that were
// already in the sheet.
void PVQuickStylesModel::MergeEditsIntoSheet() {
  PVCssRuleItem& root = sheet_.Root();
  std::vector<PVCssRuleItem> collected;
  for (int index = 0; index < RowCount(); ++index) {
    if (!GetRow(index).edited) continue;
    PVCssRuleItem rule = BuildRuleFromRow(index);
    const std::u16string& name = Cell(index, kElement);
    // A rule shared by several selectors must not change for the others. With "h1, h2" and h1
    // edited, h1 leaves the list and gets its own rule: first the shared declarations, then the
    // row's.
    if (PVCssRuleItem* holder = lastRuleHolding(root, name); holder && holder->SelectorCount() > 1) {
      const auto& selectors = holder->Selectors();
      holder->RemoveSelector(int(std::find(selectors.begin(), selectors.end(), name) - selectors.begin()));
      PVCssRuleItem own;
      own.SetOnlySelector(name);
      own.MergeDeclarations(*holder);
      own.MergeDeclarations(rule);
      rule = std::move(own);
    } else if (!holder) {
      removeAllPlainChildren(rule);
    }
    if (rule.ChildCount() > 0) collected.push_back(std::move(rule));
  }
  if (!collected.empty()) {
    for (const PVCssRuleItem& rule : collected) root.AddChild(rule, false);
    // Merging comes before the removal, so MergeSameSelectors still sees everything the rows
    // contributed, including declarations without a value. Children of at-rules are left alone.
    root.MergeSameSelectors();
    for (int i = 0; i < root.ChildCount(); ++i)
      if (!root.Child(i)->IsAtRule()) removeAllPlainChildren(*root.Child(i));
    root.GroupEqualDeclarations();
    removeAllPlainChildren(root);
  }
  pendingMerge_ = false;
}

bool PVQuickStylesModel::Write() {
  if (pendingMerge_ || std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.edited; }))
    MergeEditsIntoSheet();
  if (!sheet_.Save(sheetPath_)) return false;
  // Reached only after a successful save; after a failed one the rows stay edited, and the next
  // Write merges and saves them again.
  for (Row& row : rows_) row.edited = false;
  saved_ = true;
  return true;
}

bool PVQuickStylesModel::Apply() {
  if (saved_) return true;
  if (!Write()) return false;
  // Marks the file as changed ahead of the final decision, which is what lets RestoreOnCancel act.
  applied_ = true;
  return true;
}

bool PVQuickStylesModel::Save() {
  const bool written = saved_ || Write();
  // From here on the written state is final, and RestoreOnCancel does nothing unless a later Apply
  // writes again.
  if (written) applied_ = false;
  return written;
}

// Returns true only when the file was really put back or removed; without an earlier Apply it
// touches nothing.
bool PVQuickStylesModel::RestoreOnCancel() {
  if (!applied_) return false;
  applied_ = false;
  if (startingBytes_) return pvWriteSheetBytes(pvNativePath(sheetPath_), *startingBytes_);
  // A file Apply made goes again; one that could not be read stays as it is.
  std::error_code error;
  return startedMissing_ && std::filesystem::remove(pvNativePath(sheetPath_), error);
}

void PVQuickStylesModel::SortBy(int column) {
  // Sorting the same column again flips the direction; a different column starts ascending.
  descending_ = column == sortColumn_ ? !descending_ : false;
  sortColumn_ = column;
  const std::size_t at = std::size_t(column);
  std::stable_sort(rows_.begin(), rows_.end(), [at, descending = descending_](const Row& a, const Row& b) {
    return compareQuickStyleCells(a.cells[at], b.cells[at], descending) < 0;
  });
  // The selection holds row indexes, which name other rows once the order has changed.
  selected_.clear();
}

int compareQuickStyleCells(std::u16string_view a, std::u16string_view b, bool descending) {
  // Empty cells compare as this run of z, which puts them after ordinary Latin words when
  // ascending and before them when descending.
  static constexpr std::u16string_view kLast = u"zzzzzzzzzzzzzz";
  const std::u16string left = lowerCase(a.empty() ? kLast : a);
  const std::u16string right = lowerCase(b.empty() ? kLast : b);
  const int order = left < right ? -1 : (left > right ? 1 : 0);
  return descending ? -order : order;
}
