// Attributes a DTD does not declare for their element: reported as the
// document is read, and kept, so that saving the unedited document writes
// them back where they stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/tests/catalogtestsupport.h"

namespace {

constexpr const char* kDtd =
    "<!ELEMENT book (title, para+)>\n<!ATTLIST book id ID #IMPLIED xmlns CDATA #FIXED \"urn:b\">\n"
    "<!ELEMENT title (#PCDATA)>\n<!ELEMENT para (#PCDATA)>\n<!ATTLIST para role CDATA #IMPLIED>\n";

struct Case {
  const char* name;
  const char* body;  // the document element
  int undeclared;    // the attributes reported as undeclared (message 100)
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class UndeclaredAttributes : public testing::TestWithParam<Case> {};

TEST_P(UndeclaredAttributes, AreReportedAndWrittenBackWhereTheyStood) {
  const Case& c = GetParam();
  TempFolder folder;
  SgmlRoadSetting setting(folder);
  writeWholeFile(folder.path() / "book.dtd", kDtd);
  const std::string file = std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE book SYSTEM \"book.dtd\">\n") + c.body + "\n";
  writeWholeFile(folder.path() / "in.xml", file);

  PVDocument document;
  const std::u16string path = folder.u16("in.xml");
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  PVDocTypeBuilder builder(true);
  EXPECT_FALSE(builder.ParseStream(&document, stream, path.c_str()));  // the document has errors
  ASSERT_TRUE(builder.TreeComplete());
  const PVValidationErrors* messages = document.GetValidationErrors();
  EXPECT_EQ(messages ? messages->ErrorCount() : 0, c.undeclared + 1);  // and "The document has errors"

  const std::filesystem::path saved = folder.path() / "saved.xml";
  int error = 0;
  ASSERT_TRUE(pvWriteDocumentFile(document, saved.string(), &error)) << error;
  EXPECT_EQ(readWholeFile(saved), file);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, UndeclaredAttributes,
    testing::Values(
        Case{"OnTheDocumentElementBetweenDeclaredOnes",
             "<book id=\"b\" extra=\"1\" xmlns=\"urn:b\"><title>T</title><para>p</para></book>", 1},
        Case{"OnLaterElementsFirstAndLast",
             "<book><title odd=\"x &amp; y\">T</title><para mine=\"1\" role=\"r\" yours=\"2\">p</para></book>", 3},
        Case{"AloneOnAnElement", "<book><title>T</title><para lang=\"en\">p</para><para>q</para></book>", 1}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
