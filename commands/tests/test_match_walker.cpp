#include <gtest/gtest.h>

#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "commands/find/pvfindfeedback.h"
#include "commands/find/pvfindspec.h"
#include "commands/tests/test_documents.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

#include <string>
#include <vector>

namespace {

using cmdtest::ElementsNamed;
using cmdtest::Open;
using Kind = PVMatchSpan::PatternKind;

constexpr const char* kDebianBook = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

std::string Utf8(std::u16string_view text) { return pvToUtf8(std::u16string(text).c_str()); }


// The container's place in document order among the nodes of its name.
int OrdinalOf(PVDocument& document, const PVNode* node, const std::u16string& name) {
  const std::vector<PVNode*> all = ElementsNamed(document, name);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == node) return int(i);
  }
  return -1;
}

// "para#1 6-11 'alpha'": the container's element name and place, the
// offsets and the text.
std::string Describe(PVDocument& document, const PVSpan& span) {
  PVWChar* name = document.GetElementName(span.GetContainer());
  const std::u16string ownName = name ? name : u"?";
  std::string text = Utf8(ownName) + "#" + std::to_string(OrdinalOf(document, span.GetContainer(), ownName)) +
                     " " + std::to_string(span.GetStart()) + "-" + std::to_string(span.GetEnd());
  pvFree(name);
  const PVNode* container = span.GetContainer();
  if (container->HasText()) {
    const PVWChar* all = static_cast<const PVContentNode*>(container)->GetText();
    text += " '" + Utf8(std::u16string_view(all + span.GetStart(), span.GetEnd() - span.GetStart())) + "'";
  }
  return text;
}

// Every match from the document's start until the find stops or comes round.
std::vector<std::string> FindAll(PVDocument& document, PVFindSpec& spec, std::size_t limit = 20) {
  std::vector<std::string> found;
  while (found.size() < limit && spec.Find()) {
    const std::string here = Describe(document, spec);
    if (!found.empty() && here == found.front()) break;
    found.push_back(here);
  }
  return found;
}

class RecordingFeedback : public PVFindFeedback {
public:
  explicit RecordingFeedback(bool answer) : answer_(answer) {}
  void SetReportFailure(bool report) override { reports.push_back(report); }
  bool AskContinue(PVUInt16 message) override {
    questions.push_back(message);
    return answer_;
  }
  std::vector<bool> reports;
  std::vector<PVUInt16> questions;

private:
  bool answer_;
};

TEST(MatchWalker, ForwardFindGoesOnThroughSiblingsAndAncestorsAndSkipsFoldedContent) {
  auto document = Open("find/walk.xml");
  PVNode* note = ElementsNamed(*document, u"note")[0];
  note->SetFlags(kNodeCollapsedTags);
  PVFindSpec spec(*document);
  spec.wrap = false;
  ASSERT_TRUE(spec.SetPattern(u"alpha", Kind::kFindText));
  PVNode* first = ElementsNamed(*document, u"para")[0];
  spec.Set(first->GetLength(), first->GetLength(), first);
  EXPECT_EQ(FindAll(*document, spec),
            (std::vector<std::string>{"emphasis#0 0-5 'alpha'", "para#1 14-19 'alpha'", "para#3 29-34 'alpha'"}));
  note->ClearFlags(kNodeCollapsedTags);
  spec.Set(first->GetLength(), first->GetLength(), first);
  EXPECT_EQ(FindAll(*document, spec).size(), 4u);  // the note's own
}

TEST(MatchWalker, WrapContinuesAtTheStartAndStopsWhereItBegan) {
  auto document = Open("find/walk.xml");
  PVFindSpec spec(*document);
  ASSERT_TRUE(spec.SetPattern(u"alpha", Kind::kFindText));
  PVNode* middle = ElementsNamed(*document, u"note")[0];
  spec.Set(middle->GetAnchor(), middle->GetAnchor(), middle->GetParent());
  const std::vector<std::string> all = FindAll(*document, spec);
  ASSERT_EQ(all.size(), 6u);  // title, two paras, emphasis, the note, the last para
  EXPECT_EQ(all.front(), "para#2 0-5 'alpha'");  // in the note, just after the start
  EXPECT_EQ(all[2], "title#0 0-5 'alpha'");      // wrapped round
  // Nothing anywhere: the wrapped walk ends where it began.
  ASSERT_TRUE(spec.SetPattern(u"omega", Kind::kFindText));
  EXPECT_FALSE(spec.Find());
}

TEST(MatchWalker, InteractiveFindAsksOnceBeforeWrapping) {
  auto document = Open("find/walk.xml");
  PVNode* last = ElementsNamed(*document, u"para")[3];
  for (const bool forward : {true, false}) {
    for (const bool yes : {true, false}) {
      PVFindSpec spec(*document);
      spec.wrap = false;
      spec.forward = forward;
      ASSERT_TRUE(spec.SetPattern(forward ? u"title" : u"same", Kind::kFindText));
      spec.Set(0, 0, last);
      RecordingFeedback feedback(yes);
      EXPECT_EQ(spec.FindInteractive(feedback), yes);
      EXPECT_EQ(feedback.questions, (std::vector<PVUInt16>{PVUInt16(forward ? 3687 : 3686)}));
      EXPECT_EQ(feedback.reports, (yes ? std::vector<bool>{true} : std::vector<bool>{true, false}));
    }
  }
}

TEST(MatchWalker, TextPatterns) {
  auto document = Open("find/walk.xml");
  const struct {
    const char16_t* findText;
    bool patterns;
    bool wholeWords;
    std::vector<std::string> found;
  } cases[] = {
      // A blank meets a tab and two spaces.
      {u"tab here", false, false, {"para#3 0-10 'tab\t  here'"}},
      // ^ at the start of the text between children or after a line break only.
      {u"^gamma", true, false, {"para#1 0-5 'gamma'"}},
      {u"^beta", true, false, {}},
      {u"^second", true, false, {"para#3 22-28 'second'"}},
      {u"^second", false, false, {}},  // a literal circumflex
      {u"alph", false, true, {}},
      {u"<para>alpha", false, false,
       {"para#0 0-5 'alpha'", "emphasis#0 0-5 'alpha'", "para#1 14-19 'alpha'", "para#2 0-5 'alpha'",
        "para#3 29-34 'alpha'"}},
      {u"<note>alpha", false, false, {"para#2 0-5 'alpha'"}},
  };
  for (const auto& c : cases) {
    PVFindSpec spec(*document);
    spec.SetPatterns(c.patterns);
    spec.SetWholeWords(c.wholeWords);
    ASSERT_TRUE(spec.SetPattern(c.findText, Kind::kFindText)) << Utf8(c.findText);
    EXPECT_EQ(FindAll(*document, spec), c.found) << Utf8(c.findText);
  }
}

TEST(MatchWalker, ElementAndEntityPatterns) {
  auto document = Open("find/walk.xml");
  PVFindSpec element(*document);
  ASSERT_TRUE(element.SetPattern(u"<emphasis>", Kind::kElement));
  EXPECT_EQ(FindAll(*document, element), std::vector<std::string>{"emphasis#0 0-0 ''"});

  PVFindSpec entity(*document);
  ASSERT_TRUE(entity.SetPattern(u"&product;", Kind::kEntity));
  ASSERT_TRUE(entity.Find());
  EXPECT_EQ(entity.GetContainer(), ElementsNamed(*document, u"para")[3]);
  ASSERT_EQ(entity.GetEnd(), entity.GetStart() + 1);
  EXPECT_EQ(entity.GetContainer()->FirstChildAtOrAfter(entity.GetStart())->GetKind(), kKindEntityRef);
  EXPECT_TRUE(entity.IsCurrentMatch());
  // The same through a find text that starts with the reference.
  PVFindSpec leading(*document);
  ASSERT_TRUE(leading.SetPattern(u"&product;", Kind::kFindText));
  EXPECT_TRUE(leading.SeeksEntity());
  ASSERT_TRUE(leading.Find());
  EXPECT_EQ(leading.GetStart(), entity.GetStart());
}

// Backward: the text match with the greatest end, unless a child after it
// holds a match.
TEST(MatchWalker, BackwardFindPrefersTheLatestMatch) {
  auto document = Open("find/walk.xml");
  PVNode* para = ElementsNamed(*document, u"para")[1];  // "gamma <emphasis>alpha</emphasis> delta alpha"
  PVFindSpec spec(*document);
  spec.forward = false;
  spec.wrap = false;
  ASSERT_TRUE(spec.SetPattern(u"alpha", Kind::kFindText));
  spec.Set(para->GetLength(), para->GetLength(), para);
  ASSERT_TRUE(spec.Find());
  EXPECT_EQ(Describe(*document, spec), "para#1 14-19 'alpha'");  // after the child
  ASSERT_TRUE(spec.Find());
  EXPECT_EQ(Describe(*document, spec), "emphasis#0 0-5 'alpha'");
  ASSERT_TRUE(spec.SetPattern(u"a", Kind::kFindText));
  spec.Set(8, 8, para);  // in " delta", which holds no "a" before the caret
  ASSERT_TRUE(spec.Find());
  EXPECT_EQ(Describe(*document, spec), "emphasis#0 4-5 'a'");  // the child lies after "gamma"'s last
}

// The range's end may fall inside a text another node shares: the search
// reads the text where it lies and leaves it as it is.
TEST(MatchWalker, SearchLeavesSharedTextAlone) {
  auto document = Open("find/walk.xml");
  const std::vector<PVNode*> paras = ElementsNamed(*document, u"para");
  const auto& a = *static_cast<const PVContentNode*>(paras[4]);
  const auto& b = *static_cast<const PVContentNode*>(paras[5]);
  const std::u16string before = b.GetText();
  PVFindSpec spec(*document);
  spec.forward = false;
  spec.wrap = false;
  ASSERT_TRUE(spec.SetPattern(u"same t", Kind::kFindText));
  spec.Set(5, 5, paras[4]);  // backward from inside "same text": "same t" does not fit before it
  EXPECT_FALSE(spec.Find());
  ASSERT_TRUE(spec.SetPattern(u"same", Kind::kFindText));
  spec.Set(5, 5, paras[4]);
  ASSERT_TRUE(spec.Find());
  EXPECT_EQ(Describe(*document, spec), "para#4 0-4 'same'");
  EXPECT_EQ(std::u16string(b.GetText()), before);
  EXPECT_EQ(std::u16string(a.GetText()), before);
}

TEST(MatchWalker, ErrorsAndReplacement) {
  auto document = Open("find/walk.xml");
  PVFindSpec spec(*document);
  spec.SetPatterns(true);
  EXPECT_FALSE(spec.SetPattern(u"<para>a**", Kind::kFindText));
  EXPECT_EQ(spec.GetErrorPosition(), 8);  // in the find text as typed
  EXPECT_FALSE(PVFindSpec(*document).SetPattern(u"", Kind::kFindText));  // nothing without a constraint

  // Groups run through the find text: the tag's attribute values, then the text.
  PVFindSpec replace(*document);
  replace.SetPatterns(true);
  ASSERT_TRUE(replace.SetPattern(u"<para role='(a)(b*)'>in (note)", Kind::kFindText));
  ASSERT_TRUE(replace.Find());
  EXPECT_EQ(Describe(*document, replace), "para#2 6-13 'in note'");
  EXPECT_EQ(replace.ExpandReplacement(u"\\0/\\1\\2/\\3"), u"in note/abb/note");
  EXPECT_TRUE(replace.IsCurrentMatch());
  replace.Set(0, 5, ElementsNamed(*document, u"para")[0]);  // "alpha": inside a para, not a match
  EXPECT_TRUE(replace.IsCurrentMatch());  // a leading tag asks only for the element around it
  PVFindSpec plain(*document);
  ASSERT_TRUE(plain.SetPattern(u"alpha", Kind::kFindText));
  plain.Set(0, 5, ElementsNamed(*document, u"para")[0]);
  EXPECT_TRUE(plain.IsCurrentMatch());
  plain.Set(0, 4, ElementsNamed(*document, u"para")[0]);
  EXPECT_FALSE(plain.IsCurrentMatch());
  // A constraint alone finds its elements.
  PVFindSpec constraintOnly(*document);
  ASSERT_GT(constraintOnly.SetConstraint(u"<note>"), 0);
  ASSERT_TRUE(constraintOnly.SetPattern(u"", Kind::kFindText));
  ASSERT_TRUE(constraintOnly.Find());
  EXPECT_EQ(Describe(*document, constraintOnly), "note#0 0-0 ''");
}

TEST(MatchWalker, DebianDocBookExample) {
  auto document = Open(kDebianBook);
  PVFindSpec spec(*document);
  ASSERT_TRUE(spec.SetPattern(u"foo", Kind::kFindText));
  const std::vector<std::string> all = FindAll(*document, spec);
  EXPECT_EQ(all.size(), 6u);
  PVFindSpec inEntries(*document);
  ASSERT_GT(inEntries.SetConstraint(u"<entry>"), 0);
  ASSERT_TRUE(inEntries.SetPattern(u"foo", Kind::kFindText));
  EXPECT_EQ(FindAll(*document, inEntries), std::vector<std::string>{"entry#0 0-3 'foo'"});
}

}  // namespace

// A match never begins or ends between the two halves of a character
// outside the BMP: a half asked for alone is not found inside a whole
// character, and the whole character is found whole.
TEST(MatchWalker, AMatchNeverSplitsACharacter) {
  auto document = Open("find/walk.xml");
  PVNode* para = ElementsNamed(*document, u"para")[4];
  PVSpan start(para, 0, 0);
  document->InsertTextAt(start, u"\U0001F600x\U0001F600 ");
  struct Case {
    const char* what;
    std::u16string pattern;
    Kind kind;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"the high half", u"\xD83D", Kind::kFindText, {}},
      {"the low half", u"\xDE00", Kind::kFindText, {}},
      {"the low half and what follows", u"\xDE00x", Kind::kFindText, {}},
      {"the whole character", u"\U0001F600", Kind::kFindText, {"para#4 0-2 '\U0001F600'", "para#4 3-5 '\U0001F600'"}},
      {"a character and what follows", u"\U0001F600x", Kind::kFindText, {"para#4 0-3 '\U0001F600x'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PVFindSpec spec(*document);
    spec.wrap = false;
    ASSERT_TRUE(spec.SetPattern(c.pattern.c_str(), c.kind));
    spec.Set(0, 0, para);
    EXPECT_EQ(FindAll(*document, spec), c.found);
  }
}
