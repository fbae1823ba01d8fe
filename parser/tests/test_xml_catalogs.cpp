// XML catalogs (OASIS XML Catalogs, read through libxml2) answer after the
// SGML catalogs; a catalog file is told apart by its content.
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "parser/tests/catalogtestsupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The first two identifiers occur only here. The "DTD Both" one is also in the SGML catalog that
// Catalogs writes, with another target, so the file name returned tells which catalog answered.
const char kXmlCatalog[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE catalog PUBLIC \"-//OASIS//DTD Entity Resolution XML Catalog V1.0//EN\" "
    "\"http://www.oasis-open.org/committees/entity/release/1.0/catalog.dtd\">\n"
    "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
    "  <public publicId=\"-//Quenta Test//DTD X//EN\" uri=\"x.dtd\"/>\n"
    "  <system systemId=\"http://example.org/y.dtd\" uri=\"y.dtd\"/>\n"
    "  <public publicId=\"-//Quenta Test//DTD Both//EN\" uri=\"xml-answer.dtd\"/>\n"
    "</catalog>\n";

// Passes both identifiers in one record, an unused one as an empty string; the optional is empty
// when no catalog has an answer.
std::optional<std::u16string> Resolve(const std::string& publicId, const std::string& systemId, int* how) {
  PVResolveRecord record;
  record.publicId = pvFromUtf8(publicId);
  record.systemId = pvFromUtf8(systemId);
  return takeText(resolveWithDefaultCatalog(kResolveEntity, &record, true, how));
}

// Loads catalogs shared by the whole process, so a test must keep the object alive while it
// resolves names. The folder member outlives the destructor body, which clears both catalogs
// first.
struct Catalogs {
  TempFolder folder;
  Catalogs() {
    writeWholeFile(folder.path() / "catalog.xml", kXmlCatalog);
    writeWholeFile(folder.path() / "catalog", "PUBLIC \"-//Quenta Test//DTD Both//EN\" \"sgml-answer.dtd\"\n");
    for (const char* name : {"x.dtd", "y.dtd", "xml-answer.dtd", "sgml-answer.dtd"})
      writeWholeFile(folder.path() / name, "<!ELEMENT x EMPTY>\n");
    pvForgetCatalogFilesForTesting();
    pvDefaultCatalog().LoadFiles({folder.u16("catalog")}, true);
    pvXmlCatalogs().Load({folder.u16("catalog.xml")});
  }
  ~Catalogs() {
    pvXmlCatalogs().Clear();
    pvDefaultCatalog().Clear();
    pvForgetCatalogFilesForTesting();
  }
  std::u16string Path(const std::string& name) const { return folder.u16(name); }
};

TEST(XmlCatalogs, AnswerPublicAndSystemIdentifiersAfterTheSgmlCatalogs) {
  Catalogs c;
  int how = kNotFound;
  EXPECT_EQ(Resolve("-//Quenta Test//DTD X//EN", "", &how), c.Path("x.dtd"));
  EXPECT_EQ(how, kFoundInCatalog);
  EXPECT_EQ(Resolve("", "http://example.org/y.dtd", &how), c.Path("y.dtd"));
  // An answer of xml-answer.dtd would mean that the XML catalog was asked first.
  EXPECT_EQ(Resolve("-//Quenta Test//DTD Both//EN", "", &how), c.Path("sgml-answer.dtd"));
  EXPECT_FALSE(Resolve("-//Quenta Test//DTD None//EN", "", &how));
}

TEST(XmlCatalogs, CatalogKindIsToldApartByContent) {
  Catalogs c;
  EXPECT_TRUE(pvIsXmlCatalogFile(c.Path("catalog.xml")));
  EXPECT_FALSE(pvIsXmlCatalogFile(c.Path("catalog")));
  // The root element decides, past the comment, and its whole name counts: catalogue merely begins
  // with catalog.
  writeWholeFile(c.folder.path() / "other.xml", "<?xml version=\"1.0\"?><!-- a --><catalogue/>");
  EXPECT_FALSE(pvIsXmlCatalogFile(c.Path("other.xml")));
  // The prefix is ignored and the namespace is not compared: urn:x is not the OASIS one, yet the
  // file counts.
  writeWholeFile(c.folder.path() / "prefixed.xml", "<cat:catalog xmlns:cat=\"urn:x\"/>");
  EXPECT_TRUE(pvIsXmlCatalogFile(c.Path("prefixed.xml")));
  const std::string fifo = (c.folder.path() / "fifo").string();
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // check that simply opened the path would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(pvIsXmlCatalogFile(c.Path("fifo")));
  EXPECT_FALSE(pvIsXmlCatalogFile(c.Path("missing")));
  EXPECT_EQ(pvXmlCatalogs().Load({c.Path("missing"), c.Path("fifo")}), 0u);
}

// Debian registers the XHTML entity sets in /etc/xml/catalog only.
TEST(XmlCatalogs, SystemCatalogFindsTheXhtmlEntitySets) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no /etc/xml/catalog";
  pvXmlCatalogs().Load({kPVSystemXmlCatalog});
  int how = kNotFound;
  const auto lat1 = Resolve("-//W3C//ENTITIES Latin 1 for XHTML//EN", "xhtml-lat1.ent", &how);
  // Cleared before the skip below, because GTEST_SKIP returns from the test and no Catalogs object
  // cleans up here.
  pvXmlCatalogs().Clear();
  if (!lat1) GTEST_SKIP() << "w3c-sgml-lib not installed";
  EXPECT_TRUE(std::filesystem::is_regular_file(pvToUtf8(*lat1)));
}

}  // namespace
