#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "parser/pveventlog.h"
#include "platform/text/pvutf.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A system identifier declared in an external DTD names a file beside that
// DTD, not beside the document (LinuxDoc's "%isoent" and every DTD kept in a
// folder of its own rely on it).
TEST(ExternalEntityBase, RelativeSystemIdInADtdIsReadBesideTheDtd) {
  std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "quenta-entity-base";
  std::filesystem::create_directories(root / "dtd");
  writeFile(root / "dtd" / "doc.dtd", "<!ENTITY % part SYSTEM \"part.ent\">\n%part;\n");
  writeFile(root / "dtd" / "part.ent", "<!ELEMENT a - - (#PCDATA)>\n");
  std::string document = "<!DOCTYPE a SYSTEM \"dtd/doc.dtd\"><a>hi</a>";
  writeFile(root / "doc.sgm", document);
  std::u16string path = pvFromUtf8((root / "doc.sgm").string());
  PVEventLog log;
  EXPECT_TRUE(log.Parse(document, path.c_str())) << (log.Messages().empty() ? "" : log.Messages().front());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype a public=\"\" system=\"dtd/doc.dtd\"", "start a",
                                                   "data \"hi\"", "end a"}));
  std::filesystem::remove_all(root);
}

}  // namespace
