// The InPlaceControl object over pushes and pops of the test's own (event
// arguments, nesting, dead objects) and the StyleElements object over an
// application host of the test's own.
#include "automation/application/pvapplicationhost.h"
#include "automation/inplace/pvinplacecontrolobj.h"
#include "automation/pvapplicationobj.h"
#include "automation/styleelements/pvstyleelementsobj.h"
#include "automation/tests/dom_test_support.h"

namespace {

using namespace domtest;

// -9999 stands for an answer of another type. No test expects that number, so a wrong type shows
// up as a failed comparison; -1 would not do, being the real answer for an unset Width.
LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }

class InPlaceControl : public PVAutomationTestRegistry {
protected:
  // Asks for the current object at each call, so get follows the pushes and pops. The result is
  // null when nothing is pushed.
  PVComPtr<IDispatch> active() { return PVComPtr<IDispatch>(pvActiveInPlaceControl()); }
  Answer get(const char16_t* member) { return call(active().Get(), member); }

  TextArgs str;
};

TEST_F(InPlaceControl, EventArgumentsComeInDeclarationOrderThenEmptyThenAgain) {
  // DISPPARAMS hold the last argument first.
  VARIANT arguments[3] = {pvVariantLong(3), str(u"second"), pvVariantLong(1)};
  // Three positional arguments and no named ones. The pushed object is given pointers to these
  // locals, so they have to stay in place until the pop.
  DISPPARAMS params{arguments, nullptr, 3, 0};
  // Receives whatever was current before the push, and must be handed back to the matching pop.
  PVInPlaceControlSlot previous;
  PVInPlaceControlObj* object = pvPushInPlaceControlObj({nullptr, nullptr, u"data", true, nullptr, &params}, previous);
  ASSERT_TRUE(object);
  // The number equals the count of arguments passed in the array.
  object->SetRunningEvent(3u);
  // The reads go through the array from its end: index 2 gives 1, index 1 gives "second", index 0
  // gives 3. The fourth read is empty with S_OK, which marks the end, and the fifth starts again
  // with 1.
  EXPECT_EQ(longOf(get(u"NextEventParam")), 1);
  EXPECT_EQ(text(get(u"NextEventParam")), u"second");
  EXPECT_EQ(longOf(get(u"NextEventParam")), 3);
  const Answer end = get(u"NextEventParam");
  EXPECT_EQ(end.hr, S_OK);
  EXPECT_EQ(end.value.vt, VT_EMPTY);
  EXPECT_EQ(longOf(get(u"NextEventParam")), 1);
  EXPECT_EQ(text(get(u"userData")), u"data");

  object->SetRunningEvent(std::nullopt);  // as during "_OnFocus"
  // Without a running event there is no argument list to walk, and that is an error, unlike the
  // empty answer at the end of a list.
  EXPECT_EQ(get(u"NextEventParam").hr, E_FAIL);
  pvPopInPlaceControlObj(previous);
}

TEST_F(InPlaceControl, AByReferenceArgumentIsFollowedAndANullOneReadsEmpty) {
  VARIANT target = pvVariantLong(42);
  VARIANT arguments[2];
  // Index 0 is the last argument, so the null reference is read second, after the one that leads
  // to 42.
  arguments[0].vt = VT_BYREF | VT_VARIANT;
  arguments[0].pvarVal = nullptr;
  arguments[1].vt = VT_BYREF | VT_VARIANT;
  arguments[1].pvarVal = &target;
  DISPPARAMS params{arguments, nullptr, 2, 0};
  PVInPlaceControlSlot previous;
  PVInPlaceControlObj* object = pvPushInPlaceControlObj({nullptr, nullptr, u"", true, nullptr, &params}, previous);
  ASSERT_TRUE(object);
  object->SetRunningEvent(2u);
  EXPECT_EQ(longOf(get(u"NextEventParam")), 42);
  // A reference to nothing is not followed and not refused. It has the same look as the end of the
  // list.
  const Answer null = get(u"NextEventParam");
  EXPECT_EQ(null.hr, S_OK);
  EXPECT_EQ(null.value.vt, VT_EMPTY);
  pvPopInPlaceControlObj(previous);
}

TEST_F(InPlaceControl, PushesNestAndAKeptObjectDiesWithItsPop) {
  // Each push needs a slot of its own. Together the slots form a chain back to the state before
  // the first push, so the pops must come in reverse order.
  PVInPlaceControlSlot outerPrevious, innerPrevious;
  PVInPlaceControlObj* outer = pvPushInPlaceControlObj({nullptr, nullptr, u"outer", true, nullptr, nullptr}, outerPrevious);
  ASSERT_TRUE(outer);
  EXPECT_FALSE(outerPrevious.object);
  PVComPtr<IDispatch> kept = active();
  PVInPlaceControlObj* inner =
      pvPushInPlaceControlObj({nullptr, nullptr, u"inner", false, nullptr, nullptr}, innerPrevious);
  ASSERT_TRUE(inner);
  // The inner slot remembers the outer object, which is how the first pop makes "outer" current
  // again.
  EXPECT_EQ(innerPrevious.object, outer);
  EXPECT_EQ(text(get(u"userData")), u"inner");
  EXPECT_EQ(get(u"UpdateFromDocument").value.boolVal, VARIANT_FALSE);
  pvPopInPlaceControlObj(innerPrevious);
  EXPECT_EQ(text(get(u"userData")), u"outer");
  EXPECT_EQ(get(u"UserMovedIntoControl").value.boolVal, VARIANT_TRUE);
  pvPopInPlaceControlObj(outerPrevious);
  // The reference in kept holds the object in memory after its pop, but not its state. The members
  // tried here then answer E_FAIL instead of reaching into what the pusher owned.
  EXPECT_FALSE(active());
  for (const char16_t* member : {u"userData", u"Width", u"Document", u"node", u"Control"})
    EXPECT_EQ(call(kept.Get(), member).hr, E_FAIL) << pvToUtf8(member);
}

TEST_F(InPlaceControl, ShouldCreateStaysTrueUnlessTheMacroSetsItAndSizesAreKept) {
  PVInPlaceControlSlot previous;
  // Pushing an empty description shows the defaults: creation is wanted and the width is -1 until
  // a macro sets one.
  PVInPlaceControlObj* object = pvPushInPlaceControlObj({}, previous);
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->ShouldCreate());
  EXPECT_EQ(longOf(get(u"Width")), -1);
  VARIANT no = pvVariantBool(false), wide = pvVariantLong(320);
  EXPECT_EQ(call(active().Get(), u"ShouldCreate", {no}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(call(active().Get(), u"Width", {wide}, DISPATCH_PROPERTYPUT).hr, S_OK);
  // The macro's side writes through IDispatch and the pusher reads through the plain pointer. Both
  // see one object, which is how the pusher learns of the macro's decision.
  EXPECT_FALSE(object->ShouldCreate());
  EXPECT_EQ(object->GetWidth(), 320);
  const Answer control = get(u"Control");
  EXPECT_EQ(control.hr, S_OK);
  EXPECT_FALSE(control.get());
  EXPECT_FALSE(get(u"Document").get());
  pvPopInPlaceControlObj(previous);
}

TEST_F(InPlaceControl, TheApplicationHandsOutTheCurrentObjectOnly) {
  PVApplicationObj application;
  // With nothing pushed the Application fails with E_POINTER here, where many of its other
  // properties would hand out null.
  EXPECT_EQ(call(static_cast<IDispatch*>(&application), u"ActiveInPlaceControl").hr, E_POINTER);
  PVInPlaceControlSlot previous;
  ASSERT_TRUE(pvPushInPlaceControlObj({nullptr, nullptr, u"x", true, nullptr, nullptr}, previous));
  const Answer current = call(static_cast<IDispatch*>(&application), u"ActiveInPlaceControl");
  ASSERT_TRUE(current.get());
  EXPECT_EQ(text(call(current.get(), u"userData")), u"x");
  pvPopInPlaceControlObj(previous);
}

class ListHost final : public PVApplicationHost {
public:
  int GetStyleElementCount() override { return hasList ? static_cast<int>(names.size()) : 0; }
  // An index outside the list, or a missing list, gives no value. The automation object turns that
  // into a null string instead of an error.
  std::optional<std::u16string> GetStyleElementAt(int index) override {
    if (!hasList || index < 0 || index >= static_cast<int>(names.size())) return std::nullopt;
    return names[static_cast<std::size_t>(index)];
  }
  // Returns where the name stands afterwards. A name already listed keeps its place and the wanted
  // index is ignored, so the search has to come before the index is looked at.
  int InsertStyleElement(int index, std::u16string_view name) override {
    if (!hasList) return 0;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    // An index outside the list means the end. With three names, -1 becomes 3 and the new name is
    // appended there.
    if (index < 0 || index >= static_cast<int>(names.size())) index = static_cast<int>(names.size());
    names.insert(names.begin() + index, std::u16string(name));
    return index;
  }
  bool hasList = true;
  std::vector<std::u16string> names{u"emphasis", u"literal"};
};

class StyleElements : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    pvSetApplicationHost(&host);
    ASSERT_EQ(pvCreateAutomationObject<PVStyleElementsObj>(IID_StyleElements, object.PutVoid()), S_OK);
  }
  void TearDown() override {
    // The object is released while its host is still installed.
    object = {};
    pvSetApplicationHost(nullptr);
    PVAutomationTestRegistry::TearDown();
  }
  Answer run(const char16_t* member, std::vector<VARIANT> args = {}) { return call(object.Get(), member, std::move(args)); }

  ListHost host;
  PVComPtr<IDispatch> object;
  TextArgs str;
};

TEST_F(StyleElements, InsertKeepsNamesUniqueAndItemsOutsideTheListAreNull) {
  EXPECT_EQ(longOf(run(u"count")), 2);
  // Starting from emphasis, literal: "literal" is already at 1 and stays there. "quote" goes in at
  // 0 and moves both along, and -1 puts "code" at 3. That makes four names, so index 4 is the
  // first one outside.
  EXPECT_EQ(longOf(run(u"Insert", {pvVariantLong(0), str(u"literal")})), 1);
  EXPECT_EQ(longOf(run(u"Insert", {pvVariantLong(0), str(u"quote")})), 0);
  EXPECT_EQ(longOf(run(u"Insert", {pvVariantLong(-1), str(u"code")})), 3);
  EXPECT_EQ(text(run(u"item", {pvVariantLong(0)})), u"quote");
  const Answer past = run(u"item", {pvVariantLong(4)});
  EXPECT_EQ(past.hr, S_OK);
  // The answer still has the string type, with a null pointer inside it, so it differs from an
  // empty VARIANT.
  EXPECT_EQ(past.value.vt, VT_BSTR);
  EXPECT_EQ(past.value.bstrVal, nullptr);

  host.hasList = false;
  EXPECT_EQ(longOf(run(u"count")), 0);
  // Without a list the insertion answers 0, the same number as for a name put in first place.
  EXPECT_EQ(longOf(run(u"Insert", {pvVariantLong(0), str(u"x")})), 0);
}

}  // namespace
