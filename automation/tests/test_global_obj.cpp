// The Global object over a host of the test's own with two open documents:
// what each of its properties hands out as the active document changes.
#include "automation/pvglobalobj.h"

#include "automation/pvapplicationobj.h"
#include "automation/pvstartupobjects.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/own_site.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace domtest;

// An open document: an editor holding a small document, its link and its
// Document object.
using Site = OwnSite;

constexpr char kMarkup[] = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d>text</d>";

class Host final : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  // Finds the site by the identity of its editor. This is the way from the active editor to the
  // Document object that belongs to it.
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    for (auto& site : sites)
      if (site->Editor() == editor) return site.get();
    return nullptr;
  }
  int GetDocumentCount() override { return int(sites.size()); }
  // The sites are held by pointer so that they keep their addresses when the vector grows. Open
  // returns references, and a test still uses the first one after opening a second document.
  std::vector<std::unique_ptr<Site>> sites;
};

class GlobalObj : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    ASSERT_EQ(pvCreateAutomationObject<PVGlobalObj>(IID__Global, global.PutVoid()), S_OK);
  }
  // The active editor is unset before the sites that own the editors go, and the Global object is
  // released while the engine and the host still exist.
  void TearDown() override {
    gActiveEditor = nullptr;
    pvStartupObjects().application = PVStartupObject();
    global.Reset();
    host.sites.clear();
    PVAutomationTestRegistry::TearDown();
  }
  // The reference stays good until TearDown empties the list.
  Site& Open(const char16_t* path) {
    host.sites.push_back(std::make_unique<Site>(path, kMarkup));
    return *host.sites.back();
  }

  Host host;
  // Takes the address of host, which therefore has to be declared before it.
  PVEngineBase engine{&host};
  PVComPtr<IDispatch> global;
};

TEST_F(GlobalObj, ActiveDocumentIsTheDocumentsOwnObjectOrNothing) {
  // With no editor active the property succeeds and hands out null, so a macro sees nothing rather
  // than an error.
  Answer none = call(global.Get(), u"ActiveDocument");
  EXPECT_EQ(none.hr, S_OK);
  EXPECT_FALSE(none.get());

  Site& a = Open(u"/work/a.xml");
  Site& b = Open(u"/work/b.xml");
  gActiveEditor = a.Editor();
  // The property looks up the active editor at each read, but the object it returns belongs to one
  // document. Making b active changes the next read and leaves this object with a.
  Answer kept = call(global.Get(), u"ActiveDocument");
  EXPECT_TRUE(same(kept.get(), a.Object()));
  gActiveEditor = b.Editor();
  EXPECT_TRUE(same(call(global.Get(), u"ActiveDocument").get(), b.Object()));
  EXPECT_TRUE(same(kept.get(), a.Object())) << "a kept object stays with its document";
}

TEST_F(GlobalObj, EveryReadOfSelectionIsANewObjectMovingTheOneSelection) {
  Site& a = Open(u"/work/a.xml");
  gActiveEditor = a.Editor();
  Answer first = call(global.Get(), u"Selection");
  Answer second = call(global.Get(), u"Selection");
  ASSERT_TRUE(first.get() && second.get());
  EXPECT_FALSE(same(first.get(), second.get()));
  // The document opens with a mere insertion point. The selection is then widened through the
  // first object and the change is read through the second, which shows that the state lies in the
  // editor and not in either object.
  EXPECT_EQ(call(second.get(), u"IsInsertionPoint").value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(call(first.get(), u"SelectContainerContents").hr, S_OK);
  EXPECT_EQ(call(second.get(), u"IsInsertionPoint").value.boolVal, VARIANT_FALSE);

  gActiveEditor = nullptr;
  // The object was obtained while a was active, yet it keeps no hold on that document: with no
  // active editor it still answers S_OK.
  EXPECT_EQ(call(first.get(), u"ContainerName").hr, S_OK) << "it follows the active editor, here none";
}

TEST_F(GlobalObj, ApplicationIsTheOneApplicationObject) {
  EXPECT_EQ(call(global.Get(), u"Application").hr, E_FAIL) << "before the editor made its Application object";
  // Lives on the stack and is declared before the answers that refer to it, so it is destroyed
  // after them.
  PVApplicationObj object;
  IDispatch* application = static_cast<IDispatch*>(&object);
  // Both interface slots get the same object, because the comparison below is about the identity
  // of what Global hands out.
  pvStartupObjects().application.unknown = PVComPtr<IUnknown>::Share(application);
  pvStartupObjects().application.dispatch = PVComPtr<IDispatch>::Share(application);
  Answer viaGlobal = call(global.Get(), u"Application");
  EXPECT_TRUE(same(viaGlobal.get(), application));
  EXPECT_TRUE(same(call(application, u"Application").get(), application));
  Answer selection = call(application, u"Selection");
  EXPECT_TRUE(selection.get()) << "the Application's Selection is a new object as well";
  // Nothing was set up for the resource manager here, and this reads as null with success, unlike
  // Application, which failed while it was missing.
  Answer manager = call(global.Get(), u"ResourceManager");
  EXPECT_EQ(manager.hr, S_OK);
  EXPECT_FALSE(manager.get());
  // TearDown clears this as well, but by then the stack object is gone, so the startup slot must
  // let go of it here.
  pvStartupObjects().application = PVStartupObject();
}

}  // namespace
