// The in-document forms do not refresh while a document is being opened:
// the switch is off through the open, its event macros included, and back
// on afterwards.
#include "engine/qftforms/pvformrefresh.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

class DocFormRefreshTest : public DocRoadTest {};

TEST_F(DocFormRefreshTest, TheFormRefreshIsOffWhileADocumentOpens) {
  writeFile(Path("a.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n");
  services.macros = {u"On_Document_Open_Complete"};
  std::vector<bool> seen;
  services.onRun = [&](std::u16string_view) { seen.push_back(pvIsFormRefreshOn()); };
  ASSERT_NE(Open("a.xml"), nullptr);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(pvIsFormRefreshOn());
}

}  // namespace
}  // namespace docroad
