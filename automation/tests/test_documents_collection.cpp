// The Documents collection over a host of the test's own: picking by number
// and by path, opening an open file, the view in which documents open, and
// the open requests it sends.
#include "automation/documents/pvdocumentsobj.h"

#include "automation/tests/dom_test_support.h"
#include "automation/tests/own_site.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhostrequests.h"
#include "engine/settings/pvstartupsettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace domtest;

// An open document: an editor, its link and its Document object.
using Site = OwnSite;

// What the collection asked to open or make, with view_for_open at the time.
struct Request {
  std::optional<std::u16string> openedPath;  // none: a new document
  PVOpenRequest request;
  // Read from the global setting inside the host call, because Open puts the setting back before
  // it returns and the test could not see the value later.
  int viewForOpen = -1;
};

// Owns the open documents and records each request to open or make one before it answers, so
// refused requests are kept too. With opens false both methods return null.
class Host final : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* OpenDocumentFile(std::u16string_view path, PVOpenRequest* request) override {
    requests.push_back({std::u16string(path), *request, pvSettings().view_for_open});
    return opens ? Add(std::u16string(path)) : nullptr;
  }
  PVDocSite* NewDocument(PVOpenRequest* request) override {
    requests.push_back({std::nullopt, *request, pvSettings().view_for_open});
    return opens ? Add(u"Untitled") : nullptr;
  }
  // Counts from 1; 0, negative numbers and numbers past the last document give null.
  PVDocSite* GetNthDocInterface(int n) override {
    return n >= 1 && n <= int(sites.size()) ? sites[n - 1].get() : nullptr;
  }
  PVDocSite* GetDocInterfaceOfPath(std::u16string_view path) override {
    for (auto& site : sites)
      if (site->GetPath() == path) return site.get();
    return nullptr;
  }
  int GetDocumentCount() override { return int(sites.size()); }
  void SaveAllDocuments() override { ++savesAll; }
  void CloseAllDocuments() override { ++closesAll; }

  // The returned pointer stays valid while sites grows, since the vector moves the unique_ptr and
  // not the Site; removing the entry destroys it.
  Site* Add(std::u16string path) {
    sites.push_back(std::make_unique<Site>(std::move(path)));
    return sites.back().get();
  }

  std::vector<std::unique_ptr<Site>> sites;
  std::vector<Request> requests;
  bool opens = true;
  int savesAll = 0;
  int closesAll = 0;
};

// Makes a number held as a double, a form in which a script may pass an index.
VARIANT real(double value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

class DocumentsCollection : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    ASSERT_EQ(pvCreateAutomationObject<PVDocumentsObj>(IID_Documents, documents.PutVoid()), S_OK);
    savedView = pvSettings().view_for_open;
    pvSettings().view_for_open = 2;
  }
  // Restores the global setting, then releases the collection before the sites whose objects it
  // hands out. The sites go while engine, a member of the fixture, still exists.
  void TearDown() override {
    pvSettings().view_for_open = savedView;
    documents.Reset();
    host.sites.clear();
    PVAutomationTestRegistry::TearDown();
  }

  Host host;
  // Gets the address of host, which is declared first and so is destroyed after it.
  PVEngineBase engine{&host};
  TextArgs str;
  PVComPtr<IDispatch> documents;
  int savedView = 2;
};

TEST_F(DocumentsCollection, ItemsByNumberAndByPathAreTheDocumentsObjects) {
  for (VARIANT index : {pvVariantLong(1), pvVariantLong(0), str(u"/work/a.xml")})
    EXPECT_FALSE(call(documents.Get(), u"item", {index}).get());
  EXPECT_EQ(call(documents.Get(), u"count").value.lVal, 0);

  Site* a = host.Add(u"/work/a.xml");
  Site* b = host.Add(u"/work/b.xml");
  EXPECT_EQ(call(documents.Get(), u"count").value.lVal, 2);
  EXPECT_TRUE(same(call(documents.Get(), u"item", {pvVariantLong(1)}).get(), a->Object()));
  EXPECT_TRUE(same(call(documents.Get(), u"item", {real(2.0)}).get(), b->Object()));
  EXPECT_TRUE(same(call(documents.Get(), u"item", {str(u"/work/b.xml")}).get(), b->Object()));
  // The text 2 is a path, and 3 is past the last document.
  EXPECT_FALSE(call(documents.Get(), u"item", {str(u"2")}).get());
  EXPECT_FALSE(call(documents.Get(), u"item", {pvVariantLong(3)}).get());
  // Two reads give the same object.
  EXPECT_TRUE(same(call(documents.Get(), u"item", {pvVariantLong(1)}).get(),
                   call(documents.Get(), u"item", {pvVariantLong(1)}).get()));

  // A number or path without a match gives no object, but an argument that is neither is an error.
  VARIANT object = arg(documents.Get());
  EXPECT_EQ(call(documents.Get(), u"item", {object}).hr, E_INVALIDARG);
}

TEST_F(DocumentsCollection, OpeningAnOpenFileActivatesItAndTheViewForOpenComesBack) {
  Site* a = host.Add(u"/work/a.xml");
  // The file is open already, so its site is activated once and no request goes to the host.
  Answer again = call(documents.Get(), u"Open", {str(u"/work/a.xml"), pvVariantLong(2)});
  EXPECT_TRUE(same(again.get(), a->Object()));
  EXPECT_EQ(a->activations, 1);
  EXPECT_TRUE(host.requests.empty());

  struct Case {
    LONG viewType;
    int during;
  };
  // View type 0 must set 2 during the request, 1 sets 1 and 2 sets 0; 3 and -1 leave the 5 as it
  // was. Each row runs with a refusing host first and a willing one next, and the 5 must be back
  // after both.
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 5}, Case{-1, 5}}) {
    pvSettings().view_for_open = 5;  // none of the table's, to see it kept
    host.requests.clear();
    for (bool opens : {false, true}) {
      host.opens = opens;
      Answer made = call(documents.Get(), u"Open", {str(u"/work/new.xml"), pvVariantLong(c.viewType)});
      EXPECT_EQ(made.hr, S_OK);
      EXPECT_EQ(made.get() != nullptr, opens);
      EXPECT_EQ(pvSettings().view_for_open, 5) << c.viewType;
    }
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[0].viewForOpen, c.during) << c.viewType;
    EXPECT_EQ(host.requests[1].openedPath, u"/work/new.xml");
    // Keeps a.xml and removes the new.xml that the second pass added. Otherwise the next row would
    // find it open, activate it and send no request.
    host.sites.resize(1);
  }
}

TEST_F(DocumentsCollection, OpenStringAddAndOpenTemplateSendTheirRequests) {
  // With a name and TreatAsTemplate 0 the text opens as that file; 1 is not true.
  for (VARIANT_BOOL treat : {VARIANT_BOOL(0), VARIANT_BOOL(1)}) {
    host.requests.clear();
    // Built by hand because the raw value 1 is wanted: VARIANT_TRUE is -1, and a C++ bool cannot
    // express the difference.
    VARIANT flag;
    VariantInit(&flag);
    flag.vt = VT_BOOL;
    flag.boolVal = treat;
    Answer made = call(documents.Get(), u"OpenString", {str(u"<a/>"), pvVariantLong(-1), str(u"/work/s.xml"), flag});
    ASSERT_EQ(made.hr, S_OK);
    ASSERT_EQ(host.requests.size(), 1u);
    const Request& sent = host.requests[0];
    EXPECT_EQ(sent.openedPath, u"/work/s.xml");
    EXPECT_TRUE(sent.request.fromString);
    EXPECT_EQ(sent.request.inputString, u"<a/>");
    EXPECT_EQ(sent.request.stringFileName, u"/work/s.xml");
    EXPECT_FALSE(sent.request.treatAsTemplate);
    EXPECT_FALSE(sent.request.editAsWellFormed);
  }
  // Only the text: a new untitled document (TreatAsTemplate is true by default).
  host.requests.clear();
  // Without a name the request goes to NewDocument, which leaves openedPath empty.
  call(documents.Get(), u"OpenString", {str(u"<a/>")});
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_FALSE(host.requests[0].openedPath);
  EXPECT_TRUE(host.requests[0].request.treatAsTemplate);

  host.requests.clear();
  // An argument of false sets newPage, while leaving the argument out does not.
  call(documents.Get(), u"Add", {pvVariantBool(false)});
  call(documents.Get(), u"Add");
  call(documents.Get(), u"OpenTemplate", {str(u"/work/t.xml")});
  ASSERT_EQ(host.requests.size(), 3u);
  EXPECT_TRUE(host.requests[0].request.newPage);
  EXPECT_FALSE(host.requests[1].request.newPage);
  EXPECT_TRUE(host.requests[2].request.fromTemplate);
  EXPECT_EQ(host.requests[2].request.templatePath, u"/work/t.xml");

  // A host that makes no document is not a failure for the script: it gets S_OK and no object.
  host.opens = false;
  Answer none = call(documents.Get(), u"Add", {pvVariantBool(false)});
  EXPECT_EQ(none.hr, S_OK);
  EXPECT_FALSE(none.get());

  call(documents.Get(), u"Save");
  call(documents.Get(), u"Close");
  EXPECT_EQ(host.savesAll, 1);
  EXPECT_EQ(host.closesAll, 1);
}

}  // namespace
