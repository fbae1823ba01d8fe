/*
 * Loads catalogs from the test data or from temporary folders and checks what PVCatalog answers,
 * logs and dumps. Load takes the path of a document, finds the catalog that belongs to it and
 * returns 0 on success. The lookups then return heap strings, which takeText copies and frees,
 * turning null into nullopt. Parsed catalog files are shared between PVCatalog objects through a
 * global registry, so the fixture empties it before and after each test.
 */
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pvcatalogfile.h"
#include "parser/input/pvlookuplog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

namespace {

class CatalogLookup : public ::testing::Test {
protected:
  void SetUp() override {
    pvForgetCatalogFilesForTesting();
    // The resolver settings are global too; default ones keep a test from depending on what ran
    // before it.
    pvSetResolverSettings(PVResolverSettings{});
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion, so a log opened by one test does not go on
    // recording in the next.
    pvLookupLog().SwitchOff();
    pvForgetCatalogFilesForTesting();
  }
  PVCatalog Loaded(const std::string& document) {
    PVCatalog catalog;
    // EXPECT is used because a fatal assertion needs a function returning void, and this one
    // returns the catalog.
    EXPECT_EQ(catalog.Load(catalogData(document).c_str(), true), 0);
    return catalog;
  }
};

TEST_F(CatalogLookup, FindsTheCatalogBesideADocument) {
  EXPECT_EQ(takeText(PVCatalog::FindCatalogFile(catalogData("basic/doc.xml").c_str())), catalogData("basic/catalog"));
  // A file with the document's own name and .soc comes first.
  EXPECT_EQ(takeText(PVCatalog::FindCatalogFile(catalogData("soc/doc.xml").c_str())), catalogData("soc/doc.soc"));
  // Without a catalog in the folder the search gives null and Load gives -1. The object stays
  // usable: a lookup on it finds nothing.
  EXPECT_EQ(takeText(PVCatalog::FindCatalogFile(catalogData("nowhere/doc.xml").c_str())), std::nullopt);
  PVCatalog none;
  EXPECT_EQ(none.Load(catalogData("nowhere/doc.xml").c_str(), true), -1);
  EXPECT_EQ(takeText(none.LookupDoctype(nullptr, u"-//Test//DTD Article//EN", nullptr)), std::nullopt);
}

TEST_F(CatalogLookup, AnswersByIdentifierAndName) {
  PVCatalog catalog = Loaded("basic/doc.xml");
  const auto doctype = [&](const PVWChar* name, const PVWChar* pub, const PVWChar* sys) {
    return takeText(catalog.LookupDoctype(name, pub, sys));
  };
  EXPECT_EQ(doctype(nullptr, u"-//Test//DTD Article//EN", nullptr), catalogData("basic/dtds/article.dtd"));
  // The identifier in small letters must lead to the same file as the spelling above.
  EXPECT_EQ(doctype(nullptr, u"-//test//dtd article//en", nullptr), catalogData("basic/dtds/article.dtd"));
  EXPECT_EQ(doctype(nullptr, nullptr, u"http://example.com/article.dtd"), catalogData("basic/dtds/article.dtd"));
  EXPECT_EQ(doctype(u"book", nullptr, nullptr), catalogData("basic/dtds/book.dtd"));
  // The percent sign is part of the name looked up, which tells a parameter entity from a general
  // one of the same name.
  EXPECT_EQ(takeText(catalog.LookupEntity(u"%chapters", nullptr, nullptr)), catalogData("basic/dtds/chapters.ent"));
  EXPECT_EQ(takeText(catalog.Lookup(3, u"png", nullptr, nullptr)), catalogData("basic/dtds/png.not"));
  EXPECT_EQ(takeText(catalog.LookupSgmlDecl(nullptr)), catalogData("basic/dtds/xml.dcl"));
  // An answer with a drive letter is absolute and stays as read.
  EXPECT_EQ(doctype(nullptr, u"-//Test//DTD Drive//EN", nullptr), u"C:\\dtds\\drive.dtd");
  EXPECT_EQ(doctype(u"unknown", u"-//Test//DTD Unknown//EN", nullptr), std::nullopt);
}

TEST_F(CatalogLookup, OverrideNoHidesPublicEntriesButNotSystemEntries) {
  PVCatalog catalog = Loaded("basic/doc.xml");
  // Both calls pass the same public identifier, so the system identifier alone makes the
  // difference: without it there is no answer, with it hidden.dtd is found.
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Test//DTD Hidden//EN", nullptr)), std::nullopt);
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Test//DTD Hidden//EN", u"hidden-system.dtd")),
            catalogData("basic/dtds/hidden.dtd"));
  // With the initial override off, the first PUBLIC entry is hidden too.
  PVCatalog off;
  ASSERT_EQ(off.Load(catalogData("basic/doc.xml").c_str(), false), 0);
  EXPECT_EQ(takeText(off.LookupDoctype(nullptr, u"-//Test//DTD Article//EN", nullptr)), std::nullopt);
}

TEST_F(CatalogLookup, DelegatesOnlyOnACommonBeginning) {
  PVCatalog catalog = Loaded("delegate/doc.xml");
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Acme//DTD Widget//EN", nullptr)),
            catalogData("delegate/widget.dtd"));
  // This identifier shares just the leading "-//" with the one above, which is too little for the
  // delegated catalog to answer for it.
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Other//DTD Thing//EN", nullptr)), std::nullopt);
}

TEST_F(CatalogLookup, ACatalogThatIncludesItselfIsReadOnceAndDoesNotLoop) {
  PVCatalog catalog = Loaded("cycle/doc.xml");
  const PVCatalogFile* root = catalog.GetCatalogFile();
  ASSERT_NE(root, nullptr);
  // The size is asserted first because the lines below index both entries.
  ASSERT_EQ(root->Entries().size(), 2u);
  EXPECT_EQ(root->Entries()[0].link, root);  // the registry's copy
  const PVCatalogFile* other = root->Entries()[1].link;
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Entries()[0].link, root);
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Test//DTD Cycle//EN", nullptr)),
            catalogData("cycle/cycle.dtd"));
  // A lookup without a match is the hard case for a ring of links: no hit ends the search early,
  // so it has to notice by itself that it has been to a catalog before.
  EXPECT_EQ(takeText(catalog.LookupDoctype(u"x", u"-//Test//DTD None//EN", u"none.dtd")), std::nullopt);
  EXPECT_EQ(takeText(catalog.LookupSgmlDecl(u"-//Test//None//EN")), std::nullopt);
}

TEST_F(CatalogLookup, DocumentsOfOneFolderShareTheCatalogFile) {
  PVCatalog a = Loaded("basic/a.xml");
  PVCatalog b = Loaded("basic/b.xml");
  // Equal pointers show that the second load took the file already parsed. A copy of a PVCatalog
  // shares that file as well.
  EXPECT_EQ(a.GetCatalogFile(), b.GetCatalogFile());
  PVCatalog copy(a);
  EXPECT_EQ(copy.GetCatalogFile(), a.GetCatalogFile());
  EXPECT_EQ(copy.GetPath(), a.GetPath());
}

TEST_F(CatalogLookup, ABrokenCatalogKeepsWhatWasRead) {
  PVCatalog catalog = Loaded("errors/doc.xml");
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Test//DTD First//EN", nullptr)), catalogData("errors/first.dtd"));
  // Loaded has already checked that Load returned 0, so a syntax error in the catalog does not
  // count as a failed load; it just leaves the later entries out.
  EXPECT_EQ(takeText(catalog.LookupDoctype(nullptr, u"-//Test//DTD After//EN", nullptr)), std::nullopt);
}

TEST_F(CatalogLookup, LogsReadingAndMatches) {
  TempFolder tmp;
  writeWholeFile(tmp.path() / "catalog", "PUBLIC \"-//T//DTD A//EN\" \"a.dtd\"\n");
  pvLookupLog().SetPath(tmp.u16("lookup.log").c_str());
  PVCatalog catalog;
  ASSERT_EQ(catalog.Load(tmp.u16("doc.xml").c_str(), true), 0);
  EXPECT_TRUE(takeText(catalog.LookupDoctype(nullptr, u"-//T//DTD A//EN", nullptr)));
  // A second object loading from the same folder gets the registered file, so the log shows the
  // opening heading again but "is already loaded" in place of the reading line.
  PVCatalog again;
  ASSERT_EQ(again.Load(tmp.u16("doc.xml").c_str(), true), 0);
  // The log is closed before it is read back, so that everything written to it is in the file.
  pvLookupLog().Close();
  std::string log = readWholeFile(tmp.path() / "lookup.log");
  // The first line changes with each run, so the comparison starts after its line break.
  log = log.substr(log.find('\n') + 1);  // after the time stamp line
  const std::string dir = tmp.path().string();
  const std::string opening = "Opening file '" + dir + "/catalog'...";
  // The dashes under the heading match its length, which depends on the temporary folder's name.
  // Entries are numbered from 1 here, and the file is logged as the catalog spells it, "a.dtd",
  // without the folder.
  const std::string expected =
      "\n\n" + opening + "\n" + std::string(opening.size(), '-') + "\n\n" +
      "Reading OASIS Catalog file '" + dir + "/catalog'\n" +
      "Searching catalog file '" + dir + "/catalog' for a match...\n" +
      "Found Match: Catalog '" + dir + "/catalog', entry #1:\n" +
      "\tIdentifier: '-//T//DTD A//EN', \tFSI Specification: 'a.dtd'\n" +
      "\n\n" + opening + "\n" + std::string(opening.size(), '-') + "\n\n" +
      "OASIS Catalog '" + dir + "/catalog' is already loaded\n";
  EXPECT_EQ(log, expected);
}

TEST_F(CatalogLookup, DumpWritesEveryEntry) {
  TempFolder tmp;
  // One entry of each printed shape: a comment, a keyword without identifier, an identifier with a
  // file, a link whose catalog does not exist and an unknown keyword. The missing catalog does not
  // make Load fail; its entry stays, without a link.
  writeWholeFile(tmp.path() / "catalog",
                 "-- hi --\nOVERRIDE YES\nPUBLIC \"-//T//DTD A//EN\" \"a.dtd\"\nCATALOG \"missing.cat\"\nODD x\n");
  PVCatalog catalog;
  ASSERT_EQ(catalog.Load(tmp.u16("doc.xml").c_str(), true), 0);
  catalog.WriteDump();
  const std::string dir = tmp.path().string();
  // The dump lies beside the document, under the document's name with ".dmp" added, and its
  // heading names the document rather than the catalog.
  EXPECT_EQ(readWholeFile(tmp.path() / "doc.xml.dmp"),
            "Dump of catalog file: " + dir + "/doc.xml\n\n"
            "\nCatalogEntryType: comment\ncomment string:  hi \n"
            "\nCatalogEntryType: no identifier entry\nKeyword: OVERRIDE\nOverride: YES\n"
            "\nCatalogEntryType: extended external identifier entry\nKeyword: PUBLIC\n"
            "Identifier: -//T//DTD A//EN\nFSISpecification: a.dtd\n"
            "\nCatalogEntryType: extended external identifier entry\nKeyword: CATALOG\n"
            "FSISpecification: missing.cat\nLink to catalog not found\n"
            "\nCatalogEntryType: other info\nKeyword: ODD\nIdentifier: x\n");
}

TEST_F(CatalogLookup, ADumpThatCannotBeOpenedSaysSo) {
  TempFolder tmp;
  writeWholeFile(tmp.path() / "catalog", "PUBLIC \"a\" \"b\"\n");
  std::filesystem::create_directory(tmp.path() / "doc.xml.dmp");  // a folder cannot be opened as the dump
  PVHeadlessUserInterface ui(false);
  // The headless interface records messages instead of showing them. It is a local object, so the
  // global pointer to it is cleared again below, before it goes out of scope.
  pvSetUserInterface(&ui);
  PVCatalog catalog;
  ASSERT_EQ(catalog.Load(tmp.u16("doc.xml").c_str(), true), 0);
  catalog.WriteDump();
  pvSetUserInterface(nullptr);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].caption, u"Catalog");
  EXPECT_EQ(ui.shown()[0].text, u"Couldn't open " + tmp.u16("doc.xml.dmp") + u" for catalog dump");
}

}  // namespace
