// Revision marks in files opened by path: on every road a document opens by,
// its change-tracking instructions come back as marks (deletions with the
// markup they hold) and are written again as they were read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvtimestamp.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "parser/tests/catalogtestsupport.h"
#include "parser/tests/revisionmarktesting.h"

namespace {

// A time as the writer gives it, in the zone the test runs in.
std::string writtenTime(std::time_t seconds) {
  PVTimeStamp stamp;
  stamp.SetFromTime(seconds);
  return revtest::narrow(stamp.Format());
}

// The document element as the editor writes it with marks: an insertion
// holding a deletion of text, a deletion of an element, and a deletion in a
// CDATA section (written after the section).
std::string markedBody() {
  const std::string alice = "author=\"alice\" time=\"" + writtenTime(981172800) + "\"";
  const std::string bob = "author=\"bob\" time=\"" + writtenTime(981176400) + "\"";
  return "<article><title>Marks</title><para>Hello<?qn-insertion_mark_start " + alice +
         "?>, dear<?qn-deletion_mark " + bob + " data=\"old \"?> <?qn-insertion_mark_end?>world<?qn-deletion_mark " +
         bob + " data=\"&lt;emphasis&gt;big &amp;amp; bold&lt;/emphasis&gt;\"?>.</para>"
         "<programlisting><![CDATA[int x;]]><?qn-deletion_mark_CDATA " + bob +
         " at=\"3\" data=\"gone\"?></programlisting></article>";
}

constexpr const char* kMarksDtd =
    "<!ELEMENT article (title, para, programlisting)>\n<!ELEMENT title (#PCDATA)>\n"
    "<!ELEMENT para (#PCDATA|emphasis)*>\n<!ELEMENT emphasis (#PCDATA)>\n<!ELEMENT programlisting (#PCDATA)>\n";

struct OpenedRoad {
  const char* name;
  std::string doctype;  // the DOCTYPE declaration; empty for none
  bool docbook;         // the DTD is DocBook 4.5 XML through the system catalog
};

void PrintTo(const OpenedRoad& road, std::ostream* out) { *out << road.name; }

class RevisionMarksOpened : public testing::TestWithParam<OpenedRoad> {};

// The writer's output with marks: the whole file, or the document element alone.
std::string writtenWithMarks(PVDocument& document, bool prolog) {
  PVDocWriter writer(document);
  if (!prolog) writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  return revtest::narrow(std::u16string(out.GetText(), out.GetLength()));
}

TEST_P(RevisionMarksOpened, DeletionMarksAreReadBackAndWrittenAgain) {
  const OpenedRoad& road = GetParam();
  if (road.docbook && (!std::filesystem::exists("/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd") ||
                       !std::filesystem::exists("/etc/sgml/catalog")))
    GTEST_SKIP() << "DocBook 4.5 XML or /etc/sgml/catalog not installed";
  TempFolder folder;
  SgmlRoadSetting setting(folder);
  writeWholeFile(folder.path() / "marks.dtd", kMarksDtd);
  const std::string body = markedBody();
  writeWholeFile(folder.path() / "marks.xml", "<?xml version=\"1.0\"?>\n" + road.doctype + body + "\n");

  PVDocument document;
  const std::u16string path = folder.u16("marks.xml");
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  std::unique_ptr<PVDocBuilder> builder;
  if (road.doctype.empty()) builder = std::make_unique<PVWellFormedDocBuilder>();
  else builder = std::make_unique<PVDocTypeBuilder>(true);
  ASSERT_TRUE(builder->ParseStream(&document, stream, path.c_str()));
  ASSERT_TRUE(builder->TreeComplete());
  const PVValidationErrors* messages = document.GetValidationErrors();
  EXPECT_EQ(messages ? messages->ErrorCount() : 0, 0);

  const PVNode* article = document.GetRoot()->GetFirstChild();
  ASSERT_TRUE(article && article->IsElement());
  const PVNode* para = article->GetFirstChild()->GetNext();
  EXPECT_EQ(revtest::textOf(para), "Hello, dear world.");
  EXPECT_EQ(revtest::describe(para), "I[5,12)alice D@11:bob:'old ' D@17:bob:'#'");
  const PVMarkList* marks = PVMarkList::Of(para);
  ASSERT_TRUE(marks);
  PVRevisionMark* deletion = PVMarkList::NextActive(PVMarkList::NextActive(marks->FirstActive()));
  ASSERT_TRUE(deletion && pvIsDeletionMark(deletion));
  const PVNode* held = static_cast<const PVDeletionMark*>(deletion)->GetHeld()->GetRoot()->GetFirstChild();
  ASSERT_TRUE(held && held->IsElement());
  EXPECT_EQ(revtest::textOf(held), "big & bold");
  const PVNode* cdata = para->GetNext()->GetFirstChild();
  ASSERT_TRUE(cdata && cdata->IsCDataSection());
  EXPECT_EQ(revtest::describe(cdata), "D@3:bob:'gone'");

  EXPECT_EQ(writtenWithMarks(document, false), body + "\n");
  // Saving keeps the tracked changes in the file, which still validates
  // against its DTD.
  const std::filesystem::path saved = folder.path() / "saved.xml";
  int error = 0;
  ASSERT_TRUE(pvWriteDocumentFile(document, saved.string(), &error)) << error;
  EXPECT_EQ(readWholeFile(saved), "<?xml version=\"1.0\"?>\n" + road.doctype + body + "\n");
  if (!road.docbook) return;
  const std::string check = "xmllint --nonet --noout --valid '" + saved.string() + "'";
  EXPECT_EQ(std::system(check.c_str()), 0) << readWholeFile(saved);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RevisionMarksOpened,
    testing::Values(
        OpenedRoad{"DocBookThroughTheCatalog",
                   "<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\"\n"
                   "  \"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n",
                   true},
        OpenedRoad{"ExternalDtd", "<!DOCTYPE article SYSTEM \"marks.dtd\">\n", false},
        OpenedRoad{"InternalSubset", std::string("<!DOCTYPE article [\n") + kMarksDtd + "]>\n", false},
        OpenedRoad{"WithoutDoctype", "", false}),
    [](const testing::TestParamInfo<OpenedRoad>& info) { return std::string(info.param.name); });

}  // namespace
