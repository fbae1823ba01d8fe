// Saving: a writer that dies leaves the old file whole, preview copies go to
// a private folder under a unique name with the byte-order mark their
// encoding asks for, selection markers never stay in the tree, and the
// question before a changed document goes.
#include <gtest/gtest.h>

#include "base/encoding/pvtextencoder.h"
#include "editor_test_support.h"
#include "engine/editor/pveditorsave.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvpinode.h"
#include "model/writer/pvwellformedcheck.h"
#include "model/writer/pvwritefailure.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so comparisons also notice a changed line end
// or byte-order mark. A file that cannot be opened reads as an empty string, which is why callers
// compare with known content.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Answers each notice with the next scripted button and keeps how many
// buttons it had.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  // The base class sees the notice first, but its own answer is dropped. The value in `answer` is
  // returned instead, and it stays in force for later notices until the test sets another.
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& buttons) override {
    PVHeadlessUserInterface::ShowNotice(caption, text, buttons);
    buttonCounts.push_back(int(buttons.size()));
    return answer;
  }
  int answer = 0;
  // One entry for each notice, in the order shown; an empty list means that nothing was asked.
  std::vector<int> buttonCounts;
};

// Each test edits its own copy of ops.xml, since saving overwrites the file. The editor, the user
// interface and the folder are made anew for every test.
class EditorSave : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // The process id and the test name together keep test runs going on at the same time out of
    // each other's folder.
    folder = fs::temp_directory_path() / ("qn-save-" + std::to_string(getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    const fs::path copy = folder / "ops.xml";
    // A folder left by an earlier run that had the same process id may still hold a copy; without
    // the overwrite option copy_file would fail on it.
    fs::copy_file(edtest::testData("editing/ops.xml"), copy, fs::copy_options::overwrite_existing);
    path = copy.string();
    edtest::open(*editor, path);
  }
  // The editor goes first, while its user interface is still installed and its folder still
  // exists. The save dialog is global and one test's dialog refers to that test's local variables,
  // so it must not outlive the test.
  void TearDown() override {
    editor.reset();
    pvSetUserInterface(nullptr);
    pvSetSaveAsDialog(nullptr);
    fs::remove_all(folder);
  }
  // Looks at the written form of the tree. U+0001 is no legal XML 1.0 character, so finding it
  // means a marker and not document text.
  bool HasMarker() {
    return edtest::written(*editor->GetDocument()).find('\x01') != std::string::npos;
  }

  AnsweringUi ui;
  // Declared before the editor, and so destroyed after it: a display owned by the editor holds a
  // reference to this log.
  std::vector<std::string> log;
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  fs::path folder;
  std::string path;
};

TEST_F(EditorSave, AWriterKilledMidWriteLeavesTheOriginalWhole) {
  const std::string original = ReadFile(path);
  // The new text is larger than the child may write: the kernel stops it
  // with SIGXFSZ in the middle of the save.
  PVNode* para = edtest::find(*editor->GetDocument(), u"para");
  PVSpan at(para, 0, 0);
  // 8000 characters need at least 8000 bytes in the file, well above the 4096 the child is
  // allowed, whatever the rest of the document takes.
  editor->GetDocument()->InsertTextAt(at, std::u16string(8000, u'x').c_str());
  // The child gets its own copy of the edited tree. The parent's tree is untouched by the child's
  // death and serves for the real save further down.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // An inherited "ignore" for this signal would turn the kill into an ordinary write error, and
    // the save would return instead of dying.
    signal(SIGXFSZ, SIG_DFL);
    // Soft and hard limit are both 4096 bytes. They bind the calling process, so the parent can
    // still write the whole file.
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    int error = 0;
    pvSaveEditorDocument(*editor, pvFromUtf8(path), &error);
    // Reached when the save returned after all. The child must not run on into the parent's
    // checks, and _exit also skips the exit handlers it shares with the test program. The normal
    // exit then fails the WIFSIGNALED check.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was meant to die";
  EXPECT_EQ(SIGXFSZ, WTERMSIG(status));
  EXPECT_EQ(original, ReadFile(path));

  // Saved for real, the file holds the new text whole.
  int error = 0;
  ASSERT_TRUE(pvSaveEditorDocument(*editor, pvFromUtf8(path), &error));
  EXPECT_NE(std::string::npos, ReadFile(path).find(std::string(8000, 'x')));
}

TEST_F(EditorSave, PreviewCopiesGoToAPrivateFolderUnderAUniqueName) {
  // The byte-order mark checked below depends on this encoding, so it is set here and not left to
  // the fixture document.
  editor->GetDocument()->SetOutputEncoding(PVTextEncoder::kUtf8);
  const std::u16string first = pvWritePreviewFile(*editor, nullptr);
  const std::u16string second = pvWritePreviewFile(*editor, nullptr);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  const fs::path file = pvToUtf8(first);
  EXPECT_EQ(".xml", file.extension().string());
  EXPECT_NE(folder, file.parent_path());  // never beside the user's files
  struct stat info {};
  ASSERT_EQ(0, stat(file.parent_path().c_str(), &info));
  // The mask removes the file type bits from st_mode. What remains must be 0700: read, write and
  // enter for the owner, nothing for group and others.
  EXPECT_EQ(0700u, info.st_mode & 0777u);
  const std::string bytes = ReadFile(file.string());
  // Three bytes of UTF-8 mark and the five characters of "<?xml" make the eight bytes compared.
  EXPECT_EQ("\xEF\xBB\xBF<?xml", bytes.substr(0, 8));
  // The one entry is ops.xml itself, so neither preview left a file, not even a temporary one,
  // beside the document.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(folder), fs::directory_iterator()));

  // Kept by the editor, the copy is written again in place and removed with
  // its folder at teardown.
  editor->SetPreviewPath(first);
  ASSERT_TRUE(pvRefreshPreviewFile(*editor));
  EXPECT_EQ(first, editor->GetPreviewPath());
  // The editor was told of the first copy but not of the second, so the second has to be deleted
  // by name. Its folder must go with it.
  pvDeletePreviewFile(second);
  EXPECT_FALSE(fs::exists(pvToUtf8(second)));
  EXPECT_FALSE(fs::exists(fs::path(pvToUtf8(second)).parent_path()));
  // Destroys the editor ahead of TearDown so that its cleanup can be checked; the later reset then
  // finds a null pointer and does nothing.
  editor.reset();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(EditorSave, OnlyUnicodePreviewsStartWithAByteOrderMark) {
  // Each pair holds an encoding and whether its preview must begin with a mark.
  const std::pair<PVInt32, bool> cases[] = {{PVTextEncoder::kUsAscii, false}, {PVTextEncoder::kIso8859_1, false},
                                            {PVTextEncoder::kUtf8, true}, {PVTextEncoder::kUtf16LE, true}};
  for (auto [code, mark] : cases) {
    editor->GetDocument()->SetOutputEncoding(code);
    const std::u16string written = pvWritePreviewFile(*editor, nullptr);
    const std::string bytes = ReadFile(pvToUtf8(written));
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test. Either mark counts: EF BB BF for UTF-8, FF FE for little-endian UTF-16.
    const bool starts = bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0;
    EXPECT_EQ(mark, starts) << code;
    // The editor does not know this path, so its teardown would leave the copy behind.
    pvDeletePreviewFile(written);
  }
}

TEST_F(EditorSave, SelectionMarkersNeverStayInTheTree) {
  PVNode* para = edtest::find(*editor->GetDocument(), u"para", 1);  // "Second para"
  // In "Second para" the word "para" takes offsets 7 to 10, so the range 7 to 11 encloses exactly
  // that word and the two markers must land around it.
  editor->SetSelection(PVCaretPos(PVSpan(para, 7, 11), editor.get(), false));
  const std::string text = pvToUtf8(pvSourceTextWithMarkers(*editor));
  EXPECT_NE(std::string::npos, text.find("<para>Second \x01para\x01</para>")) << text;
  EXPECT_FALSE(HasMarker());

  // A save that fails while the markers are in leaves none behind.
  EXPECT_TRUE(edtest::refused([&] {
    // The markers live as long as this object. Whether the save returns false or throws by itself,
    // the block ends in a throw, and unwinding destroys the object and takes the markers out.
    PVSelectionMarkers markers(*editor);
    EXPECT_TRUE(HasMarker());
    int error = 0;
    // The folder "missing" is never created, so there is no place to put the file.
    if (!pvSaveEditorDocument(*editor, pvFromUtf8((folder / "missing" / "x.xml").string()), &error))
      pvThrowFailure(&gDefaultFailure);
  }));
  EXPECT_FALSE(HasMarker());
  int error = 0;
  ASSERT_TRUE(pvSaveEditorDocument(*editor, pvFromUtf8(path), &error));
  EXPECT_EQ(std::string::npos, ReadFile(path).find('\x01'));
}

// A node that markup cannot carry as it stands, put into the tree through the
// model's own primitives where no edit command would put it, makes the save
// fail with the message that names it; the file keeps its bytes.
TEST_F(EditorSave, ANodeMarkupCannotCarryFailsTheSaveAndLeavesTheFile) {
  // Returns the node it filled, so a new node can be made, given its text and inserted in one
  // expression. The length goes along with the pointer, so the text needs no closing zero.
  const auto text = [](PVContentNode* node, std::u16string_view units) {
    node->AppendText(units.data(), PVUInt32(units.size()));
    return node;
  };
  struct Case {
    const char* what;
    PVUInt16 message;
    // Damages a freshly opened document in one way before it is saved.
    std::function<void(PVDocument&)> inject;
  };
  const auto intoPara = [](PVDocument& document, PVNode* node) {
    PVNode* para = edtest::find(document, u"para");
    para->InsertChild(node, 0);
  };
  // The root here is the document node, whose children include the root element. Appending to it
  // puts the node behind the root element and not inside it.
  const auto atDocumentLevel = [](PVDocument& document, PVNode* node) {
    PVNode* root = document.GetRoot();
    root->InsertChild(node, root->GetLength());
  };
  const Case cases[] = {
      {"an instruction without a target", kMsgInstructionWithoutTarget,
       [&](PVDocument& d) { intoPara(d, text(new PVPINode, u" data")); }},
      {"an instruction whose target is no name", kMsgInstructionWithoutTarget,
       [&](PVDocument& d) { intoPara(d, text(new PVPINode, u"1st data")); }},
      {"an instruction holding its close", kMsgInstructionClosedEarly,
       [&](PVDocument& d) { intoPara(d, text(new PVPINode, u"t a ?> b")); }},
      {"an instruction with the reserved target", kMsgReservedInstructionTarget,
       [&](PVDocument& d) { intoPara(d, text(new PVPINode, u"XmL version='1.0'")); }},
      {"a comment holding --", kMsgCommentClosedEarly,
       [&](PVDocument& d) { intoPara(d, text(new PVCommentNode, u" a -- b ")); }},
      {"a comment ending with -", kMsgCommentClosedEarly,
       [&](PVDocument& d) { intoPara(d, text(new PVCommentNode, u" a -")); }},
      {"a reference to U+0000", kMsgCharRefOutsideCharset, [&](PVDocument& d) { intoPara(d, new PVCharRefNode(0)); }},
      {"a reference to a surrogate", kMsgCharRefOutsideCharset,
       [&](PVDocument& d) { intoPara(d, new PVCharRefNode(0xD800)); }},
      {"a reference to U+FFFE", kMsgCharRefOutsideCharset,
       [&](PVDocument& d) { intoPara(d, new PVCharRefNode(0xFFFE)); }},
      {"a reference beyond U+10FFFF", kMsgCharRefOutsideCharset,
       [&](PVDocument& d) { intoPara(d, new PVCharRefNode(0x110000)); }},
      {"a second root element", kMsgSecondRootElement,
       [&](PVDocument& d) { atDocumentLevel(d, new PVAttrElement(edtest::find(d, u"para")->GetElementId())); }},
      {"text after the root element", kMsgDataAtDocumentLevel,
       [&](PVDocument& d) {
         // Start and end are both the length of the document node: an empty span behind its last
         // child.
         PVSpan end(d.GetRoot(), d.GetRoot()->GetLength(), d.GetRoot()->GetLength());
         d.InsertTextAt(end, u"\nstray text");
       }},
      {"a reference before the root element", kMsgDataAtDocumentLevel,
       [&](PVDocument& d) { d.GetRoot()->InsertChild(new PVCharRefNode(0xA0), 0); }},
      {"an entity reference after the root element", kMsgDataAtDocumentLevel,
       [&](PVDocument& d) {
         // A reference node is built from the entity's id in the document's table, so the name is
         // looked up first.
         const PVUInt16 id = d.GetEntityTable().Lookup(u"product");
         atDocumentLevel(d, new PVEntityRefNode(id));
       }},
      // Half of a character outside the BMP reads back in no encoding: UTF-8
      // would take it as ED A0 BD, an 8-bit file as a reference to it.
      {"half a character in text", kMsgLoneSurrogate,
       [&](PVDocument& d) { text(static_cast<PVContentNode*>(edtest::find(d, u"para")), u"a\xD83D"); }},
      {"half a character in text of an 8-bit file", kMsgLoneSurrogate,
       [&](PVDocument& d) {
         // Changes the output encoding for this one case, to show that a lone surrogate is refused
         // here as well and not written as a character reference.
         d.SetOutputEncoding(PVTextEncoder::kIso8859_1);
         // The literal is split because "b" is a hexadecimal digit: written as one, the escape
         // would run on and swallow it.
         text(static_cast<PVContentNode*>(edtest::find(d, u"para")), u"\xDE00" u"b");
       }},
      {"half a character in a comment", kMsgLoneSurrogate,
       [&](PVDocument& d) { intoPara(d, text(new PVCommentNode, u" \xDE00\xD83D ")); }},
      {"half a character in an instruction", kMsgLoneSurrogate,
       [&](PVDocument& d) { intoPara(d, text(new PVPINode, u"t \xD83D")); }},
      {"half a character in a CDATA section", kMsgLoneSurrogate,
       [&](PVDocument& d) {
         auto* section = new PVMarkedSectionNode;
         // Both bits are set, making the section an included CDATA section.
         section->SetStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kCData);
         intoPara(d, text(section, u"\xD83D"));
       }},
      {"half a character in an attribute value", kMsgLoneSurrogate,
       [&](PVDocument& d) {
         auto* para = static_cast<PVAttrElement*>(edtest::find(d, u"para"));
         // A failed ASSERT leaves just this lambda. The save below then still runs on the
         // unchanged document and the case fails on its message.
         ASSERT_TRUE(para->SetAttrValueByString(u"role", d.GetDocType(), u"x\xDE00"));
       }},
      {"a CDATA section after the root element", kMsgDataAtDocumentLevel,
       [&](PVDocument& d) {
         auto* section = new PVMarkedSectionNode;
         section->SetStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kCData);
         atDocumentLevel(d, text(section, u"x"));
       }},
  };
  const std::string original = ReadFile(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new editor for each case, so neither an injected node nor a changed encoding reaches the
    // next one. Reopening the same path works because the refused save before it left the file
    // whole.
    editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, path);
    c.inject(*editor->GetDocument());
    // Stays 0 when the save throws nothing, or throws a failure that carries no write message.
    PVUInt16 refusal = 0;
    try {
      int error = 0;
      pvSaveEditorDocument(*editor, pvFromUtf8(path), &error);
    } catch (Failure* failure) {
      // Failures are thrown as pointers. The message has to be read before the failure is
      // discarded on the next line.
      if (auto* write = dynamic_cast<PVWriteFailure*>(failure)) refusal = write->GetMessage();
      pvDiscardFailure(failure);
    }
    EXPECT_EQ(c.message, refusal);
    EXPECT_EQ(original, ReadFile(path));
  }
  // White space, comments and instructions beside the root element are
  // written, and so is everything once the document is sound again.
  editor = std::make_unique<PVDocEditor>();
  edtest::open(*editor, path);
  PVDocument& document = *editor->GetDocument();
  PVSpan end(document.GetRoot(), document.GetRoot()->GetLength(), document.GetRoot()->GetLength());
  document.InsertTextAt(end, u"\n \t");
  atDocumentLevel(document, text(new PVCommentNode, u" after "));
  atDocumentLevel(document, text(new PVPINode, u"done now"));
  int error = 0;
  ASSERT_TRUE(pvSaveEditorDocument(*editor, pvFromUtf8(path), &error));
  const std::string saved = ReadFile(path);
  // The second of the two line feeds is the first character of the inserted "\n \t". "done now" is
  // written as target "done" with data "now".
  EXPECT_NE(std::string::npos, saved.find("</article>\n\n \t<!-- after --><?done now?>")) << saved;
}

TEST_F(EditorSave, SaveModifiedAsksOnlyAboutChangedDocuments) {
  editor->SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  // A document just opened has no changes: the answer is yes, and the empty list below shows that
  // nobody was asked.
  EXPECT_TRUE(pvSaveModified(*editor, false));
  EXPECT_TRUE(ui.buttonCounts.empty());

  // Marks the document as changed without an edit. Neither "no" nor "cancel" resets the count, so
  // the next three calls all ask.
  editor->SetChangeCount(1);
  ui.answer = 1;  // do not save
  EXPECT_TRUE(pvSaveModified(*editor, false));
  ui.answer = 2;  // cancel
  // False tells the caller to stop; declining to save, as above, returns true and lets it go on.
  EXPECT_FALSE(pvSaveModified(*editor, false));
  ui.answer = 1;  // without a cancel button the last one is "no"
  EXPECT_TRUE(pvSaveModified(*editor, true));
  // Two questions with a cancel button and one without. The first call, on the unchanged document,
  // added no entry.
  EXPECT_EQ((std::vector<int>{3, 3, 2}), ui.buttonCounts);

  // An untitled document answered with "save" gets the file dialog.
  editor->SetHasFile(false);
  int dialogs = 0;
  // Stands in for the dialog and a successful save: it clears the change count and reports true,
  // which pvSaveModified passes on as its own answer.
  pvSetSaveAsDialog([&](PVDocEditor& target) {
    ++dialogs;
    target.SetChangeCount(0);
    return true;
  });
  ui.answer = 0;
  EXPECT_TRUE(pvSaveModified(*editor, false));
  EXPECT_EQ(1, dialogs);
}

}  // namespace
