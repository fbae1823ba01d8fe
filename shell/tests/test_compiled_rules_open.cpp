// With the process's objects started as the program starts them, a DTD is
// compiled once: a later open of a document of that type reads the compiled
// rules, which for a DTD under /usr lie in the per-user cache.
#include "model/rules/pvcompiledrulespath.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesfileio.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/input/pvprocessstart.h"
#include "shell/tests/doc_road_fakes.h"

#include <sys/stat.h>

namespace docroad {
namespace {

constexpr const char* kDocBookExample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

class CompiledRulesOpen : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    if (!std::filesystem::exists(kDocBookExample) || !std::filesystem::exists("/etc/xml/catalog"))
      GTEST_SKIP() << "no DocBook example";
    // As the program starts: the compiled-rules reader and writer are there
    // before the first document opens.
    pvStartProcess();
    ASSERT_NE(pvRulesFileIO().readTables, nullptr);
    ASSERT_NE(pvRulesFileIO().compileDtd, nullptr);
    std::filesystem::copy_file(kDocBookExample, Path("test-4.5.xml"));
  }
};

TEST_F(CompiledRulesOpen, ASecondOpenReadsTheRulesTheFirstCompiledIntoTheUserCache) {
  PVDoc* first = Open("test-4.5.xml");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetEditor()->GetDocument()->GetRules(), nullptr);
  const std::string cache = pvRulesCacheDir();
  ASSERT_TRUE(cache.starts_with(dir)) << cache;  // the test's own cache folder
  std::vector<std::string> compiled;
  for (const auto& entry : std::filesystem::directory_iterator(cache)) compiled.push_back(entry.path().string());
  ASSERT_EQ(compiled.size(), 1u);
  struct stat before {};
  ASSERT_EQ(stat(compiled[0].c_str(), &before), 0);
  const PVRules* firstRules = first->GetEditor()->GetDocument()->GetRules();
  Manager().Close(0);
  ASSERT_LT(pvRulesRegistry().IndexOf(firstRules), 0);  // gone with the document: the next open reads them

  PVDoc* second = Open("test-4.5.xml");
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->GetEditor()->GetDocument()->GetRules(), nullptr);
  // Read from the compiled file, which stays as the first open wrote it:
  // the DTD was not compiled again.
  EXPECT_EQ(pvToUtf8(second->GetEditor()->GetDocument()->GetRules()->GetRulesPath()), compiled[0]);
  struct stat after {};
  ASSERT_EQ(stat(compiled[0].c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  // Nothing was written beside the document or the DTD.
  EXPECT_FALSE(std::filesystem::exists("/usr/share/xml/docbook/schema/dtd/4.5/docbookx.rlx"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".rlx") << entry.path();
}

}  // namespace
}  // namespace docroad
