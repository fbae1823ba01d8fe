/*
 * Checks the order in which an external identifier is turned into a file: listener, catalog,
 * public identifier lookup, system identifier beside the document, then the search path. The
 * fixture builds a temporary folder, points the resolver's settings at it and loads its catalog. A
 * test then passes a PVResolveRecord to the resolver, which returns a path and reports through an
 * out parameter which step found it. The listeners, the lookup function, the settings and the log
 * are shared by the whole process, so they are set up and cleared around each test.
 */
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/input/pvlookuplog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/tests/catalogtestsupport.h"

#include <gtest/gtest.h>

namespace {

// Knows a single identifier and returns nothing for others. The name it gives is not yet a path:
// the resolver finds it in the rules folder, as "rules/mapped.dtd" in the table below shows.
std::optional<std::u16string> mapToMapped(const std::u16string& publicId, const std::u16string&) {
  if (publicId == u"-//T//DTD A//EN") return u"mapped.dtd";
  return std::nullopt;
}

class FixedListener : public PVResolutionListener {
public:
  // Setting request.answer ends the search. The relative name comes back from the resolver as the
  // full path in the document's folder.
  void OnResolutionRequest(PVResolutionRequest& request) override {
    seen = request.publicId;
    request.answer = u"listener.dtd";
  }
  std::u16string seen;
};

// A folder with one file for every step, so that each step's answer shows
// which step answered.
class ResolverOrder : public ::testing::Test {
protected:
  void SetUp() override {
    pvForgetCatalogFilesForTesting();
    for (const char* f : {"catalog", "cat.dtd", "sys.dtd", "listener.dtd", "rules/mapped.dtd", "rules/sys.dtd",
                          "rules/far.dtd", "ent1/near.ent", "ent2/second.ent", "only.rlx"})
      writeWholeFile(tmp.path() / f, "x");
    // Replaces the "x" that the loop has just written into the catalog; it must happen before Load
    // reads the file.
    writeWholeFile(tmp.path() / "catalog", "PUBLIC \"-//T//DTD A//EN\" \"cat.dtd\"\n");
    PVResolverSettings s;
    s.rulesPath = tmp.u16("rules");
    s.entityPath = tmp.u16("ent1") + u";" + tmp.u16("ent2");
    s.notationPath = s.rulesPath;
    pvSetResolverSettings(s);
    // Load is given the document's path, not the catalog's, and picks up the file named "catalog"
    // in the same folder. doc.xml itself is not created.
    ASSERT_EQ(catalog.Load(tmp.u16("doc.xml").c_str(), true), 0);
  }
  void TearDown() override {
    // The list holds plain pointers to listeners that are local to a test, so none may stay behind
    // when the test is over.
    pvResolutionListeners().clear();
    pvSetExtIdLookup(nullptr);
    pvLookupLog().SwitchOff();
    pvForgetCatalogFilesForTesting();
  }

  // Without a base the record has no document folder, so a relative system identifier cannot be
  // found beside the document.
  PVResolveRecord Record(std::u16string publicId, std::u16string systemId, bool withBase = true) {
    PVResolveRecord r;
    r.name = u"doc";
    r.publicId = std::move(publicId);
    r.systemId = std::move(systemId);
    if (withBase) r.base = tmp.u16("doc.xml");
    return r;
  }

  TempFolder tmp;
  PVCatalog catalog;
};

TEST_F(ResolverOrder, EachStepAnswersOnlyWhenTheEarlierOnesDoNot) {
  struct Case {
    const char* what;
    bool listener, useCatalog, extid, withBase;
    const char16_t* systemId;
    PVInt32 kind;
    int how;
    std::string file;  // relative to the folder; "" none
  };
  // Most names could be found by a later step too, which is what proves the order: sys.dtd lies
  // both beside the document and in rules, and the copy in rules wins only when there is no base.
  // A listener's answer leaves how at kNotFound, so a caller has to look at the returned file, not
  // at how. For only.dtd just only.rlx exists, yet the answer carries the name that was asked for.
  const Case cases[] = {
      {"listener first", true, true, true, true, u"sys.dtd", kResolveDocType, kNotFound, "listener.dtd"},
      {"catalog", false, true, true, true, u"sys.dtd", kResolveDocType, kFoundInCatalog, "cat.dtd"},
      {"extid.map", false, false, true, true, u"sys.dtd", kResolveDocType, kFoundInExtIdMap, "rules/mapped.dtd"},
      {"system id relative to the document", false, false, false, true, u"sys.dtd", kResolveDocType, kFoundAsUrl,
       "sys.dtd"},
      {"search path of the rules", false, false, false, false, u"sys.dtd", kResolveDocType, kFoundOnSearchPath,
       "rules/sys.dtd"},
      {"search path of entities", false, false, false, true, u"near.ent", kResolveEntity, kFoundOnSearchPath,
       "ent1/near.ent"},
      {"only the first entity folder is searched", false, false, false, true, u"second.ent", kResolveEntity,
       kNotFound, ""},
      {"remote identifiers are not fetched", false, false, false, true, u"http://example.com/far.dtd",
       kResolveDocType, kNotFound, ""},
      {"only a compiled form beside the document", false, false, false, true, u"only.dtd", kResolveDocType,
       kFoundAsUrl, "only.dtd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedListener listener;
    // The listener of the previous round is already destroyed, so its pointer must go before the
    // resolver runs again.
    pvResolutionListeners().clear();
    if (c.listener) pvResolutionListeners().push_back(&listener);
    pvSetExtIdLookup(c.extid ? mapToMapped : nullptr);
    PVResolveRecord record = Record(u"-//T//DTD A//EN", c.systemId, c.withBase);
    int how = -1;
    auto file = takeText(pvEntityResolver().Resolve(c.useCatalog ? &catalog : nullptr, c.kind, &record, true, &how));
    EXPECT_EQ(how, c.how);
    const std::optional<std::u16string> expected =
        c.file.empty() ? std::nullopt : std::optional<std::u16string>(tmp.u16(c.file));
    EXPECT_EQ(file, expected);
    // The flag is set even in the rows that find nothing.
    EXPECT_TRUE(record.resolved);
    if (c.listener) {
      EXPECT_EQ(listener.seen, u"-//T//DTD A//EN");
    }
  }
}

TEST_F(ResolverOrder, ExtIdMappingSwitchedOffIsNotAsked) {
  // Changes a copy of the current settings, so the folders from SetUp stay in force and just the
  // mapping is off.
  PVResolverSettings s = pvResolverSettings();
  s.useExtIdMapping = false;
  pvSetResolverSettings(s);
  pvSetExtIdLookup(mapToMapped);
  PVResolveRecord record = Record(u"-//T//DTD A//EN", u"");
  int how = -1;
  EXPECT_EQ(takeText(pvEntityResolver().Resolve(nullptr, kResolveDocType, &record, true, &how)), std::nullopt);
  EXPECT_EQ(how, kNotFound);
}

TEST_F(ResolverOrder, ARecordIsResolvedOnceEvenWhenNothingWasFound) {
  PVResolveRecord found = Record(u"-//T//DTD A//EN", u"");
  int how = -1;
  EXPECT_EQ(takeText(pvEntityResolver().Resolve(&catalog, kResolveDocType, &found, true, &how)), tmp.u16("cat.dtd"));
  // With the file gone, the same path can come only from the record, not from a new search.
  std::filesystem::remove(tmp.path() / "cat.dtd");
  EXPECT_EQ(takeText(pvEntityResolver().Resolve(&catalog, kResolveDocType, &found, true, &how)), tmp.u16("cat.dtd"));

  PVResolveRecord missing = Record(u"", u"later.dtd");
  EXPECT_EQ(takeText(pvEntityResolver().Resolve(&catalog, kResolveDocType, &missing, true, &how)), std::nullopt);
  // The file exists now, but the record remembers the failure as well. A new attempt needs a new
  // record.
  writeWholeFile(tmp.path() / "later.dtd", "x");
  EXPECT_EQ(takeText(pvEntityResolver().Resolve(&catalog, kResolveDocType, &missing, true, &how)), std::nullopt);
}

TEST_F(ResolverOrder, TheLookupLogTracesRequestsAndAnswers) {
  pvLookupLog().SetPath(tmp.u16("lookup.log").c_str());
  PVResolveRecord hit = Record(u"-//T//DTD A//EN", u"");
  PVResolveRecord miss = Record(u"", u"");
  miss.name = u"ghost";
  int how = -1;
  takeText(pvEntityResolver().Resolve(&catalog, kResolveDocType, &hit, true, &how));
  takeText(resolveExternalIdentifier(&catalog, kResolveEntity, &miss, false, &how));
  // The log is closed before it is read, so that all its lines are in the file.
  pvLookupLog().Close();
  const std::string log = readWholeFile(tmp.path() / "lookup.log");
  const std::string file = tmp.path().string() + "/cat.dtd";
  EXPECT_NE(log.find("\nLooking for DTD/Rules 'doc': Public Identifier '-//T//DTD A//EN', System Identifier '?'\n"),
            std::string::npos);
  EXPECT_NE(log.find("Found DTD/Rules 'doc': File name '" + file + "', matched through OASIS Catalog lookup\n"),
            std::string::npos);
  EXPECT_NE(log.find("\nLooking for entity 'ghost': Public Identifier '?', System Identifier '?'\n"),
            std::string::npos);
  EXPECT_NE(log.find("Error: Could not find entity 'ghost'.\n"), std::string::npos);
}

TEST_F(ResolverOrder, SearchFileAndWholeFileReading) {
  EXPECT_EQ(takeText(searchFile(u"far.dtd", kResolveDocType, true, true)), tmp.u16("rules/far.dtd"));
  EXPECT_EQ(takeText(searchFile(u"nothing.dtd", kResolveDocType, true, true)), std::nullopt);
  // The last argument asks whether the file must exist. With false the path in the rules folder is
  // returned although there is no such file; the third argument, false in the next line, leaves
  // the search path out.
  EXPECT_EQ(takeText(searchFile(u"nothing.dtd", kResolveDocType, true, false)), tmp.u16("rules/nothing.dtd"));
  EXPECT_EQ(takeText(searchFile(u"far.dtd", kResolveDocType, false, true)), std::nullopt);
  PVUInt8* buffer = nullptr;
  EXPECT_EQ(readExternalFileResolved(kResolveDocType, &buffer, u"far.dtd", true), 1);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer[0], 'x');
  // On success the buffer belongs to the caller. The pointer is not cleared here, so the last
  // check shows that a failed read sets it to null rather than leaving the freed address.
  pvFree(buffer);
  EXPECT_EQ(readExternalFileResolved(kResolveDocType, &buffer, u"nothing.dtd", true), 0);
  EXPECT_EQ(buffer, nullptr);
}

}  // namespace
