// Elements that the DTD does not declare, on the document-type road: the
// element stays in the tree with its attributes and content, is reported,
// and is written back; the shared document type takes the name in as
// undeclared, so that the next document of the type is not affected.
#include "base/streams/pvfilestream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/customization/pvctmwriter.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvvalidationrun.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr PVInt32 kUnknownElement = 4;

struct Opened {
  std::unique_ptr<PVDocument> document = std::make_unique<PVDocument>();
  bool whole = false;  // the builder read the whole tree
};

Opened Open(const TempFolder& folder, const std::string& name) {
  Opened opened;
  PVDocTypeBuilder builder(true);
  const std::u16string path = folder.u16(name);
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  builder.ParseStream(opened.document.get(), stream, path.c_str());
  opened.whole = builder.TreeComplete();
  return opened;
}

// The texts of the document's error messages, one a line.
std::string Errors(const PVDocument& document) {
  std::string out;
  if (const PVValidationErrors* messages = document.GetValidationErrors())
    for (PVInt32 i = 0; i < messages->Count(); ++i)
      if (messages->Item(i)->IsError())
        out += std::to_string(messages->Item(i)->code) + " " + pvToUtf8(messages->Item(i)->message) + "\n";
  return out;
}

bool ReportsUnknown(const PVDocument& document, const std::string& name) {
  const std::string errors = Errors(document);
  return errors.find(std::to_string(kUnknownElement) + " ") != std::string::npos &&
         errors.find("\"" + name + "\"") != std::string::npos;
}

// The document as saving writes it (in UTF-8).
std::string Saved(PVDocument& document, const TempFolder& folder) {
  pvSetOutputEncoding(document, PVTextEncoder::kUtf8);
  const std::filesystem::path out = folder.path() / "saved";
  int error = 0;
  EXPECT_TRUE(pvWriteDocumentFile(document, out.string(), &error)) << error;
  std::ifstream in(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct UndeclaredCase {
  const char* label;
  const char* file;  // the documents' suffix
  const char* dtd;
  const char* doctype;
  const char* withUndeclared;  // a body that uses "note" (and "em") undeclared
  const char* kept;            // what its markup must hold
  const char* valid;           // a body of the same type without them
  const char* again;           // a body that uses "note" again, with an attribute of its own
  const char* keptAgain;
};

class UndeclaredElements : public ::testing::TestWithParam<UndeclaredCase> {};

TEST_P(UndeclaredElements, KeptReportedAndNoConcernOfTheNextDocument) {
  const UndeclaredCase& c = GetParam();
  TempFolder folder;
  pvInstallValidationRun();
  writeWholeFile(folder.path() / "u.dtd", c.dtd);
  const std::string suffix = c.file;
  // SGML documents end at their end tag: a record end after it is another
  // matter for the validation run.
  const std::string end = suffix == ".xml" ? "\n" : "";
  writeWholeFile(folder.path() / ("one" + suffix), std::string(c.doctype) + c.withUndeclared + end);
  writeWholeFile(folder.path() / ("two" + suffix), std::string(c.doctype) + c.valid + end);
  writeWholeFile(folder.path() / ("three" + suffix), std::string(c.doctype) + c.again + end);
  // Pass 0 reads the DTD; pass 1 takes the rules from the file it compiled.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(std::string(c.label) + " pass " + std::to_string(pass));
    Opened one = Open(folder, "one" + suffix);
    ASSERT_TRUE(one.whole) << Errors(*one.document);
    EXPECT_TRUE(ReportsUnknown(*one.document, "note")) << Errors(*one.document);
    EXPECT_NE(Saved(*one.document, folder).find(c.kept), std::string::npos) << Saved(*one.document, folder);
    PVDocType* type = one.document->GetDocType();
    ASSERT_NE(type, nullptr);
    const PVInt16 note = type->ElementIdByName(u"note");
    ASSERT_GE(note, 0);
    EXPECT_TRUE(type->IsUndeclaredElement(note));
    const std::u16string onePath = folder.u16("one" + suffix);
    EXPECT_FALSE(one.document->Validate(onePath.c_str(), false, nullptr, nullptr, true));
    EXPECT_TRUE(ReportsUnknown(*one.document, "note")) << Errors(*one.document);

    // The next document of the type shares the rules and is valid as before.
    Opened two = Open(folder, "two" + suffix);
    ASSERT_TRUE(two.whole);
    EXPECT_EQ(two.document->GetRules(), one.document->GetRules());
    EXPECT_EQ(Errors(*two.document), "");
    const std::u16string twoPath = folder.u16("two" + suffix);
    EXPECT_TRUE(two.document->Validate(twoPath.c_str(), false, nullptr, nullptr, true)) << Errors(*two.document);

    // A third one that uses the name is told again, and keeps its own attribute.
    Opened three = Open(folder, "three" + suffix);
    ASSERT_TRUE(three.whole) << Errors(*three.document);
    EXPECT_TRUE(ReportsUnknown(*three.document, "note")) << Errors(*three.document);
    EXPECT_NE(Saved(*three.document, folder).find(c.keptAgain), std::string::npos) << Saved(*three.document, folder);
    // The rules file and the customization stay as the DTD made them.
    PVRules* rules = one.document->GetRules();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(PVCtmWriter(*rules).ElementsSection(0).find(u"note"), std::u16string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, UndeclaredElements,
    ::testing::Values(
        UndeclaredCase{"XML", ".xml",
                       "<!ELEMENT doc (title, p*)>\n<!ELEMENT title (#PCDATA)>\n<!ELEMENT p (#PCDATA)>\n"
                       "<!ATTLIST p kind (a|b) \"a\">\n",
                       "<?xml version=\"1.0\"?>\n<!DOCTYPE doc SYSTEM \"u.dtd\">\n",
                       "<doc><title>T</title><p>a <note kind=\"n\" n=\"2\">in <em>x</em></note> b</p></doc>",
                       "<p>a <note kind=\"n\" n=\"2\">in <em>x</em></note> b</p>",
                       "<doc><title>U</title><p kind=\"b\">plain</p></doc>",
                       "<doc><title>V</title><note other=\"o\" kind=\"k\">again</note></doc>",
                       "<title>V</title><note other=\"o\" kind=\"k\">again</note>"},
        // Omitted tags: the undeclared element implies no end of the
        // paragraph it stands in.
        UndeclaredCase{"SGML", ".sgm",
                       "<!ELEMENT doc - - (title, p+)>\n<!ELEMENT title - O (#PCDATA)>\n"
                       "<!ELEMENT p - O (#PCDATA)>\n<!ATTLIST p kind (a|b) a>\n",
                       "<!DOCTYPE doc SYSTEM \"u.dtd\">\n",
                       "<doc><title>T<p>a <note kind=\"n\" n=\"2\">in <em>x</em></note> b<p>c</doc>",
                       "<p>a <note kind=\"n\" n=\"2\">in <em>x</em></note> b</p><p>c</p>",
                       "<doc><title>U<p kind=\"b\">plain</doc>",
                       "<doc><title>V<p>one<note other=\"o\" kind=\"k\">again</note></doc>",
                       "<p>one<note other=\"o\" kind=\"k\">again</note></p>"}),
    [](const ::testing::TestParamInfo<UndeclaredCase>& info) { return std::string(info.param.label); });

}  // namespace
