// Every element of a DocBook and an XHTML document gets its computed style
// from the document type's sheet; the tables are checked in beside them.
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/tests/styletestsupport.h"

#include "style/pvstyledump.h"
#include "style/pvstyleengine.h"
#include "style/pvunits.h"

namespace {

std::string table(const std::string& document, const std::string& sheet) {
  const std::unique_ptr<PVDocument> doc = openDocument(styleData(document));
  PVStyleEngine engine(PVCssContext{doc->GetDocType()}, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet));
  engine.LoadSheets(doc.get(), 0);
  static const int kScreen = 0;
  const PVUnitDevice device{&kScreen, 96, 96, false};
  return pvDumpComputedStyles(*doc, engine, &device);
}

TEST(ComputedTables, DocBookArticle) {
  EXPECT_EQ(table("docbook.xml", "docbookx.css"), readText(styleData("docbook.expected")));
}

TEST(ComputedTables, XhtmlPage) {
  EXPECT_EQ(table("xhtml.xml", "xhtml1-strict.css"), readText(styleData("xhtml.expected")));
}

}  // namespace
