// Box trees of a DocBook and an XHTML sample, in the normal and the tags-on
// view, against dumps checked in beside the samples.
#include "layout/tests/boxtestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string dumpSample(const std::string& sample, const std::string& sheet, bool tagsOn) {
  const std::unique_ptr<PVDocument> document = openDocument(styleData(sample));
  PVStyleEngine engine(PVCssContext{document->GetDocType()},
                       pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet));
  engine.LoadSheets(document.get(), 0);
  TestLayoutDisplay display(engine, document.get());
  display.tagsOn = tagsOn;
  PVDocumentLayoutRoot root(document.get(), display);
  root.EnsureLaidOut();
  EXPECT_NE(root.GetRootBox(), nullptr);
  return root.GetRootBox() ? pvDumpBoxTree(*root.GetRootBox()) : std::string();
}

// QN_UPDATE_DUMPS=1 writes the dumps afresh instead of comparing them.
void compareWithFile(const std::string& dump, const std::string& name) {
  if (std::getenv("QN_UPDATE_DUMPS")) std::ofstream(styleData(name), std::ios::binary) << dump;
  EXPECT_EQ(dump, readText(styleData(name)));
}

TEST(BoxDumps, DocBookArticle) {
  compareWithFile(dumpSample("docbook.xml", "docbookx.css", false), "docbook.boxes");
  compareWithFile(dumpSample("docbook.xml", "docbookx.css", true), "docbook-tags.boxes");
}

TEST(BoxDumps, XhtmlPage) {
  compareWithFile(dumpSample("xhtml.xml", "xhtml1-strict.css", false), "xhtml.boxes");
  compareWithFile(dumpSample("xhtml.xml", "xhtml1-strict.css", true), "xhtml-tags.boxes");
}

}  // namespace
