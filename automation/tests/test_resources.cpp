// The application resources offered by a content server, the resource sets
// of the application and of a document with their assets and properties, and
// the members of the ResourceManager object.
#include "automation/pvapplicationobj.h"
#include "automation/resources/pvappresourceregistry.h"
#include "automation/resources/pvapplicationresourcesobj.h"
#include "automation/resources/pvdockingpanes.h"
#include "automation/resources/pvresourceassetcollectionobj.h"
#include "automation/resources/pvresourceassetobj.h"
#include "automation/resources/pvresourcefilteredlistobj.h"
#include "automation/resources/pvresourcemanagerobj.h"
#include "automation/resources/pvresourcepropertycollectionobj.h"
#include "automation/resources/pvresourcepropertyobj.h"
#include "automation/resources/pvresourcesetobj.h"
#include "automation/resources/pvruleobj.h"
#include "automation/resources/pvrulesetobj.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourceserver.h"
#include "resources/pvresources.h"

#include "platform/com/pvtypemembers.h"

#include <set>

namespace {

using namespace domtest;

// A server resource: its name, and an asset and a property that name it.
class FakeResource final : public PVServerResource {
public:
  explicit FakeResource(std::u16string name) : name_(std::move(name)) {}
  std::u16string GetName() override { return name_; }
  // For the name C this gives the asset C.css used as css, the property from with the value C, and
  // the root /srv/C. The tests recognise by these values which resource a set was filled from.
  void FillCustomization(PVCustomization& customization) override {
    customization.GetPrimaryResources().Add(u"css", name_ + u".css");
    customization.GetSecondaryResources().Add(u"from", name_);
    customization.SetStorageRoot(u"/srv/" + name_);
  }

private:
  std::u16string name_;
};

// Offers the named resources and notes the order they are made in.
class FakeServer final : public PVResourceServer {
public:
  std::int32_t GetResourceCount() override { return static_cast<std::int32_t>(names.size()); }
  std::unique_ptr<PVServerResource> GetResource(std::int32_t index) override {
    // at() checks the index, so the plain subscript below is within range. The note is made on
    // each call, which lets a test see both the order of loading and whether anything was loaded
    // twice.
    made.push_back(names.at(static_cast<std::size_t>(index)));
    return std::make_unique<FakeResource>(names[static_cast<std::size_t>(index)]);
  }

  std::vector<std::u16string> names{u"A", u"B", u"C"};
  std::vector<std::u16string> made;
};

// A document link that holds the document's package.
class PackageLink final : public PVDocLink {
public:
  // Null after closing, while the Document object and the package stay reachable. Objects that
  // outlive the document have to notice the closing although their data still exists.
  PVDocEditor* GetDocEditor() const override { return closed ? nullptr : editor; }
  PVDocumentObj* GetDocumentObject() const override { return object; }
  PVCustomization* GetPackage() const override { return package.get(); }

  PVDocEditor* editor = nullptr;
  PVDocumentObj* object = nullptr;
  // Owned here and replaceable, so that a test can swap the package while entry objects still
  // refer to the old one.
  std::unique_ptr<PVCustomization> package = std::make_unique<PVCustomization>();
  bool closed = false;
};

VARIANT number(LONG value) { return pvVariantLong(value); }

// An answer of another type gives -9999, which matches no expected count or value.
LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }

// The engine (without its start-up) with an application customization, a
// document with its Document object and package, and an Application object.
class ResourceObjects : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    // The registry is a single instance for the process; resource sets loaded by an earlier test
    // would hide the loading that these tests count.
    PVAppResourceRegistry::Instance().Clear();
    auto customization = std::make_unique<PVCustomization>();
    // The customization gets only a pointer; the server itself stays a member of the fixture.
    customization->SetResourceServer(&server);
    engine.SetCustomization(std::move(customization));
    const std::string markup = "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>x</doc>";
    ASSERT_TRUE(loadMarkup(editor, markup, u"resources.xml"));
    link.editor = &editor;
    link.object = new PVDocumentObj(&link);
    // The fixture's own reference, given back by Release() in CloseDocument().
    link.object->AddRef();
  }
  void TearDown() override {
    CloseDocument();
    PVAppResourceRegistry::Instance().Clear();
    PVAutomationTestRegistry::TearDown();
  }
  void CloseDocument() {
    // Tests may close the document themselves and TearDown() closes it again, so a second call
    // does nothing.
    if (!link.object) return;
    // The link reports no editor before the object is detached and disconnected. Release() comes
    // last because it may destroy the object, and the pointer is cleared so that the guard above
    // works.
    link.closed = true;
    link.object->SetDetached(true);
    link.object->Disconnect();
    link.object->Release();
    link.object = nullptr;
  }
  IDispatch* App() { return static_cast<IDispatch*>(&application); }
  IDispatch* Document() { return static_cast<IDispatch*>(link.object); }
  Answer DocumentSet() { return call(Document(), u"ResourceSet"); }

  // Declared before the engine, and so destroyed after it: the customization owned by the engine
  // never outlives the server it points to.
  FakeServer server;
  PVEngineBase engine{nullptr};
  PVApplicationObj application;
  PVDocEditor editor;
  PackageLink link;
  TextArgs str;
};

TEST_F(ResourceObjects, ApplicationResourcesLoadByIndexAndByNameOnFirstUse) {
  Answer resources = call(App(), u"Resources");
  ASSERT_EQ(resources.hr, S_OK);
  ASSERT_TRUE(resources.get());
  EXPECT_EQ(longOf(call(resources.get(), u"count")), 3);
  // Counting asks the server for its number only and creates no resource.
  EXPECT_TRUE(server.made.empty());

  // The third name loads the three in order; the set found names index 2.
  Answer third = call(resources.get(), u"item", {str(u"C")});
  ASSERT_EQ(third.hr, S_OK);
  ASSERT_TRUE(third.get());
  EXPECT_EQ(static_cast<PVResourceSetObj*>(third.get())->GetSet().index, 2);
  EXPECT_EQ(server.made, (std::vector<std::u16string>{u"A", u"B", u"C"}));
  // The root comes from FillCustomization(), so the set really was filled from the resource named
  // C.
  EXPECT_EQ(text(call(third.get(), u"Root")), u"/srv/C");

  // Names are looked up in the table from now on, exactly.
  EXPECT_EQ(static_cast<PVResourceSetObj*>(call(resources.get(), u"item", {str(u"A")}).get())->GetSet().index, 0);
  // The lookup respects case. An unknown name gives success with a null object, and the count
  // below shows that it did not make the server load anything again.
  Answer lower = call(resources.get(), u"item", {str(u"c")});
  EXPECT_EQ(lower.hr, S_OK);
  EXPECT_FALSE(lower.get());
  EXPECT_EQ(server.made.size(), 3u);

  // Numbers count from 0; loading waits for the first member that needs it.
  Answer second = call(resources.get(), u"item", {number(1)});
  ASSERT_TRUE(second.get());
  Answer secondProperties = call(second.get(), u"Properties");
  // The first property is the from entry that the fake resource wrote, and its value names the
  // resource at index 1.
  EXPECT_EQ(text(call(call(secondProperties.get(), u"item", {number(0)}).get(), u"value")), u"B");
  // The search for C had already loaded B, so using the set by number makes nothing new.
  EXPECT_EQ(server.made.size(), 3u);

  // One below the first valid index and one above the last: with three resources, 0 to 2 are
  // valid. Both raise an error here, unlike an unknown name.
  for (LONG index : {-1L, 3L}) {
    Answer outside = call(resources.get(), u"item", {number(index)});
    EXPECT_EQ(outside.hr, DISP_E_EXCEPTION) << index;
    EXPECT_EQ(outside.error, u"Error: Index out of range, valid values are from 0 to Count-1.") << index;
  }
  Answer object = call(resources.get(), u"item", {arg(App())});
  EXPECT_EQ(object.error, u"Error: Index not a valid type. Index must be a string or a number.");
}

TEST_F(ResourceObjects, WithoutAServerThereAreNoApplicationResources) {
  // The customization stays and only the server goes, so the collection still exists and is empty.
  engine.GetCustomization()->SetResourceServer(nullptr);
  Answer resources = call(App(), u"Resources");
  ASSERT_TRUE(resources.get());
  EXPECT_EQ(longOf(call(resources.get(), u"count")), 0);
  EXPECT_EQ(call(resources.get(), u"item", {number(0)}).error,
            u"Error: Index out of range, valid values are from 0 to Count-1.");
  Answer named = call(resources.get(), u"item", {str(u"A")});
  EXPECT_EQ(named.hr, S_OK);
  EXPECT_FALSE(named.get());

  // Without the application's customization there is no collection at all.
  engine.SetCustomization(nullptr);
  Answer none = call(App(), u"Resources");
  EXPECT_EQ(none.hr, S_OK);
  EXPECT_FALSE(none.get());
  // Properties differs from Resources here: it still gives a collection, which is empty.
  EXPECT_EQ(longOf(call(call(App(), u"Properties").get(), u"count")), 0);
}

TEST_F(ResourceObjects, PropertiesWithOneNameAreAllKeptAndFoundWithoutRegardToCase) {
  Answer set = DocumentSet();
  // The same steps run on the application and on the document's set, because both must keep
  // properties by the same rules although they store them in different customizations.
  for (IDispatch* owner : {App(), set.get()}) {
    Answer properties = call(owner, u"Properties");
    ASSERT_TRUE(properties.get());
    EXPECT_EQ(text(call(call(properties.get(), u"Add", {str(u"Author"), str(u"first")}).get(), u"value")), u"first");
    call(properties.get(), u"Add", {str(u"AUTHOR"), str(u"second")});
    call(properties.get(), u"Add", {str(u"Status"), str(u"draft")});
    // Author and AUTHOR differ only in case, yet both are kept: with Status that makes three.
    EXPECT_EQ(longOf(call(properties.get(), u"count")), 3);
    // An index outside the list gives success and a null object, not the exception that the
    // application's resources raise.
    for (LONG index : {-1L, 3L}) {
      Answer outside = call(properties.get(), u"item", {number(index)});
      EXPECT_EQ(outside.hr, S_OK);
      EXPECT_FALSE(outside.get());
    }
    // Matches Author and AUTHOR but not Status. Numbers in the filtered list count the matches
    // only, from 0, so item 1 is AUTHOR.
    Answer authors = call(properties.get(), u"ItemByName", {str(u"author")});
    EXPECT_EQ(longOf(call(authors.get(), u"count")), 2);
    Answer newer = call(authors.get(), u"item", {number(1)});
    EXPECT_EQ(text(call(newer.get(), u"name")), u"AUTHOR");
    EXPECT_EQ(text(call(newer.get(), u"value")), u"second");
    EXPECT_FALSE(call(authors.get(), u"item", {number(2)}).get());

    // The filter is walked anew: a later addition is seen.
    call(properties.get(), u"Add", {str(u"author"), str(u"third")});
    EXPECT_EQ(longOf(call(authors.get(), u"count")), 3);
    // An object taken from the filtered list stands for the stored property itself: the
    // description set through it is read back through item 1 of the full list.
    EXPECT_EQ(call(newer.get(), u"description", {str(u"who")}, DISPATCH_PROPERTYPUT).hr, S_OK);
    EXPECT_EQ(text(call(call(properties.get(), u"item", {number(1)}).get(), u"description")), u"who");
  }
  // Author, AUTHOR, Status and author make four in each store, so neither owner's additions ended
  // up in the other's.
  EXPECT_EQ(engine.GetCustomization()->GetSecondaryResources().GetCount(), 4);
  EXPECT_EQ(link.package->GetSecondaryResources().GetCount(), 4);
}

TEST_F(ResourceObjects, AssetsAreNamedByTheirFileAndHaveTheirOwnProperties) {
  Answer assets = call(DocumentSet().get(), u"Assets");
  ASSERT_TRUE(assets.get());
  struct Case {
    const char16_t* useAs;
    const char16_t* value;
    const char16_t* name;
  };
  // The name is what follows the last slash, backslash or colon: logo.gif from the path with a
  // drive, someone after mailto:, and c from a/b\c, which mixes separators. A value without one is
  // its own name.
  const Case cases[] = {
      {u"image", u"c:\\lib\\img\\logo.gif", u"logo.gif"},
      {u"image", u"lib/img/x.png", u"x.png"},
      {u"text", u"plain words", u"plain words"},
      {u"link", u"mailto:someone", u"someone"},
      {u"mixed", u"a/b\\c", u"c"},
  };
  for (const Case& c : cases) {
    Answer asset = call(assets.get(), u"Add", {str(c.useAs), str(c.value)});
    EXPECT_EQ(text(call(asset.get(), u"name")), c.name);
    EXPECT_EQ(text(call(asset.get(), u"UseAs")), c.useAs);
  }
  // Searches by name and by use ignore case as well: LOGO.GIF finds logo.gif, and Image finds the
  // two assets used as image.
  EXPECT_EQ(longOf(call(call(assets.get(), u"ItemByName", {str(u"LOGO.GIF")}).get(), u"count")), 1);
  Answer images = call(assets.get(), u"ItemByUseAs", {str(u"Image")});
  EXPECT_EQ(longOf(call(images.get(), u"count")), 2);
  // Second among the images, counted from 0 within the filter.
  EXPECT_EQ(text(call(call(images.get(), u"item", {number(1)}).get(), u"name")), u"x.png");

  // An asset's own properties: empty at first, and kept with that asset only.
  Answer first = call(assets.get(), u"item", {number(0)});
  Answer second = call(assets.get(), u"item", {number(1)});
  Answer firstProperties = call(first.get(), u"Properties");
  EXPECT_EQ(longOf(call(firstProperties.get(), u"count")), 0);
  call(firstProperties.get(), u"Add", {str(u"alt"), str(u"Logo")});
  // The asset is asked for its properties anew, so the addition was stored with the asset and not
  // just in the collection object used for it.
  EXPECT_EQ(longOf(call(call(first.get(), u"Properties").get(), u"count")), 1);
  EXPECT_EQ(longOf(call(call(second.get(), u"Properties").get(), u"count")), 0);
  // An asset's properties are kept apart from those of the set, which is still empty.
  EXPECT_EQ(longOf(call(call(DocumentSet().get(), u"Properties").get(), u"count")), 0);
  EXPECT_EQ(text(call(DocumentSet().get(), u"Root")), u"");
}

TEST_F(ResourceObjects, ObjectsOfAClosedDocumentKeepTheirNamesAndChangeNothing) {
  Answer set = DocumentSet();
  Answer properties = call(set.get(), u"Properties");
  Answer property = call(properties.get(), u"Add", {str(u"Author"), str(u"kept")});
  Answer asset = call(call(set.get(), u"Assets").get(), u"Add", {str(u"image"), str(u"a/logo.gif")});
  Answer assetProperties = call(asset.get(), u"Properties");
  // The objects above are all held across the closing; the checks below use them without fetching
  // them again.
  CloseDocument();

  EXPECT_EQ(text(call(property.get(), u"name")), u"Author");
  EXPECT_EQ(text(call(property.get(), u"value")), u"");
  // Writing reports success but is dropped. The next line looks into the package itself, which the
  // link still owns, and finds the old value.
  EXPECT_EQ(call(property.get(), u"value", {str(u"new")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(link.package->GetSecondaryResources().GetAt(0)->GetValue(), u"kept");
  EXPECT_EQ(text(call(asset.get(), u"UseAs")), u"image");
  // An asset's name is worked out from its value, which can no longer be read, so it is empty.
  // UseAs is remembered by the object and survives.
  EXPECT_EQ(text(call(asset.get(), u"name")), u"");
  EXPECT_FALSE(call(asset.get(), u"Properties").get());
  // Collections already handed out read as empty, whereas asking the set for Assets raises an
  // error.
  EXPECT_EQ(longOf(call(properties.get(), u"count")), 0);
  EXPECT_EQ(longOf(call(assetProperties.get(), u"count")), 0);
  Answer assets = call(set.get(), u"Assets");
  EXPECT_EQ(assets.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(assets.error, u"Error: Invalid document object");
}

// An entry object knows its entry by address and serial: once the package
// is replaced by matching, an old object finds nothing even where a new
// entry took the old one's place.
TEST_F(ResourceObjects, AReplacedPackageLeavesItsEntryObjectsEmpty) {
  Answer set = DocumentSet();
  Answer assets = call(set.get(), u"Assets");
  Answer old = call(assets.get(), u"Add", {str(u"image"), str(u"old.gif")});
  Answer oldProperties = call(old.get(), u"Properties");
  call(oldProperties.get(), u"Add", {str(u"alt"), str(u"old")});
  // Destroys the old package with its entries, while old and oldProperties still refer to them.
  link.package = std::make_unique<PVCustomization>();
  // The new entry has the same use and the same position as the old one, so finding it by either
  // would be a mistake. Entries among the primary resources are assets, which the cast relies on
  // to reach their property list.
  PVAssetEntry& added = static_cast<PVAssetEntry&>(link.package->GetPrimaryResources().Add(u"image", u"new.gif"));
  added.GetPropertyList()->Add(u"alt", u"new");

  EXPECT_EQ(text(call(old.get(), u"value")), u"");
  EXPECT_EQ(longOf(call(oldProperties.get(), u"count")), 0);
  // The collection is not tied to the old package: it looks up the current one on each call and
  // finds new.gif there.
  EXPECT_EQ(longOf(call(assets.get(), u"count")), 1);
  EXPECT_EQ(text(call(call(assets.get(), u"item", {number(0)}).get(), u"value")), u"new.gif");
}

// The asset manager's pane, found by its name among the shell's panes.
class FakePanes final : public PVDockingPanes {
public:
  int GetCount() const override { return static_cast<int>(panes.size()); }
  std::u16string GetName(int index) const override { return panes[index].first; }
  bool IsShown(int index) const override { return panes[index].second; }
  void Show(int index) override { panes[index].second = true; }
  void Hide(int index) override { panes[index].second = false; }

  // Name and shown state of each pane; the index is used as it comes, without a check.
  std::vector<std::pair<std::u16string, bool>> panes;
};

TEST_F(ResourceObjects, ResourceManagerShowsItsPaneOnlyForTrueAndFailsTabsWithoutAChooser) {
  PVComPtr<IDispatch> manager;
  ASSERT_EQ(pvCreateAutomationObject<PVResourceManagerObj>(IID__ResourceManager, manager.PutVoid()), S_OK);
  IDispatch* rm = manager.Get();
  EXPECT_EQ(call(rm, u"Visible").value.boolVal, VARIANT_FALSE);  // no panes at all

  FakePanes panes;
  // The name is taken from the same string resource where it exists, so the test follows its
  // wording; Assets is used if there is none.
  const std::u16string assetPane(pvResourceString(8841).value_or(u"Assets"));
  // The asset pane stands second, behind a pane that is shown, so taking the first pane instead of
  // searching by name would be noticed.
  panes.panes = {{u"Structure", true}, {assetPane, false}};
  pvSetDockingPanes(&panes);
  VARIANT one;
  VariantInit(&one);
  one.vt = VT_BOOL;
  // VARIANT_TRUE is -1. A VT_BOOL holding 1 is accepted but does not show the pane.
  one.boolVal = 1;  // a boolean that is not -1
  EXPECT_EQ(call(rm, u"Visible", {one}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_FALSE(panes.panes[1].second);
  EXPECT_EQ(call(rm, u"Visible", {pvVariantBool(true)}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_TRUE(panes.panes[1].second);
  EXPECT_EQ(call(rm, u"Visible").value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(call(rm, u"Visible", {pvVariantBool(false)}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_FALSE(panes.panes[1].second);
  // Hiding the asset pane must leave the other one shown.
  EXPECT_TRUE(panes.panes[0].second);
  // The panes are a local variable, so the global pointer to them is withdrawn before the test
  // returns.
  pvSetDockingPanes(nullptr);

  struct Case {
    const char16_t* member;
    std::vector<VARIANT> args;
    const char16_t* error;
  };
  // The tab members raise an error that names the failed action, and the last three report that
  // they are not implemented. RemoveAllTabs, checked after the loop, succeeds because it needs no
  // particular tab.
  const Case cases[] = {
      {u"AddTab", {str(u"Mine"), str(u"{00000000-0000-0000-0000-000000000000}")}, u"Error: unable to add tab."},
      {u"SelectTab", {str(u"Mine")}, u"Error: unable to select tab."},
      {u"RemoveTab", {str(u"Mine")}, u"Error: unable to remove tab."},
      {u"ControlInTab", {str(u"Mine")}, u"Error: unable to get control."},
      {u"Desktop", {}, u"Error: functionality not implemented."},
      {u"FtpNeighborhood", {}, u"Error: functionality not implemented."},
      {u"LocalSites", {}, u"Error: functionality not implemented."},
  };
  for (const Case& c : cases) {
    Answer answer = call(rm, c.member, c.args);
    EXPECT_EQ(answer.hr, DISP_E_EXCEPTION) << pvToUtf8(c.member);
    EXPECT_EQ(answer.error, c.error) << pvToUtf8(c.member);
  }
  EXPECT_EQ(call(rm, u"RemoveAllTabs").hr, S_OK);
  // Without the asset chooser there is no browser and no folder to select.
  Answer assets = call(rm, u"Assets");
  ASSERT_EQ(assets.hr, S_OK);
  ASSERT_TRUE(assets.node);
  Answer browser = call(assets.node.Get(), u"WebBrowser");
  EXPECT_EQ(browser.hr, E_FAIL);
  EXPECT_FALSE(browser.node);
  VARIANT path;
  VariantInit(&path);
  path.vt = VT_BSTR;
  // The string is allocated here and stays with this variant until VariantClear() frees it after
  // the call.
  path.bstrVal = pvAllocBstr(u"/tmp");
  EXPECT_EQ(call(assets.node.Get(), u"SelectFolder", {path}).hr, E_FAIL);
  VariantClear(&path);
  // Refreshing succeeds with nothing to refresh, while WebBrowser and SelectFolder fail with
  // E_FAIL.
  EXPECT_EQ(call(assets.node.Get(), u"Refresh").hr, S_OK);
}

// Each class's member table answers every member its interface declares.
template <class T>
void expectTableCovers(const char* className) {
  SCOPED_TRACE(className);
  std::set<std::pair<DISPID, INVOKEKIND>> declared;
  ITypeInfo* info = pvQuentaTypeInfo(T::kInterface);
  // Stops before the pointer is used below if the interface is not in the type library.
  ASSERT_TRUE(info);
  pvVisitMembers(*info, [&](ITypeInfo&, const FUNCDESC& func) {
    declared.emplace(func.memid, func.invkind);
    return false;
  });
  std::set<std::pair<DISPID, INVOKEKIND>> table;
  for (const PVMember<T>& member : T::Members()) table.emplace(member.id, member.kind);
  // Comparing whole sets of (id, kind) pairs reports in one step both a member without an entry
  // and an entry the interface does not declare.
  EXPECT_EQ(table, declared);
}

TEST_F(ResourceObjects, EveryResourceClassCoversItsInterface) {
  expectTableCovers<PVApplicationResourcesObj>("PVApplicationResourcesObj");
  expectTableCovers<PVResourceSetObj>("PVResourceSetObj");
  expectTableCovers<PVResourceAssetCollectionObj>("PVResourceAssetCollectionObj");
  expectTableCovers<PVResourceAssetListObj>("PVResourceAssetListObj");
  expectTableCovers<PVResourceAssetObj>("PVResourceAssetObj");
  expectTableCovers<PVResourcePropertyCollectionObj>("PVResourcePropertyCollectionObj");
  expectTableCovers<PVResourcePropertyListObj>("PVResourcePropertyListObj");
  expectTableCovers<PVResourcePropertyObj>("PVResourcePropertyObj");
  expectTableCovers<PVResourceManagerObj>("PVResourceManagerObj");
  expectTableCovers<PVRuleSetObj>("PVRuleSetObj");
  expectTableCovers<PVRuleObj>("PVRuleObj");
}

}  // namespace
