#include "forms/framework/larksettings.h"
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
  void SetUp() override {
    LarkRunFormTest::SetUp();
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
  Touch(root_ / "forms" / "Order.QFT");
  EXPECT_EQ(LarkFindFormFile("sub\\dir/Order.QFT", root_ / "forms"), root_ / "forms" / "Order.QFT")
      << "its own case first; only the file name part counts";
  EXPECT_TRUE(view_.OpenFormFile("C:\\Forms\\Order.QFT"));
  ASSERT_EQ(view_.opened.size(), 1u);
  EXPECT_EQ(view_.opened[0], (root_ / "forms" / "Order.QFT").string());
}

TEST_F(RunForms, AFormLinkedFromOutsideTheFormFolderIsRefusedWithItsMessage) {
  Touch(root_ / "current" / "outside.qft");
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

TEST_F(RunForms, AScriptsFormOpensAfterTheScriptReturned) {
  Touch(root_ / "forms" / "next.qft");
  ASSERT_TRUE(view_.Run(false));
  window_.RunPosted();
  Form().OpenDoc("next.qft");
  EXPECT_TRUE(view_.opened.empty()) << "not while the script runs";
  window_.RunPosted();
  ASSERT_EQ(view_.opened.size(), 1u);
}

}  // namespace
