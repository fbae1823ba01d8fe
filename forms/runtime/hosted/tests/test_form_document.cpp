/*
 * Runs CLarkOleDoc through opening, saving, closing and change marking against real files in a
 * temporary directory, with recording doubles for the user and for the document's frame. The
 * fixture joins one view, one frame and one document, and the forms to open are written by the
 * same document class. A test first sets up the choices, as queued message box answers or as the
 * path the frame's chooser returns, then runs a document call. It then checks three places: the
 * document's own state, what the doubles recorded, and the bytes on disk.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/document/larkoledocframe.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The user of the tests: every box is recorded; answers are taken from a queue, else "go on".
class AnsweringUI : public PVHeadlessUserInterface {
public:
  AnsweringUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // The base call records the box for shown(); its own answer is dropped, because the queue
    // below decides.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    // The mask leaves only the button bits, so other style bits don't change the choice. With
    // nothing queued a plain OK box gets kOk and any other box kYes, so a test that wants No or
    // Cancel must queue it.
    if (answers.empty()) return (style & pvmb::kButtonMask) == pvmb::kOk ? pvid::kOk : pvid::kYes;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Looks for the part in every box since the last clear(). A test that cares about one step
  // therefore clears the record just before it.
  bool Showed(std::u16string_view part) const {
    for (const auto& box : shown())
      if (box.text.find(part) != std::u16string::npos) return true;
    return false;
  }
  // One answer is used up per box, front first: {kCancel, kNo} cancels the first question and says
  // No to the second.
  std::deque<int> answers;
};

// A design frame as the document sees it: it owns the frame object and records what it was told.
class TestDocFrame : public ILarkOleDocFrame {
public:
  TestDocFrame() : frame_(static_cast<CLarkFrameOb*>(CLarkFrameOb::kClass.create())) {}
  ~TestDocFrame() override { frame_->Discard(); }
  CLarkFrameOb* GetFrameObject() const override { return frame_; }
  // Ownership comes in with the pointer: the old frame object is discarded and the new one is
  // kept. The identity check has to come first, or handing in the frame already held would discard
  // the very object that is kept.
  void TakeFrameObject(CLarkFrameOb* frame) override {
    if (frame == frame_) return;
    frame_->Discard();
    frame_ = frame;
  }
  int GetFrameFlag() const override { return flag; }
  void SetFrameFlag(int value) override { flag = value; }
  bool AnyViewHeld() const override { return held; }
  // Clears the held state as a successful commit would, so a later AnyViewHeld answers false. The
  // separate counters here and in BroadcastToViews let a test tell recorded data from dropped
  // data.
  bool AllViewsAgree() override {
    ++commits;
    held = false;
    return true;
  }
  void BroadcastToViews(bool) override {
    ++broadcasts;
    held = false;
  }
  void OnFormSaved(const std::string& path) override { saved.push_back(path); }
  void PostClose() override { ++closes; }
  void SetWindowTitle(const std::string& title) override { windowTitle = title; }
  // An empty savePath, the state at the start, plays the user who cancels the chooser.
  std::optional<std::string> ChooseSavePath(const std::string&) override {
    ++chooserShown;
    return savePath;
  }
  void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
  // The count alone shows that a preview was wanted; no surface is given, and a save has to
  // succeed without one.
  ILarkDC* GetPreviewSurface() override {
    ++previewAsks;
    return nullptr;
  }

  // The tests use 1 as the mark of a read-only form and 0 as its absence.
  int flag = 0;
  bool held = false;
  int commits = 0, broadcasts = 0, closes = 0, chooserShown = 0, previewAsks = 0;
  std::vector<std::string> saved, recent;
  std::string windowTitle;
  std::optional<std::string> savePath;

private:
  CLarkFrameOb* frame_;
};

// Reads the whole file without newline translation, so two results can be compared byte for byte.
// A file that cannot be opened gives an empty vector.
std::vector<char> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FormDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    // A saved form names the classes of its objects, so the test's text class must be known before
    // any form is read back.
    LarkRegisterFormClass(LarkOleTestText::kClass);
    pvSetUserInterface(&ui_);
    // mkdtemp writes the final name into this array, so it must be writable and not a pointer to a
    // literal.
    char pattern[] = "/tmp/qn-formdoc-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // OnOpenDocument refuses paths outside these folders, so the temporary directory has to be one
    // of them.
    pvSetFormFileFolders({dir_});
    LarkGetSettings()->m_strFormDir = dir_.string();
    Attach(view_, frame_, doc_);
  }
  void TearDown() override {
    // The view is shut down while its frame and document still exist. The folders, the user
    // interface and the settings are shared by the whole process, so they are put back for the
    // next test.
    view_.Shutdown();
    pvSetFormFileFolders({});
    pvSetUserInterface(nullptr);
    LarkGetSettings()->m_strFormDir = ".";
    LarkGetSettings()->m_bWriteThumbnail = 0;
    // With an error code remove_all reports a failure instead of throwing out of the teardown.
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  // The view gets its view object, frame object and kinds before the document is given the view
  // and the frame. Nothing is owned by this step: the caller keeps all three alive.
  static void Attach(LarkOleTestView& view, TestDocFrame& frame, CLarkOleDoc& doc) {
    view.CreateViewOb();
    view.SetFrameOb(frame.GetFrameObject());
    view.RegisterObjectKinds();
    view.RegisterKind(CLarkOleView::kTextKind, LarkOleTestText::kClass);
    doc.AddView(&view);
    doc.SetFrame(&frame);
  }
  LarkOleTestText* AddText(LarkOleTestView& view, const char* name, const char* caption) {
    auto* object = static_cast<LarkOleTestText*>(LarkOleTestText::CreateObject());
    object->m_strName = name;
    object->m_strCaption = caption;
    object->SetRect({10, 10, 80, 30});
    view.AddObject(object);
    return object;
  }
  // A form with the caption and one object, saved by a document of its own.
  fs::path MakeForm(const std::string& fileName, const std::string& caption, const char* objectCaption) {
    // A view, frame and document of its own leave doc_ without a path and without changes, so the
    // test starts from an untouched document.
    LarkOleTestView view;
    TestDocFrame frame;
    CLarkOleDoc doc;
    Attach(view, frame, doc);
    frame.GetFrameObject()->m_strTitle = caption;
    AddText(view, "Text1", objectCaption);
    const fs::path path = dir_ / fileName;
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function returning
    // a path cannot do.
    EXPECT_TRUE(doc.DoSave(path.string(), true));
    view.Shutdown();
    return path;
  }

  AnsweringUI ui_;
  fs::path dir_;
  // Members are destroyed in reverse order, so the document goes first, then the frame, then the
  // view it was given.
  LarkOleTestView view_;
  TestDocFrame frame_;
  CLarkOleDoc doc_;
};

TEST_F(FormDocumentTest, OpenEditSaveReopenRoundTripsThroughTheViewRecord) {
  const fs::path path = MakeForm("order.qft", "Order entry", "Name");
  ASSERT_TRUE(doc_.OnOpenDocument(path.string()));
  view_.SetDesignFlag(true);  // as the design frame brings it up
  EXPECT_EQ(doc_.GetTitle(), "Order entry");
  EXPECT_EQ(frame_.windowTitle, "Order entry");
  EXPECT_EQ(frame_.recent, std::vector<std::string>{path.string()});
  ASSERT_EQ(view_.Objects().GetCount(), 1);
  EXPECT_FALSE(doc_.IsModified());

  AddText(view_, "Text2", "Street");
  view_.SetModified(true);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(doc_.QueryCommand(CLarkOleDoc::kCmdSave)->enabled);
  EXPECT_TRUE(doc_.OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(frame_.saved, std::vector<std::string>{path.string()});

  // The file is read by the loader into a fresh view, so the two objects counted below come from
  // disk and not from doc_'s memory.
  LarkOleTestView reread;
  const QftLoadedForm loaded = QftLoadFormFile(path.string(), reread);
  ASSERT_EQ(loaded.outcome, QftLoadedForm::kRead);
  ASSERT_NE(loaded.frame, nullptr);  // the frame record of a design frame
  EXPECT_EQ(loaded.frame->m_strTitle, "Order entry");
  ASSERT_EQ(reread.Objects().GetCount(), 2);
  reread.Shutdown();
  // The loader hands the frame object over to its caller, who has to discard it.
  loaded.frame->Discard();
}

TEST_F(FormDocumentTest, OpeningOutsideTheFormFoldersIsRefusedWith28412) {
  char pattern[] = "/tmp/qn-formdoc-outside-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path outside = fs::path(pattern) / "f.qft";
  // The copy is a valid form, so only its place can be the reason for the refusal. MakeForm's own
  // boxes are cleared next, which makes the count of one exact.
  fs::copy_file(MakeForm("f.qft", "F", "x"), outside);
  ui_.clear();
  EXPECT_FALSE(doc_.OnOpenDocument(outside.string()));
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_TRUE(ui_.Showed(u"not in a customization folder"));
  EXPECT_TRUE(doc_.GetPathName().empty());
  fs::remove_all(pattern);
}

TEST_F(FormDocumentTest, SaveAsShowsTheCaptionAndLeavesTildePathsOutOfTheRecentFiles) {
  frame_.GetFrameObject()->m_strTitle = "Customer";
  AddText(view_, "Text1", "Name");
  struct Case {
    std::string file;
    bool recent;
  };
  // The tilde counts wherever it stands: in the middle of PROGRA~1.qft as well as at the start of
  // the ~DSL names, in either case of letters.
  for (const Case& c : {Case{"plain.qft", true}, Case{"PROGRA~1.qft", false}, Case{"~DSLabc.qft", false},
                        Case{"~dslABC.qft", false}}) {
    SCOPED_TRACE(c.file);
    frame_.recent.clear();
    frame_.savePath = (dir_ / c.file).string();
    EXPECT_TRUE(doc_.OnCommand(CLarkOleDoc::kCmdSaveAs));
    EXPECT_EQ(doc_.GetPathName(), *frame_.savePath);
    EXPECT_EQ(frame_.windowTitle, "Customer");
    EXPECT_EQ(frame_.recent.empty(), !c.recent);
  }
}

TEST_F(FormDocumentTest, ADamagedFormRefusesSaveAndAllowsSaveAs) {
  const fs::path path = MakeForm("damaged.qft", "D", "x");
  // Break the object's class name: the entry cannot be read.
  std::vector<char> bytes = bytesOf(path);
  // Changing one letter keeps the name's length, so everything after it in the file stays where it
  // was; only the lookup of the class fails.
  const std::string name = "LarkOleTestText";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  *at = 'X';
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  const std::vector<char> damaged = bytesOf(path);

  // Opening still succeeds; it is saving over this file that is refused from here on.
  ASSERT_TRUE(doc_.OnOpenDocument(path.string()));
  view_.SetDesignFlag(true);
  EXPECT_TRUE(doc_.IsSaveRefused());
  ui_.clear();
  EXPECT_FALSE(doc_.DoSave(path.string(), true));
  EXPECT_TRUE(ui_.Showed(u"Save it under another name"));
  EXPECT_EQ(bytesOf(path), damaged);

  // Save goes to Save As; a cancelled chooser writes nothing.
  view_.SetModified(true);
  // The refused save turns into Save As. No savePath is set yet, so the chooser counts one showing
  // and comes back cancelled.
  doc_.OnCommand(CLarkOleDoc::kCmdSave);
  EXPECT_EQ(frame_.chooserShown, 1);
  EXPECT_EQ(bytesOf(path), damaged);

  // Under a new name the refusal ends, because the damaged file is no longer the one to be
  // overwritten. Its bytes are compared once more to show that it was left alone.
  frame_.savePath = (dir_ / "mended.qft").string();
  EXPECT_TRUE(doc_.OnCommand(CLarkOleDoc::kCmdSaveAs));
  EXPECT_FALSE(doc_.IsSaveRefused());
  EXPECT_TRUE(fs::exists(*frame_.savePath));
  EXPECT_EQ(bytesOf(path), damaged);
}

TEST_F(FormDocumentTest, AReadOnlyFileIsNeverMadeWritable) {
  const fs::path path = MakeForm("locked.qft", "L", "x");
  chmod(path.c_str(), 0444);
  ASSERT_TRUE(doc_.OnOpenDocument(path.string()));
  // The queued No declines what the read-only box offers; without it the default answer would be
  // kYes.
  ui_.answers = {pvid::kNo};
  EXPECT_FALSE(doc_.DoSave(path.string(), true));
  EXPECT_TRUE(ui_.Showed(u"is read-only"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(frame_.flag, 1);  // the frame shows the mark
}

TEST_F(FormDocumentTest, ThePreviewIsWrittenOnlyForASingleView) {
  LarkGetSettings()->m_bWriteThumbnail = 1;
  AddText(view_, "Text1", "Name");
  LarkOleTestView second;
  second.CreateViewOb();
  doc_.AddView(&second);
  ASSERT_EQ(doc_.GetFurtherViews().size(), 1u);
  const fs::path path = dir_ / "two.qft";
  ASSERT_TRUE(doc_.DoSave(path.string(), true));
  const std::vector<char> bytes = bytesOf(path);
  // At least four bytes must exist, or bytes.end() - 4 below would point before the start of the
  // buffer.
  ASSERT_GE(bytes.size(), 4u);
  const std::vector<char> magic = {'\x33', '\x9B', '\xDF', '\xA2'};
  EXPECT_NE(std::vector<char>(bytes.end() - 4, bytes.end()), magic);
  EXPECT_EQ(frame_.previewAsks, 0);
  // Both view records are there: the form reads back, and the second record follows the first.
  LarkOleTestView reread;
  const QftLoadedForm loaded = QftLoadFormFile(path.string(), reread);
  EXPECT_EQ(loaded.outcome, QftLoadedForm::kRead);
  EXPECT_EQ(reread.Objects().GetCount(), 1u);
  reread.Shutdown();
  if (loaded.frame) loaded.frame->Discard();

  // With one view the preview is rendered.
  LarkOleTestView single;
  TestDocFrame frame;
  CLarkOleDoc doc;
  Attach(single, frame, doc);
  // The same setting with one view asks for the surface once, and the save succeeds although the
  // frame returns null.
  ASSERT_TRUE(doc.DoSave((dir_ / "one.qft").string(), true));
  EXPECT_EQ(frame.previewAsks, 1);
  single.Shutdown();
  second.Shutdown();
}

TEST_F(FormDocumentTest, ClosingAskingToSave) {
  AddText(view_, "Text1", "Name");
  view_.SetModified(true);
  struct Case {
    int answer;
    bool closes;
    bool written;
  };
  int n = 0;
  // Yes has to come last: saving clears the modified mark, and a later round would not be asked.
  // Cancel and No leave the mark set, so each next round still gets its question.
  for (const Case& c : {Case{pvid::kCancel, false, false}, Case{pvid::kNo, true, false}, Case{pvid::kYes, true, true}}) {
    SCOPED_TRACE(c.answer);
    // The document has no path yet, so Yes goes through the chooser. A new name each round,
    // close1.qft to close3.qft, keeps fs::exists from seeing an earlier round's file.
    frame_.savePath = (dir_ / ("close" + std::to_string(++n) + ".qft")).string();
    ui_.answers = {c.answer};
    EXPECT_EQ(doc_.SaveModified(), c.closes);
    EXPECT_EQ(fs::exists(*frame_.savePath), c.written);
  }
  ui_.clear();
  EXPECT_TRUE(doc_.SaveModified());  // saved: no question
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(FormDocumentTest, ARunningFormRecordsItsDataChanges) {
  view_.SetDesignFlag(false);
  frame_.held = true;
  // With 2 the held data is committed without a question; with 0, below, the user is asked.
  view_.GetViewObject()->m_nAutoRecord = 2;
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_TRUE(ui_.shown().empty());
  EXPECT_EQ(frame_.commits, 1);

  view_.GetViewObject()->m_nAutoRecord = 0;
  // The commit above cleared held, so it is set again. Cancel leaves it set, which is why the
  // second SaveModified asks once more; No then ends in a broadcast instead of a commit.
  frame_.held = true;
  ui_.answers = {pvid::kCancel, pvid::kNo};
  EXPECT_FALSE(doc_.SaveModified());
  EXPECT_TRUE(ui_.Showed(u"Record changes to database?"));
  EXPECT_TRUE(doc_.SaveModified());
  EXPECT_EQ(frame_.broadcasts, 1);

  // No design change is marked while a read-only form runs.
  frame_.flag = 1;
  doc_.SetModifiedFlag(true);
  EXPECT_FALSE(doc_.IsModified());
  frame_.flag = 0;
  doc_.SetModifiedFlag(true);
  EXPECT_TRUE(doc_.IsModified());
  view_.SetDesignFlag(true);
}

TEST_F(FormDocumentTest, OnlyATemporaryCopyThisProcessMadeIsDeletedWithItsDocument) {
  const fs::path ours = MakeForm("~DSLours.qft", "T", "x");
  const fs::path theirs = MakeForm("~DSLtheirs.qft", "T", "x");
  for (const fs::path& path : {ours, theirs}) {
    LarkOleTestView view;
    TestDocFrame frame;
    {
      CLarkOleDoc doc;
      Attach(view, frame, doc);
      ASSERT_TRUE(doc.OnOpenDocument(path.string()));
      EXPECT_TRUE(frame.recent.empty());
      EXPECT_TRUE(view.IsTemporaryForm());
      // Both files carry the ~DSL prefix and both views report a temporary form, so adoption is
      // the only difference between the file that goes and the one that stays.
      if (path == ours) doc.AdoptTemporaryFile(path.string());
    }
    view.Shutdown();
  }
  EXPECT_FALSE(fs::exists(ours));
  EXPECT_TRUE(fs::exists(theirs));
}

}  // namespace
