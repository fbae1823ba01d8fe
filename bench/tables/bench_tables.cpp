// Table layout speed: a DocBook article holding a CALS table of 1,000 rows
// of four entries, its columns given proportional widths by colspecs, is
// parsed, styled with data/Display/docbookx.css and laid out with its lines
// (measured in the fixed font); then one character is typed into an entry
// in the middle row and the layout patched, and a copy of the emphasis in
// that entry is inserted beside it (which lays out that cell alone: timed,
// no mark); a copy of the middle row is inserted before it and deleted
// again, each of which lays out the table's grid again but not the rest of
// the document (timed against the whole grid's layout, ratio printed). Laying
// out must take under 100 ms and the patch under 1 ms; the run prints the
// figures and exits 1 when either mark is missed.
//
//   bench_tables [--runs N]
#include "bench/common/benchbook.h"

#include "layout/display/pvdisplay.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/fonts/pvfixedfontcache.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/display/pvsheetdisplay.h"
#include "layout/tables/pvtableblock.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvspan.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 1000;
constexpr double kLayoutMark = 0.100;
constexpr double kEditMark = 0.001;

// Measures with the fixed font and draws nothing.
class QuietDisplay : public PVDisplay {
public:
  PVFontCache& GetFontMetrics() override { return fonts_; }
  void SetTextColorIndex(PVUInt16) override {}
  int SetBackgroundMode(int) override { return 0; }
  PVUInt16 SetBackgroundColor(PVUInt16) override { return 0xFFFF; }
  void FillBackground(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  void DrawText(PVInt32, PVInt32, const PVWChar*, PVInt32) override {}
  void DrawDecoration(const PVTextDecoration&, PVInt32, PVInt32, PVInt32, PVUInt32) override {}
  void DrawRectangle(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  void FillRectangle(PVInt32, PVInt32, PVInt32, PVInt32) override {}
  void DrawEllipse(PVInt32, PVInt32, PVInt32, bool) override {}
  std::u16string GetTagLabelText(const PVNode*, bool) override { return {}; }
  PVInt32 MeasureTagLabel(std::u16string_view, int) override { return 0; }
  PVInt32 GetTagLabelHeight() override { return 0; }
  void DrawTagLabel(bool, std::u16string_view, const PVTextDecoration&, PVUInt16, PVInt32, PVInt32) override {}
  PVInt32 MeasureLabel(std::u16string_view) override { return 0; }
  PVInt32 GetLabelHeight() override { return 0; }
  void DrawLabel(std::u16string_view, PVInt32, PVInt32) override {}

private:
  PVFixedFontCache fonts_{12};
};

// The view: its lines are the display layout's, measured by the quiet display.
class BenchView : public PVSheetLayoutDisplay {
public:
  using PVSheetLayoutDisplay::PVSheetLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    return std::make_unique<PVDisplayLayout>(root, quiet_, *this, document);
  }

private:
  QuietDisplay quiet_;
};

std::string calsArticle() {
  std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><title>Tables</title>"
      "<informaltable frame=\"all\"><tgroup cols=\"4\"><colspec colname=\"c1\" colwidth=\"1*\"/>"
      "<colspec colname=\"c2\" colwidth=\"2*\"/><colspec colname=\"c3\" colwidth=\"1*\"/>"
      "<colspec colname=\"c4\" colwidth=\"3*\"/><tbody>\n";
  for (int r = 0; r < kRows; ++r) {
    text += "<row>";
    for (int c = 1; c <= 4; ++c)
      text += "<entry>entry " + std::to_string(r) + "." + std::to_string(c) + (c == 4 ? " with more words" : "") +
              (c == 2 && r == kRows / 2 ? " <emphasis>stressed</emphasis>" : "") + "</entry>";
    text += "</row>\n";
  }
  return text + "</tbody></tgroup></informaltable></article>\n";
}

// The text of the second entry of the middle row.
PVContentNode* editedText(const PVDocument& document) {
  int entries = 0;
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    if (!node->IsElement()) continue;
    const PVWChar* name = static_cast<PVElement*>(node)->GetQualifiedElementName(document.GetDocType());
    if (!name || std::u16string_view(name) != u"entry" || entries++ != kRows / 2 * 4 + 1) continue;
    return pvNodeCast<PVContentNode>(node);
  }
  return nullptr;
}

const PVTableBlock* laidOutTable(PVLayoutBox& box) {
  if (box.GetKind() == kBoxTable) return static_cast<const PVTableBlock*>(static_cast<PVTableBox&>(box).laidOutBlock);
  PVBoxListHead* list = box.GetChildList();
  for (PVLayoutBox* child = list ? list->First() : nullptr; list && child != list; child = child->GetNext())
    if (const PVTableBlock* table = laidOutTable(*child)) return table;
  return nullptr;
}

// The first box without children: the article's title, before the table.
const PVLayoutBox* firstLeaf(PVLayoutBox& box) {
  PVBoxListHead* list = box.GetChildList();
  PVLayoutBox* first = list ? list->First() : nullptr;
  return list && first != list ? firstLeaf(*first) : &box;
}

// The editor's report of a row copied before the row, and of its deletion.
void insertRowCopy(PVLayoutRoot& root, PVNode* body, PVUInt32 at, const PVNode& row) {
  root.OnTextChanged(PVSpan(body, at, at), PVSpan(body, at, at + 1));
  body->InsertChild(row.CloneDeep(), at);
  root.OnContentInserted(PVSpan(body, at, at + 1), PVSpan(body, at, at + 1));
  root.OnNodeChanged(PVSpan(body, at, at + 1));
  root.EnsureLaidOut();
}

void deleteRow(PVLayoutRoot& root, PVNode* body, PVUInt32 at) {
  root.OnTextChanged(PVSpan(body, at, at + 1), PVSpan(body, at, at));
  body->DeleteRange(at, at + 1);
  root.OnContentInserted(PVSpan(body, at, at), PVSpan(body, at, at));
  root.OnNodeChanged(PVSpan(body, at, at));
  root.EnsureLaidOut();
}

bool readRuns(int argc, char** argv, int* runs) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      *runs = std::atoi(argv[++i]);
      continue;
    }
    std::fprintf(stderr, "usage: bench_tables [--runs N]\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  if (!readRuns(argc, argv, &runs)) return 64;
  if (!benchStart("bench_tables")) return 2;
  const BenchBook article("bench_tables", calsArticle());
  if (!article.IsWritten()) return 2;
  double layout = 1e9, edit = 1e9, insertion = 1e9, rowInsertion = 1e9, rowDeletion = 1e9;
  PVInt32 columns = 0, rows = 0;
  std::string widths;
  for (int run = 0; run < runs; ++run) {
    double parseSeconds = 0;
    const std::unique_ptr<PVDocument> document = article.Parse(&parseSeconds);
    if (!document) {
      std::fprintf(stderr, "bench_tables: the article was not parsed\n");
      return 2;
    }
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, benchDocBookSheet());
    engine.LoadSheets(document.get(), 0);
    BenchView view(engine, document.get());
    PVDocumentLayoutRoot root(document.get(), view);
    BenchClock::time_point start = BenchClock::now();
    root.EnsureLaidOut();
    layout = std::min(layout, benchSecondsSince(start));
    const PVTableBlock* table = root.GetRootBox() ? laidOutTable(*root.GetRootBox()) : nullptr;
    if (!table || !table->model.isCals) {
      std::fprintf(stderr, "bench_tables: the CALS table was not laid out as one\n");
      return 1;
    }
    columns = table->ColumnCount();
    rows = table->RowCount();
    widths.clear();
    for (PVInt32 c = 0; c < columns; ++c) widths += std::to_string(table->ColumnWidth(c)) + " ";

    PVContentNode* entry = editedText(*document);
    if (!entry) return 2;
    for (int typed = 0; typed < 10; ++typed) {
      const PVWChar c = u'x';
      const PVUInt32 offset = PVUInt32(entry->GetLength());
      entry->InsertText(offset, &c, 1);
      start = BenchClock::now();
      if (!root.PatchInsertedChar(entry, offset, c)) {
        std::fprintf(stderr, "bench_tables: the typed character was not patched in\n");
        return 1;
      }
      edit = std::min(edit, benchSecondsSince(start));
    }
    // A copy of the entry's emphasis goes in at the entry's start, reported
    // as the editor reports it: the cell alone is laid out again.
    PVNode* emphasis = entry->ChildAt(0);
    if (!emphasis) return 2;
    start = BenchClock::now();
    root.OnTextChanged(PVSpan(entry, 0, 0), PVSpan(entry, 0, 1));
    entry->InsertChild(emphasis->CloneDeep(), 0);
    root.OnContentInserted(PVSpan(entry, 0, 1), PVSpan(entry, 0, 1));
    root.OnNodeChanged(PVSpan(entry, 0, 1));
    root.EnsureLaidOut();
    insertion = std::min(insertion, benchSecondsSince(start));
    if (laidOutTable(*root.GetRootBox()) != table) {
      std::fprintf(stderr, "bench_tables: the inserted element laid the whole table out again\n");
      return 1;
    }

    PVNode* row = entry->GetParent();
    PVNode* body = row->GetParent();
    const PVUInt32 at = row->GetAnchor();
    const PVLayoutBox* title = firstLeaf(*root.GetRootBox());
    start = BenchClock::now();
    insertRowCopy(root, body, at, *row);
    rowInsertion = std::min(rowInsertion, benchSecondsSince(start));
    start = BenchClock::now();
    deleteRow(root, body, at);
    rowDeletion = std::min(rowDeletion, benchSecondsSince(start));
    if (firstLeaf(*root.GetRootBox()) != title) {
      std::fprintf(stderr, "bench_tables: a row inserted or deleted laid the whole document out again\n");
      return 1;
    }
  }
  std::printf("CALS table of %d rows x %d columns, widths %s\n", rows, columns, widths.c_str());
  std::printf("layout %.2f ms (mark %.0f ms)\n", layout * 1e3, kLayoutMark * 1e3);
  std::printf("one character typed into an entry %.3f ms (mark %.0f ms)\n", edit * 1e3, kEditMark * 1e3);
  std::printf("an element inserted into an entry %.3f ms (no mark)\n", insertion * 1e3);
  std::printf("a row inserted in the middle %.2f ms, deleted %.2f ms: %.2f and %.2f of the grid's layout\n",
              rowInsertion * 1e3, rowDeletion * 1e3, rowInsertion / layout, rowDeletion / layout);
  return layout <= kLayoutMark && edit <= kEditMark ? 0 : 1;
}
