// The parser's external entities resolved through the one resolver: the
// default catalog, extid.map, the system identifier against the referring
// document, and nothing fetched from the network.
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/instance/pveventlog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/tests/catalogtestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Catalog, identifier lookup and resolver settings are reached through free functions and outlive
// a test, so SetUp and TearDown both reset them. The three small files hold different texts, so
// the data a parse reports tells which route found the entity.
class EntityResolution : public ::testing::Test {
protected:
  void SetUp() override {
    pvForgetCatalogFilesForTesting();
    pvDefaultCatalog().Clear();
    PVResolverSettings s;
    s.rulesPath = tmp.u16("rules");
    s.entityPath = s.rulesPath;
    s.notationPath = s.rulesPath;
    pvSetResolverSettings(s);
    writeWholeFile(tmp.path() / "lib/chapter.xml", "from the catalog");
    writeWholeFile(tmp.path() / "docs/near.xml", "beside the document");
    writeWholeFile(tmp.path() / "rules/mapped.xml", "through extid.map");
    // Writing the catalog does not load it: a test that wants its mappings calls LoadFiles itself.
    // Both entries name chapter.xml relative to the catalog's own folder, hence lib/chapter.xml.
    writeWholeFile(tmp.path() / "lib/catalog",
                   "PUBLIC \"-//T//ENTITY Chapter//EN\" \"chapter.xml\"\n"
                   "SYSTEM \"http://example.invalid/remote.xml\" \"chapter.xml\"\n");
  }
  void TearDown() override {
    pvDefaultCatalog().Clear();
    pvForgetCatalogFilesForTesting();
    pvSetExtIdLookup(nullptr);
    pvReloadResolverSettings();
  }

  // The data of a document whose entity e is declared with the external
  // identifier given (validating: the parser reads external entities then).
  std::vector<std::string> DataOf(const std::string& externalId) {
    const std::string doc = "<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY e " + externalId + ">]><d>&e;</d>";
    PVEventLog log;
    // No doc.xml is written; the path only gives relative identifiers their base, so near.xml
    // means docs/near.xml.
    const std::u16string path = tmp.u16("docs/doc.xml");
    log.Parse(doc, path.c_str(), true);
    std::vector<std::string> data;
    for (const std::string& line : log.Lines())
      if (line.starts_with("data ")) data.push_back(line);
    return data;
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    // The whole line must match, so an entity's text counts only when it is reported as one piece
    // with nothing added.
    return std::find(lines.begin(), lines.end(), "data \"" + text + "\"") != lines.end();
  }

  TempFolder tmp;
};

// Answers with a bare name; mapped.xml exists only in the rules folder, so the test passes only if
// the name is looked up there.
std::optional<std::u16string> mapped(const std::u16string& publicId, const std::u16string&) {
  if (publicId == u"-//T//ENTITY Mapped//EN") return u"mapped.xml";
  return std::nullopt;
}

TEST_F(EntityResolution, TheParserAsksCatalogMapAndBaseInTurn) {
  ASSERT_EQ(pvDefaultCatalog().LoadFiles({tmp.u16("lib/catalog")}, true), 0);
  pvSetExtIdLookup(mapped);
  // near.xml exists beside the document in each PUBLIC case, so the catalog and then the map must
  // win over a system identifier that would also work.
  EXPECT_TRUE(Has(DataOf("PUBLIC \"-//T//ENTITY Chapter//EN\" \"near.xml\""), "from the catalog"));
  EXPECT_TRUE(Has(DataOf("PUBLIC \"-//T//ENTITY Mapped//EN\" \"near.xml\""), "through extid.map"));
  EXPECT_TRUE(Has(DataOf("PUBLIC \"-//T//ENTITY Other//EN\" \"near.xml\""), "beside the document"));
  EXPECT_TRUE(Has(DataOf("SYSTEM \"near.xml\""), "beside the document"));
  // A remote identifier is read only when a catalog maps it to a local file.
  EXPECT_TRUE(Has(DataOf("SYSTEM \"http://example.invalid/remote.xml\""), "from the catalog"));
}

TEST_F(EntityResolution, RemoteIdentifiersAreNeverFetched) {
  const std::u16string base = tmp.u16("docs/doc.xml");
  int how = -1;
  // The default catalog is empty here, so nothing can map the address to a local file.
  EXPECT_EQ(takeText(pvResolveExternalEntityFile(kResolveEntity, u"e", nullptr, u"http://example.invalid/x.xml",
                                                 base.c_str(), nullptr, true, &how)),
            std::nullopt);
  EXPECT_EQ(how, kNotFound);
  EXPECT_EQ(takeText(pvLocalNameAgainstBase(u"http://example.invalid/x.xml", base.c_str())), std::nullopt);
  // The folder docs/sub does not exist: the name is built from the base without the file having to
  // be there.
  EXPECT_EQ(takeText(pvLocalNameAgainstBase(u"sub/x.xml", base.c_str())), tmp.u16("docs/sub/x.xml"));
  EXPECT_TRUE(DataOf("SYSTEM \"http://example.invalid/x.xml\"").empty());
}

TEST_F(EntityResolution, AFileNameTheCallerChoseIsTakenAsItIs) {
  const std::u16string base = tmp.u16("docs/doc.xml");
  int how = -1;
  // The chosen name wins although near.xml exists, and it is still taken relative to the base:
  // docs/../lib/chapter.xml becomes lib/chapter.xml.
  EXPECT_EQ(takeText(pvResolveExternalEntityFile(kResolveEntity, u"e", nullptr, u"near.xml", base.c_str(),
                                                 u"../lib/chapter.xml", true, &how)),
            tmp.u16("lib/chapter.xml"));
}

}  // namespace
