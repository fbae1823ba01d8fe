// The members of the Application object over a host of the test's own: the
// event data, the dialogs with alerts off, the exit blockers and Quit, the
// file utilities (with the asset roots' containment) and the documents.
#include "automation/application/pvapplicationhost.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvclipboardobj.h"
#include "automation/pvstartupobjects.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvenginealerts.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/revisions/pvchangekeys.h"

#include <fstream>
#include <sstream>

namespace {

using namespace domtest;
namespace fs = std::filesystem;

// Takes the place of the running program: the tests set its answers in the public fields
// beforehand and read there afterwards what the Application object asked for.
class FakeHost final : public PVApplicationHost {
public:
  void PostQuit() override { ++quits; }
  void HideStatusBarPane(int pane) override { hiddenPanes.push_back(pane); }
  std::u16string GetAssetsPath() override { return assets; }
  std::u16string GetActiveDocumentFolder() override { return documentFolder; }
  std::vector<std::u16string> GetDropFiles() override { return dropFiles; }
  bool GetValidationSuccess() override { return valid; }
  // Nothing in this host raises the flag again, so once false it stays false for the rest of the
  // test.
  void MarkValidationFailed() override { valid = false; }
  bool DispatchAppCommand(PVCommand& command) override {
    // Only the command's number is kept, so the tests compare ids and their order, not what else a
    // command carries.
    commands.push_back(command.GetCommandId());
    return true;
  }

  int quits = 0;
  std::vector<int> hiddenPanes;
  std::u16string assets, documentFolder;
  std::vector<std::u16string> dropFiles;
  bool valid = true;
  std::vector<PVInt32> commands;
};

VARIANT number(LONG value) { return pvVariantLong(value); }
VARIANT flag(bool value) { return pvVariantBool(value); }
// A result of another type counts as false, so a call that returned no value also reads as false
// here; tests that care check the HRESULT as well.
bool truth(const Answer& answer) { return answer.value.vt == VT_BOOL && answer.value.boolVal == VARIANT_TRUE; }
// The odd number marks a result that is no VT_I4, so that a comparison fails instead of reading
// the wrong member of the union.
LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }

std::u16string u16(const fs::path& path) { return pvFromUtf8(path.string()); }

void writeFile(const fs::path& path, const std::string& content) {
  // An ofstream makes no folders and reports nothing when it cannot open, so the parent folder has
  // to exist first.
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the content is in the file when
  // the function returns.
  std::ofstream(path) << content;
}

std::string readFile(const fs::path& path) {
  std::ostringstream text;
  // A missing file and an empty one both give an empty string.
  text << std::ifstream(path).rdbuf();
  return text.str();
}

class ApplicationMembers : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    pvSetApplicationHost(&host);
    // The object is a member of the fixture, not made on the heap, so no startup pointer to it may
    // outlive the fixture; TearDown replaces the whole entry for that reason.
    pvStartupObjects().application.dispatch = PVComPtr<IDispatch>::Share(App());
    pvStartupObjects().application.unknown = PVComPtr<IUnknown>::Share(App());
  }
  void TearDown() override {
    pvStartupObjects().application = PVStartupObject();
    pvSetApplicationHost(nullptr);
    // The setting does not belong to the fixture, so a test that turned alerts off would otherwise
    // leave them off for the next one.
    pvSetDisplayAlerts(true);
    DomFixture::TearDown();
  }
  IDispatch* App() { return static_cast<IDispatch*>(&application); }
  Answer put(const char16_t* member, VARIANT value) { return call(App(), member, {value}, DISPATCH_PROPERTYPUT); }

  FakeHost host;
  PVApplicationObj application;
  TextArgs str;
};

// The index counts from 1. With two files, 1 and 2 give names, while 0, 3 and -1 answer S_OK with
// an empty name and raise no error.
TEST_F(ApplicationMembers, DroppedFilesAreNamedFromOneAndOtherIndexesGiveEmptyNames) {
  host.dropFiles = {u"/in/a.xml", u"/in/b.png"};
  EXPECT_EQ(longOf(call(App(), u"DropFileCount")), 2);
  const struct {
    LONG index;
    std::u16string name;
  } cases[] = {{0, u""}, {1, u"/in/a.xml"}, {2, u"/in/b.png"}, {3, u""}, {-1, u""}};
  for (const auto& c : cases) {
    const Answer answer = call(App(), u"DropFileName", {number(c.index)});
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_EQ(text(answer), c.name) << c.index;
  }
  // Unlike an index out of range, this property raises an exception with a text of its own.
  const Answer data = call(App(), u"DropDataObject");
  EXPECT_EQ(data.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(data.error, u"Error: no drop data object.");
}

TEST_F(ApplicationMembers, ValidationSuccessTakesOnlyAFailure) {
  // Putting true answers S_OK but changes nothing. The last put below shows it: after the false
  // the value still reads false, so a later success cannot hide an earlier failure.
  EXPECT_EQ(put(u"ValidationSuccess", flag(true)).hr, S_OK);
  EXPECT_TRUE(truth(call(App(), u"ValidationSuccess")));
  EXPECT_EQ(put(u"ValidationSuccess", flag(false)).hr, S_OK);
  EXPECT_FALSE(truth(call(App(), u"ValidationSuccess")));
  EXPECT_EQ(put(u"ValidationSuccess", flag(true)).hr, S_OK);
  EXPECT_FALSE(truth(call(App(), u"ValidationSuccess")));
}

TEST_F(ApplicationMembers, OnlyStatusBarPanesOneToFiveAreHidden) {
  // Panes outside 1 to 5 are no error for the caller; they are just not passed on, so of these
  // five calls only 1 and 5 reach the host.
  for (LONG pane : {0, 1, 5, 6, -1}) EXPECT_EQ(call(App(), u"HideStatusBarPane", {number(pane)}).hr, S_OK);
  EXPECT_EQ(host.hiddenPanes, (std::vector<int>{1, 5}));
}

TEST_F(ApplicationMembers, WithAlertsOffBoxesAnswerTheirDefaultWithoutShowing) {
  // The property is a number and not a boolean: 0 turns the alerts off, and -1, put back below,
  // turns them on.
  EXPECT_EQ(put(u"DisplayAlerts", number(0)).hr, S_OK);
  EXPECT_EQ(longOf(call(App(), u"DisplayAlerts")), 0);
  EXPECT_TRUE(truth(call(App(), u"Confirm", {str(u"Go on?")})));
  EXPECT_EQ(call(App(), u"Alert", {str(u"Note"), str(u"Title")}).hr, S_OK);
  EXPECT_EQ(longOf(call(App(), u"MessageBox", {str(u"Yes or no?"), number(4)})), 6);  // Yes
  // MessageBox answers with a button's number, NoticeBox with the position of the label, counted
  // from 1, so the default here is "One".
  EXPECT_EQ(longOf(call(App(), u"NoticeBox", {str(u"Pick"), str(u"One"), str(u"Two")})), 1);
  // Arguments are checked even when no box would be shown: the title must be text, and a number in
  // its place is refused.
  EXPECT_EQ(call(App(), u"Alert", {str(u"Note"), number(3)}).hr, E_INVALIDARG);
  EXPECT_EQ(put(u"DisplayAlerts", number(-1)).hr, S_OK);
  EXPECT_EQ(longOf(call(App(), u"DisplayAlerts")), -1);
}

TEST_F(ApplicationMembers, ExitBlockersKeepTheFirstMessageOfANameUntilAllowed) {
  EXPECT_FALSE(application.ExitBlockers().FirstMessage());
  // The second text for Sync does not replace the first, and the names keep the order they came
  // in. So Sync's first text is answered until Sync is allowed, and then Mail's.
  call(App(), u"PreventExit", {str(u"Sync"), str(u"Sync is still running.")});
  call(App(), u"PreventExit", {str(u"Sync"), str(u"Another text.")});
  call(App(), u"PreventExit", {str(u"Mail"), str(u"Mail is open.")});
  EXPECT_EQ(application.ExitBlockers().FirstMessage(), u"Sync is still running.");
  call(App(), u"AllowExit", {str(u"Nobody")});
  // One AllowExit is enough although PreventExit ran twice for this name; the calls are not
  // counted. Allowing the unknown name above changed nothing.
  call(App(), u"AllowExit", {str(u"Sync")});
  EXPECT_EQ(application.ExitBlockers().FirstMessage(), u"Mail is open.");
  call(App(), u"AllowExit", {str(u"Mail")});
  EXPECT_FALSE(application.ExitBlockers().FirstMessage());
}

TEST_F(ApplicationMembers, QuitKeepsItsOptionAndAsksTheMainWindowToClose) {
  EXPECT_EQ(application.GetQuitOption(), PVApplicationObj::kPromptToSaveChanges);
  EXPECT_EQ(call(App(), u"Quit", {number(2)}).hr, S_OK);
  EXPECT_EQ(application.GetQuitOption(), PVApplicationObj::kDoNotSaveChanges);
  // Without an argument the option goes back to prompting; the 2 of the call before is not
  // remembered.
  EXPECT_EQ(call(App(), u"Quit").hr, S_OK);
  EXPECT_EQ(application.GetQuitOption(), PVApplicationObj::kPromptToSaveChanges);
  EXPECT_EQ(host.quits, 2);
}

TEST_F(ApplicationMembers, HelpAndMacrosBecomeApplicationCommands) {
  // These seven calls and the two macro calls leave seven ids in all: a help type without a
  // command dispatches nothing. The ids are compared in the order of the calls.
  for (LONG type : {0, 4, 6, 7, 9, 5, 42}) call(App(), u"Help", {number(type)});
  call(App(), u"Run", {str(u"Tidy")});
  call(App(), u"RunKeyedMacro", {str(u"Ctrl+T")});
  EXPECT_EQ(host.commands, (std::vector<PVInt32>{454, 458, 460, 57664, 30045, 341, 340}));
  // This one does not become a command; it fails, and the list of commands was compared before it.
  EXPECT_EQ(call(App(), u"HelpFinder", {str(u"/doc/OLD.HLP")}).hr, E_FAIL);
}

TEST_F(ApplicationMembers, TheProgramNamesItsOwnFileAndFolder) {
  // On Linux this link leads to the running program's file, so the expected name does not depend
  // on how or from where the test was started.
  const fs::path program = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(text(call(App(), u"exeName")), u16(program.filename()));
  EXPECT_EQ(text(call(App(), u"Path")), u16(program.parent_path()));
  EXPECT_TRUE(truth(call(App(), u"UnicodeSupported")));
  const Answer self = call(App(), u"Application");
  EXPECT_TRUE(same(self.get(), App()));
  EXPECT_EQ(call(App(), u"CommandBars").hr, E_FAIL);
  EXPECT_EQ(call(App(), u"ActiveContextMenu").hr, E_POINTER);
  EXPECT_TRUE(call(App(), u"Clipboard").get());
}

TEST_F(ApplicationMembers, UniqueFileNameFindsAFreeNameBesidePrefixFilesAndLeavesItMade) {
  // A hundred files with the same prefix and extension crowd the folder before the first name is
  // asked for.
  for (int i = 0; i < 100; ++i) writeFile(folder_ / ("pre" + std::to_string(i) + ".tmp"), "");
  const std::u16string made = text(call(App(), u"UniqueFileName", {str(u16(folder_).c_str()), str(u"pre")}));
  ASSERT_FALSE(made.empty());
  const fs::path path(pvToUtf8(made));
  EXPECT_EQ(path.parent_path(), folder_);
  // The name comes back with its file already made, so that it is taken for whoever looks for a
  // free name next.
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(path.extension(), ".tmp");
  const std::u16string xml = text(call(App(), u"UniqueFileName", {str(u16(folder_).c_str()), str(u"pre"), str(u"xml")}));
  EXPECT_EQ(fs::path(pvToUtf8(xml)).extension(), ".xml");
  EXPECT_NE(xml, made);
  // The extension is optional, but when given it must be text.
  EXPECT_EQ(call(App(), u"UniqueFileName", {str(u16(folder_).c_str()), str(u"pre"), number(1)}).hr, E_INVALIDARG);
  // In a folder that does not exist no file can be made, and the name comes back empty.
  EXPECT_EQ(text(call(App(), u"UniqueFileName", {str(u16(folder_ / "missing").c_str()), str(u"pre")})), u"");
}

// The roots are the drop commands' write roots: here the document and asset folders.
TEST_F(ApplicationMembers, CopyAssetFileCopiesOnlyInsideTheRoots) {
  // The reference reaches the settings of the whole process, so a copy by value is kept and
  // written back on the last line. The checks in between are EXPECTs because a failing ASSERT
  // would return before that line.
  PVStartupSettings& settings = pvSettings();
  const PVStartupSettings keptSettings = settings;
  settings.document_path = u16(folder_ / "doc");
  settings.assets_path = u16(folder_ / "assets");
  // With the save path unset, only the two folders above count as roots.
  settings.save_path.reset();
  fs::create_directories(folder_ / "doc");
  fs::create_directories(folder_ / "outside");
  // Two ways lead out of the document folder: a link to a folder outside, and a link to a file
  // outside that does not exist yet.
  fs::create_symlink(folder_ / "outside", folder_ / "doc" / "link");
  fs::create_symlink(folder_ / "outside" / "g.png", folder_ / "doc" / "dangling.png");
  const fs::path source = folder_ / "src.png";
  writeFile(source, "new");
  // The refused paths would get past a plain comparison of text: doc/../c.png begins with the root
  // but ends beside it, docx only shares its first letters, doc/link leads outside, and DOC
  // differs in letter case alone. The accepted ones show that missing folders below a root are
  // made, since neither doc/img nor assets exists yet.
  const struct {
    fs::path destination;
    bool copied;
  } cases[] = {
      {folder_ / "doc" / "img" / "a.png", true},
      {folder_ / "assets" / "b.png", true},
      {folder_ / "doc" / ".." / "c.png", false},
      {folder_ / "docx" / "d.png", false},
      {folder_ / "doc" / "link" / "e.png", false},
      {folder_ / "DOC" / "f.png", false},
  };
  const fs::path dangling = folder_ / "doc" / "dangling.png";
  // Asked with overwriting on, so that the refusal cannot come from the link being there already.
  // Writing through the link would have made outside/g.png.
  EXPECT_FALSE(truth(call(App(), u"CopyAssetFile", {str(u16(source).c_str()), str(u16(dangling).c_str()), flag(true)})));
  EXPECT_FALSE(fs::exists(folder_ / "outside" / "g.png"));
  for (const auto& c : cases) {
    const Answer answer = call(App(), u"CopyAssetFile", {str(u16(source).c_str()), str(u16(c.destination).c_str()), flag(false)});
    EXPECT_EQ(truth(answer), c.copied) << c.destination;
    EXPECT_EQ(fs::exists(c.destination), c.copied) << c.destination;
  }
  const fs::path kept = folder_ / "doc" / "kept.png";
  writeFile(kept, "old");
  // With overwriting off an existing file is kept and the answer is still true, so true does not
  // tell that the content was copied.
  EXPECT_TRUE(truth(call(App(), u"CopyAssetFile", {str(u16(source).c_str()), str(u16(kept).c_str()), flag(false)})));
  EXPECT_EQ(readFile(kept), "old");
  EXPECT_TRUE(truth(call(App(), u"CopyAssetFile", {str(u16(source).c_str()), str(u16(kept).c_str()), flag(true)})));
  EXPECT_EQ(readFile(kept), "new");
  settings = keptSettings;
}

TEST_F(ApplicationMembers, FileTestsAndFileToString) {
  const fs::path file = folder_ / "note.txt";
  // The two bytes are one character in UTF-8, and FileToString has to decode them to the single
  // U+00E9.
  writeFile(file, "h\xC3\xA9llo");
  EXPECT_TRUE(truth(call(App(), u"FileExists", {str(u16(file).c_str())})));
  // A folder does not count as a file here, although it exists.
  EXPECT_FALSE(truth(call(App(), u"FileExists", {str(u16(folder_).c_str())})));
  EXPECT_TRUE(truth(call(App(), u"WritableDirExists", {str(u16(folder_).c_str())})));
  EXPECT_TRUE(truth(call(App(), u"ReadableFileExists", {str(u16(file).c_str())})));
  EXPECT_EQ(text(call(App(), u"FileToString", {str(u16(file).c_str())})), u"h\u00E9llo");
  // The error text quotes the path as the caller gave it, relative and not resolved.
  const Answer missing = call(App(), u"FileToString", {str(u"no/such.txt")});
  EXPECT_EQ(missing.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(missing.error, u"Error: unable to read file \"no/such.txt\".");
}

TEST_F(ApplicationMembers, IsDocumentOpenFollowsTheDocumentAndRefusesForeignObjects) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>x</doc>");
  // The reference is held past Close, so that the last check can ask about an object whose
  // document is gone.
  PVComPtr<IDispatch> document = PVComPtr<IDispatch>::Share(Document());
  EXPECT_TRUE(truth(call(App(), u"IsDocumentOpen", {arg(document.Get())})));
  // An object that is no document at all must not read as open either.
  const Answer clipboard = call(App(), u"Clipboard");
  EXPECT_FALSE(truth(call(App(), u"IsDocumentOpen", {arg(clipboard.get())})));
  Close();
  EXPECT_FALSE(truth(call(App(), u"IsDocumentOpen", {arg(document.Get())})));
}

TEST_F(ApplicationMembers, ChangedNodeKeysAreListedOnceWithTheirPrefix) {
  // The keys are an array of pointers ended by a null one, so the walk needs no count.
  const auto listed = [](std::u16string_view name) {
    for (const PVWChar* const* key = pvChangedNodeKeys(); *key; ++key)
      if (name == *key) return true;
    return false;
  };
  // Callers give the bare name, and the list holds it with CN_ in front. The second add finds the
  // key there, so the count stays 1.
  call(App(), u"AddChangedNodeKey", {str(u"review")});
  call(App(), u"AddChangedNodeKey", {str(u"review")});
  EXPECT_TRUE(listed(u"CN_review"));
  EXPECT_EQ(gChangedNodeKeyCount, 1u);
  // One removal undoes both adds. It also leaves the list, which is not the fixture's, without
  // this test's key.
  call(App(), u"RemoveChangedNodeKey", {str(u"review")});
  EXPECT_FALSE(listed(u"CN_review"));
}

}  // namespace
