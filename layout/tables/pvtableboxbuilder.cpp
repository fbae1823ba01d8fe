// The builders of tables: markup tables by the table roles of their
// elements, and tables made of display values. Both visit elements only:
// text, references, comments and revision marks directly inside a table, a
// row group or a row are not laid out, nor are parts whose display is none.
#include "base/core/pvfailure.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"
#include "layout/flow/pvboxbuilder.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/tables/pvtablequeries.h"
#include "model/nodes/pvtableroles.h"
#include "style/pvstyle.h"

namespace {

constexpr PVInt32 kRoleTable = 1;
constexpr PVInt32 kRoleHead = 4;
constexpr PVInt32 kRoleFoot = 5;
constexpr PVInt32 kRoleBody = 6;
constexpr PVInt32 kRoleRow = 7;
constexpr PVInt32 kRoleCell = 8;
constexpr PVInt32 kRoleEntryTable = 9;

constexpr PVInt32 kDisplayInline = 1;
constexpr PVInt32 kDisplayCaption = 4;
constexpr PVInt32 kDisplayRow = 5;
constexpr PVInt32 kDisplayCell = 6;
constexpr PVInt32 kDisplayNone = 7;

// Walks the element children of a table part; the others are not seen.
class ElementWalker : public PVNodeVisitor {
public:
  ElementWalker(PVBoxBuilder& builder, PVLayoutRoot& root)
      : PVNodeVisitor(root.GetDocument()), builder_(builder), root_(root) {}
  void WalkChildren(PVNode* node) { WalkRange(node, 0, node->GetLength(), false); }

protected:
  std::shared_ptr<const PVStyle> StyleOf(const PVNode* node) { return root_.ComputeStyle(node, 0); }
  static bool Hidden(const std::shared_ptr<const PVStyle>& style) { return pvDisplayOf(style) == kDisplayNone; }
  // A cell: ::before or the prefix text, the content and ::after.
  void AppendCell(PVBoxListHead& row, PVNode* cell, std::shared_ptr<const PVStyle> style) {
    auto box = std::make_unique<PVCellBox>(std::move(style), cell);
    builder_.BuildDecoratedContent(*box, cell, box->GetStyle());
    row.Append(std::move(box));
  }
  // A caption by its display into the table's caption list; it counts as
  // the element boxes of the flow do.
  void AppendCaption(PVTableBox& table, PVNode* caption, std::shared_ptr<const PVStyle> style) {
    std::unique_ptr<PVElementBox> box = builder_.MakeElementBox(caption, std::move(style));
    if (!box) return;
    table.CaptionList().listNode = caption;
    builder_.BuildCountedContent(*table.CaptionList().Append(std::move(box)), caption);
  }

  PVBoxBuilder& builder_;
  PVLayoutRoot& root_;
};

class RowBuilder : public ElementWalker {
public:
  RowBuilder(PVBoxBuilder& builder, PVLayoutRoot& root, PVBoxListHead& row)
      : ElementWalker(builder, root), row_(row) {}
  void VisitElement(PVNode* element) override;

private:
  PVBoxListHead& row_;
};

class RowGroupBuilder : public ElementWalker {
public:
  RowGroupBuilder(PVBoxBuilder& builder, PVLayoutRoot& root, PVBoxListHead& rows)
      : ElementWalker(builder, root), rows_(rows) {}
  void VisitElement(PVNode* element) override {
    const PVInt32 role = pvTablePartRole(element);
    std::shared_ptr<const PVStyle> style = StyleOf(element);
    if (Hidden(style)) return;
    if (role == kRoleRow) {
      PVLayoutBox& row = *rows_.Append(std::make_unique<PVElementBox>(kBoxTableRow, std::move(style), element));
      RowBuilder(builder_, root_, *row.GetChildList()).WalkChildren(element);
    } else if (role < 0) {
      WalkChildren(element);
    }
  }

private:
  PVBoxListHead& rows_;
};

class TableBuilder : public ElementWalker {
public:
  TableBuilder(PVBoxBuilder& builder, PVLayoutRoot& root, PVTableBox& table)
      : ElementWalker(builder, root), table_(table) {}
  void VisitElement(PVNode* element) override {
    std::shared_ptr<const PVStyle> style = StyleOf(element);
    if (Hidden(style)) return;
    switch (pvTablePartRole(element)) {
      case kRoleHead:
        table_.HeaderList().listNode = element;
        RowGroupBuilder(builder_, root_, table_.HeaderList()).WalkChildren(element);
        return;
      case kRoleFoot:
        table_.FooterList().listNode = element;
        RowGroupBuilder(builder_, root_, table_.FooterList()).WalkChildren(element);
        return;
      case kRoleBody: RowGroupBuilder(builder_, root_, *table_.GetChildList()).WalkChildren(element); return;
      case kRoleRow: RowGroupBuilder(builder_, root_, *table_.GetChildList()).VisitElement(element); return;
      case -1: break;
      default: return;  // column groups, columns and the rest hold no rows
    }
    if (root_.GetTableRoles().IsCaption(element->GetElementId()))
      AppendCaption(table_, element, std::move(style));
    else
      WalkChildren(element);
  }

private:
  PVTableBox& table_;
};

void RowBuilder::VisitElement(PVNode* element) {
  const PVInt32 role = pvTablePartRole(element);
  std::shared_ptr<const PVStyle> style = StyleOf(element);
  if (Hidden(style)) return;
  if (role == kRoleCell) {
    AppendCell(row_, element, std::move(style));
  } else if (role == kRoleEntryTable) {
    auto cell = std::make_unique<PVCellBox>(std::move(style), element);
    auto table = std::make_unique<PVTableBox>(StyleOf(element), element);
    TableBuilder(builder_, root_, *table).WalkChildren(element);
    PVTableQueries::AttachMarkup(*table, root_);
    cell->GetChildList()->Append(std::move(table));
    row_.Append(std::move(cell));
  } else if (role < 0) {
    WalkChildren(element);
  }
}

// A table of display values: an optional caption first, then rows of cells.
class CssTableBuilder : public ElementWalker {
public:
  CssTableBuilder(PVBoxBuilder& builder, PVLayoutRoot& root, PVTableBox& table)
      : ElementWalker(builder, root), table_(table) {}
  void VisitElement(PVNode* element) override {
    const bool first = first_;
    first_ = false;
    std::shared_ptr<const PVStyle> style = RequireStyle(element);
    const PVInt32 display = pvDisplayOf(*style);
    if (display == kDisplayCaption && first) return AppendCaption(table_, element, std::move(style));
    if (display == kDisplayNone) return;
    // Elements that only group rows (a DocBook tgroup or tbody, which the
    // sheets leave inline) are walked through: their rows are the table's.
    if (display == kDisplayInline) return WalkChildren(element);
    if (display != kDisplayRow) Refuse();
    PVLayoutBox& row =
        *table_.GetChildList()->Append(std::make_unique<PVElementBox>(kBoxTableRow, std::move(style), element));
    for (PVNode* child = element->GetFirstChild(); child; child = child->GetNext()) {
      if (!child->IsElement()) continue;
      std::shared_ptr<const PVStyle> cellStyle = RequireStyle(child);
      const PVInt32 cellDisplay = pvDisplayOf(*cellStyle);
      if (cellDisplay == kDisplayNone) continue;
      if (cellDisplay != kDisplayCell) Refuse();
      AppendCell(*row.GetChildList(), child, std::move(cellStyle));
    }
  }

private:
  std::shared_ptr<const PVStyle> RequireStyle(const PVNode* node) {
    std::shared_ptr<const PVStyle> style = root_.ComputeStyle(node, 0);
    if (!style) Refuse();
    return style;
  }
  [[noreturn]] static void Refuse() {
    pvThrowFailure(&gDefaultFailure);
    throw &gDefaultFailure;
  }

  PVTableBox& table_;
  bool first_ = true;
};

}  // namespace

void pvBuildMarkupTable(PVBoxBuilder& builder, PVLayoutRoot& root, PVLayoutBox& table, PVNode* element) {
  TableBuilder(builder, root, static_cast<PVTableBox&>(table)).WalkChildren(element);
}

void pvBuildCssTable(PVBoxBuilder& builder, PVLayoutRoot& root, PVLayoutBox& table, PVNode* element) {
  CssTableBuilder(builder, root, static_cast<PVTableBox&>(table)).WalkChildren(element);
}

void pvBuildTableAgain(PVBoxBuilder& builder, PVLayoutRoot& root, PVTableBox& table) {
  // The cursor on the markup's grid went with the content: it comes with it.
  if (table.builtFromMarkup) {
    TableBuilder(builder, root, table).WalkChildren(table.GetNode());
    PVTableQueries::AttachMarkup(table, root);
    return;
  }
  try {
    CssTableBuilder(builder, root, table).WalkChildren(table.GetNode());
    PVTableQueries::AttachMarkup(table, root);
  } catch (Failure*) {
    // As a first build that fails: no half table stands. (Only an edit the
    // layout has not followed yet can make the display values refuse.)
    for (PVBoxListHead* list : {static_cast<PVBoxListHead*>(&table.CaptionList()), table.GetChildList()})
      list->Clear();
    throw;
  }
}
