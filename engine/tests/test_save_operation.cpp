// The save operation: a target from the command's value, a backup copy of
// the file it replaces, the question when no copy can be made, and no
// selection marker in the file or left in the tree, whichever way the save ends.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/pvrc/pvinigetters.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditorsave.h"
#include "engine/operations/pvsaveoperation.h"
#include "base/core/pvmessages.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so two files compare exactly. A file that can't
// be opened reads as an empty string, not as an error, so a test must look for content to prove
// that a file was written.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The map is searched on every call, so a test can change a setting between two saves after SetUp
// has installed the object. A name that isn't in the map gives nullopt, which is different from a
// setting with empty text.
class Settings : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    const auto found = values.find(std::u16string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::u16string, std::u16string> values;
};

// Answers each question with the current value of accept and keeps its text, so a test can check
// both how often the user was asked and what was asked.
class ConfirmingUi : public PVHeadlessUserInterface {
public:
  ConfirmingUi() : PVHeadlessUserInterface(false) {}
  bool Confirm(std::u16string_view question, std::u16string_view, std::u16string_view) override {
    questions.emplace_back(question);
    return accept;
  }
  bool accept = true;
  std::vector<std::u16string> questions;
};

class SaveOperation : public testing::Test {
protected:
  // The user interface and the settings are installed before the document is opened. The change
  // count of 1 makes the document look edited: a successful save shows as 0, a refused one as 1.
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvSetIniValueSource(&settings);
    // Process id and test name together keep the folders of parallel runs and of different tests
    // apart.
    folder = fs::temp_directory_path() / ("qn-saveop-" + std::to_string(getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    file = folder / "ops.xml";
    // The tests save over this copy, so the shared test data stays unchanged.
    fs::copy_file(edtest::testData("editing/ops.xml"), file, fs::copy_options::overwrite_existing);
    original = readFile(file);
    edtest::open(*editor, file.string());
    editor->SetChangeCount(1);
  }
  // The editor goes first, while the interface and settings it was used with are still installed.
  // Both pointers refer to members of the fixture and must be cleared before it is destroyed.
  void TearDown() override {
    editor.reset();
    pvSetIniValueSource(nullptr);
    pvSetUserInterface(nullptr);
    fs::remove_all(folder);
  }
  bool SaveTo(const fs::path& target, PVInt32 id = PVDocEditor::kCmdSave) {
    PVCommand command(id, nullptr);
    // A named variable keeps the pointer given to SetString valid until the dispatch has returned.
    const std::u16string text = pvFromUtf8(target.string());
    command.SetString(text.c_str());
    return pvDispatchCommand(*editor, command);
  }
  // Markers as the document's pass through its source text leaves them.
  void MarkSelection() {
    PVNode* para = edtest::find(*editor->GetDocument(), u"para", 1);
    static constexpr PVWChar kMarker[] = {PVSelectionMarkers::kMarker, 0};
    // The later marker goes in first. In "Second para" it lands after "Seco"; had the marker at 0
    // come first, the text would have shifted by one and offset 4 would fall after "Sec".
    PVSpan end(para, 4, 4);
    editor->GetDocument()->InsertTextAt(end, kMarker);
    PVSpan start(para, 0, 0);
    editor->GetDocument()->InsertTextAt(start, kMarker);
    // An ASSERT in a helper leaves only the helper: the test is marked as failed but its own lines
    // still run.
    ASSERT_TRUE(HasMarker());
  }
  // Looks at the document as it would be written now, not at the file on disk, so it also finds
  // markers that a failed save left in the tree.
  bool HasMarker() { return edtest::written(*editor->GetDocument()).find('\x01') != std::string::npos; }

  ConfirmingUi ui;
  Settings settings;
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  fs::path folder, file;
  std::string original;
};

TEST_F(SaveOperation, WritesTheTargetOfTheCommandAndMarksTheDocumentSaved) {
  const fs::path other = folder / "copy.xml";
  ASSERT_TRUE(SaveTo(other, 57604));
  EXPECT_EQ(0, editor->GetChangeCount());
  EXPECT_EQ(pvFromUtf8(other.string()), editor->GetDocumentPath());
  EXPECT_NE(std::string::npos, readFile(other).find("<para>"));

  // Without a value there is no target: refused, nothing written.
  editor->SetChangeCount(1);
  PVCommand bare(58, nullptr);
  EXPECT_FALSE(pvDispatchCommand(*editor, bare));
  // The count was put back to 1 after the first save, so a 0 here would mean that the refused
  // command had marked the document as saved.
  EXPECT_EQ(1, editor->GetChangeCount());
}

TEST_F(SaveOperation, NoSelectionMarkerReachesTheFileOrStaysInTheTree) {
  MarkSelection();
  // A save that fails (its folder does not exist) takes the markers out too.
  EXPECT_FALSE(SaveTo(folder / "missing" / "x.xml"));
  EXPECT_FALSE(HasMarker());
  EXPECT_EQ(1, editor->GetChangeCount());
  EXPECT_EQ(original, readFile(file));

  // The failed save has taken the first pair of markers out, so the successful save needs a new
  // pair to prove anything.
  MarkSelection();
  ASSERT_TRUE(SaveTo(file));
  EXPECT_FALSE(HasMarker());
  const std::string saved = readFile(file);
  EXPECT_EQ(std::string::npos, saved.find('\x01'));
  // One marker stood inside the word "Second", so finding the paragraph unbroken shows that its
  // text closed up again.
  EXPECT_NE(std::string::npos, saved.find("<para>Second para</para>"));
}

TEST_F(SaveOperation, TheReplacedFileIsKeptAsABackupCopyWhenTheSettingAsks) {
  settings.values[u"make_backup_file"] = u"yes";
  settings.values[u"backup_ext"] = u".old";
  ASSERT_TRUE(SaveTo(file));
  // The extension is appended to the whole file name: ops.xml with .old gives ops.xml.old, not
  // ops.old.
  EXPECT_EQ(original, readFile(folder / "ops.xml.old"));
  EXPECT_TRUE(ui.questions.empty());

  // A new target has nothing to keep and asks nothing.
  ASSERT_TRUE(SaveTo(folder / "new.xml", 57604));
  EXPECT_FALSE(fs::exists(folder / "new.xml.old"));
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(SaveOperation, ABackupThatCannotBeMadeAsksWhetherToSaveWithoutOne) {
  settings.values[u"make_backup_file"] = u"yes";
  // backup_ext isn't set in this test, so the copy gets the extension .bak.
  fs::create_directories(folder / "ops.xml.bak");  // no copy can take this name
  MarkSelection();

  // Declining ends the save with false: the file and the change count stay as they were, yet the
  // markers are still removed.
  ui.accept = false;
  EXPECT_FALSE(SaveTo(file));
  ASSERT_EQ(1u, ui.questions.size());
  EXPECT_NE(std::u16string::npos, ui.questions[0].find(u"ops.xml"));
  EXPECT_EQ(original, readFile(file));
  EXPECT_EQ(1, editor->GetChangeCount());
  EXPECT_FALSE(HasMarker());

  ui.accept = true;
  EXPECT_TRUE(SaveTo(file));
  // The directory still blocks the copy, so the second save asks again. The count of 2 includes
  // the question declined before.
  EXPECT_EQ(2u, ui.questions.size());
  EXPECT_EQ(0, editor->GetChangeCount());
  EXPECT_NE(original, readFile(file));
}

// The same failure is reported twice. A declined question leaves it a system error; an accepted
// one turns it silent, so the caller can tell from the kind whether to go on.
TEST(SaveFailure, IsASystemErrorWhoseReportLetsTheUserGoOn) {
  ConfirmingUi ui;
  pvSetUserInterface(&ui);
  PVSaveFailure refused(u"/tmp/a.xml");
  EXPECT_EQ(Failure::kSystemError, refused.GetKind());
  ui.accept = false;
  refused.Report();
  EXPECT_EQ(Failure::kSystemError, refused.GetKind());
  ui.accept = true;
  refused.Report();
  EXPECT_EQ(Failure::kSilent, refused.GetKind());
  EXPECT_FALSE(std::u16string(refused.GetRemedy()).empty());
  // The interface is a local variable here, with no fixture to unregister it, so the global
  // pointer must be cleared before it goes out of scope.
  pvSetUserInterface(nullptr);
}

}  // namespace

namespace {

TEST_F(SaveOperation, SavingUnderANameAsksFirstAndARefusalWritesNothing) {
  const fs::path other = folder / "named.xml";
  ui.accept = false;
  // A declined question still counts as a handled command and returns true, unlike the declined
  // backup question, which returns false. Only the missing file shows that nothing was saved.
  EXPECT_TRUE(SaveTo(other, 115));
  EXPECT_FALSE(fs::exists(other));
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0], pvLoadMessage(3503));

  ui.accept = true;
  ASSERT_TRUE(SaveTo(other, 115));
  EXPECT_NE(std::string::npos, readFile(other).find("<para>Second para</para>"));
  EXPECT_EQ(pvFromUtf8(other.string()), editor->GetDocumentPath());

  // Without the document type declaration the document's own entities
  // would be lost: a second question.
  settings.values[u"export_doc_type_dec"] = u"FALSE";
  // Emptying the list makes the indexes count from this save: entry 0 is the question asked for
  // every save by this command, entry 1 the one about the declaration.
  ui.questions.clear();
  ui.accept = true;
  ASSERT_TRUE(SaveTo(folder / "bare.xml", 115));
  ASSERT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.questions[1], pvLoadMessage(3508));
}

TEST_F(SaveOperation, SavingTheSelectionWritesItAloneAndLeavesTheDocumentAsItWas) {
  const fs::path part = folder / "part.xml";
  // A caret selects nothing to save.
  EXPECT_FALSE(SaveTo(part, 116));
  EXPECT_FALSE(fs::exists(part));

  PVNode* para = edtest::find(*editor->GetDocument(), u"para", 1);
  // Covers the paragraph's text from 0 to its length, 11 for "Second para", without the element's
  // own tags.
  editor->GetSelection()->Set(0, PVUInt32(static_cast<PVContentNode*>(para)->GetLength()), para);
  ASSERT_TRUE(SaveTo(part, 116));
  const std::string saved = readFile(part);
  EXPECT_NE(std::string::npos, saved.find("Second para")) << saved;
  EXPECT_EQ(std::string::npos, saved.find("<title>")) << saved;
  // Text alone is an entity, not a document: no prolog makes it ill-formed.
  EXPECT_EQ(std::string::npos, saved.find("<!DOCTYPE")) << saved;
  // Writing a part isn't saving the document: it still counts as changed and keeps its own path.
  EXPECT_EQ(1, editor->GetChangeCount());
  EXPECT_EQ(pvFromUtf8(file.string()), editor->GetDocumentPath());
  EXPECT_EQ(original, readFile(file));
}

}  // namespace
