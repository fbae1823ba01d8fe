// The element list's refresh at 20 carets spread over a generated DocBook
// book of about 10 MB (the start of every twentieth of its paragraphs),
// against libxml2's xmlValidGetValidElements at the same places of the
// same file in the same run; the ratio printed. Reports only.
//
//   bench_element_list [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "base/memory/pvheap.h"
#include "model/nodes/pvdocroot.h"
#include "panes/elementlist/pvelementlist.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int kCarets = 20;

// Gives the list one fixed editor in the styled view with required elements included. Macros,
// dispatch and focus do nothing, so no work of theirs enters the timing.
class BenchHost : public PVElementListHost {
public:
  explicit BenchHost(PVDocEditor& editor) : editor_(editor) {}
  PVDocEditor* ActiveEditor() override { return &editor_; }
  int ActiveViewType() override { return kStyledView; }
  void RunEventMacro(std::u16string_view) override {}
  bool RunNamedMacro(std::u16string_view) override { return false; }
  void Dispatch(PVDocEditor&, PVCommand&) override {}
  void FocusDocument() override {}
  bool IncludeRequiredElements() override { return true; }
  bool AskNewElement(NewElement&, bool (*)(const NewElement&)) override { return false; }

private:
  PVDocEditor& editor_;
};

// Draws nothing and keeps only the number of labels last shown, which each ShowItems overwrites.
class BenchFace : public PVElementListFace {
public:
  void ShowItems(const std::vector<std::u16string>& labels, int, int) override { shown = labels.size(); }
  void ShowDescription(const std::u16string&) override {}
  void ShowModes(bool, bool) override {}
  void EnableApply(bool) override {}
  void ShowTabs(const std::vector<std::u16string>&, int) override {}
  bool IsShown() const override { return true; }
  std::size_t shown = 0;
};

// Walks either tree through the caller's `next` and `isPara`, so that both libraries' carets are
// picked by the same rule. The paragraphs are gathered first because the spacing depends on their
// count.
template <typename Node, typename Next, typename IsPara>
std::vector<Node> spreadParas(Node root, Next next, IsPara isPara) {
  std::vector<Node> paras;
  for (Node n = root; n; n = next(n))
    if (isPara(n)) paras.push_back(n);
  std::vector<Node> chosen;
  // Multiplying before dividing keeps the spread even: 200 paragraphs give 0, 10, 20 up to 190.
  // With fewer than 20 some repeat (5 give 0 four times, then 1), and with none the result is
  // empty.
  for (int k = 0; k < kCarets && !paras.empty(); ++k) chosen.push_back(paras[paras.size() * k / kCarets]);
  return chosen;
}

std::vector<PVNode*> ourCarets(PVDocument& document) {
  PVNode* root = document.GetRoot();
  return spreadParas(
      root->GetFirstChild(), [root](PVNode* n) { return n->NextInSubtree(root); },
      [&document](PVNode* n) {
        if (!n->IsElement()) return false;
        // The name is this lambda's to free, so the comparison is done before pvFree.
        PVWChar* name = document.GetElementName(n);
        const bool para = name && std::u16string_view(name) == u"para";
        pvFree(name);
        return para;
      });
}

std::vector<xmlNodePtr> libxmlCarets(xmlDocPtr doc) {
  return spreadParas(
      xmlDocGetRootElement(doc),
      [](xmlNodePtr n) {
        // Document order without recursion: first child, else the next sibling of the node or of
        // its nearest ancestor that has one. Null after the last node ends the walk.
        if (n->children) return n->children;
        while (n && !n->next) n = n->parent;
        return n ? n->next : nullptr;
      },
      [](xmlNodePtr n) {
        // A paragraph without children is passed over, because timeLibxml hands the first child to
        // libxml2, which finds the parent through it.
        return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "para") && n->children;
      });
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// middle two: 1, 2, 3, 4 gives 3, and 20 carets give the eleventh value. Empty input gives -1.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// Milliseconds of each refresh, best of the runs at each caret.
std::vector<double> timeOurs(PVDocEditor& editor, const std::vector<PVNode*>& carets, int runs, std::size_t* items) {
  BenchHost host(editor);
  BenchFace face;
  // Host and face are declared before the list, so they outlive it.
  PVElementList list(host);
  list.SetFace(&face);
  std::vector<double> times;
  for (PVNode* para : carets) {
    // The caret is placed before the clock starts; only the refresh is measured.
    editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
    double best = -1;
    for (int run = 0; run < runs; ++run) {
      const BenchClock::time_point start = BenchClock::now();
      list.RefreshList(nullptr);
      const double ms = benchSecondsSince(start) * 1000;
      // The fastest run is the one least disturbed by other load; -1 stands for no run yet.
      if (best < 0 || ms < best) best = ms;
    }
    *items += face.shown;
    times.push_back(best);
  }
  return times;
}

std::vector<double> timeLibxml(xmlDocPtr doc, int runs, std::size_t* items) {
  std::vector<double> times;
  // Room for the names, allocated once outside the timing; its size is passed as the most the call
  // may write.
  std::vector<const xmlChar*> names(1024);
  for (xmlNodePtr para : libxmlCarets(doc)) {
    double best = -1;
    int found = 0;
    for (int run = 0; run < runs; ++run) {
      const BenchClock::time_point start = BenchClock::now();
      // With no previous node and the first child as the next, this asks what may be inserted at
      // the very start of the paragraph. A negative result is a failure and adds 0 to the items.
      found = xmlValidGetValidElements(nullptr, para->children, names.data(), int(names.size()));
      const double ms = benchSecondsSince(start) * 1000;
      if (best < 0 || ms < best) best = ms;
    }
    *items += std::size_t(std::max(found, 0));
    times.push_back(best);
  }
  return times;
}

}  // namespace

// Returns 64 for bad arguments, 2 when the bench cannot be set up or the book cannot be read, and
// 0 after a report, whatever the figures.
int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_element_list", &arguments)) return 64;
  if (!benchStart("bench_element_list")) return 2;
  const BenchBook book("bench_element_list", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  double parseSeconds = 0;
  std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds);
  // The DTD must be loaded, since libxml2 works out the valid elements from its declarations;
  // NONET keeps the parser from fetching it over the network.
  xmlDocPtr doc = xmlReadFile(book.GetPath().c_str(), nullptr, XML_PARSE_DTDLOAD | XML_PARSE_NONET);
  if (!document || !doc) {
    std::fprintf(stderr, "bench_element_list: the book could not be read\n");
    return 2;
  }
  PVDocEditor editor;
  // The unique_ptr gives the document up here, so from now on it is reached through the editor.
  editor.SetDocument(document.release());
  std::size_t ourItems = 0, theirItems = 0;
  const double ours = median(timeOurs(editor, ourCarets(*editor.GetDocument()), arguments.runs, &ourItems));
  const double theirs = median(timeLibxml(doc, arguments.runs, &theirItems));
  // Freed only after the timing, whose carets point into this tree.
  xmlFreeDoc(doc);
  std::printf("%.0f MB, %d carets: refresh median %.3f ms (%zu items); xmlValidGetValidElements %.3f ms (%zu items)",
              arguments.megabytes, kCarets, ours, ourItems, theirs, theirItems);
  // Above 1 our refresh is the slower: 0.6 ms against 0.3 ms prints 2.00. Without a positive
  // libxml2 median, as when it found no paragraphs (-1), the ratio is left out.
  if (theirs > 0) std::printf("; ratio %.2f", ours / theirs);
  std::printf("\n");
  return 0;
}
