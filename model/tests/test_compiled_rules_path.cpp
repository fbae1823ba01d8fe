/*
 * Checks where the compiled form of a DTD or schema is placed: beside its source when that folder
 * can be written, else in a per-user cache under a name made from the whole source path. The
 * fixture points XDG_CACHE_HOME at a temporary folder, so the expected cache paths are known and
 * the user's own cache stays out of the test. The last test holds the registry's name function to
 * the same answers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "base/memory/pvheap.h"
#include "base/tests/temp_folder.h"
#include "model/rules/pvcompiledrulespath.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/text/pvutf.h"

namespace {

// XDG_CACHE_HOME pointed at a test folder for the test's length.
class CompiledRulesPath : public testing::Test {
protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CACHE_HOME");
    hadCache_ = old != nullptr;
    // Copied before setenv, which may invalidate the pointer getenv gave.
    if (old) oldCache_ = old;
    setenv("XDG_CACHE_HOME", cache_.Path().c_str(), 1);
  }
  // A variable that was unset is removed again rather than set to an empty text; hadCache_ keeps
  // the two cases apart.
  void TearDown() override {
    if (hadCache_)
      setenv("XDG_CACHE_HOME", oldCache_.c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
  }

  std::u16string InCache(const std::string& name) const { return pvFromUtf8(cache_.Path() + "/quenta/rules/" + name); }

  TempFolder cache_, sources_;
  bool hadCache_ = false;
  std::string oldCache_;
};

// An .xsd source, in either case, gives .rld whatever the xml flag; for the others the flag
// chooses between .rlx and .rls. The dot in "/v1.2/book" belongs to the folder and must not be
// taken for the start of an extension.
TEST_F(CompiledRulesPath, BesideASourceInAWritableFolder) {
  const std::string dir = sources_.Path();
  const struct {
    std::string source;
    bool xml;
    std::string compiled;
  } cases[] = {
      {"/book.dtd", true, "/book.rlx"},
      {"/book.dtd", false, "/book.rls"},
      {"/x.XSD", true, "/x.rld"},
      {"/x.xsd", false, "/x.rld"},
      {"/book", true, "/book.rlx"},  // never the source itself
      {"/v1.2/book", false, "/v1.2/book.rls"},
  };
  std::filesystem::create_directory(dir + "/v1.2");
  for (const auto& c : cases)
    EXPECT_EQ(pvToUtf8(pvCompiledRulesPath(pvFromUtf8(dir + c.source), c.xml)), dir + c.compiled) << c.source;
}

TEST_F(CompiledRulesPath, SystemDtdsGoToThePerUserCache) {
  // The leading slash goes and each later one becomes %2F, so the path fits in one file name. A
  // percent sign in the source is itself written %25, which keeps it distinct from an encoded
  // slash.
  EXPECT_EQ(pvCompiledRulesPath(u"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd", true),
            InCache("usr%2Fshare%2Fxml%2Fdocbook%2Fschema%2Fdtd%2F4.5%2Fdocbookx.rlx"));
  EXPECT_EQ(pvCompiledRulesPath(u"/etc/sgml/x%y.dtd", false), InCache("etc%2Fsgml%2Fx%25y.rls"));
  EXPECT_EQ(pvCompiledRulesPath(u"/opt/a/b.dtd", true), InCache("opt%2Fa%2Fb.rlx"));
  // A folder that does not exist cannot be written either.
  const std::string missing = sources_.Path() + "/none/book.dtd";
  const std::u16string cached = pvCompiledRulesPath(pvFromUtf8(missing), true);
  EXPECT_EQ(pvToUtf8(cached).rfind(cache_.Path() + "/quenta/rules/", 0), 0u) << pvToUtf8(cached);
  // Very long paths still give names a file system takes.
  const std::u16string longPath = u"/usr/" + std::u16string(400, u'a') + u"/book.dtd";
  const std::string name = std::filesystem::path(pvToUtf8(pvCompiledRulesPath(longPath, true))).filename().string();
  EXPECT_LE(name.size(), 200u);
  // The two long paths differ only in the last letter before the extension, so shortening must not
  // simply cut off the end.
  EXPECT_NE(pvCompiledRulesPath(longPath, true), pvCompiledRulesPath(u"/usr/" + std::u16string(400, u'a') + u"/bool.dtd", true));
}

TEST_F(CompiledRulesPath, UnwritableFolderGoesToTheCache) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write every folder";
  const std::string dir = sources_.Path() + "/locked";
  std::filesystem::create_directory(dir);
  // Mode 0500 lets the folder be read and entered but not written; write access returns before the
  // check, whatever its outcome.
  chmod(dir.c_str(), 0500);
  const std::u16string compiled = pvCompiledRulesPath(pvFromUtf8(dir + "/book.dtd"), true);
  chmod(dir.c_str(), 0700);
  EXPECT_EQ(pvToUtf8(compiled).rfind(cache_.Path() + "/quenta/rules/", 0), 0u);
}

TEST_F(CompiledRulesPath, TheRegistryNameFollowsTheSameRule) {
  PVWChar* name = pvCompiledRulesName(u"/usr/share/sgml/book.dtd", false);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::u16string(name), pvCompiledRulesPath(u"/usr/share/sgml/book.dtd", false));
  // The name is the caller's to release, with pvFree.
  pvFree(name);
}

}  // namespace
