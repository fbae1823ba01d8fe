// The objects of the attribute inspector's change and of the element list's
// entries, and the application's custom properties.
#include "automation/pvapplicationobj.h"
#include "automation/pvstartupobjects.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvdocroot.h"
#include "panes/elementlist/pvelementlistentry.h"
#include "panes/inspector/pvattrchange.h"

namespace {

using namespace domtest;

VARIANT number(LONG value) { return pvVariantLong(value); }
// VARIANT_TRUE is -1, so a VT_BOOL holding another nonzero number does not count as true here.
bool truth(const Answer& answer) { return answer.value.vt == VT_BOOL && answer.value.boolVal == VARIANT_TRUE; }
// The union is read only when the type is VT_I4. Another type gives -9999, a number no test
// expects, so a wrong type fails the comparison.
LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }

// Knows a single document: the site's own editor is answered with that site, another editor with
// null. It keeps a reference, so the site must outlive it.
class OneDocumentHost final : public PVEngineHost {
public:
  explicit OneDocumentHost(PVDocSite& site) : site_(site) {}
  std::u16string GetProductText(int) const override { return u""; }
  PVDocSite* GetDocInterfaceOfEditor(const PVDocEditor* editor) override {
    return editor == site_.GetDocTarget() ? &site_ : nullptr;
  }

private:
  PVDocSite& site_;
};

// Puts its own application object into the process-wide start-up objects and starts each test with
// an empty element list. Tests reach the inspector, the list and the custom properties by name
// through Get(), as a macro would.
class PaneObjects : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    pvStartupObjects().application.dispatch = PVComPtr<IDispatch>::Share(static_cast<IDispatch*>(&application));
    pvStartupObjects().application.unknown = PVComPtr<IUnknown>::Share(static_cast<IDispatch*>(&application));
    // The list and its selected name are globals, so entries left by an earlier test would
    // otherwise shift positions and counts.
    gElementListItems.clear();
    gElementListSelectedName = PVQName();
  }
  void TearDown() override {
    gElementListItems.clear();
    // The start-up objects outlive the fixture, so their pointers to the application member have
    // to go before that member is destroyed.
    pvStartupObjects().application = PVStartupObject();
    DomFixture::TearDown();
  }
  Answer Get(const char16_t* member) { return call(static_cast<IDispatch*>(&application), member); }
  std::vector<std::u16string> ListNames() {
    std::vector<std::u16string> names;
    for (const auto& entry : gElementListItems) names.push_back(entry->name.GetQualifiedName());
    return names;
  }

  PVApplicationObj application;
  TextArgs str;
  // Members are built in declaration order and each of these three takes the one before it: the
  // host needs the site, and the engine needs the host. Keep them in this order.
  LinkSite site{link};
  OneDocumentHost host{site};
  PVEngineBase engine{&host};
};

constexpr char16_t kOutside[] = u"This method can only be called during On_Before_Set_Attribute_From_AI";

TEST_F(PaneObjects, OutsideAChangeTheInspectorIsEmptyAndRefusesChanges) {
  const Answer inspector = Get(u"AttributeInspector");
  ASSERT_TRUE(inspector.get());
  // Reading outside a change is no error: the three texts come back empty, and Element below
  // succeeds with a null object. Only the put and CancelChange are refused.
  for (const char16_t* member : {u"AttributeName", u"AttributeValueBeforeChange", u"AttributeValueAfterChange"})
    EXPECT_EQ(text(call(inspector.get(), member)), u"");
  const Answer element = call(inspector.get(), u"Element");
  EXPECT_EQ(element.hr, S_OK);
  EXPECT_FALSE(element.get());
  const Answer put = call(inspector.get(), u"AttributeValueAfterChange", {str(u"x")}, DISPATCH_PROPERTYPUT);
  EXPECT_EQ(put.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(put.error, kOutside);
  EXPECT_EQ(call(inspector.get(), u"CancelChange").error, kOutside);
}

TEST_F(PaneObjects, BeforeTheChangeAMacroReplacesTheValueOrCancels) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p)><!ELEMENT p (#PCDATA)>"
       "<!ATTLIST p role CDATA #IMPLIED>]><doc><p role=\"a\">x</p></doc>");
  PVNode* paragraph = editor.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild();
  PVAttrChange change;
  change.editor = &editor;
  change.element = paragraph;
  change.name = u"role";
  change.valueBefore = u"a";
  change.valueAfter = u"b";
  // This flag opens the inspector for writing. With it set, the put and CancelChange below
  // succeed; once it is cleared, the put is refused.
  change.insideBeforeEvent = true;
  // From here until the scope ends the inspector answers from this change. The checks read the
  // state back through scope.Get().
  PVAttrChangeScope scope(change);
  const Answer inspector = Get(u"AttributeInspector");
  EXPECT_EQ(text(call(inspector.get(), u"AttributeName")), u"role");
  EXPECT_EQ(text(call(inspector.get(), u"AttributeValueBeforeChange")), u"a");
  const Answer element = call(inspector.get(), u"Element");
  ASSERT_TRUE(element.get());
  PVComPtr<IDispatch> wrapped;
  // Wrapping the node a second time must give the same COM object that Element returned, so a
  // macro can compare nodes by identity.
  ASSERT_EQ(link.object->WrapNode(paragraph, wrapped.Put()), S_OK);
  EXPECT_TRUE(same(element.get(), wrapped.Get()));

  EXPECT_EQ(call(inspector.get(), u"AttributeValueAfterChange", {str(u"c")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_TRUE(scope.Get().changedByMacro);
  EXPECT_EQ(call(inspector.get(), u"CancelChange").hr, S_OK);
  EXPECT_TRUE(scope.Get().cancelled);
  // Cancelling sets a flag and does not take the macro's value back: the replacement c is still
  // there.
  EXPECT_EQ(text(call(inspector.get(), u"AttributeValueAfterChange")), u"c");

  scope.Get().insideBeforeEvent = false;  // the after-change macro
  EXPECT_EQ(call(inspector.get(), u"AttributeValueAfterChange", {str(u"d")}, DISPATCH_PROPERTYPUT).error, kOutside);
  // The refused put changes nothing, so the value stays c and does not become d.
  EXPECT_EQ(scope.Get().valueAfter, u"c");
}

TEST_F(PaneObjects, ElementListInsertsAtPositionsAndInCodeUnitOrder) {
  const Answer list = Get(u"ElementList");
  // Position -1 appends, here to an empty list. The next call gives position 1 while the count is
  // 1, which appends as well.
  call(list.get(), u"InsertItem", {str(u"a"), str(u"first"), number(-1)});
  call(list.get(), u"InsertItem", {str(u"c"), str(u""), number(1)});  // index count appends
  EXPECT_EQ(ListNames(), (std::vector<std::u16string>{u"a", u"c"}));
  // Sorted insertion goes by code unit: b lands between a and c, and B (0x42) goes before a
  // (0x61), giving B, a, b, c. The plain insert at 0 then puts z in front, whatever the order.
  call(list.get(), u"InsertSortedItem", {str(u"b"), str(u"")});
  call(list.get(), u"InsertSortedItem", {str(u"B"), str(u"")});
  call(list.get(), u"InsertItem", {str(u"z"), str(u""), number(0)});
  EXPECT_EQ(ListNames(), (std::vector<std::u16string>{u"z", u"B", u"a", u"b", u"c"}));
  // The last entry is c, added by a macro call and not by the document type; such an entry carries
  // the id -1.
  EXPECT_EQ(gElementListItems.back()->id, -1);

  const Answer empty = call(list.get(), u"InsertItem", {str(u""), str(u""), number(0)});
  EXPECT_EQ(empty.error, u"Error: no name specified.");
  EXPECT_EQ(call(list.get(), u"InsertSortedItem", {str(u"a"), str(u"")}).error, u"Error: item already exists.");
  // z, B, a, b and c make five: the nameless item and the second a were refused without being
  // added.
  EXPECT_EQ(longOf(call(list.get(), u"count")), 5);
}

TEST_F(PaneObjects, ElementListItemsAreFoundByNameOrIndexAndOutliveTheirEntry) {
  const Answer list = Get(u"ElementList");
  const Answer a = call(list.get(), u"InsertItem", {str(u"a"), str(u"first"), number(-1)});
  call(list.get(), u"InsertItem", {str(u"b"), str(u""), number(-1)});
  EXPECT_EQ(text(call(a.get(), u"description")), u"first");
  EXPECT_EQ(call(a.get(), u"Required", {pvVariantBool(true)}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_TRUE(truth(call(a.get(), u"Required")));

  // With a and b in the list the valid indexes are 0 and 1. Index 2 equals the count and gives
  // success with a null object, not an error.
  const Answer atCount = call(list.get(), u"item", {number(2)});
  EXPECT_EQ(atCount.hr, S_OK);
  EXPECT_FALSE(atCount.get());
  EXPECT_EQ(text(call(call(list.get(), u"item", {number(1)}).get(), u"name")), u"b");
  EXPECT_EQ(text(call(call(list.get(), u"item", {str(u"a")}).get(), u"name")), u"a");

  // The item object in a outlives its entry. It still knows its name, but description, Required
  // and UsageCount fall back to empty, false and 0, and writing the description raises an error.
  EXPECT_EQ(call(list.get(), u"RemoveItem", {str(u"a")}).hr, S_OK);
  EXPECT_EQ(text(call(a.get(), u"name")), u"a");
  EXPECT_EQ(text(call(a.get(), u"description")), u"");
  EXPECT_FALSE(truth(call(a.get(), u"Required")));
  EXPECT_EQ(longOf(call(a.get(), u"UsageCount")), 0);
  EXPECT_EQ(call(a.get(), u"description", {str(u"x")}, DISPATCH_PROPERTYPUT).error, u"Error: list item not found.");

  // Only b is left. Index 5 lies beyond the list, and index 0 then takes b out.
  call(list.get(), u"RemoveItem", {number(5)});
  call(list.get(), u"RemoveItem", {number(0)});
  EXPECT_TRUE(gElementListItems.empty());
  // An object is neither a name nor a number, so it is rejected as an argument even though the
  // list is empty.
  EXPECT_EQ(call(list.get(), u"RemoveItem", {arg(list.get())}).hr, E_INVALIDARG);
}

TEST_F(PaneObjects, WithoutItsPaneTheElementListIsHiddenAndHasNoChoice) {
  const Answer list = Get(u"ElementList");
  EXPECT_FALSE(truth(call(list.get(), u"Visible")));
  // Setting Visible reports success although there is no pane to show, so a macro runs on without
  // an error.
  EXPECT_EQ(call(list.get(), u"Visible", {pvVariantBool(true)}, DISPATCH_PROPERTYPUT).hr, S_OK);
  const Answer selected = call(list.get(), u"SelectedName");
  EXPECT_EQ(selected.hr, S_OK);
  // The answer is typed as a string with a null pointer, not VT_EMPTY; a null BSTR counts as an
  // empty string.
  EXPECT_EQ(selected.value.vt, VT_BSTR);
  EXPECT_EQ(selected.value.bstrVal, nullptr);
  // The name is remembered even while no pane can select it, and reads back unchanged.
  call(list.get(), u"NameToSelect", {str(u"para")}, DISPATCH_PROPERTYPUT);
  EXPECT_EQ(text(call(list.get(), u"NameToSelect")), u"para");
  EXPECT_EQ(call(list.get(), u"AddTab", {str(u"Mine")}).hr, S_OK);
  EXPECT_EQ(text(call(list.get(), u"tabName")), u"");
}

TEST_F(PaneObjects, CustomPropertiesAreNumberedFromOneAndReadEmptyOnceDeleted) {
  const Answer properties = Get(u"CustomProperties");
  ASSERT_TRUE(properties.get());
  call(properties.get(), u"Add", {str(u"b"), number(2)});
  call(properties.get(), u"Add", {str(u"a"), str(u"one")});
  EXPECT_EQ(longOf(call(properties.get(), u"count")), 2);
  // Adding a name that exists replaces its value: the count stays 2, and a reads 7 further down
  // instead of "one".
  call(properties.get(), u"Add", {str(u"a"), number(7)});
  EXPECT_EQ(longOf(call(properties.get(), u"count")), 2);

  // Numbers start at 1, so 0 is already out of range, while 2 is valid below because it equals the
  // count.
  const Answer zero = call(properties.get(), u"item", {number(0)});
  EXPECT_EQ(zero.error, u"Error: Index out of range, valid values are from 1 to Count.");
  EXPECT_EQ(call(properties.get(), u"item", {arg(properties.get())}).error,
            u"Error: Index not a valid type. Index must be a string or a number.");
  EXPECT_EQ(call(properties.get(), u"item", {str(u"")}).error, u"Error: Invalid name.");
  const Answer missing = call(properties.get(), u"item", {str(u"none")});
  EXPECT_EQ(missing.hr, S_OK);
  // An unknown name is answered with success and a null object; an empty name and a wrong index
  // type are errors.
  EXPECT_FALSE(missing.get());

  const Answer last = call(properties.get(), u"item", {number(2)});
  ASSERT_TRUE(last.get());
  const std::u16string lastName = text(call(last.get(), u"name"));
  const Answer a = call(properties.get(), u"item", {str(u"a")});
  EXPECT_EQ(longOf(call(a.get(), u"value")), 7);
  EXPECT_EQ(call(a.get(), u"Delete").hr, S_OK);
  // The object survives the deletion of its property: the value reads as VT_EMPTY, and a second
  // Delete succeeds without lowering the count again.
  EXPECT_EQ(call(a.get(), u"value").value.vt, VT_EMPTY);
  EXPECT_EQ(call(a.get(), u"Delete").hr, S_OK);
  EXPECT_EQ(longOf(call(properties.get(), u"count")), 1);
  EXPECT_FALSE(lastName.empty());

  // The collection depends on the registered application. With that gone, even a collection object
  // the caller still holds fails with E_FAIL.
  pvStartupObjects().application = PVStartupObject();
  EXPECT_EQ(call(properties.get(), u"count").hr, E_FAIL);
}

}  // namespace
