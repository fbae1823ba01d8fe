/*
 * Exercises the form control as a COM object, without a started form: creation, aggregation, its
 * properties, late-bound calls, connection points and class information. A fake window system
 * stands in for real windows and is installed before any control is made. Each test then puts a
 * FakeApplication on its stack, because the control looks for the editor's application while it is
 * being constructed and cannot be created without one. Calls go through the COM interfaces where
 * possible and through the class itself for state those do not show. After each test the count of
 * live controls must be back at zero.
 */
#include "forms/runtime/server/qftctrl.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/tests/qftestsupport.h"
#include "platform/com/pvenumconnectionpoints.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

// The result code is dropped, so a refused interface shows only as a null pointer. The answer owns
// its reference, which lets a test use it as a temporary within one expression.
template <class Interface>
PVComPtr<Interface> ask(IUnknown* object, REFIID riid) {
  PVComPtr<Interface> answer;
  object->QueryInterface(riid, answer.PutVoid());
  return answer;
}

// Windows by number: the handle 4242 names the window at `mainWindow`.
class FakeWindows final : public QFWindowSystem {
public:
  void* WindowOfHandle(long handle) override { return handle == 4242 ? &mainWindow : nullptr; }
  // Hands out the same address every time, so equal windows alone do not prove that only one was
  // made. The record in made does.
  void* CreateControlWindow(void* parent, PVInt32 width, PVInt32 height) override {
    made.push_back({parent, width, height});
    return &controlWindow;
  }
  void DestroyControlWindow(void* window) override { destroyed.push_back(window); }
  void DialogBaseUnits(PVInt32& x, PVInt32& y) override { x = 8, y = 16; }
  // The callable does nothing but is not empty, so it can be called like a real one.
  std::function<void()> RememberFocus() override {
    return [] {};
  }
  // The tests here start no form, so a null form window is enough.
  std::unique_ptr<QFFormWindow> CreateFormWindow(const QFFormWindowSpec&, CLarkRunView&, QFFormCloseRequest) override {
    return nullptr;
  }

  struct Made {
    void* parent;
    PVInt32 width, height;
  };
  // Only the addresses of these two numbers matter. They serve as distinct window pointers that
  // can be compared and are not read through.
  int mainWindow = 0;
  int controlWindow = 0;
  std::vector<Made> made;
  std::vector<void*> destroyed;
};

class FormControlTest : public ::testing::Test {
protected:
  // Has to come before the first control, which resolves its parent window through this object
  // during construction.
  void SetUp() override { qfSetWindowSystem(&windows_); }
  void TearDown() override {
    qfSetWindowSystem(nullptr);
    // The test's own pointers are gone by now, so a count other than 0 means that some reference
    // to a control was not released.
    EXPECT_EQ(CQFTForm::LiveObjects(), 0);
  }

  // The caller must have a FakeApplication alive, or creation fails and the pointer comes back
  // null.
  PVComPtr<IQFTForm> Make() {
    PVComPtr<IQFTForm> form;
    EXPECT_EQ(CQFTForm::Create(IID_IQFTForm, form.PutVoid()), S_OK);
    return form;
  }
  // Reaches members that no interface offers. The downcast holds only for a pointer that came from
  // Make.
  static CQFTForm& Control(const PVComPtr<IQFTForm>& form) { return *static_cast<CQFTForm*>(form.Get()); }

  FakeWindows windows_;
};

TEST_F(FormControlTest, ConstructionReadsTheEditorsMainWindowFromItsApplication) {
  FakeApplication application(4242);
  const PVComPtr<IQFTForm> form = Make();
  ASSERT_TRUE(form);
  // Construction asks for the window handle exactly once.
  EXPECT_EQ(application.handleReads, 1);
  EXPECT_EQ(Control(form).ParentWindowHandle(), &windows_.mainWindow);
  EXPECT_EQ(Control(form).Liveness()->StateOf(kQFLiveControl), QFLiveness::kAlive);
  // 133 x 62 dialog units of 8 x 16 pixels per 4 x 8 units: 266 x 124 pixels at 96 per inch.
  EXPECT_EQ(Control(form).ExtentX(), 7038u);
  // Extents are in hundredths of a millimetre, 2540 to the inch: 266 * 2540 / 96 = 7037.9 and 124
  // * 2540 / 96 = 3280.8. Both are rounded to the nearest unit; cutting off would give 7037 and
  // 3280.
  EXPECT_EQ(Control(form).ExtentY(), 3281u);

  void* window = nullptr;
  ASSERT_EQ(ask<IOleWindow>(form.Get(), IID_IOleWindow)->GetWindow(&window), S_OK);
  EXPECT_EQ(window, &windows_.controlWindow);
  void* again = nullptr;
  ask<IOleWindow>(form.Get(), IID_IOleWindow)->GetWindow(&again);
  EXPECT_EQ(again, window) << "made once";
  // The window is made on the first request and kept, so asking twice leaves one record.
  ASSERT_EQ(windows_.made.size(), 1u);
  EXPECT_EQ(windows_.made[0].parent, &windows_.mainWindow);
  // The width is 133 * 8 / 4, from the base units that DialogBaseUnits reports.
  EXPECT_EQ(windows_.made[0].width, 266);
}

TEST_F(FormControlTest, WithoutTheEditorsApplicationNoControlIsMade) {
  // Starts non-null so that the check below shows the failing call clearing it.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_LT(CQFTForm::Create(IID_IQFTForm, &object), 0);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CQFTForm::LiveObjects(), 0);
}

// An object that has a control as a part of itself: it answers for its own
// identity and hands every other interface to the part.
class Aggregate final : public IUnknown {
public:
  // Only the object's own identity is counted here. For other interfaces the part does the
  // counting, and it counts on this object.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown) return part ? part->QueryInterface(riid, object) : E_NOINTERFACE;
    *object = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  // Reaching 0 deletes nothing, because the object lives on the test's stack.
  ULONG Release() override { return --count; }

  // The part's own IUnknown, the one pointer that controls the part's lifetime. It is null until
  // creation succeeds, and other interfaces are refused until then.
  IUnknown* part = nullptr;
  ULONG count = 1;
};

TEST_F(FormControlTest, BothClassesAreMadeAsPartsOfAnOuterObject) {
  FakeApplication application(0);
  using Make = HRESULT (*)(REFIID, void**, IUnknown*);
  // Each row pairs a class with its own live count, so one loop holds both classes to the same
  // aggregation rules.
  const struct {
    const char* name;
    Make make;
    const IID& iid;
    long (*live)();
  } classes[] = {{"QFTForm", CQFTForm::Create, IID_IQFTForm, CQFTForm::LiveObjects},
                 {"QFTCtrl", CQFTCtrl::Create, IID_IQFTCtrl, CQFTCtrl::LiveObjects}};
  for (const auto& c : classes) {
    SCOPED_TRACE(c.name);
    Aggregate outer;
    void* refused = reinterpret_cast<void*>(1);
    // With an outer object, creation may only be asked for IUnknown. Any other interface would
    // leave the outer object without the pointer it needs to end the part.
    EXPECT_EQ(c.make(c.iid, &refused, &outer), CLASS_E_NOAGGREGATION) << "a part is asked for its identity";
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(c.live(), 0);

    ASSERT_EQ(c.make(IID_IUnknown, reinterpret_cast<void**>(&outer.part), &outer), S_OK);
    EXPECT_EQ(outer.count, 1u) << "the part holds no reference to its outer object";
    IDispatch* face = nullptr;
    ASSERT_EQ(outer.QueryInterface(c.iid, reinterpret_cast<void**>(&face)), S_OK);
    EXPECT_EQ(outer.count, 2u) << "the part's interfaces count on the outer object";
    IUnknown* identity = nullptr;
    ASSERT_EQ(face->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, &outer);
    // The outer count runs 1, 2 with face, 3 with identity, then back to 2 here and to 1 once face
    // is released.
    identity->Release();
    UINT count = 0;
    EXPECT_EQ(face->GetTypeInfoCount(&count), S_OK);
    face->Release();
    EXPECT_EQ(outer.count, 1u);
    EXPECT_EQ(c.live(), 1);
    outer.part->Release();
    EXPECT_EQ(c.live(), 0) << "the outer object's release of the part ends it";
  }
}

TEST_F(FormControlTest, PropertiesWithoutAFormAnswerNothing) {
  FakeApplication application(0);
  const PVComPtr<IQFTForm> form = Make();
  EXPECT_EQ(Control(form).ParentWindowHandle(), nullptr) << "no window of ours";
  // Starts at a value that is no answer, so the zeros below must have been written by the calls.
  LONG value = -5;
  EXPECT_EQ(form->get_Width(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(form->get_Height(&value), S_OK);
  EXPECT_EQ(value, 0);
  BSTR title = nullptr;
  EXPECT_EQ(form->get_Title(&title), S_OK);
  EXPECT_TRUE(pvBstrView(title).empty());
  SysFreeString(title);
  // Accepted but not kept: without a form there is nothing to mark, and the flag reads back as 0.
  EXPECT_EQ(form->put_Dirty(1), S_OK);
  EXPECT_EQ(form->get_Dirty(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(form->TransparentColor(0xFF), S_OK);
  // Any address will do as a window here. The direct call takes the pointer itself and keeps it
  // unchanged, with no look-up by handle.
  int window = 0;
  EXPECT_EQ(form->ParentWindow(&window), S_OK);
  EXPECT_EQ(Control(form).ParentWindowHandle(), &window);

  PVComPtr<IQFTItems> items;
  ASSERT_EQ(form->Controls(items.Put()), S_OK);
  EXPECT_EQ(items->get_Count(&value), S_OK);
  EXPECT_EQ(value, 0);
  PVComPtr<IQFTItem> item;
  EXPECT_EQ(items->Item(0, item.Put()), S_OK);
  EXPECT_FALSE(item);
  for (const IID& none : {pvGuid("0000010D-0000-0000-C000-000000000046"),   // the view object
                          pvGuid("00000112-0000-0000-C000-000000000046"),   // the OLE object
                          pvGuid("0000010E-0000-0000-C000-000000000046")}) { // the data object
    PVComPtr<IUnknown> answer;
    EXPECT_EQ(form->QueryInterface(none, answer.PutVoid()), E_NOINTERFACE);
  }
}

TEST_F(FormControlTest, LateBoundCallersReachTheMembersByNameAndTheParentWindowById) {
  FakeApplication application(0);
  const PVComPtr<IQFTForm> form = Make();
  // These numbers are part of the interface: a caller may keep an id and call by it later, so they
  // must not change.
  DISPID ids[3] = {};
  const char16_t* names[] = {u"Width", u"ParentWindow", u"Count"};
  for (int i = 0; i < 3; ++i) {
    LPOLESTR name[] = {const_cast<LPOLESTR>(names[i])};
    ASSERT_EQ(form->GetIDsOfNames(IID_NULL, name, 1, 0, &ids[i]), S_OK) << pvToUtf8(names[i]);
  }
  EXPECT_EQ(ids[0], 7);
  EXPECT_EQ(ids[1], 17);
  EXPECT_EQ(ids[2], 1);

  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(form->Invoke(7, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 0);

  // Late-bound callers pass a window handle as a number, and the control has the window system
  // turn it into a window.
  VARIANT handle;
  VariantInit(&handle);
  handle.vt = VT_I4;
  handle.lVal = 4242;
  DISPPARAMS one{&handle, nullptr, 1, 0};
  ASSERT_EQ(form->Invoke(17, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Control(form).ParentWindowHandle(), &windows_.mainWindow);
  // The argument block points at this variant, so changing the number changes the next call. An
  // unknown handle clears the parent window and does not leave the earlier one in place.
  handle.lVal = 99;  // a window of another program
  ASSERT_EQ(form->Invoke(17, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Control(form).ParentWindowHandle(), nullptr);

  // Id 11 exists but not without arguments, while id 9 is no member at all. The two mistakes get
  // different codes.
  EXPECT_EQ(form->Invoke(11, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(form->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(FormControlTest, EventsReachEverySinkInConnectionOrderAndShareTheHandledFlag) {
  FakeApplication application(0);
  const PVComPtr<IQFTForm> form = Make();
  PVComPtr<IConnectionPoint> point;
  ASSERT_EQ(ask<IConnectionPointContainer>(form.Get(), IID_IConnectionPointContainer)->FindConnectionPoint(DIID__IQFTFormEvents,
                                                                                       point.Put()),
            S_OK);
  std::vector<std::string> log;
  // Both sinks write to one log, so it shows the order across sinks as well as within each.
  RecordingSink first("first"), second("second");
  first.log = second.log = &log;
  // Sets every by-reference number to 1. The second sink is called later with the same variable
  // and so sees the 1.
  first.onCall = [](DISPPARAMS& params) {
    for (UINT i = 0; i < params.cArgs; ++i)
      if (params.rgvarg[i].vt == (VT_I4 | VT_BYREF)) *params.rgvarg[i].plVal = 1;
  };
  second.answer = S_FALSE;
  DWORD cookies[2] = {};
  ASSERT_EQ(point->Advise(&first, &cookies[0]), S_OK);
  ASSERT_EQ(point->Advise(&second, &cookies[1]), S_OK);

  CQFTForm& control = Control(form);
  // Starts at -1, yet the first sink logs &0: the control resets the flag before each event that
  // carries one, so an earlier event's answer does not leak into the next.
  LONG handled = -1;
  EXPECT_EQ(control.FireOnTab(0x10, handled), S_FALSE) << "the last sink's answer";
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(control.FireForceUpdate(true), S_FALSE);
  EXPECT_EQ(control.FireOnHelp(handled), S_FALSE);
  EXPECT_EQ(control.FireOnBeforeClosingForm(true), S_FALSE);
  EXPECT_EQ(control.FireOnEnter(handled), S_FALSE);
  // An entry holds the sink, the event's id, the locale and the arguments; & marks one passed by
  // reference. The 16 is the 0x10 given to FireOnTab. The first sink's entry shows 0 because it is
  // written before the sink changes the flag.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "first 2 locale 1024 16 &0", "second 2 locale 1024 16 &1",  // OnTab
                     "first 1 locale 1024 1", "second 1 locale 1024 1",          // ForceUpdate
                     "first 4 locale 1024 0 &0", "second 4 locale 1024 0 &1",    // OnHelp
                     "first 5 locale 1024 1", "second 5 locale 1024 1",          // OnBeforeClosingForm
                     "first 6 locale 1024 &0", "second 6 locale 1024 &1",        // OnEnter
                 }));

  PVComPtr<IConnectionPoint> notify;
  EXPECT_EQ(ask<IConnectionPointContainer>(form.Get(), IID_IConnectionPointContainer)->FindConnectionPoint(IID_IPropertyNotifySink,
                                                                                       notify.Put()),
            S_OK);
  EXPECT_EQ(ask<IConnectionPointContainer>(form.Get(), IID_IConnectionPointContainer)->FindConnectionPoint(IID_IDispatch, notify.Put()),
            CONNECT_E_NOCONNECTION);
  // The sinks are never unadvised, so only the control's end releases them. It has to happen here:
  // the sinks were declared after form and would be destroyed before it at the end of the test.
  point.Reset();
  notify.Reset();
  const_cast<PVComPtr<IQFTForm>&>(form).Reset();
  EXPECT_EQ(first.references, 0u) << "the control lets its sinks go";
}

TEST_F(FormControlTest, ItsConnectionPointsAreEnumeratedEventsFirst) {
  FakeApplication application(0);
  const PVComPtr<IQFTForm> form = Make();
  PVComPtr<IEnumConnectionPoints> points;
  ASSERT_EQ(ask<IConnectionPointContainer>(form.Get(), IID_IConnectionPointContainer)->EnumConnectionPoints(points.Put()),
            S_OK);
  IConnectionPoint* taken[3] = {};
  ULONG fetched = 0;
  // Asking for three when there are two gives S_FALSE together with the two, so a caller has to go
  // by fetched.
  EXPECT_EQ(points->Next(3, taken, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2u);
  IID first{}, second{};
  taken[0]->GetConnectionInterface(&first);
  taken[1]->GetConnectionInterface(&second);
  EXPECT_TRUE(first == DIID__IQFTFormEvents);
  EXPECT_TRUE(second == IID_IPropertyNotifySink);
  // Each pointer from Next carries a reference that the caller must release, or the control would
  // outlive the test.
  for (ULONG i = 0; i < fetched; ++i) taken[i]->Release();
}

TEST_F(FormControlTest, TheClassInformationNamesTheEventInterface) {
  FakeApplication application(0);
  const PVComPtr<IQFTForm> form = Make();
  const PVComPtr<IProvideClassInfo2> info = ask<IProvideClassInfo2>(form.Get(), IID_IProvideClassInfo2);
  ASSERT_TRUE(info);
  GUID events{};
  EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
  EXPECT_EQ(events, DIID__IQFTFormEvents);
  PVComPtr<ITypeInfo> classInfo;
  ASSERT_EQ(info->GetClassInfo(classInfo.Put()), S_OK);
  TYPEATTR* attributes = nullptr;
  // The attributes belong to the type information and have to be given back through it while
  // classInfo is still held.
  ASSERT_EQ(classInfo->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, CLSID_QFTForm);
  classInfo->ReleaseTypeAttr(attributes);
}

}  // namespace
