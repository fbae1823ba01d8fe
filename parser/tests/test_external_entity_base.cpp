#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"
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

// A parameter entity declared in one module and referred to from another
// resolves against the module that declared it (XML 4.2.2): a customization
// DTD that redefines a module of a stock DTD depends on it.
TEST(ExternalEntityBase, RelativeSystemIdResolvesAgainstTheDeclaringEntity) {
  std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "quenta-declaring-base";
  std::filesystem::create_directories(root / "mods");
  std::filesystem::create_directories(root / "doc");
  writeFile(root / "main.dtd", "<!ENTITY % decls SYSTEM \"mods/decls.ent\">\n%decls;\n%elems;\n");
  writeFile(root / "mods" / "decls.ent", "<!ENTITY % elems SYSTEM \"elems.ent\">\n");
  writeFile(root / "mods" / "elems.ent", "<!ELEMENT doc (#PCDATA)>\n");
  writeFile(root / "elems.ent", "<!ELEMENT decoy (#PCDATA)>\n");  // beside the referring DTD
  const std::string document = "<?xml version=\"1.0\"?>\n<!DOCTYPE doc SYSTEM \"../main.dtd\">\n<doc>x</doc>\n";
  writeFile(root / "doc" / "d.xml", document);
  const std::u16string path = pvFromUtf8((root / "doc" / "d.xml").string());
  PVEventLog log;
  EXPECT_TRUE(log.Parse(document, path.c_str())) << (log.Messages().empty() ? "" : log.Messages().front());
  EXPECT_FALSE(log.ErrorsSeen()) << (log.Messages().empty() ? "" : log.Messages().front());
  std::filesystem::remove_all(root);
}

}  // namespace
