// Form files open only from the folders the shell gives the forms: the
// customization folders and the forms folder, again whenever the
// customization folders change in the preferences.
#include "base/pvrc/pvrc.h"
#include "platform/os/pvformfilefolders.h"
#include "shell/app/pvappoptionreactions.h"
#include "shell/scripting/pvformfilefolders.h"
#include "shell/tests/rc_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class FormFileFolders : public RcTest {
protected:
  void SetUp() override {
    RcTest::SetUp();
    for (const char* sub : {"ctm", "forms", "other"}) fs::create_directories(Folder(sub));
  }
  void TearDown() override {
    // The folder list outlives a test, and the first test expects none to be set at its start, so
    // it is emptied here.
    pvSetFormFileFolders({});
    RcTest::TearDown();
  }
  fs::path Folder(const char* sub) const { return fs::path(folder_.Path()) / sub; }
  // form.hhf is not created anywhere in these tests, so the answer rests on the folder and not on
  // the file being there.
  bool Allowed(const char* sub) const { return pvIsFormFileAllowed(Folder(sub) / "form.hhf"); }
};

TEST_F(FormFileFolders, TheCustomizationFoldersAndTheFormsFolderAndNothingElse) {
  // The customization folder comes from an rc setting and the forms folder from the settings
  // object; the call below joins them in that order.
  setrc(u"ctm_path", pvFromUtf8(Folder("ctm").string()).c_str());
  pvSettings().qft_path = pvFromUtf8(Folder("forms").string());
  EXPECT_FALSE(Allowed("ctm")) << "none before the shell names them";

  pvGiveFormsTheirFolders();
  EXPECT_EQ(pvFormFileFolders(), (std::vector<fs::path>{Folder("ctm"), Folder("forms")}));
  EXPECT_TRUE(Allowed("ctm"));
  EXPECT_TRUE(Allowed("forms"));
  EXPECT_FALSE(Allowed("other"));
}

TEST_F(FormFileFolders, ANewRulesFolderInThePreferencesMovesTheFormsWithIt) {
  setrc(u"rules_path", pvFromUtf8(Folder("ctm").string()).c_str());
  pvGiveFormsTheirFolders();
  ASSERT_TRUE(Allowed("ctm"));

  // The setting is stored before the reaction runs, because the reaction has to find the new
  // folder when the list is rebuilt.
  setrc(u"rules_path", pvFromUtf8(Folder("other").string()).c_str());
  PVAppOptionReactions reactions(nullptr, nullptr);
  reactions.SetRulesRegistryPath(pvFromUtf8(Folder("other").string()));
  EXPECT_TRUE(Allowed("other"));
  // The list is replaced, not extended: the earlier folder loses its permission as soon as the new
  // one gains it.
  EXPECT_FALSE(Allowed("ctm"));
}

}  // namespace
