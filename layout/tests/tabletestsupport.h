#pragma once

#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tests/layouttestsupport.h"
#include "style/pvstyle.h"

#include <memory>
#include <string>
#include <utility>

// A text record whose text an edit changes in place.
class EditableText : public PVFixedTextBox {
public:
  using PVFixedTextBox::PVFixedTextBox;
  void Set(std::u16string text) { text_ = std::move(text); }
};

// A document of one table made by hand: rows of cells holding one text
// each, laid out by the flow formatter in a root block of a width. The
// fixed font makes every character 6 units wide and every line 14 high.
// The table attributes are the defaults of records without a table
// element: border 1, cell spacing 2, cell padding 1.
struct TableDocument {
  RecordingDisplay display;
  PVElementBox root{kBoxRoot, nullptr, nullptr};
  PVStyleStateStack states{display};
  std::unique_ptr<PVRootBlock> block;
  PVTableBox* table = nullptr;

  explicit TableDocument(std::unique_ptr<PVStyle> tableStyle = nullptr) {
    table = static_cast<PVTableBox*>(
        root.GetChildList()->Append(std::make_unique<PVTableBox>(std::move(tableStyle), nullptr)));
  }
  ~TableDocument() {
    block.reset();
    root.GetChildList()->Clear();
  }
  PVLayoutBox* Row(PVTableBox* in = nullptr) {
    return (in ? in : table)->GetChildList()->Append(std::make_unique<PVElementBox>(kBoxTableRow, nullptr, nullptr));
  }
  PVCellBox* Cell(PVLayoutBox* row, std::u16string text, PVInt32 columnSpan = 1, PVInt32 rowSpan = 1) {
    auto* cell = static_cast<PVCellBox*>(row->GetChildList()->Append(std::make_unique<PVCellBox>(nullptr, nullptr)));
    cell->SetSpans(rowSpan, columnSpan);
    cell->GetChildList()->Append(std::make_unique<EditableText>(std::move(text)));
    return cell;
  }
  // Changes the text of a cell; the record that changed.
  static PVLayoutBox* Edit(PVCellBox* cell, std::u16string text) {
    auto* record = static_cast<EditableText*>(cell->GetChildList()->First());
    record->Set(std::move(text));
    return record;
  }
  // A table inside a cell of a row.
  PVTableBox* NestedTable(PVLayoutBox* row) {
    auto* cell = static_cast<PVCellBox*>(row->GetChildList()->Append(std::make_unique<PVCellBox>(nullptr, nullptr)));
    return static_cast<PVTableBox*>(cell->GetChildList()->Append(std::make_unique<PVTableBox>(nullptr, nullptr)));
  }
  void Layout(PVInt32 width) {
    block = std::make_unique<PVRootBlock>(0, width, 0xFFFF);
    PVFlowFormatter formatter(display);
    formatter.FormatChildren(&root, block.get(), states);
  }
  PVTableBlock& Table(PVTableBox* of = nullptr) const {
    return *static_cast<PVTableBlock*>((of ? of : table)->laidOutBlock);
  }
  // The border-box widths of the cells of the first row and the table
  // width, as "16 40 | 64".
  static std::string Widths(const PVTableBlock& t) {
    std::string text;
    for (PVInt32 c = 0; c < t.ColumnCount(); ++c) text += std::to_string(t.ColumnWidth(c) - t.cellSpacing) + " ";
    return text + "| " + std::to_string(t.tableWidth);
  }
};

// The tables outside cells under a block that let their cells go, and all
// such tables; no cell is brought back.
inline void countTablesLetGo(const PVLayoutBlock& block, std::pair<int, int>& counts) {
  if (const auto* table = dynamic_cast<const PVTableBlock*>(&block)) {
    counts.first += table->CellsGone();
    ++counts.second;
  } else if (const auto* container = dynamic_cast<const PVContainerBlock*>(&block)) {
    for (const PVLayoutBlock* b = container->FirstChild(); b; b = b->next) countTablesLetGo(*b, counts);
  }
}

inline std::pair<int, int> tablesLetGo(const PVLayoutBlock& block) {
  std::pair<int, int> counts;
  countTablesLetGo(block, counts);
  return counts;
}
