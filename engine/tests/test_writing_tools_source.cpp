/*
 * Drives a text source the way a writing tool would, over a fake editor that parses real markup
 * and logs the commands it receives. A test opens a range, reads it in chunks through a cursor
 * that the source keeps per range id, and may rewind, select or replace text behind that cursor.
 * Offsets into nodes count UTF-16 units, while the amounts a tool passes for consumed, rewound or
 * replaced text count bytes, two to a unit.
 */
#include "engine/host/pvwritingtoolssource.h"

#include "base/streams/pvbytestream.h"
#include "base/encoding/pvcharclasses.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The editor side of the text source: a document, a selection, and a log of
// the commands the tool runs. Pasting replaces the selection in its node.
class FakeEditor : public PVToolTextHost {
public:
  explicit FakeEditor(const std::string& markup) {
    PVByteStream stream;
    stream.WriteArray(markup.data(), markup.size());
    // The counter gives each parsed document a path of its own, such as tools-test1.xml and
    // tools-test2.xml.
    static int count = 0;
    const std::u16string path = u"tools-test" + pvFromUtf8(std::to_string(++count)) + u".xml";
    PVDocBuilder builder;
    EXPECT_TRUE(builder.ParseStream(&document, stream, path.c_str()));
  }

  // The n-th element in document order.
  PVNode* Element(int n) {
    PVNode* root = document.GetRoot();
    // The offset n is counted down on elements only, because the test for an element comes first.
    // Element(0) is the doc element and Element(1) the first p.
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root))
      if (node->IsElement() && n-- == 0) return node;
    return nullptr;
  }

  PVNode* GetDocumentRoot() override { return document.GetRoot(); }
  PVInt32 GetEditingViewType() override { return viewType; }
  const PVCharClasses& GetCharClasses() override { return classes; }
  void GetSelection(PVToolPosition* start, PVToolPosition* end) override {
    *start = selectionStart;
    *end = selectionEnd;
  }
  void Select(const PVToolPosition& start, const PVToolPosition& end) override {
    selectionStart = start;
    selectionEnd = end;
    log.push_back("select " + std::to_string(start.offset) + "-" + std::to_string(end.offset));
  }
  void PasteText(const std::u16string& text) override {
    // Both offsets are applied to the start's node, which must be a content node. The stored
    // selection is not moved after the paste, so any shift a test sees in the cursor or range end
    // is the source's own work.
    auto* node = static_cast<PVContentNode*>(selectionStart.node);
    node->ReplaceText(selectionStart.offset, selectionEnd.offset, text.data(), PVUInt32(text.size()));
    log.push_back("paste " + pvToUtf8(text));
  }
  // The answers are fixed and opposite to the values the test starts with, which shows that both
  // flags are passed through.
  void Undo(bool* hasDone, bool* hasRedo) override {
    log.push_back("undo");
    *hasDone = false;
    *hasRedo = true;
  }
  void FlushPending() override { log.push_back("flush"); }
  void ReleaseEditor() override { log.push_back("free"); }

  PVDocument document;
  PVCharClasses classes;
  PVInt32 viewType = 2;
  PVToolPosition selectionStart, selectionEnd;
  std::vector<std::string> log;
};

// Reads a range to its end: each chunk as "status:text".
std::vector<std::string> readAll(PVToolTextSource& source, PVInt32 id, std::size_t capacity) {
  std::vector<std::string> chunks;
  // The bound ends the loop even if the end status never comes. Passing 0 as the consumed amount
  // goes on behind the previous chunk and repeats nothing.
  for (int i = 0; i < 50; ++i) {
    std::u16string buffer;
    int status = -1;
    EXPECT_EQ(source.ReadText(id, 0, buffer, capacity, &status), PVToolTextSource::kOk);
    chunks.push_back(std::to_string(status) + ":" + pvToUtf8(buffer));
    if (status == PVToolTextSource::kEndOfRange) break;
  }
  return chunks;
}

const char* kDocument =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA|em)*>"
    "<!ELEMENT em (#PCDATA)>]><doc><p>Hello wonderful world</p><p>  </p><p>one <em>two</em> three</p></doc>";

TEST(WritingToolsSource, ReadsAWholeDocumentInChunks) {
  FakeEditor editor(kDocument);
  PVToolTextSource source(editor);
  PVToolTextSource::Request request;
  request.id = 7;
  request.kind = PVToolTextSource::kDocument;
  ASSERT_EQ(source.OpenRange(request), PVToolTextSource::kOk);
  EXPECT_EQ(request.results[2], -1);
  // "Hello wonderful world" has 21 characters, so a capacity of 10 gives pieces of 10, 10 and 1.
  // Status 1 marks a piece with more of its text to come, 2 the last piece. The blank paragraph
  // yields no chunk, and em splits its paragraph into three.
  EXPECT_EQ(readAll(source, 7, 10),
            (std::vector<std::string>{"1:Hello wond", "1:erful worl", "2:d", "2:one ", "2:two", "2: three", "5:"}));
  std::u16string buffer;
  int status = 0;
  EXPECT_EQ(source.ReadText(8, 0, buffer, 10, &status), PVToolTextSource::kUnknownRange);
  EXPECT_EQ(source.CloseRange(8), PVToolTextSource::kUnknownRange);
  EXPECT_EQ(source.CloseRange(7), PVToolTextSource::kOk);
  EXPECT_EQ(editor.log, std::vector<std::string>{"free"});
}

TEST(WritingToolsSource, ReadingAgainGivesBackOnlyWhatTheToolDidNotConsume) {
  FakeEditor editor(kDocument);
  PVToolTextSource source(editor);
  PVToolTextSource::Request request;
  request.kind = PVToolTextSource::kDocument;
  source.OpenRange(request);
  std::u16string buffer;
  int status = 0;
  source.ReadText(0, 0, buffer, 5, &status);  // "Hello", 10 bytes
  ASSERT_EQ(pvToUtf8(buffer), "Hello");
  buffer.clear();
  source.ReadText(0, 6, buffer, 5, &status);  // 3 characters consumed: "lo" comes again
  EXPECT_EQ(pvToUtf8(buffer), "lo wo");
  buffer.clear();
  // This call delivers nothing and leaves the cursor at 8, behind "lo wo", as the next read shows.
  source.ReadText(0, -2, buffer, 5, &status);
  EXPECT_TRUE(buffer.empty());
  // Four bytes are two characters: the cursor goes from 8 to 6, the "w" of "wonderful", and the
  // read with -1 starts right there.
  source.RewindRange(0, 4);
  source.ReadText(0, -1, buffer, 5, &status);
  EXPECT_EQ(pvToUtf8(buffer), "wonde");
}

TEST(WritingToolsSource, ReplacingAWordShiftsTheCursorAndTheRangeEnd) {
  FakeEditor editor(kDocument);
  PVToolTextSource source(editor);
  PVNode* p = editor.Element(1);
  // The selection is only a caret at 6, before "wonderful"; opening the range widens it to the
  // word, 6 to 15.
  editor.selectionStart = editor.selectionEnd = {p, 6};
  PVToolTextSource::Request request;
  request.kind = PVToolTextSource::kSelection;
  ASSERT_EQ(source.OpenRange(request), PVToolTextSource::kOk);
  EXPECT_EQ(source.GetRangeEnd(0)->offset, 15u);  // "wonderful"
  PVInt32 first = 0, second = 0;
  EXPECT_EQ(source.GetRangeKinds(&first, &second), (std::vector<PVInt32>{1, 4, 8, 5}));
  EXPECT_EQ(first, 3);

  std::u16string buffer;
  int status = 0;
  source.ReadText(0, 0, buffer, 64, &status);
  EXPECT_EQ(pvToUtf8(buffer), "wonderful");
  EXPECT_EQ(status, PVToolTextSource::kWhole);
  // Eighteen bytes are the nine characters of "wonderful" before the cursor at 15. The replacement
  // has 11, so cursor and range end both move to 15 - 9 + 11 = 17.
  source.SelectBeforeCursor(0, 18);
  source.ReplaceText(0, u"marvellous!", 18);
  EXPECT_EQ(pvToUtf8(static_cast<PVContentNode*>(p)->GetText()), "Hello marvellous! world");
  EXPECT_EQ(source.GetCursor(0)->offset, 17u);
  EXPECT_EQ(source.GetRangeEnd(0)->offset, 17u);
  EXPECT_EQ(editor.log, (std::vector<std::string>{"select 6-6", "select 6-15", "paste marvellous!"}));

  bool done = true, redo = false;
  source.Undo(&done, &redo);
  EXPECT_FALSE(done);
  EXPECT_TRUE(redo);
  // The range was opened on a selection, a kind for which ending an edit is refused.
  EXPECT_EQ(source.EndRangeEdit(0), PVToolTextSource::kWrongRangeKind);
}

TEST(WritingToolsSource, RefusesOtherViewsAndKeepsUserData) {
  FakeEditor editor(kDocument);
  editor.viewType = 5;
  PVToolTextSource source(editor);
  PVToolTextSource::Request request;
  request.kind = PVToolTextSource::kDocument;
  EXPECT_EQ(source.OpenRange(request), PVToolTextSource::kUnsupported);
  editor.viewType = 3;
  request.kind = 6;
  EXPECT_EQ(source.OpenRange(request), PVToolTextSource::kUnsupported);
  // A refused request must not leave a range behind.
  EXPECT_FALSE(source.HasOpenRanges());

  source.SetUserData("abc", 3);
  char out[2];
  std::size_t copied = 0;
  bool more = false;
  // Two of the three bytes fit, so more is set; the stored length stays 3 after the partial read.
  source.GetUserData(out, 2, &copied, &more);
  EXPECT_EQ(copied, 2u);
  EXPECT_TRUE(more);
  EXPECT_EQ(source.GetUserDataLength(), 3u);
}

}  // namespace
