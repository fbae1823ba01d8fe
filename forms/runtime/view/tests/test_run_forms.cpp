/*
 * Checks how a running view finds, opens and replaces form files. The fixture builds a temporary
 * tree with a form folder and a separate current folder, then points the settings, the form file
 * folders and the process's current folder at it. Tests touch files there, call OpenFormFile,
 * GoToForm, ReplaceForm or OpenDoc, and read what the view recorded as opened, loaded or sent to
 * its host. Whether a frame of several documents is registered decides between opening a form
 * separately and loading it into the same view.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkhostapp.h"
#include "forms/runtime/view/run/larkformpath.h"
#include "forms/runtime/view/tests/larkruntestform.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A form folder of the test's own, and a current folder with forms of the same names.
class RunForms : public LarkRunFormTest {
protected:
  // The settings, the current folder, the user interface and the form file folders are state
  // shared by the whole process, so whatever is changed here has to be undone in TearDown or it
  // leaks into later tests.
  void SetUp() override {
    LarkRunFormTest::SetUp();
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable array
    // and not a string literal.
    char pattern[] = "/tmp/lark-run-forms-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "forms");
    fs::create_directories(root_ / "current");
    savedFolder_ = LarkGetSettings()->m_strFormDir;
    LarkGetSettings()->m_strFormDir = (root_ / "forms").string();
    savedCurrent_ = fs::current_path();
    fs::current_path(root_ / "current");
    pvSetUserInterface(&ui_);
    pvSetFormFileFolders({root_ / "forms"});
  }
  void TearDown() override {
    pvSetFormFileFolders({});
    pvSetUserInterface(nullptr);
    // The process has to leave the temporary tree before remove_all deletes it; otherwise its
    // current folder would no longer exist and later calls of fs::current_path would fail.
    fs::current_path(savedCurrent_);
    LarkGetSettings()->m_strFormDir = savedFolder_;
    fs::remove_all(root_);
    LarkRunFormTest::TearDown();
  }
  static void Touch(const fs::path& path) { std::ofstream(path) << "form"; }

  fs::path root_;
  std::string savedFolder_;
  fs::path savedCurrent_;
  PVHeadlessUserInterface ui_{false};
};

TEST_F(RunForms, AFormIsFoundInTheFormFolderByItsNameAndNeverInTheCurrentFolder) {
  Touch(root_ / "current" / "Order.QFT");
  EXPECT_TRUE(LarkFindFormFile("Order.QFT", root_ / "forms").empty()) << "not in the current folder";
  EXPECT_FALSE(view_.OpenFormFile("Order.QFT"));
  EXPECT_TRUE(view_.opened.empty());

  Touch(root_ / "forms" / "order.qft");
  EXPECT_EQ(LarkFindFormFile("Order.QFT", root_ / "forms"), root_ / "forms" / "order.qft") << "without regard to case";
  // This needs a file system that tells case apart: order.qft and Order.QFT now exist side by
  // side, and the exact spelling wins.
  Touch(root_ / "forms" / "Order.QFT");
  EXPECT_EQ(LarkFindFormFile("sub\\dir/Order.QFT", root_ / "forms"), root_ / "forms" / "Order.QFT")
      << "its own case first; only the file name part counts";
  EXPECT_TRUE(view_.OpenFormFile("C:\\Forms\\Order.QFT"));
  ASSERT_EQ(view_.opened.size(), 1u);
  EXPECT_EQ(view_.opened[0], (root_ / "forms" / "Order.QFT").string());
}

TEST_F(RunForms, AFormLinkedFromOutsideTheFormFolderIsRefusedWithItsMessage) {
  Touch(root_ / "current" / "outside.qft");
  // The link's name lies in the form folder but its target does not, and the target is what
  // decides.
  fs::create_symlink(root_ / "current" / "outside.qft", root_ / "forms" / "linked.qft");
  EXPECT_FALSE(view_.OpenFormFile("linked.qft"));
  EXPECT_TRUE(view_.opened.empty());
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"is not in a customization folder or the forms folder"), std::u16string::npos);
}

TEST_F(RunForms, GoToFormWithoutAPathOnlyEndsTheHost) {
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.GoToForm("", true, 7));
  ASSERT_EQ(view_.toHost.size(), 2u);
  EXPECT_EQ(view_.toHost[0].message, kLarkMsgEndForm);
  EXPECT_EQ(view_.toHost[0].wParam, 7u);
  EXPECT_EQ(view_.toHost[0].lParam, 0);
  EXPECT_EQ(view_.toHost[1].message, kLarkMsgClose);
  // With no path and no wish to end the host there is nothing to do: the result is false and the
  // two messages from before stay the only ones.
  EXPECT_FALSE(view_.GoToForm("", false, 1));
  EXPECT_EQ(view_.toHost.size(), 2u);
}

TEST_F(RunForms, GoToFormThatOpensTheFormKeepsTheHost) {
  Touch(root_ / "forms" / "next.qft");
  ASSERT_TRUE(view_.Run(false));
  EXPECT_FALSE(view_.GoToForm("next.qft", true, 1));
  EXPECT_EQ(view_.opened.size(), 1u);
  EXPECT_TRUE(view_.toHost.empty());
  EXPECT_EQ(LarkGetSettings()->m_ptFramePosition, (LarkPoint{-1, -1}));
}

// The program's main window, a frame of several documents.
class SeveralDocuments final : public ILarkHostFrame {
public:
  // The frame is registered for as long as the object lives, so declaring one in a test switches
  // the behaviour from that line on, and leaving the scope switches it back.
  SeveralDocuments() { LarkSetHostFrame(this); }
  ~SeveralDocuments() override { LarkSetHostFrame(nullptr); }
  bool IsMultiDocumentFrame() const override { return true; }
};

TEST_F(RunForms, InAFrameOfSeveralDocumentsReplaceFormStopsTheViewAndRunsTheOtherFormInIt) {
  Touch(root_ / "forms" / "Next.qft");
  Form().m_bindings[CLarkViewOb::kTerminate].SetCode("terminate");
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.ReplaceForm("next.qft")) << "one document: the application opens it";
  EXPECT_EQ(view_.opened.size(), 1u);
  EXPECT_TRUE(view_.loaded.empty());

  SeveralDocuments frame;
  // The first Run has already connected the scripts, so later connects are measured against this
  // count.
  const int connects = scripts_->connects;
  scripts_->ran.clear();
  EXPECT_TRUE(view_.ReplaceForm("C:\\Forms\\next.qft"));
  EXPECT_EQ(view_.opened.size(), 1u) << "not opened as a document of its own";
  EXPECT_EQ(view_.loaded, (std::vector<std::string>{(root_ / "forms" / "Next.qft").string()}));
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"terminate"})) << "the running form stopped first";
  EXPECT_EQ(scripts_->connects, connects + 1) << "the form read runs";
  EXPECT_EQ(LarkGetSettings()->m_ptFramePosition, (LarkPoint{-1, -1}));

  // The failed read still adds an entry to loaded, making two, but starts no run. The missing file
  // is turned down before any read, so the count stays at two.
  view_.loads = false;
  EXPECT_FALSE(view_.ReplaceForm("next.qft")) << "a form that cannot be read does not start";
  EXPECT_EQ(scripts_->connects, connects + 1);
  EXPECT_FALSE(view_.ReplaceForm("missing.qft"));
  EXPECT_EQ(view_.loaded.size(), 2u) << "a form not found stops nothing";
}

TEST_F(RunForms, InAFrameOfSeveralDocumentsGoToFormReplacesAFormFilesFormAndKeepsTheHost) {
  Touch(root_ / "forms" / "next.qft");
  SeveralDocuments frame;
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.GoToForm("next.qft", true, 1)) << "no form file to replace: opened, and this host ends";
  EXPECT_EQ(view_.opened.size(), 1u);
  ASSERT_EQ(view_.toHost.size(), 2u);
  view_.toHost.clear();
  // This flag alone makes the difference: the same call that opened the form and ended the host
  // now loads it into the view and sends the host nothing.
  view_.hasDocument = true;
  EXPECT_FALSE(view_.GoToForm("next.qft", true, 1));
  EXPECT_EQ(view_.loaded.size(), 1u) << "replaced in this view";
  EXPECT_EQ(view_.opened.size(), 1u);
  EXPECT_TRUE(view_.toHost.empty());
}

TEST_F(RunForms, AScriptsFormOpensAfterTheScriptReturned) {
  Touch(root_ / "forms" / "next.qft");
  ASSERT_TRUE(view_.Run(false));
  // Runs what the start posted, so the next RunPosted carries out the opening that OpenDoc put
  // off.
  window_.RunPosted();
  Form().OpenDoc("next.qft");
  EXPECT_TRUE(view_.opened.empty()) << "not while the script runs";
  window_.RunPosted();
  ASSERT_EQ(view_.opened.size(), 1u);
}

}  // namespace
