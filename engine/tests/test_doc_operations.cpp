// Whole-document operations (validation, revert, preview), the validity
// report after the plain-text view, and the factory in source mode.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "base/encoding/pvqname.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvbrowserlist.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvdocoperations.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sends whole-document commands through pvDispatchCommand and checks the outcome in the document,
// the status text and the recorded launches. DocOperations owns one editor and a headless user
// interface; Send wraps a command number and an optional text, and a false result stands for a
// refused command. The reader, browser launcher and source view service are process-wide hooks: a
// test installs the fake it needs, and TearDown clears them so that the next test starts without
// them. ReadDocument is the reader of the revert test and gives null when parsing fails.
std::unique_ptr<PVDocument> ReadDocument(const std::u16string& path) {
  auto document = std::make_unique<PVDocument>();
  PVDocTypeBuilder builder(true);
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  if (!builder.ParseStream(document.get(), stream, path.c_str())) return nullptr;
  return document;
}

// Global, so launches stay here from one test to the next; a test that installs RecordLaunch
// clears the list before it sends a preview command.
std::vector<std::pair<std::u16string, std::u16string>> gLaunched;
bool RecordLaunch(const std::u16string& browser, const std::u16string& file) {
  gLaunched.emplace_back(browser, file);
  return true;
}

class DocOperations : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvInstallValidationRun();
  }
  void TearDown() override {
    // The editor goes first, while the user interface and the services are still installed,
    // because its end notifies the source view service.
    editor.reset();
    pvSetUserInterface(nullptr);
    pvSetDocumentReader(nullptr);
    pvSetBrowserLauncher(nullptr);
    pvSetSourceViewService(nullptr);
  }
  bool Send(PVInt32 id, const PVWChar* text = nullptr) {
    PVCommand command(id, nullptr);
    if (text) command.SetString(text);
    return pvDispatchCommand(*editor, command);
  }
  std::u16string Status(PVUInt16 message) { return pvLoadMessage(message); }
  // A document read without validation, so that an invalid one is read too.
  void OpenUnchecked(const std::string& name) {
    edtest::loadCatalogs();
    const std::u16string path = pvFromUtf8(edtest::testData(name));
    auto* document = new PVDocument;
    // The editor gets the empty document before parsing, so the builder fills a tree the editor
    // already holds.
    editor->SetDocument(document);
    PVDocTypeBuilder builder(false);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    // A failed ASSERT leaves only this helper; the calling test runs on with whatever was parsed.
    ASSERT_TRUE(builder.ParseStream(document, stream, path.c_str()));
  }

  PVHeadlessUserInterface ui{false};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(DocOperations, ValidationMarksTheDocumentAndReportsItsResult) {
  edtest::open(*editor, edtest::testData("valid/xhtml.xml"));
  ASSERT_TRUE(Send(20801));
  EXPECT_TRUE(editor->GetDocument()->IsValidated());
  EXPECT_EQ(Status(3520), ui.statusText());

  OpenUnchecked("valid/xhtml-missing-child.xml");
  Send(20801);
  EXPECT_FALSE(editor->GetDocument()->IsValidated());
  EXPECT_EQ(Status(3519), ui.statusText());
}

TEST_F(DocOperations, TheNewTreeOfThePlainTextViewIsReportedAsItIs) {
  edtest::open(*editor, edtest::testData("valid/xhtml.xml"));
  EXPECT_EQ(nullptr, pvReportValidityOfNewTree(*editor));
  EXPECT_EQ(Status(3520), ui.statusText()) << "a valid document is reported valid";

  OpenUnchecked("valid/xhtml-missing-child.xml");
  PVNode* invalid = pvReportValidityOfNewTree(*editor);
  ASSERT_NE(nullptr, invalid);
  EXPECT_EQ(Status(3519), ui.statusText()) << "an invalid document is reported invalid";
  EXPECT_EQ(invalid, editor->GetSelection()->GetContainer());
}

TEST_F(DocOperations, RevertReadsTheSavedFileAgain) {
  edtest::open(*editor, edtest::testData("editing/ops.xml"));
  editor->SetHasFile(true);
  const std::string saved = edtest::written(*editor->GetDocument());
  EXPECT_FALSE(Send(320)) << "without a reader there is nothing to revert with";
  pvSetDocumentReader(ReadDocument);
  PVNode* para = edtest::find(*editor->GetDocument(), u"para");
  PVSpan at(para, 0, 0);
  editor->GetDocument()->InsertTextAt(at, u"changed ");
  // A count other than 0 is set by hand, so that the 0 expected below shows the revert resetting
  // it.
  editor->SetChangeCount(3);
  ASSERT_TRUE(Send(320));
  EXPECT_EQ(saved, edtest::written(*editor->GetDocument()));
  EXPECT_EQ(0, editor->GetChangeCount());

  // The reader is still installed here, so the refusal comes from the missing file alone.
  editor->SetHasFile(false);
  EXPECT_FALSE(Send(320));
}

TEST_F(DocOperations, PreviewOpensTheCopyInTheNamedBrowser) {
  edtest::open(*editor, edtest::testData("editing/ops.xml"));
  pvSetBrowserLauncher(RecordLaunch);
  gLaunched.clear();
  int listsShown = 0;
  // The callback refers to the local listsShown and TearDown does not remove it, so it must be
  // taken out before the test ends. The checks up to that point are EXPECTs, which do not leave
  // the test early.
  pvSetBrowserListShower([&] { ++listsShown; });
  EXPECT_TRUE(Send(20000)) << "no browser named: the list of browsers is shown";
  EXPECT_EQ(1, listsShown);
  pvSetBrowserListShower(nullptr);
  EXPECT_TRUE(gLaunched.empty());
  EXPECT_FALSE(Send(20223)) << "no third browser configured";
  ASSERT_TRUE(Send(20000, u"/usr/bin/browser; rm -rf ~"));
  // One entry in all: neither showing the list nor the refused 20223 started a browser.
  ASSERT_EQ(1u, gLaunched.size());
  EXPECT_EQ(u"/usr/bin/browser; rm -rf ~", gLaunched[0].first) << "the text is one program name, never a shell line";
  EXPECT_EQ(editor->GetPreviewPath(), gLaunched[0].second);
  EXPECT_TRUE(std::filesystem::exists(pvToUtf8(gLaunched[0].second)));
}

// "On_Before_Document_Preview" as a macro would run it: it reads the browser
// and the file and may put another file in.
struct PreviewMacroHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
  bool RunNamedMacro(std::u16string_view name) override {
    // False means that no macro ran; the address is left alone and the preview goes on with its
    // own copy.
    if (name != u"On_Before_Document_Preview" || !defined) return false;
    seen = {editor->GetPreviewSecondValue(), editor->GetPreviewAddress()};
    editor->SetPreviewAddress(changedFile);
    return true;
  }
  // RunNamedMacro goes through this pointer, so it has to be set before the first preview command.
  PVDocEditor* editor = nullptr;
  bool defined = true;
  std::u16string changedFile;
  std::pair<std::u16string, std::u16string> seen;
};

TEST_F(DocOperations, ThePreviewMacroSeesTheBrowserAndTheFileAndMayChangeTheFile) {
  edtest::open(*editor, edtest::testData("editing/ops.xml"));
  PreviewMacroHost host;
  host.editor = editor.get();
  host.changedFile = u"/tmp/other.html";
  // Declared after the host it is built on, so it is destroyed before that host.
  PVEngineBase engine(&host);
  pvSetBrowserLauncher(RecordLaunch);
  gLaunched.clear();
  // Three different addresses are in play: this one, the path of the copy and /tmp/other.html. The
  // checks below can therefore tell which one was used.
  editor->SetPreviewAddress(u"file:///kept.html");
  ASSERT_TRUE(Send(20000, u"/usr/bin/browser"));
  EXPECT_EQ(host.seen.first, u"/usr/bin/browser");
  EXPECT_EQ(host.seen.second, editor->GetPreviewPath());
  ASSERT_EQ(1u, gLaunched.size());
  EXPECT_EQ(gLaunched[0], std::make_pair(std::u16string(u"/usr/bin/browser"), std::u16string(u"/tmp/other.html")));
  EXPECT_EQ(editor->GetPreviewAddress(), u"file:///kept.html") << "the editor's own value comes back";

  host.changedFile.clear();
  EXPECT_FALSE(Send(20000, u"/usr/bin/browser")) << "a macro that empties the file leaves nothing to open";
  EXPECT_EQ(1u, gLaunched.size());

  // changedFile is still empty, but an undefined macro returns before it writes the address, so
  // the empty value has no effect.
  host.defined = false;
  ASSERT_TRUE(Send(20000, u"/usr/bin/browser"));
  ASSERT_EQ(2u, gLaunched.size());
  EXPECT_EQ(editor->GetPreviewPath(), gLaunched[1].second) << "without the macro the copy opens";
}

// A source view that records what it was asked for.
class RecordingSource : public PVSourceViewService {
public:
  bool TakeDocument(PVDocEditor&) override { return true; }
  // Keeps a copy of the request, since the reference need not outlive the call. The handled
  // operation makes the dispatch succeed although this fake changes nothing.
  PVOperation* CreateOperation(PVDocEditor&, const PVSourceRequest& request, PVCommand&) override {
    requests.push_back(request);
    return pvHandledOperation();
  }
  std::vector<PVSourceRequest> requests;
};

TEST_F(DocOperations, WithoutASourceViewSourceModeIsRefused) {
  edtest::open(*editor, edtest::testData("valid/xhtml.xml"));
  EXPECT_FALSE(pvEnterSourceMode(*editor));
  EXPECT_FALSE(editor->IsSourceMode());
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_EQ(Status(3589), ui.shown().back().text);
}

TEST_F(DocOperations, InSourceModeCommandsBecomeMarkupText) {
  edtest::open(*editor, edtest::testData("valid/xhtml.xml"));
  RecordingSource source;
  pvSetSourceViewService(&source);
  ASSERT_TRUE(pvEnterSourceMode(*editor));
  // Both elements use the same command number, so the difference between insert and wrap below
  // comes from the name alone: br becomes one empty tag, em a start and an end tag.
  auto element = [&](const PVWChar* name) {
    PVCommand command(20304, nullptr);
    command.SetQNameFromText(name);
    return pvDispatchCommand(*editor, command);
  };
  ASSERT_TRUE(element(u"br"));
  ASSERT_TRUE(element(u"em"));
  ASSERT_TRUE(Send(20310));
  ASSERT_TRUE(Send(20212));
  ASSERT_TRUE(Send(57637, u"pasted"));
  // One request for each dispatch above, in the order sent; the indexes below rely on that.
  ASSERT_EQ(5u, source.requests.size());
  EXPECT_EQ(PVSourceRequest::kInsert, source.requests[0].kind);
  EXPECT_EQ(u"<br/>", source.requests[0].text);
  EXPECT_EQ(PVSourceRequest::kWrap, source.requests[1].kind);
  EXPECT_EQ(u"<em>", source.requests[1].prefix);
  EXPECT_EQ(u"</em>", source.requests[1].suffix);
  EXPECT_EQ(u"<!-- ", source.requests[2].prefix);
  EXPECT_EQ(PVSourceRequest::kToTree, source.requests[3].kind);
  EXPECT_EQ(20206, source.requests[3].command);
  EXPECT_EQ(PVSourceRequest::kReplace, source.requests[4].kind);
  EXPECT_EQ(u"pasted", source.requests[4].text);

  // A structure command is no source-view command: the chain goes on.
  PVCommand join(pvcmd::kJoinToPreceding, nullptr);
  // CreateOperation is called directly because a dispatch gives only a bool; null shows that the
  // source view made no operation for this command.
  EXPECT_EQ(nullptr, editor->CreateOperation(join));
  // The editor, which tells the service when it goes, outlives this service.
  pvSetSourceViewService(nullptr);
}

}  // namespace

namespace {

TEST_F(DocOperations, TheInlineImagesSwitchIsUndoneAndRefusesTheStateInForce) {
  edtest::open(*editor, edtest::testData("editing/ops.xml"));
  const bool before = editor->GetViewOptions().showInlineImages;
  const long changes = editor->GetChangeCount();
  ASSERT_TRUE(Send(20203));
  EXPECT_EQ(editor->GetViewOptions().showInlineImages, !before);
  EXPECT_EQ(editor->GetChangeCount(), changes);  // no change of the document
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(editor->GetViewOptions().showInlineImages, before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(editor->GetViewOptions().showInlineImages, !before);

  // With an argument, the state asked for must be the one the switch makes.
  PVCommand same(20203, nullptr);
  // Traced with before = true: after the redo the images are off, so the switch would turn them
  // on. Asking for false is refused, and asking for true below goes through.
  same.AddBoolArg(!before);
  EXPECT_FALSE(pvDispatchCommand(*editor, same));
  EXPECT_EQ(editor->GetViewOptions().showInlineImages, !before);
  PVCommand other(20203, nullptr);
  other.AddBoolArg(before);
  EXPECT_TRUE(pvDispatchCommand(*editor, other));
  EXPECT_EQ(editor->GetViewOptions().showInlineImages, before);
}

TEST_F(DocOperations, AMoveTakesTheSelectionToTheTargetAndBack) {
  edtest::open(*editor, edtest::testData("editing/ops.xml"));
  const std::string before = edtest::written(*editor->GetDocument());
  PVNode* first = edtest::find(*editor->GetDocument(), u"para");
  PVNode* second = edtest::find(*editor->GetDocument(), u"para", 1);
  // Offsets 0 to 6 cover the six characters of the moved text, the end offset excluded.
  editor->SetSelection(PVCaretPos(PVSpan(first, 0, 6), editor.get(), false));  // "First "
  PVSpan target(second, 0, 0);
  PVCommand move(282, nullptr);
  // The command carries the address of target, so target has to live until the dispatch returns.
  move.SetPointer(&target);
  ASSERT_TRUE(pvDispatchCommand(*editor, move));
  const std::string after = edtest::written(*editor->GetDocument());
  EXPECT_NE(std::string::npos, after.find("<para>First Second para</para>")) << after;
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(before, edtest::written(*editor->GetDocument()));
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(after, edtest::written(*editor->GetDocument()));

  // No pointer is set, so this move has no target and is refused.
  PVCommand nowhere(282, nullptr);
  EXPECT_FALSE(pvDispatchCommand(*editor, nowhere));
}

}  // namespace
