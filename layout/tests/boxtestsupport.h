#pragma once

#include "layout/boxes/pvboxdump.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/root/pvlinetable.h"
#include "layout/display/pvsheetdisplay.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

// The lines of a box tree as a test sees them: every block (the root, block
// and list-item boxes, cells) is one paragraph wrapped at 10 characters a
// line, each line 16 high and as wide as the display; paragraphs stand one
// under the other in document order. Records the calls it gets.
class FakeLineTable : public PVLineTable {
public:
  static constexpr PVInt32 kLineHeight = 16;
  static constexpr PVInt32 kCharsPerLine = 10;
  static constexpr PVInt32 kCharWidth = 6;

  explicit FakeLineTable(PVLayoutBox& root) : root_(root) {}
  void LayOut() override { ++layOuts; }
  PVInt32 GetTotalHeight() const override { return Paragraphs().total; }
  void ForgetLines(const PVLayoutCursor&, const PVLayoutCursor&) override { ++forgets; }
  void ReplaceLines(const PVLayoutCursor&, const PVLayoutCursor&, const std::vector<PVLayoutBox*>& counters) override {
    ++replaces;
    changedCounters += PVInt32(counters.size());
  }
  bool CharInserted(const PVLayoutCursor&) override { return measures; }
  bool CharDeleted(const PVLayoutCursor&) override { return measures; }
  bool GetLineExtent(const PVLayoutCursor& at, PVLineExtent* extent) override {
    const Layout layout = Paragraphs();
    const Paragraph* p = layout.Find(BlockOf(at.box));
    if (!p) return false;
    *extent = {0, 600, p->top, p->height};
    return true;
  }
  bool PositionToPoint(const PVLayoutCursor& at, bool, const PVHitInfo*, PVInt32* x, PVInt32* y,
                       PVInt32* height) override {
    const Layout layout = Paragraphs();
    const Paragraph* p = layout.Find(BlockOf(at.box));
    if (!p) return false;
    const PVInt32 index = CharsBefore(*p, at);
    *x = (index % kCharsPerLine) * kCharWidth;
    *y = p->top + (index / kCharsPerLine) * kLineHeight;
    *height = kLineHeight;
    return true;
  }
  bool GetLineBoundary(const PVLayoutCursor&, bool, bool, PVInt32*, PVLayoutCursor*, bool*) override { return false; }
  bool GetNeighbourLine(PVInt32, const PVLayoutCursor&, bool, PVLayoutCursor*) override { return false; }
  bool GetNodeStartPoint(const PVNode*, PVInt32*, PVInt32*) override { return false; }
  void HitTest(PVInt32, PVInt32 y, PVHitInfo* hit, PVLayoutCursor* at, bool* belowLast) override {
    *hit = nextHit;
    *at = nextCursor;
    *belowLast = y >= GetTotalHeight();
  }
  bool GetCellRect(const PVLayoutBox&, PVDocRect* rect) override {
    *rect = {1, 2, 3, 4};
    return true;
  }
  bool GetCaretTop(const PVLayoutCursor&, PVInt32*, PVInt32*) override { return false; }
  bool GetCaretBottom(const PVLayoutCursor&, PVInt32*, PVInt32*) override { return false; }
  void Paint(const PVDocRect&) override { ++paints; }
  void ForwardNode(PVNode*) override {}

  bool measures = true;
  PVHitInfo nextHit;
  PVLayoutCursor nextCursor;
  int layOuts = 0, forgets = 0, replaces = 0, paints = 0;
  PVInt32 changedCounters = 0;

private:
  struct Paragraph {
    const PVLayoutBox* block;
    PVInt32 top, height;
  };
  struct Layout {
    std::vector<Paragraph> paragraphs;
    PVInt32 total = 0;
    const Paragraph* Find(const PVLayoutBox* block) const {
      for (const Paragraph& p : paragraphs)
        if (p.block == block) return &p;
      return nullptr;
    }
  };
  static bool IsParagraph(const PVLayoutBox* box) { return box->GetKind() == kBoxRoot || box->IsBlock(); }
  static const PVLayoutBox* BlockOf(const PVLayoutBox* box) {
    if (box->GetKind() == kBoxListHead) box = static_cast<const PVBoxListHead*>(box)->GetOwner();
    else box = box->GetParent();
    while (box && !IsParagraph(box)) box = box->GetParent();
    return box;
  }
  // Characters and line feeds of the text boxes of a paragraph, not of the
  // paragraphs inside it; a line feed ends a line.
  static void Measure(PVLayoutBox& box, PVInt32& chars, PVInt32& breaks) {
    PVBoxListHead* list = box.GetChildList();
    if (!list) return;
    for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext()) {
      if (IsParagraph(child)) continue;
      if (child->GetKind() == kBoxText) {
        // Lines keep what they measured: a run asked about right after its
        // node lost text is read no further than the node's text now goes.
        PVUInt32 length = child->GetLength();
        if (const auto* run = dynamic_cast<const PVTextRunBox*>(child))
          length = std::min(length, run->GetNode()->GetLength() - std::min(run->GetStart(), run->GetNode()->GetLength()));
        const PVWChar* text = child->GetText();
        for (PVUInt32 i = 0; i < length; ++i) text[i] == u'\n' ? ++breaks : ++chars;
      }
      Measure(*child, chars, breaks);
    }
  }
  void Collect(PVLayoutBox& box, Layout& layout) const {
    if (IsParagraph(&box)) {
      PVInt32 chars = 0, breaks = 0;
      Measure(box, chars, breaks);
      const PVInt32 lines = std::max<PVInt32>(1, (chars + kCharsPerLine - 1) / kCharsPerLine) + breaks;
      layout.paragraphs.push_back({&box, layout.total, lines * kLineHeight});
      layout.total += lines * kLineHeight;
    }
    if (PVBoxListHead* list = box.GetChildList())
      for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext()) Collect(*child, layout);
  }
  Layout Paragraphs() const {
    Layout layout;
    Collect(root_, layout);
    return layout;
  }
  static PVInt32 CharsBefore(const Paragraph&, const PVLayoutCursor& at) { return at.offset; }

  PVLayoutBox& root_;
};

// A sheet display that keeps what it is asked to invalidate and makes fake
// line tables.
class TestLayoutDisplay : public PVSheetLayoutDisplay {
public:
  using PVSheetLayoutDisplay::PVSheetLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument*) override {
    auto table = std::make_unique<FakeLineTable>(root);
    lines = table.get();
    ++lineTablesMade;
    return table;
  }
  void InvalidateDocRect(const PVDocRect& rect) override { invalidated.push_back(rect); }
  void MoveAreaBelow(const PVDocRect&) override { ++moves; }
  void ClearSelectionRects() override { selection.clear(); }
  void AddSelectionRect(const PVDocRect& rect) override { selection.push_back(rect); }
  std::u16string GetPrefixText(const PVNode* element, const PVStyle&) override {
    return element->IsElement() && prefixed ? prefix : u"";
  }
  bool ShowsCharRefsAsChars() const override { return charRefsAsChars; }
  bool ShowsFloatPlaceMarkers() const override { return floatMarkers; }
  bool AcceptsTable(PVNode*) override { return acceptsTables; }
  bool IsCurrentDisplay() const override { return current; }
  PVFormatInfo* GetStructureIcon(PVStructureIcon icon) override { return &icons[std::size_t(icon)]; }
  std::u16string GetNodeLabel(const PVNode* node) override { return labelOf ? labelOf(node) : u"label"; }

  // The structure view's label of a node; "label" for every node without it.
  std::function<std::u16string(const PVNode*)> labelOf;
  bool charRefsAsChars = false;
  bool floatMarkers = false;
  bool acceptsTables = true;
  bool current = true;
  // Icons tell themselves apart by their kind: 100 + the icon's number.
  std::array<PVLayoutObject, 7> icons{PVLayoutObject(100), PVLayoutObject(101), PVLayoutObject(102),
                                      PVLayoutObject(103), PVLayoutObject(104), PVLayoutObject(105),
                                      PVLayoutObject(106)};

  FakeLineTable* lines = nullptr;
  int lineTablesMade = 0;
  int moves = 0;
  std::vector<PVDocRect> invalidated;
  std::vector<PVDocRect> selection;
  bool prefixed = false;
  std::u16string prefix;
};

// A document from markup and a sheet written to a private folder, with its
// style engine and a test display.
struct LaidOutSample {
  LaidOutSample(const std::string& markup, const std::string& css) {
    document = openDocument(pvToUtf8(folder.Write("doc.xml", markup)));
    engine = std::make_unique<PVStyleEngine>(PVCssContext{document->GetDocType()}, folder.Write("doc.css", css));
    engine->LoadSheets(document.get(), 0);
    display = std::make_unique<TestLayoutDisplay>(*engine, document.get());
  }
  PVNode* Element(const std::u16string& name, int nth = 0) const {
    for (PVNode* node = document->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && name == Name(node) && nth-- == 0) return node;
    return nullptr;
  }
  // An element's name; empty for other nodes.
  std::u16string Name(const PVNode* node) const {
    if (!node->IsElement()) return u"";
    const PVWChar* own = static_cast<const PVElement*>(node)->GetQualifiedElementName(document->GetDocType());
    return own ? own : u"";
  }

  SheetFolder folder;
  std::unique_ptr<PVDocument> document;
  std::unique_ptr<PVStyleEngine> engine;
  std::unique_ptr<TestLayoutDisplay> display;
};
