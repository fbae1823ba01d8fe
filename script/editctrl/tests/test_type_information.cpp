/*
 * Builds a small type library in memory and checks what the type information walkers and the
 * script view read from it: methods, properties, events, dotted paths, quick info and handler
 * headers. TestLibrary creates the types bottom up, since a type has to exist before another can
 * refer to it. WidgetObject hands that library to the view as a live object, while the App class
 * goes in as a bare type description. The TypeInformation fixture registers them as Widget1 and
 * App, and the tests then query either the walkers directly or the view.
 */
#include "editctrl_fixture.h"
#include "script/cmdtarget/slcmdtarget.h"
#include "script/editctrl/slscriptview.h"
#include "script/slvbscriptformater.h"

#include "platform/com/pvcreatetypelib.h"
#include "platform/com/pvtypelib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr CLSID kWidgetClass = pvGuid("71DE0000-0000-4000-8000-000000000010");
constexpr CLSID kAppClass = pvGuid("71DE0000-0000-4000-8000-000000000011");
constexpr IID kWidgetIID = pvGuid("71DE0000-0000-4000-8000-000000000001");

// The create interfaces take a non-const LPOLESTR, so the cast drops const from a literal. It
// relies on OLECHAR being as wide as char16_t and on the callee only reading the text.
LPOLESTR oleText(const char16_t* s) { return const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(s)); }

struct Param {
  const char16_t* name;
  VARTYPE vt;
  bool pointer = false;
  USHORT flags = PARAMFLAG_FIN;
  HREFTYPE ref = 0;  // VT_USERDEFINED
};

// Fills desc for p, with pointee as the second level when p is a pointer. desc then keeps the
// address of pointee, so both must live until the description has been handed over. VT_I4 with
// pointer set gives a desc of VT_PTR leading to a pointee of VT_I4; without it desc itself is
// VT_I4 and pointee stays untouched.
void describe(const Param& p, TYPEDESC& desc, TYPEDESC& pointee) {
  TYPEDESC& base = p.pointer ? pointee : desc;
  base.vt = p.vt;
  if (p.vt == VT_USERDEFINED) base.hreftype = p.ref;
  if (p.pointer) {
    desc.vt = VT_PTR;
    desc.lptdesc = &pointee;
  }
}

// A member added through the create interfaces; the result is described
// like a parameter.
void addFunc(ICreateTypeInfo& type, MEMBERID id, INVOKEKIND kind, std::vector<const char16_t*> names,
             std::vector<Param> params, Param result, WORD funcFlags = 0, SHORT optional = 0) {
  TYPEATTR* attr = nullptr;
  PVComPtr<ITypeInfo> read;
  type.QueryInterface(IID_ITypeInfo, read.PutVoid());
  read->GetTypeAttr(&attr);
  // The count of functions so far is also the index that appends the new one at the end.
  const UINT index = attr->cFuncs;
  const bool dispatch = attr->typekind == TKIND_DISPATCH;
  std::vector<ELEMDESC> elems(params.size());
  // One slot for each parameter and a last one for the result. The vectors get their full size
  // here because the descriptions keep addresses into them, and growing later would move the
  // elements.
  std::vector<TYPEDESC> pointees(params.size() + 1);
  for (std::size_t i = 0; i < params.size(); ++i) {
    describe(params[i], elems[i].tdesc, pointees[i]);
    elems[i].paramdesc.wParamFlags = params[i].flags;
  }
  FUNCDESC func{};
  func.memid = id;
  // The members of a dispatch interface are called by id, those of a vtable interface through pure
  // virtual slots, so the kind follows the type the member goes into.
  func.funckind = dispatch ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
  func.invkind = kind;
  func.callconv = CC_STDCALL;
  func.cParams = static_cast<SHORT>(params.size());
  func.cParamsOpt = optional;
  func.lprgelemdescParam = elems.empty() ? nullptr : elems.data();
  describe(result, func.elemdescFunc.tdesc, pointees.back());
  func.wFuncFlags = funcFlags;
  // ASSERT_EQ needs a function returning void and leaves only that function, so a failure here
  // skips the naming below but not the rest of the caller.
  ASSERT_EQ(type.AddFuncDesc(index, &func), S_OK);
  // The first name is the member's, the others are its parameters' in order. The put of Caption
  // passes just the first, so its value parameter gets no name.
  std::vector<LPOLESTR> ole;
  for (const char16_t* n : names) ole.push_back(oleText(n));
  if (!ole.empty()) {
    ASSERT_EQ(type.SetFuncAndParamNames(index, ole.data(), static_cast<UINT>(ole.size())), S_OK);
  }
}

// The create and the read interface belong to the same type, so what was added through one is seen
// through the other. The returned pointer holds a reference of its own.
PVComPtr<ITypeInfo> readSide(ICreateTypeInfo& type) {
  PVComPtr<ITypeInfo> read;
  type.QueryInterface(IID_ITypeInfo, read.PutVoid());
  return read;
}

// The returned reference has a meaning only inside the type info it was made in. Another type info
// that refers to the same target needs its own.
HREFTYPE refTo(ICreateTypeInfo& in, ITypeInfo& target) {
  HREFTYPE ref = 0;
  EXPECT_EQ(in.AddRefTypeInfo(&target, &ref), S_OK);
  return ref;
}

HREFTYPE refTo(ICreateTypeInfo& in, ICreateTypeInfo& target) { return refTo(in, *readSide(target).Get()); }

// A library made with the create interfaces: a widget class with a dispatch
// interface and an event interface, a part interface (a dual's vtable half,
// returning through [out, retval]) reached through the widget's Child
// property, and an application class whose members are global.
struct TestLibrary {
  TestLibrary() {
    EXPECT_EQ(CreateTypeLib(SYS_WIN32, oleText(u""), lib.Put()), S_OK);
    lib->SetName(oleText(u"WidgetLib"));
    // IDispatch is taken from the registered standard OLE library, because IWidget names it as its
    // base below.
    PVComPtr<ITypeLib> stdole;
    LoadRegTypeLib(LIBID_StdOle, 1, 0, 0, stdole.Put());
    PVComPtr<ITypeInfo> dispatch;
    stdole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.Put());

    lib->CreateTypeInfo(oleText(u"WidgetKind"), TKIND_ENUM, kindEnum.Put());
    // The constant is a VT_I2, while an enumeration without constants counts as VT_I4. A property
    // of this type therefore shows whether the first constant was really read.
    VARIANT first = pvVariantLong(0);
    first.vt = VT_I2;
    first.iVal = 0;
    VARDESC constant{};
    constant.memid = 1;
    constant.lpvarValue = &first;
    constant.elemdescVar.tdesc.vt = VT_I2;
    constant.varkind = VAR_CONST;
    kindEnum->AddVarDesc(0, &constant);
    kindEnum->SetVarName(0, oleText(u"wkPlain"));
    kindEnum->LayOut();

    lib->CreateTypeInfo(oleText(u"IPart"), TKIND_INTERFACE, part.Put());
    // The declared result is HRESULT and the value comes back through the flagged pointer, so a
    // reader has to search the parameter flags to learn that Area yields a VT_I4.
    addFunc(*part.Get(), 1, INVOKE_FUNC, {u"Area", u"result"},
            {{u"result", VT_I4, true, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}, {nullptr, VT_HRESULT});
    addFunc(*part.Get(), 2, INVOKE_FUNC, {u"Clear"}, {}, {nullptr, VT_HRESULT});
    addFunc(*part.Get(), 3, INVOKE_PROPERTYGET, {u"Name", u"value"},
            {{u"value", VT_BSTR, true, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}, {nullptr, VT_HRESULT});
    part->LayOut();

    lib->CreateTypeInfo(oleText(u"IWidget"), TKIND_DISPATCH, widget.Put());
    widget->SetGuid(kWidgetIID);
    widget->AddImplType(0, refTo(*widget.Get(), *dispatch.Get()));
    const HREFTYPE partRef = refTo(*widget.Get(), *part.Get());
    const HREFTYPE kindRef = refTo(*widget.Get(), *kindEnum.Get());
    addFunc(*widget.Get(), 10, INVOKE_PROPERTYGET, {u"Child"}, {}, {nullptr, VT_USERDEFINED, true, 0, partRef});
    // Get and put share id 11, which lets a reader pair them into one writable property. Child and
    // Kind have a get alone and stay read-only.
    addFunc(*widget.Get(), 11, INVOKE_PROPERTYGET, {u"Caption"}, {}, {nullptr, VT_BSTR});
    addFunc(*widget.Get(), 11, INVOKE_PROPERTYPUT, {u"Caption"}, {{u"value", VT_BSTR}}, {nullptr, VT_VOID});
    addFunc(*widget.Get(), 12, INVOKE_PROPERTYGET, {u"Kind"}, {}, {nullptr, VT_USERDEFINED, false, 0, kindRef});
    // The final 1 counts one optional parameter from the end, so y is optional through cParamsOpt
    // although its own flags hold only PARAMFLAG_FIN.
    addFunc(*widget.Get(), 13, INVOKE_FUNC, {u"Move", u"x", u"y"}, {{u"x", VT_I4}, {u"y", VT_VARIANT}},
            {nullptr, VT_BSTR}, 0, 1);
    // The next three are left out of listings: _Internal and _Secret for the leading underscore,
    // Refresh for its hidden flag.
    addFunc(*widget.Get(), 14, INVOKE_FUNC, {u"_Internal"}, {}, {nullptr, VT_VOID});
    addFunc(*widget.Get(), 15, INVOKE_FUNC, {u"Refresh"}, {}, {nullptr, VT_VOID}, FUNCFLAG_FHIDDEN);
    addFunc(*widget.Get(), 16, INVOKE_PROPERTYGET, {u"_Secret"}, {}, {nullptr, VT_I4});
    widget->LayOut();

    lib->CreateTypeInfo(oleText(u"WidgetEvents"), TKIND_DISPATCH, events.Put());
    addFunc(*events.Get(), 1, INVOKE_FUNC, {u"Click"}, {}, {nullptr, VT_VOID});
    // width goes by value and height through a pointer, so the generated handler header has ByVal
    // on the first alone.
    addFunc(*events.Get(), 2, INVOKE_FUNC, {u"Resize", u"width", u"height"}, {{u"width", VT_I4}, {u"height", VT_I4, true}},
            {nullptr, VT_VOID});
    addFunc(*events.Get(), 3, INVOKE_FUNC, {u"_Changed"}, {}, {nullptr, VT_VOID});
    addFunc(*events.Get(), 4, INVOKE_FUNC, {u"Tick"}, {}, {nullptr, VT_VOID}, FUNCFLAG_FHIDDEN);
    events->LayOut();

    lib->CreateTypeInfo(oleText(u"Widget"), TKIND_COCLASS, widgetClass.Put());
    widgetClass->SetGuid(kWidgetClass);
    widgetClass->AddImplType(0, refTo(*widgetClass.Get(), *widget.Get()));
    widgetClass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT);
    widgetClass->AddImplType(1, refTo(*widgetClass.Get(), *events.Get()));
    // Both interfaces of the class are marked default; the source flag is what tells the events
    // from the interface that scripts call.
    widgetClass->SetImplTypeFlags(1, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    widgetClass->LayOut();

    lib->CreateTypeInfo(oleText(u"IApp"), TKIND_DISPATCH, app.Put());
    addFunc(*app.Get(), 1, INVOKE_FUNC, {u"Beep", u"times"}, {{u"times", VT_I2}}, {nullptr, VT_VOID});
    app->LayOut();
    lib->CreateTypeInfo(oleText(u"App"), TKIND_COCLASS, appClass.Put());
    appClass->SetGuid(kAppClass);
    appClass->AddImplType(0, refTo(*appClass.Get(), *app.Get()));
    // The class gets no source interface, so it has no events to offer.
    appClass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT);
    appClass->LayOut();
  }

  PVComPtr<ITypeLib> ReadLib() const {
    PVComPtr<ITypeLib> read;
    lib->QueryInterface(IID_ITypeLib, read.PutVoid());
    return read;
  }

  PVComPtr<ICreateTypeLib> lib;
  PVComPtr<ICreateTypeInfo> kindEnum, part, widget, events, widgetClass, app, appClass;
};

// A widget object: its class information comes from the library.
class WidgetObject final : public CSLCmdTarget {
public:
  explicit WidgetObject(PVComPtr<ITypeLib> library) : library_(std::move(library)) { SetIIDs(&kWidgetIID, nullptr); }
  // The id is the GUID the Widget coclass carries in the library, so id and library together lead
  // to its description.
  HRESULT GetClassID(CLSID& out) override {
    out = kWidgetClass;
    return S_OK;
  }

protected:
  // The caller receives a reference of its own and has to release it; library_ keeps the one held
  // by the object.
  HRESULT GetTypeLib(LCID, ITypeLib** library) override {
    *library = PVComPtr<ITypeLib>::Share(library_.Get()).Detach();
    return S_OK;
  }

private:
  PVComPtr<ITypeLib> library_;
};

// Naming the members again in a struct makes them public here, whatever their access in the base.
struct TestView : CSLScriptView {
  using CSLScriptView::ListObjectEvents;
  using CSLScriptView::MakeProcedureHeader;
  using CSLScriptView::ObjectHasEvents;
};

// Picks the items whose value equals the given one exactly. Sorting the names keeps the
// comparisons independent of the order in which the view lists members.
std::vector<std::u16string> names(const std::vector<SLMEMBERITEM>& items, std::uint32_t value) {
  std::vector<std::u16string> found;
  for (const SLMEMBERITEM& item : items)
    if (item.value == value) found.push_back(item.name);
  std::sort(found.begin(), found.end());
  return found;
}

struct TypeInformation : ::testing::Test {
  TypeInformation() {
    edit.Initialize(false);
    view.SetEditCtrl(&edit);
    view.SetFormatter(&vbscript);
    view.ResetContent();
    widgetObject = PVComPtr<IDispatch>::Share(new WidgetObject(library.ReadLib()));
    view.AddDispatchObject(u"Widget1", widgetObject.Get(), 0);
    // Added from its type description, with a null pointer in place of an object. The flag lets
    // its members be used without naming App, as the quick info for Beep shows.
    view.AddComObject(u"App", kSLObjectCoclass, readSide(*library.appClass.Get()).Get(), nullptr,
                      kSLObjectGlobalMembers);
  }
  // A failed lookup is recorded but does not stop the test; the caller then goes on with a default
  // entry.
  SLOBJECTINFO entry(std::u16string_view name) {
    SLOBJECTINFO found;
    EXPECT_TRUE(view.LookupObject(name, found));
    return found;
  }
  std::vector<SLMEMBERITEM> members(std::u16string_view expression, int kind = 1) {
    std::vector<SLMEMBERITEM> items;
    view.ListMembers(expression, items, kind);
    return items;
  }

  // The order matters: edit is built on window, and view is given the addresses of edit and
  // vbscript. Members are destroyed in reverse, so view goes before what it points to.
  FakeView window;
  CSLVBScriptFormater vbscript;
  CSRScriptEditCtrl edit{window};
  TestLibrary library;
  PVComPtr<IDispatch> widgetObject;
  TestView view;
};

TEST_F(TypeInformation, MethodsOfADualsVtableReturnTheirRetvalAndOthersVoid) {
  std::vector<SLMETHODINFO> methods;
  ASSERT_EQ(slListMethods(*readSide(*library.part.Get()).Get(), methods), S_OK);
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[0].name, u"Area");
  EXPECT_EQ(methods[0].returnType, VT_I4);
  EXPECT_TRUE(methods[0].params.empty());  // the [retval] is the result
  EXPECT_EQ(methods[1].name, u"Clear");
  EXPECT_EQ(methods[1].returnType, VT_VOID);

  // The walkers append to the vector, so it is emptied to bring Move to index 0.
  methods.clear();
  ASSERT_EQ(slListMethods(*readSide(*library.widget.Get()).Get(), methods), S_OK);
  ASSERT_EQ(methods.size(), 1u);  // hidden and "_" names left out
  EXPECT_EQ(methods[0].returnType, VT_BSTR);
  ASSERT_EQ(methods[0].params.size(), 2u);
  EXPECT_FALSE(methods[0].params[0].optional);
  EXPECT_TRUE(methods[0].params[1].optional);  // counted optional by the description
}

TEST_F(TypeInformation, PropertiesResolveTheirTypesAndPairGetWithPut) {
  std::vector<SLPROPERTYINFO> properties;
  ASSERT_EQ(slListProperties(*readSide(*library.widget.Get()).Get(), properties), S_OK);
  // Child, Caption and Kind remain: _Secret is dropped for its underscore, and the two accessors
  // of Caption count as one property.
  ASSERT_EQ(properties.size(), 3u);
  EXPECT_EQ(properties[0].name, u"Child");
  EXPECT_EQ(properties[0].type, VT_USERDEFINED);  // an interface, not a dispinterface
  EXPECT_FALSE(properties[0].writable);
  EXPECT_EQ(properties[1].name, u"Caption");
  EXPECT_TRUE(properties[1].writable);
  EXPECT_EQ(properties[2].name, u"Kind");
  EXPECT_EQ(properties[2].type, VT_I2);  // the enumeration's first constant's type
  std::vector<SLPROPERTYINFO> partProperties;
  ASSERT_EQ(slListProperties(*readSide(*library.part.Get()).Get(), partProperties), S_OK);
  ASSERT_EQ(partProperties.size(), 1u);
  EXPECT_EQ(partProperties[0].type, VT_BSTR);  // the vtable get's last parameter
}

TEST_F(TypeInformation, UnderscoreMembersNeverListButUnderscoreEventsDo) {
  const std::vector<SLMEMBERITEM> items = members(u"Widget1");
  EXPECT_EQ(names(items, kSLMemberProperty), (std::vector<std::u16string>{u"Caption", u"Child", u"Kind"}));
  EXPECT_EQ(names(items, kSLMemberWord), (std::vector<std::u16string>{u"Move"}));
  std::vector<std::u16string> events;
  view.ListObjectEvents(entry(u"Widget1"), events);
  // Events come in the order of their declaration, since nothing sorts them here. Tick is missing
  // because it is hidden.
  EXPECT_EQ(events, (std::vector<std::u16string>{u"Click", u"Resize", u"_Changed"}));
  EXPECT_TRUE(view.ObjectHasEvents(entry(u"Widget1")));
  EXPECT_FALSE(view.ObjectHasEvents(entry(u"App")));
}

TEST_F(TypeInformation, DottedPathsFollowPropertyTypesAndStopAtMethods) {
  const std::vector<SLMEMBERITEM> items = members(u"Widget1.Child");
  EXPECT_EQ(names(items, kSLMemberProperty), (std::vector<std::u16string>{u"Name"}));
  EXPECT_EQ(names(items, kSLMemberWord), (std::vector<std::u16string>{u"Area", u"Clear"}));
  EXPECT_TRUE(members(u"widget1.child").size() == items.size());  // the language ignores case
  // Move and Area are methods, so neither path leads on to a type. An unknown object name gives an
  // empty list too.
  EXPECT_TRUE(members(u"Widget1.Move").empty());
  EXPECT_TRUE(members(u"Widget1.Child.Area").empty());
  EXPECT_TRUE(members(u"Nobody.Child").empty());
  SLOBJECTINFO resolved;
  EXPECT_TRUE(view.ResolveMemberPath(entry(u"Widget1"), u"Child", resolved));
  EXPECT_EQ(resolved.kind, kSLObjectInterface);
  // Caption is a string and has no members to lead to. resolved still holds the interface from the
  // call above, so the check after this one also shows that a failing call clears it.
  EXPECT_FALSE(view.ResolveMemberPath(entry(u"Widget1"), u"Caption", resolved));
  EXPECT_EQ(resolved.kind, kSLObjectNone);
}

TEST_F(TypeInformation, GlobalMembersJoinTheWordListAndQuickInfoForABareWord) {
  const std::vector<SLMEMBERITEM> words = members(u"", 3);
  EXPECT_NE(std::find_if(words.begin(), words.end(), [](const SLMEMBERITEM& i) { return i.name == u"Beep"; }),
            words.end());
  EXPECT_NE(std::find_if(words.begin(), words.end(), [](const SLMEMBERITEM& i) { return i.name == u"MsgBox"; }),
            words.end());
  // No object is named, so Beep is found through the global members of App. VT_I2 reads Integer,
  // and a method without a result becomes a Sub.
  EXPECT_EQ(view.GetQuickInfo(u"", u"Beep"), u"Sub Beep(ByVal times As Integer)");
  EXPECT_EQ(view.GetQuickInfo(u"", u"App"), u"App As " + vbscript.GetTypeName(VT_UNKNOWN) + u" (Global Members)");
  EXPECT_EQ(view.GetQuickInfo(u"", u"Widget1"), u"Widget1 As " + vbscript.GetTypeName(VT_UNKNOWN));
  // A VT_BSTR result makes Move a Function returning String; VT_I4 reads Long.
  EXPECT_EQ(view.GetQuickInfo(u"Widget1", u"Move"), u"Function Move(ByVal x As Long, ByVal Optional y As Variant) String");
  EXPECT_EQ(view.GetQuickInfo(u"Widget1", u"Caption"), u"Caption As String");
  // The retval parameter of Area has become its result, so nothing is left between the
  // parentheses.
  EXPECT_EQ(view.GetQuickInfo(u"Widget1.Child", u"Area"), u"Function Area() Long");
  const std::vector<SLMEMBERITEM> objects = members(u"", 0);
  EXPECT_EQ(names(objects, kSLMemberObject), (std::vector<std::u16string>{u"App", u"Widget1"}));
}

TEST_F(TypeInformation, EventHandlersGetTheEventsParametersInOrder) {
  EXPECT_EQ(view.MakeProcedureHeader(entry(u"Widget1"), u"Click"), u"Sub Widget1_Click()");
  EXPECT_EQ(view.MakeProcedureHeader(entry(u"Widget1"), u"Resize"), u"Sub Widget1_Resize(ByVal width, height)");
  // An event the class does not declare still gets a header, with an empty parameter list.
  EXPECT_EQ(view.MakeProcedureHeader(entry(u"Widget1"), u"Unknown"), u"Sub Widget1_Unknown()");
}

}  // namespace
