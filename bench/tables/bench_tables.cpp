// Table layout speed: a table of 1,000 rows of four cells, the shape of a
// CALS table of a reference manual, is laid out by the flow and table
// formatters in the fixed font; then one cell in the middle is edited (a
// character typed, the column widths stay) and re-laid out alone. The
// table records carry no table element, so the columns take the automatic
// layout, which measures every cell (more work than proportional widths).
// Laying out must take under 100 ms and the edit under 1 ms; the run
// prints both and exits 1 when either misses its mark.
//
//   bench_tables [--runs N]
#include "layout/pvdisplay.h"
#include "layout/pvfixedfontcache.h"
#include "layout/pvflowformatter.h"
#include "layout/pvlayoutblock.h"
#include "layout/pvlayoutboxes.h"
#include "layout/pvstylestate.h"
#include "layout/pvtableblock.h"
#include "layout/pvtableformatter.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 4;
constexpr double kLayoutMark = 0.100;
constexpr double kEditMark = 0.001;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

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

class EditableText : public PVFixedTextBox {
public:
  using PVFixedTextBox::PVFixedTextBox;
  void Set(std::u16string text) { text_ = std::move(text); }
};

std::u16string entryText(int row, int column) {
  const std::string text = row == 0 ? "the widest entry of column " + std::to_string(column)
                                    : "entry " + std::to_string(row) + "." + std::to_string(column);
  return std::u16string(text.begin(), text.end());
}

struct Book {
  QuietDisplay display;
  PVElementBox root{kBoxRoot, nullptr, nullptr};
  PVStyleStateStack states{display};
  std::unique_ptr<PVRootBlock> block;
  PVTableBox* table = nullptr;
  EditableText* edited = nullptr;

  Book() {
    table = static_cast<PVTableBox*>(root.GetChildList()->Append(std::make_unique<PVTableBox>(nullptr, nullptr)));
    for (int r = 0; r < kRows; ++r) {
      PVLayoutBox* row =
          table->GetChildList()->Append(std::make_unique<PVElementBox>(kBoxTableRow, nullptr, nullptr));
      for (int c = 0; c < kColumns; ++c) {
        PVLayoutBox* cell = row->GetChildList()->Append(std::make_unique<PVCellBox>(nullptr, nullptr));
        PVLayoutBox* text = cell->GetChildList()->Append(std::make_unique<EditableText>(entryText(r, c)));
        if (r == kRows / 2 && c == 1) edited = static_cast<EditableText*>(text);
      }
    }
  }
  ~Book() {
    block.reset();
    root.GetChildList()->Clear();
  }
  void Layout() {
    block = std::make_unique<PVRootBlock>(8, 800, 0xFFFF);
    PVFlowFormatter formatter(display);
    formatter.FormatChildren(&root, block.get(), states);
  }
};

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
  if (!readRuns(argc, argv, &runs)) return 2;
  Book book;
  double layout = 1e9, edit = 1e9;
  PVInt32 laidOut = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    book.Layout();
    layout = std::min(layout, secondsSince(start));
    for (int typed = 0; typed < 10; ++typed) {
      book.edited->Set(u"entry " + std::u16string(std::size_t(typed % 4 + 1), u'x'));
      PVTableFormatter formatter(book.display);
      const Clock::time_point editStart = Clock::now();
      if (!formatter.RelayoutCell(book.edited, book.states)) {
        std::fprintf(stderr, "bench_tables: the edited cell could not be laid out in place\n");
        return 1;
      }
      edit = std::min(edit, secondsSince(editStart));
      laidOut = formatter.CellsLaidOut();
    }
  }
  const auto& table = *static_cast<const PVTableBlock*>(book.table->laidOutBlock);
  std::printf("table of %d x %d cells, %d wide, %d high\n", kRows, kColumns, table.tableWidth, table.GetHeight());
  std::printf("layout %.2f ms (mark %.0f ms)\n", layout * 1e3, kLayoutMark * 1e3);
  std::printf("edit of one cell %.3f ms, %d cell laid out (mark %.0f ms)\n", edit * 1e3, laidOut, kEditMark * 1e3);
  return layout <= kLayoutMark && edit <= kEditMark ? 0 : 1;
}
