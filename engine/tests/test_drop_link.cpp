// Files dropped or pasted as a file list: each picture goes in as an image at
// the nearest place that takes one, as one undo step; other files are
// skipped; nothing to insert refuses the command and changes nothing.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

struct FileListClipboard : PVEditorClipboard {
  bool HasFileList() const override { return !files.empty(); }
  std::vector<std::u16string> GetFileList() const override { return files; }
  bool HasText() const override { return !files.empty(); }
  std::u16string GetUnicodeText() const override { return u"file:///somewhere"; }
  std::vector<std::u16string> files;
};

struct RecordingRunner : PVDropMacroRunner {
  bool HasMacro(std::u16string_view name) override { return name == kDropFilesMacro; }
  void Run(std::u16string_view name, std::vector<std::u16string> dropped) override {
    ran = std::u16string(name);
    files = std::move(dropped);
  }
  std::u16string ran;
  std::vector<std::u16string> files;
};

class DropLink : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(*xhtml, edtest::testData("editing/lists.html"));
    before = Now();
  }
  void TearDown() override {
    xhtml.reset();
    pvSetUserInterface(nullptr);
  }
  std::string Now() { return edtest::written(*xhtml->GetDocument()); }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*xhtml->GetDocument(), name, skip); }
  PVCaretPos At(PVNode* node, PVUInt32 offset) { return PVCaretPos(PVSpan(node, offset, offset), xhtml.get(), false); }
  bool Drop(const std::vector<std::u16string>& files, PVNode* node, PVUInt32 offset) {
    PVCaretPos position = At(node, offset);
    PVDropFilesRecord record;
    record.position = &position;
    for (const std::u16string& file : files) record.files.push_back(pvClassifyDroppedFile(file));
    PVCommand command(kInsertFilesCommand, &record, nullptr);
    return pvDispatchCommand(*xhtml, command);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*xhtml, command);
  }

  PVHeadlessUserInterface ui{false};
  QuietHost host;
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> xhtml = std::make_unique<PVDocEditor>();
  std::string before;
  const std::string picture = edtest::testData("objects/picture.png");
};

TEST_F(DropLink, PicturesGoInWithTheirSizeOtherFilesAreSkippedAndOneUndoTakesThemOut) {
  // After "Bullet " in the outer list item.
  ASSERT_TRUE(Drop({pvFromUtf8(picture), u"/nowhere/notes.txt", u"/nowhere/b.GIF"}, Find(u"li"), 3));
  const std::string after = Now();
  EXPECT_NE(after.find("<li>Bul<img src=\"" + picture + "\" width=\"64\" height=\"40\"/>"
                       "<img src=\"/nowhere/b.GIF\"/>let "),
            std::string::npos)
      << after;
  EXPECT_EQ(after.find("notes.txt"), std::string::npos);
  // The last image is selected.
  const PVCaretPos* selection = xhtml->GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetEnd() - selection->GetStart(), 1u);
  const std::unique_ptr<PVWChar, PVFreeDeleter> name(xhtml->GetDocument()->GetElementName(selection->FirstChildInRange()));
  EXPECT_EQ(std::u16string(name.get()), u"img");

  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), after);
}

// Where an image cannot stand, the place is looked for out before the
// containers the position starts, else out after those it ends.
TEST_F(DropLink, ThePlaceIsFoundOutsideTheContainersThePositionStartsOrEnds) {
  const struct {
    PVUInt32 offset;
    const char* expected;
  } cases[] = {
      {0, "<li>Bullet <img src=\"/p/a.png\"/><ol><li>Nested</li></ol></li>"},
      {1, "<li>Bullet <ol><li>Nested</li></ol><img src=\"/p/a.png\"/></li>"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Drop({u"/p/a.png"}, Find(u"ol"), c.offset)) << c.offset;
    EXPECT_NE(Now().find(c.expected), std::string::npos) << Now();
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
  }
}

TEST_F(DropLink, NothingToInsertRefusesAndLeavesTheSelection) {
  xhtml->SetSelection(At(Find(u"p"), 2));
  // No picture in the list; a picture where no place takes one (a table row
  // inside a table that stands in the body, which takes no images).
  EXPECT_FALSE(Drop({u"/nowhere/notes.txt"}, Find(u"li"), 3));
  EXPECT_FALSE(Drop({u"/p/a.png"}, Find(u"tr"), 1));
  EXPECT_EQ(Now(), before);
  const PVCaretPos* selection = xhtml->GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetContainer(), Find(u"p"));
  EXPECT_EQ(selection->GetStart(), 2u);

  // A document type without an image element takes no pictures at all.
  PVDocEditor docbook;
  edtest::open(docbook, edtest::testData("editing/ops.xml"));
  const std::string unchanged = edtest::written(*docbook.GetDocument());
  PVCaretPos position(PVSpan(edtest::find(*docbook.GetDocument(), u"para"), 2, 2), &docbook, false);
  PVDropFilesRecord record;
  record.position = &position;
  record.files.push_back(pvClassifyDroppedFile(u"/p/a.png"));
  PVCommand command(kInsertFilesCommand, &record, nullptr);
  EXPECT_FALSE(pvDispatchCommand(docbook, command));
  EXPECT_EQ(edtest::written(*docbook.GetDocument()), unchanged);
}

// A file list on the clipboard pastes as files dropped at the selection:
// the application's "On_Drop_Files" gets them when it exists.
TEST_F(DropLink, PastingAFileListDropsTheFilesAtTheSelection) {
  FileListClipboard clipboard;
  clipboard.files = {u"/p/a.png"};
  PVEditorClipboard* previous = pvSetEditorClipboard(&clipboard);
  xhtml->SetSelection(At(Find(u"li"), 3));
  EXPECT_TRUE(Send(57637));
  EXPECT_NE(Now().find("<li>Bul<img src=\"/p/a.png\"/>let "), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);

  RecordingRunner runner;
  PVDropMacroRunner* previousRunner = pvSetDropMacroRunner(&runner);
  xhtml->SetSelection(At(Find(u"li"), 3));
  EXPECT_TRUE(Send(57637));
  EXPECT_EQ(runner.ran, kDropFilesMacro);
  EXPECT_EQ(runner.files, clipboard.files);
  EXPECT_EQ(Now(), before);

  pvSetDropMacroRunner(previousRunner);
  pvSetEditorClipboard(previous);
}

}  // namespace
