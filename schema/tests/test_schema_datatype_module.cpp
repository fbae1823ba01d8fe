// The datatype module: opened by the schema library when a datatype is
// first needed, reading the program's message catalog, and told by message
// 63612 when it cannot be opened.

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "platform/text/pvutf.h"
#include "schema/pvschemadatatypes.h"
#include "schema/pvschemamessages.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(SchemaDatatypeModule, TheBuildsModuleOpensOnceAndReadsTheProgramsCatalog) {
  std::u16string why;
  PVDatatypeLibrary* library = pvSchemaDatatypes(&why);
  ASSERT_NE(library, nullptr) << pvToUtf8(why);
  // The second call returns the same library object, so the module is not opened again for each
  // caller.
  EXPECT_EQ(pvSchemaDatatypes(), library);
  PVDatatype* integer = library->GetBuiltIn(u"int", nullptr);
  ASSERT_NE(integer, nullptr);
  std::u16string reason;
  EXPECT_EQ(integer->Check(u"ten", &reason), PVDatatype::kInvalid);
  // Message 31086 with the value in place of its insert.
  std::u16string expected = MessageText(31086);
  ASSERT_FALSE(expected.empty());
  // The value replaces the two characters of the insert; with no "%s" in the catalog text, replace
  // would throw and the test would fail.
  expected.replace(expected.find(u"%s"), 2, u"ten");
  EXPECT_EQ(reason, expected);
}

TEST(SchemaDatatypeModule, AModuleThatCannotBeOpenedIsToldWithTheFileAndTheReason) {
  // The process id keeps test runs at the same time from sharing the file.
  const std::string notALibrary = ::testing::TempDir() + "not-a-module-" + std::to_string(getpid()) + ".so";
  std::ofstream(notALibrary) << "text\n";
  // Three different failures: no file, a file that is no library, and a real library without the
  // entry point. The last case needs libz.so.1 where the loader can find it.
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {"/nonexistent/quenta4-datatypes.so", "No such file"},
      {notALibrary, notALibrary + ": "},
      {"libz.so.1", "undefined symbol: pvOpenDatatypeLibrary"},
  };
  const std::u16string text = MessageText(kPVSchemaDatatypesMissing);
  // The text before the first insert and after the second is fixed; between them stand the file
  // and the loader's reason, which is only searched for a known part.
  const std::u16string opening = text.substr(0, text.find(u"%1"));
  const std::u16string closing = text.substr(text.find(u"%2") + 2);
  ASSERT_FALSE(opening.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::u16string why;
    EXPECT_EQ(pvOpenDatatypeModule(c.file, &why), nullptr);
    EXPECT_EQ(why.rfind(opening + pvFromUtf8(c.file), 0), 0u) << pvToUtf8(why);
    EXPECT_NE(why.find(pvFromUtf8(c.reason)), std::u16string::npos) << pvToUtf8(why);
    EXPECT_TRUE(why.ends_with(closing)) << pvToUtf8(why);
  }
  // The second case opens the file, so it is removed only after the loop.
  std::filesystem::remove(notALibrary);
}

}  // namespace
