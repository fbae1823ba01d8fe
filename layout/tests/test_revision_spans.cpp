// Tracked changes in the box tree: inserted text in its span, the content a
// deletion holds in the deleted span, both with the styles of the
// track-changes options; hits on a deletion's content answer its mark.
#include "layout/tests/boxtestsupport.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvrevisionstyles.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace {

std::string revisionData(const std::string& name) { return std::string(QN_TESTDATA) + "/layout/" + name; }

// The track-changes options for one test, given back after it.
struct TrackChangesOptionsFor {
  explicit TrackChangesOptionsFor(const PVTrackChangesOptions& options) : saved(PVRevisionStyles::Instance().GetOptions()) {
    PVRevisionStyles::Instance().SetOptions(options);
  }
  ~TrackChangesOptionsFor() { PVRevisionStyles::Instance().SetOptions(saved); }
  PVTrackChangesOptions saved;
};

// The fixture laid out with the DocBook sheet; revisions shown unless told.
struct TrackedArticle {
  explicit TrackedArticle(bool tagsOn = false, bool revisions = true)
      : document(openDocument(revisionData("revisions.xml"))),
        engine(PVCssContext{document->GetDocType()}, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css")) {
    engine.LoadSheets(document.get(), 0);
    display = std::make_unique<TestLayoutDisplay>(engine, document.get());
    display->tagsOn = tagsOn;
    display->showRevisions = revisions;
    root = std::make_unique<PVDocumentLayoutRoot>(document.get(), *display);
    root->EnsureLaidOut();
  }
  std::string Dump() const { return root->GetRootBox() ? pvDumpBoxTree(*root->GetRootBox()) : std::string(); }
  // The revision spans in document order.
  std::vector<PVLayoutBox*> Spans() const {
    std::vector<PVLayoutBox*> spans;
    Collect(*root->GetRootBox(), spans);
    return spans;
  }
  static void Collect(PVLayoutBox& box, std::vector<PVLayoutBox*>& spans) {
    if (box.IsRevisionSpan()) spans.push_back(&box);
    if (PVBoxListHead* list = box.GetChildList())
      for (PVLayoutBox* child = list->First(); child != list; child = child->GetNext()) Collect(*child, spans);
  }
  PVNode* FirstPara() const {
    for (PVNode* node = document->GetRoot(); node; node = node->NextInDocOrder())
      if (node->IsElement() && node->GetFirstChild() == nullptr && node->GetLength() == 9) return node;
    return nullptr;
  }

  std::unique_ptr<PVDocument> document;
  PVStyleEngine engine;
  std::unique_ptr<TestLayoutDisplay> display;
  std::unique_ptr<PVDocumentLayoutRoot> root;
};

bool dumpHas(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

std::string propertyText(const PVStylePropValue* value) { return value ? value->ToText() : "-"; }

// QN_UPDATE_DUMPS=1 writes the dumps afresh instead of comparing them.
void compareWithRevisionDump(const std::string& dump, const std::string& name) {
  if (std::getenv("QN_UPDATE_DUMPS")) std::ofstream(revisionData(name), std::ios::binary) << dump;
  EXPECT_EQ(dump, readText(revisionData(name)));
}

// Fixed colours keep the dumps apart from the authors other tests met.
TEST(RevisionSpans, BothViewsAgainstCheckedInDumps) {
  const TrackChangesOptionsFor options({u"Green", u"", u"Navy", u""});
  compareWithRevisionDump(TrackedArticle(false).Dump(), "revisions.boxes");
  compareWithRevisionDump(TrackedArticle(true).Dump(), "revisions-tags.boxes");
}

TEST(RevisionSpans, InsertedAndDeletedTextInTheirSpans) {
  const TrackChangesOptionsFor options({});
  const std::string dump = TrackedArticle().Dump();
  EXPECT_TRUE(dumpHas(dump, "      1 text para 0+2 \"ab\"\n      8 inserted para at 2 by bob"
                             " {color #")) << dump;
  EXPECT_TRUE(dumpHas(dump, "; text-decoration underline}\n        1 text para 2+3 \"INS\"\n"
                             "      1 text para 5+2 \"cd\"\n      9 deleted para at 7 by al {color #")) << dump;
  EXPECT_TRUE(dumpHas(dump, "; text-decoration line-through}\n        1 text #document 0+4 \"GONE\"\n"
                             "      1 text para 7+2 \"ef\"\n")) << dump;
  // The held emphasis and entity reference are laid out, their elements
  // marked as the inserted emphasis is.
  EXPECT_TRUE(dumpHas(dump, "        7 inline emphasis marked\n          1 text emphasis 0+8 \"stressed\"\n")) << dump;
  EXPECT_TRUE(dumpHas(dump, "        1 text #entity-ref 0+1 \"\xE2\x80\xA6\"\n")) << dump;
  EXPECT_TRUE(dumpHas(dump, "        7 inline emphasis marked\n          1 text emphasis 0+3 \"new\"\n")) << dump;
  // Elements outside the changes are not marked.
  EXPECT_FALSE(dumpHas(dump, "block para marked")) << dump;
}

// By author: the insertions and the deletions of one author share a
// colour, two authors have two colours.
TEST(RevisionSpans, AnAuthorsChangesShareTheirColour) {
  const TrackChangesOptionsFor options({});
  const TrackedArticle article;
  std::map<std::u16string, std::set<std::string>> colours;
  std::set<std::string> all;
  for (const PVLayoutBox* span : article.Spans()) {
    colours[span->GetRevisionMark()->GetAuthor()].insert(propertyText(span->GetStyle().GetColor()));
    all.insert(propertyText(span->GetStyle().GetColor()));
  }
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[u"bob"].size(), 1u);
  EXPECT_EQ(colours[u"al"].size(), 1u);
  EXPECT_EQ(all.size(), 2u);
}

TEST(RevisionSpans, MarksOfTheOptions) {
  const struct {
    PVTrackChangesOptions options;
    const char* inserted;  // the inserted span's weight, style and decoration
    const char* deleted;   // the deleted span's decoration
    bool deletedShown;
  } cases[] = {
      {{u"", u"Bold", u"", u"Hidden"}, "bold - -", "hidden", false},
      {{u"", u"Italic", u"", u"Strikethrough"}, "- italic -", "line-through", true},
      {{u"", u"(none)", u"", u""}, "- - none", "line-through", true},
      {{u"", u"Double-Underline", u"", u"Underline"}, "- - double-underline", "underline", true},
  };
  for (const auto& c : cases) {
    const TrackChangesOptionsFor options(c.options);
    const TrackedArticle article;
    const std::vector<PVLayoutBox*> spans = article.Spans();
    ASSERT_EQ(spans.size(), 4u);
    const PVStyle& inserted = spans[0]->GetStyle();
    EXPECT_EQ(propertyText(inserted.GetFontWeight()) + " " + propertyText(inserted.GetFontStyle()) + " " +
                  propertyText(inserted.GetTextDecoration()),
              c.inserted)
        << pvToUtf8(c.options.insertedMark);
    EXPECT_EQ(propertyText(spans[1]->GetStyle().GetTextDecoration()), c.deleted) << pvToUtf8(c.options.deletedMark);
    EXPECT_EQ(!spans[1]->GetChildList()->IsEmpty(), c.deletedShown) << pvToUtf8(c.options.deletedMark);
    EXPECT_FALSE(spans[0]->GetChildList()->IsEmpty());
  }
}

TEST(RevisionSpans, AViewThatShowsNoChangesLaysOutPlainText) {
  const std::string dump = TrackedArticle(false, false).Dump();
  EXPECT_FALSE(dumpHas(dump, "inserted")) << dump;
  EXPECT_FALSE(dumpHas(dump, "deleted")) << dump;
  EXPECT_FALSE(dumpHas(dump, "GONE")) << dump;
  EXPECT_TRUE(dumpHas(dump, "      1 text para 0+9 \"abINScdef\"\n")) << dump;
}

// A press on a deletion's content, on its text or on a reference in it,
// answers the mark at its place in the document, never a node of the
// deletion's own document.
TEST(RevisionSpans, HitsOnADeletionsContentAnswerItsMark) {
  const TrackedArticle article;
  const std::vector<PVLayoutBox*> spans = article.Spans();
  ASSERT_EQ(spans.size(), 4u);
  PVLayoutBox* held = spans[2]->GetChildList()->First()->GetNext();  // " & "
  PVLayoutBox* reference = held->GetNext();
  for (auto [box, kind] : {std::pair{held, 19}, std::pair{reference, 4}, std::pair{reference, 11}}) {
    article.display->lines->nextHit = PVHitInfo{};
    article.display->lines->nextHit.kind = kind;
    article.display->lines->nextHit.node = box->GetNode();
    article.display->lines->nextCursor.Set(box, 1);
    const PVLayoutHit& hit = article.root->HitTest(5, 20, true);
    EXPECT_EQ(hit.info.kind, 26) << kind;
    EXPECT_EQ(hit.revisionMark, spans[2]->GetRevisionMark()) << kind;
    EXPECT_EQ(hit.node, spans[2]->GetNode()) << kind;
    EXPECT_EQ(hit.offset, 5u) << kind;
    EXPECT_EQ(hit.hint.mark, spans[2]->GetRevisionMark()) << kind;
  }
}

// A deletion whose held document is missing or empty shows an empty span;
// an insertion reaching past its container's end leaves its text plain.
TEST(RevisionSpans, MarksWithoutContentOrPastTheirContainer) {
  const TrackChangesOptionsFor options({});
  TrackedArticle article;
  PVNode* para = article.FirstPara();
  ASSERT_TRUE(para);
  PVMarkList* list = PVMarkList::Ensure(para);
  auto* missing = new PVDeletionMark(PVSpan(para, 1, 1), nullptr, u"cy", 1);
  auto* empty = new PVDeletionMark(PVSpan(para, 8, 8), std::make_unique<PVDocument>(), u"cy", 1);
  auto* past = new PVInsertionMark(PVSpan(para, 8, 8), u"cy", 1);
  past->SetRange(8, 40);
  PVRevisionMark* before = nullptr;
  for (PVRevisionMark* mark = list->First(); mark; mark = mark->GetNext()) before = mark;
  for (PVRevisionMark* mark : {static_cast<PVRevisionMark*>(missing), static_cast<PVRevisionMark*>(empty),
                               static_cast<PVRevisionMark*>(past)})
    mark->SetState(PVRevisionMark::kActive);
  list->InsertAfter(missing, nullptr);
  list->InsertAfter(past, before);
  list->InsertAfter(empty, before);
  article.root->Rebuild();
  const std::string dump = article.Dump();
  EXPECT_TRUE(dumpHas(dump, "      1 text para 0+1 \"a\"\n      9 deleted para at 1 by cy {")) << dump;
  EXPECT_TRUE(dumpHas(dump, "}\n      1 text para 1+1 \"b\"\n")) << dump;
  EXPECT_TRUE(dumpHas(dump, "      1 text para 7+1 \"e\"\n      9 deleted para at 8 by cy {")) << dump;
  // The walk leaves a mark that reaches past its container to the text.
  EXPECT_TRUE(dumpHas(dump, "}\n      1 text para 8+1 \"f\"\n    10 block para\n")) << dump;
}

}  // namespace
