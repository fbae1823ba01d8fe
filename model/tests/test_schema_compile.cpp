// A schema compiled by the rules registry into its "rld" file and read back
// as shared rules; a schema that cannot be read tells the user once and
// leaves no file.

#include "base/core/pvformat.h"
#include "base/streams/pvfilesys.h"
#include "base/tests/temp_folder.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class SchemaCompile : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVHeadlessUserInterface ui{false};
  TempFolder folder;
  PVRulesRegistry registry;
};

TEST_F(SchemaCompile, WritesTheCompiledFileThatLoadReads) {
  folder.Write("book.xsd",
               "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:book' "
               "xmlns='urn:book' elementFormDefault='qualified'>"
               "<xs:include schemaLocation='parts.xsd'/>"
               "<xs:element name='book'><xs:complexType><xs:sequence><xs:element ref='title'/>"
               "<xs:element ref='para' maxOccurs='unbounded'/></xs:sequence></xs:complexType></xs:element>"
               "</xs:schema>");
  folder.Write("parts.xsd",
               "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:book'>"
               "<xs:element name='title' type='xs:string'/><xs:element name='para' type='xs:string'/></xs:schema>");
  const std::u16string source = folder.Wide("book.xsd");
  ASSERT_TRUE(registry.CompileSchema(source.c_str()));
  EXPECT_TRUE(ui.shown().empty());
  const std::u16string compiled = registry.CompiledName(source.c_str(), u"rld");
  EXPECT_TRUE(pvIsRegularFile(compiled.c_str()));
  EXPECT_TRUE(registry.CheckRulesFile(source.c_str(), true, true));

  PVRules* rules = registry.Load(source.c_str(), nullptr, true, true, true);
  ASSERT_NE(rules, nullptr);
  PVDocType* doctype = rules->GetDocType();
  ASSERT_NE(doctype, nullptr);
  EXPECT_GE(doctype->ElementIdByName(u"book"), 0);
  EXPECT_GE(doctype->ElementIdByName(u"para"), 0) << "declarations of the included document are compiled";
  registry.Release(rules);
}

TEST_F(SchemaCompile, ReportsAFailedLoadOnceAndWritesNothing) {
  folder.Write("bad.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:redefine/></xs:schema>");
  const std::u16string source = folder.Wide("bad.xsd");
  EXPECT_FALSE(registry.CompileSchema(source.c_str()));
  ASSERT_EQ(ui.shown().size(), 1u);
  std::u16string expected;
  pvFormatMessageString(expected, 8653, source, std::u16string(pvLoadMessage(8644)));
  EXPECT_EQ(ui.shown()[0].text, expected);
  EXPECT_EQ(ui.shown()[0].style & 0xF0u, 16u);
  EXPECT_FALSE(pvIsRegularFile(registry.CompiledName(source.c_str(), u"rld")));
}

}  // namespace
