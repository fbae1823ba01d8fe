// What opening a document reports and reads of its entities: references to
// entities declared nowhere, validity errors inside a chapter file, data
// entities whose files are never read, chapter files that are missing.
#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvdocument.h"
#include "model/document/pvnotationtable.h"
#include "model/nodes/pvdocroot.h"
#include "model/writer/pvdocwriter.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvvalidationrun.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kDtd =
    "<!ELEMENT book (title, (p|sec)*)>\n"
    "<!ELEMENT title (#PCDATA)>\n"
    "<!ELEMENT sec (title, p*)>\n"
    "<!ELEMENT p (#PCDATA|xref|pic)*>\n"
    "<!ATTLIST p id ID #IMPLIED>\n"
    "<!ELEMENT xref EMPTY>\n"
    "<!ATTLIST xref to CDATA #REQUIRED>\n"
    "<!ELEMENT pic EMPTY>\n"
    "<!ATTLIST pic file ENTITY #REQUIRED>\n"
    "<!NOTATION png SYSTEM \"image/png\">\n";

struct Expected {
  PVInt32 code;
  PVInt32 severity;
  // Where the open found it, as the message says: the file's line.
  std::string place;
  // Each must stand in the message's text.
  std::vector<std::string> mentions;
};

struct Case {
  const char* name;
  std::string subset;   // the document's own declarations
  std::string body;     // inside <book><title>T</title> ... </book>
  std::string chapter;  // ch.xml beside the document, none when empty
  std::string picture;  // pic.png beside the document, none when empty
  std::vector<Expected> messages;  // in order; the closing 105 of an invalid open is not listed
  bool built;                      // the document's tree holds the whole book
  int questions;                   // files the user was asked for
};

const std::string kChapterDecl = "<!ENTITY ch SYSTEM \"ch.xml\">\n";
const std::string kPictureDecl = "<!ENTITY pic SYSTEM \"pic.png\" NDATA png>\n";

std::vector<Case> Cases() {
  return {
      {"UndeclaredInMainFile", "", "<p>&undeclared;</p>", "", "",
       {{21, 2, "In the document, line 4, character 37", {"\"undeclared\""}}}, true, 0},
      {"UndeclaredInChapter", kChapterDecl, "&ch;", "<sec><title>S</title>\n<p>&undeclared;</p></sec>", "",
       {{21, 2, "Line 2 of ", {"ch.xml: ", "\"undeclared\"", "In entity (external) ch"}}}, true, 0},
      {"DeclaredInInternalSubset", "<!ENTITY undeclared \"x\">\n", "<p>&undeclared;</p>", "", "", {}, true, 0},
      {"RequiredAttributeMissingInMainFile", "", "<p><xref/></p>", "", "",
       {{44, 2, "In the document, line 4", {"attribute to"}}}, true, 0},
      {"RequiredAttributeMissingInChapter", kChapterDecl, "&ch;", "<sec><title>S</title>\n<p><xref/></p></sec>", "",
       {{44, 2, "Line 2 of ", {"ch.xml: ", "In entity (external) ch"}}}, true, 0},
      {"DuplicateIdInMainFile", "", "<p id=\"a\"/><p id=\"a\"/>", "", "", {{92, 2, "In the document, line 4", {"\"a\""}}}, true, 0},
      {"DuplicateIdInChapter", kChapterDecl, "<p id=\"a\"/>&ch;", "<sec><title>S</title>\n<p id=\"a\"/></sec>", "",
       {{92, 2, "Line 2 of ", {"ch.xml: ", "\"a\"", "In entity (external) ch"}}}, true, 0},
      // Well-formedness stays fatal, naming the chapter file and the line.
      {"IllFormedChapter", kChapterDecl, "&ch;", "<sec><title>S</title>\n<p>a < b</p></sec>", "",
       {{64, 3, "Line 2 of ", {"ch.xml: ", "In entity (external) ch"}}}, false, 0},
      {"DataEntityPresent", kPictureDecl, "<p><pic file=\"pic\"/></p>", "", "PNG", {}, true, 0},
      {"DataEntityAbsent", kPictureDecl, "<p><pic file=\"pic\"/></p>", "", "", {}, true, 0},
      // The chooser answers none, so the open ends after one question.
      {"ChapterMissing", kChapterDecl, "&ch;", "", "", {{202, 3, "In the document, line 5, character 26", {"ch.xml", "\"ch\""}}}, false, 1},
  };
}

std::string DocumentText(const Case& c) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE book SYSTEM \"book.dtd\" [\n" + c.subset + "]>\n" +
         "<book><title>T</title>" + c.body + "</book>\n";
}

// The document as the writer gives it back (no declarations).
std::string Markup(PVDocument& document) {
  PVMemStream stream;
  PVDocWriter writer(document);
  writer.WriteDocument(stream, false, false);
  return pvToUtf8(std::u16string(stream.GetText(), stream.GetLength()));
}

// The messages kept, but the closing note of an invalid open.
std::vector<const PVValidationError*> Messages(const PVDocument& document) {
  std::vector<const PVValidationError*> kept;
  if (const PVValidationErrors* messages = document.GetValidationErrors())
    for (PVInt32 i = 0; i < messages->Count(); ++i)
      if (messages->Item(i)->code != 105) kept.push_back(messages->Item(i));
  return kept;
}

// The tree's own markup has lines of its own: a check of the tree is not
// asked for the places.
void ExpectMessages(const PVDocument& document, const std::vector<Expected>& expected, bool withPlaces) {
  const std::vector<const PVValidationError*> got = Messages(document);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    const std::string text = pvToUtf8(got[i]->message);
    EXPECT_EQ(got[i]->code, expected[i].code) << text;
    EXPECT_EQ(got[i]->level, expected[i].severity) << text;
    if (withPlaces) {
      EXPECT_EQ(text.find(expected[i].place), 0u) << text;
    }
    for (const std::string& mention : expected[i].mentions)
      EXPECT_NE(text.find(mention), std::string::npos) << mention << " in " << text;
  }
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class EntitiesOnOpen : public testing::TestWithParam<Case> {};

TEST_P(EntitiesOnOpen, ReportsAndBuildsAsTheCaseSays) {
  const Case& c = GetParam();
  TempFolder folder;
  writeWholeFile(folder.path() / "book.dtd", kDtd);
  writeWholeFile(folder.path() / "book.xml", DocumentText(c));
  if (!c.chapter.empty()) writeWholeFile(folder.path() / "ch.xml", c.chapter);
  if (!c.picture.empty()) writeWholeFile(folder.path() / "pic.png", c.picture);

  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocument document;
  PVDocTypeBuilder builder(true);
  const std::u16string path = folder.u16("book.xml");
  {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    builder.ParseStream(&document, stream, path.c_str());
  }
  pvSetUserInterface(nullptr);

  ExpectMessages(document, c.messages, true);
  EXPECT_EQ(static_cast<int>(ui.shown().size()), c.questions);
  EXPECT_EQ(builder.TreeComplete(), c.built);
  if (!c.built) return;
  const std::string markup = Markup(document);
  // What was read is written back as it was written, references and all.
  EXPECT_NE(markup.find(c.body), std::string::npos) << markup;
  // Checking the document again finds the same errors of the main file.
  if (c.chapter.empty()) {
    pvInstallValidationRun();
    const bool valid = document.Validate(path.c_str(), false, nullptr, nullptr, true);
    EXPECT_EQ(valid, c.messages.empty()) ;
    ExpectMessages(document, c.messages, false);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntitiesOnOpen, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace

namespace {

// The document's notations: its DTD's and its internal subset's, both when
// the DTD is read and when its compiled rules are taken.
TEST(NotationsOnOpen, TheDocumentKeepsItsDtdsNotationsAndItsOwn) {
  TempFolder folder;
  writeWholeFile(folder.path() / "book.dtd", kDtd);
  const std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE book SYSTEM \"book.dtd\" [\n"
      "<!NOTATION gif PUBLIC \"-//Q//NOTATION GIF//EN\" \"image/gif\">\n]>\n<book><title>T</title></book>\n";
  writeWholeFile(folder.path() / "book.xml", text);
  const std::u16string path = folder.u16("book.xml");
  for (int pass = 0; pass < 2; ++pass) {
    PVDocument document;
    PVDocTypeBuilder builder(true);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    ASSERT_TRUE(builder.ParseStream(&document, stream, path.c_str())) << pass;
    const PVNotationTable& notations = document.GetNotationTable();
    ASSERT_TRUE(notations.HasNotations());
    const PVUInt16 gif = notations.Lookup(u"gif"), png = notations.Lookup(u"png");
    ASSERT_NE(gif, PVNameTable::kNoId) << pass;
    ASSERT_NE(png, PVNameTable::kNoId) << pass;
    EXPECT_TRUE(notations.IsInternalSubsetNotation(gif)) << pass;
    EXPECT_EQ(std::u16string(notations.GetSystemId(gif)), u"image/gif");
    EXPECT_EQ(std::u16string(notations.GetPublicId(gif)), u"-//Q//NOTATION GIF//EN");
    EXPECT_EQ(notations.GetKind(png), PVNotationTable::kDeclaredInDtd) << pass;
    EXPECT_EQ(std::u16string(notations.GetSystemId(png)), u"image/png");
    // The internal subset is written back as it was read.
    EXPECT_NE(Markup(document).find("<!NOTATION gif PUBLIC \"-//Q//NOTATION GIF//EN\" \"image/gif\">"),
              std::string::npos)
        << Markup(document);
  }
}

}  // namespace
