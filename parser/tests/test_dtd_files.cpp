// Real DTDs installed on the system are read without errors: the XML DTDs
// of DocBook and XHTML, HTML 4.01 and DocBook SGML with their declarations,
// and the ISO entity sets.
#include <filesystem>
#include <string>
#include <vector>

#include "parser/catalogs/pvcatalog.h"
#include "parser/dtd/pvdtdfile.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "parserfixture.h"
#include "platform/text/pvutf.h"

namespace {

struct InstalledDtd {
  const char* dtd;
  const char* declaration;  // null: the default declaration
  const char* element;      // an element the DTD declares
  PVUInt8 contentKind;      // and its content kind
};

const InstalledDtd kDtds[] = {
    {"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd", nullptr, "programlisting", kContentMixed},
    {"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd", nullptr, "script", kContentMixed},
    {"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-transitional.dtd", nullptr, "table",
     kContentElement},
    {"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-frameset.dtd", nullptr, "frameset",
     kContentElement},
    {"/usr/share/sgml/html/dtd/4.01/strict.dtd", "/usr/share/sgml/html/dtd/4.01/HTML4.decl", "SCRIPT", kContentCdata},
    {"/usr/share/sgml/html/dtd/4.01/loose.dtd", "/usr/share/sgml/html/dtd/4.01/HTML4.decl", "STYLE", kContentCdata},
    {"/usr/share/sgml/html/dtd/4.01/frameset.dtd", "/usr/share/sgml/html/dtd/4.01/HTML4.decl", "BR", kContentEmpty},
    {"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-html401-19991224/strict.dtd",
     "/usr/share/sgml/html/dtd/4.01/HTML4.decl", "P", kContentMixed},
    {"/usr/share/sgml/docbook/dtd/4.5/docbook.dtd", "/usr/share/sgml/docbook/dtd/4.5/docbook.dcl", "PARA",
     kContentMixed},
    // linuxdoc-tools' sgml.dcl is a mail with a declaration inside, no
    // declaration file: its documents are read under the default one.
    {"/usr/share/linuxdoc-tools/dtd/linuxdoc.dtd", nullptr, "linuxdoc", kContentElement},
};

class InstalledDtds : public ParserFixture {
protected:
  // The system's catalogs: Debian lists the XHTML entity sets only in its
  // XML catalog.
  static void SetUpTestSuite() {
    if (std::filesystem::exists("/etc/sgml/catalog")) pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, true);
    pvXmlCatalogs().Load({kPVSystemXmlCatalog});
  }
  static void TearDownTestSuite() {
    pvXmlCatalogs().Clear();
    pvDefaultCatalog().Clear();
  }

  // The messages of severity 2 and up, one a line.
  std::string errors() {
    std::string out;
    for (const Message& m : messages())
      if (m.severity >= kError) out += std::to_string(m.code) + ": " + pvToUtf8(m.text) + "\n";
    return out;
  }
};

TEST_F(InstalledDtds, ParseWithoutErrors) {
  int read = 0;
  for (const InstalledDtd& d : kDtds) {
    if (!std::filesystem::exists(d.dtd) || (d.declaration && !std::filesystem::exists(d.declaration))) continue;
    SCOPED_TRACE(d.dtd);
    SetUp();
    std::u16string dtd = pvFromUtf8(d.dtd), declaration = d.declaration ? pvFromUtf8(d.declaration) : u"";
    EXPECT_TRUE(loadDtdFile(dtd.c_str(), d.declaration ? declaration.c_str() : nullptr)) << errors();
    EXPECT_EQ(errors(), "");
    std::u16string element = pvFromUtf8(d.element);
    PVInt16 id = ruleFindElement(nullptr, element.c_str(), -1, false);
    ASSERT_GE(id, 0) << d.element;
    EXPECT_NE(gRuleTables.cList[id].startState, kUndeclaredState);
    EXPECT_EQ(gRuleTables.cList[id].contentKind, d.contentKind) << d.element;
    if (gParserActive) sgmlCleanupParser();
    ++read;
  }
  if (read == 0) GTEST_SKIP() << "no DTDs installed";
}

// The SGML sets with SDATA entities under the reference declaration, the
// XML sets under the default one.
TEST_F(InstalledDtds, IsoEntitySetsDeclareTheirEntities) {
  struct Folder {
    const char* path;
    const char* declaration;
  } folders[] = {
      {"/usr/share/sgml/entities/sgml-iso-entities-8879.1986", "/usr/share/sgml/declaration/sgml.dcl"},
      {"/usr/share/sgml/entities/xml-iso-entities-8879.1986", nullptr},
  };
  int sets = 0;
  for (const Folder& f : folders) {
    if (!std::filesystem::exists(f.path)) continue;
    if (f.declaration && !std::filesystem::exists(f.declaration)) continue;
    std::u16string declaration = f.declaration ? pvFromUtf8(f.declaration) : u"";
    for (const auto& entry : std::filesystem::directory_iterator(f.path)) {
      if (entry.path().extension() != ".ent") continue;
      SCOPED_TRACE(entry.path().string());
      SetUp();
      std::u16string path = pvFromUtf8(entry.path().string());
      EXPECT_TRUE(loadDtdFile(path.c_str(), f.declaration ? declaration.c_str() : nullptr)) << errors();
      EXPECT_EQ(errors(), "");
      if (gParserActive) sgmlCleanupParser();
      ++sets;
    }
  }
  if (sets == 0) GTEST_SKIP() << "sgml-data not installed";
}

}  // namespace
