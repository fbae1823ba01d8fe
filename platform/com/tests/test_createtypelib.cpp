/*
 * Builds a small type library in memory through the creating interfaces and checks it through the
 * reading ones. SetUp makes an interface, a dispinterface and a class that refers to both, and
 * lays each of them out, so the tests start from finished types. readSide moves from a type being
 * created to its ITypeInfo, and nameOf fetches a member's or a type's name from there. Two tests
 * without the fixture cover the standard library and the making of new GUIDs.
 */
#include "platform/com/pvbstr.h"
#include "platform/com/pvcreatetypelib.h"
#include "platform/com/pvtypelib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The creating calls take a non-const string pointer although the tests pass literals. The cast
// only satisfies the signature; nothing may write through the result.
LPOLESTR text(const char16_t* s) { return const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(s)); }

std::u16string nameOf(ITypeInfo& info, MEMBERID id) {
  BSTR name = nullptr;
  // A failed lookup becomes a text that matches none of the expected names, so it shows up as a
  // failed comparison in the calling test.
  if (FAILED(info.GetDocumentation(id, &name, nullptr, nullptr, nullptr))) return u"?";
  std::u16string result(pvU16View(name));
  SysFreeString(name);
  return result;
}

PVComPtr<ITypeInfo> readSide(ICreateTypeInfo& created) {
  PVComPtr<ITypeInfo> info;
  // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(created.QueryInterface(IID_ITypeInfo, info.PutVoid()), S_OK);
  return info;
}

// A library with an interface whose method returns through [out, retval],
// a dispinterface derived from IDispatch of the standard library, and a
// class implementing both.
class CreatedLibrary : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(CreateTypeLib(SYS_WIN32, text(u""), lib_.Put()), S_OK);
    ASSERT_EQ(lib_->SetName(text(u"TestLib")), S_OK);
    ASSERT_EQ(lib_->SetGuid(kLibid), S_OK);
    ASSERT_EQ(lib_->SetVersion(1, 0), S_OK);

    ASSERT_EQ(lib_->CreateTypeInfo(text(u"IShape"), TKIND_INTERFACE, shape_.Put()), S_OK);
    // The parameter is described by a chain of pointers: area points to out, which points to
    // longType. All three are locals of SetUp, so the library must copy the whole chain in
    // AddFuncDesc; the tests read it after SetUp has returned.
    TYPEDESC longType{};
    longType.vt = VT_I4;
    ELEMDESC out{};
    out.tdesc.vt = VT_PTR;
    out.tdesc.lptdesc = &longType;
    out.paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    FUNCDESC area{};
    area.memid = 7;
    area.funckind = FUNC_PUREVIRTUAL;
    area.invkind = INVOKE_FUNC;
    area.callconv = CC_STDCALL;
    area.cParams = 1;
    area.lprgelemdescParam = &out;
    area.elemdescFunc.tdesc.vt = VT_HRESULT;
    ASSERT_EQ(shape_->AddFuncDesc(0, &area), S_OK);
    LPOLESTR names[] = {text(u"Area"), text(u"result")};
    // The method's name comes first and its parameters follow, so one parameter makes two names.
    ASSERT_EQ(shape_->SetFuncAndParamNames(0, names, 2), S_OK);
    ASSERT_EQ(shape_->LayOut(), S_OK);

    ASSERT_EQ(lib_->CreateTypeInfo(text(u"DShape"), TKIND_DISPATCH, disp_.Put()), S_OK);
    PVComPtr<ITypeLib> stdole;
    ASSERT_EQ(LoadRegTypeLib(LIBID_StdOle, 1, 0, 0, stdole.Put()), S_OK);
    PVComPtr<ITypeInfo> dispatch;
    ASSERT_EQ(stdole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.Put()), S_OK);
    HREFTYPE ref = 0;
    // A type from another library cannot be named directly as a base. AddRefTypeInfo first turns
    // it into a reference number that is valid within this type, and AddImplType takes that
    // number.
    ASSERT_EQ(disp_->AddRefTypeInfo(dispatch.Get(), &ref), S_OK);
    ASSERT_EQ(disp_->AddImplType(0, ref), S_OK);
    FUNCDESC get{};
    get.memid = 3;
    get.funckind = FUNC_DISPATCH;
    get.invkind = INVOKE_PROPERTYGET;
    get.callconv = CC_STDCALL;
    get.cScodes = -1;
    get.elemdescFunc.tdesc.vt = VT_BSTR;
    ASSERT_EQ(disp_->AddFuncDesc(0, &get), S_OK);
    LPOLESTR getName[] = {text(u"Label")};
    ASSERT_EQ(disp_->SetFuncAndParamNames(0, getName, 1), S_OK);
    ASSERT_EQ(disp_->LayOut(), S_OK);

    ASSERT_EQ(lib_->CreateTypeInfo(text(u"Shape"), TKIND_COCLASS, class_.Put()), S_OK);
    // The interface becomes implemented type 0 and the dispinterface type 1. The flag set after
    // the loop goes by that index, so it marks DShape as the default.
    for (ICreateTypeInfo* implemented : {shape_.Get(), disp_.Get()}) {
      HREFTYPE own = 0;
      ASSERT_EQ(class_->AddRefTypeInfo(readSide(*implemented).Get(), &own), S_OK);
      ASSERT_EQ(class_->AddImplType(implemented == shape_.Get() ? 0 : 1, own), S_OK);
    }
    ASSERT_EQ(class_->SetImplTypeFlags(1, IMPLTYPEFLAG_FDEFAULT), S_OK);
    ASSERT_EQ(class_->LayOut(), S_OK);
  }

  static constexpr GUID kLibid = pvGuid("7E570000-0000-4000-8000-0000000000C1");
  PVComPtr<ICreateTypeLib> lib_;
  PVComPtr<ICreateTypeInfo> shape_, disp_, class_;
};

TEST_F(CreatedLibrary, ReadsBackWhatWasAddedThroughTheReadSide) {
  PVComPtr<ITypeLib> read;
  ASSERT_EQ(lib_->QueryInterface(IID_ITypeLib, read.PutVoid()), S_OK);
  // IShape, DShape and Shape. IDispatch is only referred to and does not count as a type of this
  // library.
  EXPECT_EQ(read->GetTypeInfoCount(), 3u);
  TLIBATTR* libAttr = nullptr;
  ASSERT_EQ(read->GetLibAttr(&libAttr), S_OK);
  EXPECT_EQ(libAttr->guid, kLibid);
  EXPECT_EQ(libAttr->syskind, SYS_WIN32);

  PVComPtr<ITypeInfo> shape = readSide(*shape_.Get());
  FUNCDESC* area = nullptr;
  ASSERT_EQ(shape->GetFuncDesc(0, &area), S_OK);
  EXPECT_EQ(area->memid, 7);
  ASSERT_EQ(area->cParams, 1);
  EXPECT_EQ(area->lprgelemdescParam[0].tdesc.vt, VT_PTR);
  EXPECT_EQ(area->lprgelemdescParam[0].tdesc.lptdesc->vt, VT_I4);  // copied, not borrowed
  EXPECT_EQ(area->lprgelemdescParam[0].paramdesc.wParamFlags, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
  BSTR names[3] = {};
  UINT count = 0;
  // There is room for three names but the method has two, and count reports how many were filled
  // in; only those are freed.
  ASSERT_EQ(shape->GetNames(7, names, 3, &count), S_OK);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(pvU16View(names[0]), u"Area");
  EXPECT_EQ(pvU16View(names[1]), u"result");
  for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);

  // The class's implemented types lead back to the library's own types.
  PVComPtr<ITypeInfo> coclass = readSide(*class_.Get());
  INT flags = 0;
  ASSERT_EQ(coclass->GetImplTypeFlags(1, &flags), S_OK);
  EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
  HREFTYPE ref = 0;
  // Following a reference takes two steps: the index gives a reference number, and the number
  // gives the type. The number has meaning only for the type that issued it, so the base further
  // down is resolved through dispinterface and not through coclass.
  ASSERT_EQ(coclass->GetRefTypeOfImplType(1, &ref), S_OK);
  PVComPtr<ITypeInfo> dispinterface;
  ASSERT_EQ(coclass->GetRefTypeInfo(ref, dispinterface.Put()), S_OK);
  EXPECT_EQ(nameOf(*dispinterface.Get(), MEMBERID_NIL), u"DShape");
  EXPECT_EQ(nameOf(*dispinterface.Get(), 3), u"Label");

  // The dispinterface's base is IDispatch of the standard library.
  ASSERT_EQ(dispinterface->GetRefTypeOfImplType(0, &ref), S_OK);
  PVComPtr<ITypeInfo> base;
  ASSERT_EQ(dispinterface->GetRefTypeInfo(ref, base.Put()), S_OK);
  TYPEATTR* baseAttr = nullptr;
  ASSERT_EQ(base->GetTypeAttr(&baseAttr), S_OK);
  EXPECT_EQ(baseAttr->guid, IID_IDispatch);
}

TEST_F(CreatedLibrary, RefusesChangesAfterLayOutAndDuplicateNames) {
  GUID any{};
  EXPECT_EQ(shape_->SetGuid(any), TYPE_E_INVALIDSTATE);
  FUNCDESC more{};
  more.invkind = INVOKE_FUNC;
  EXPECT_EQ(shape_->AddFuncDesc(1, &more), TYPE_E_INVALIDSTATE);
  PVComPtr<ICreateTypeInfo> again;
  // The name differs from IShape in case and the kind is different too, yet it conflicts: names
  // are unique in the library without regard to case or kind.
  EXPECT_EQ(lib_->CreateTypeInfo(text(u"ishape"), TKIND_DISPATCH, again.Put()), TYPE_E_NAMECONFLICT);
  // A class can take no functions in any state, but this one is laid out, and that is reported
  // first. The class made below is not laid out yet, so the same call there gives
  // TYPE_E_WRONGTYPEKIND.
  EXPECT_EQ(class_->AddFuncDesc(0, &more), TYPE_E_INVALIDSTATE);
  PVComPtr<ICreateTypeInfo> fresh;
  ASSERT_EQ(lib_->CreateTypeInfo(text(u"Other"), TKIND_COCLASS, fresh.Put()), S_OK);
  EXPECT_EQ(fresh->AddFuncDesc(0, &more), TYPE_E_WRONGTYPEKIND);
  // This number was never issued by AddRefTypeInfo on the new class, so it refers to nothing.
  EXPECT_EQ(fresh->AddImplType(0, 0x12345), TYPE_E_ELEMENTNOTFOUND);
}

TEST_F(CreatedLibrary, TypeInformationKeepsTheLibraryAlive) {
  // From here the read side of DShape is the only reference the test keeps; it alone has to hold
  // the library and its other types, which is why three can still be counted at the end.
  PVComPtr<ITypeInfo> label = readSide(*disp_.Get());
  shape_.Reset();
  disp_.Reset();
  class_.Reset();
  lib_.Reset();
  EXPECT_EQ(nameOf(*label.Get(), 3), u"Label");
  PVComPtr<ITypeLib> holder;
  ASSERT_EQ(label->GetContainingTypeLib(holder.Put(), nullptr), S_OK);
  EXPECT_EQ(holder->GetTypeInfoCount(), 3u);
}

TEST(StandardOleLibrary, AnswersVersionOneOnlyWithIDispatch) {
  PVComPtr<ITypeLib> stdole;
  ASSERT_EQ(LoadRegTypeLib(LIBID_StdOle, 1, 0, 0, stdole.Put()), S_OK);
  PVComPtr<ITypeInfo> dispatch;
  EXPECT_EQ(stdole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.Put()), S_OK);
  PVComPtr<ITypeLib> other;
  EXPECT_EQ(LoadRegTypeLib(LIBID_StdOle, 2, 0, 0, other.Put()), TYPE_E_LIBNOTREGISTERED);
}

TEST(CoCreateGuid, GivesDifferentRandomGuids) {
  GUID a{}, b{};
  ASSERT_EQ(CoCreateGuid(&a), S_OK);
  ASSERT_EQ(CoCreateGuid(&b), S_OK);
  EXPECT_NE(a, b);
  // The top four bits of Data3 hold the GUID's version, and 4 means random: a Data3 of 0x4ABC
  // shifted right by 12 gives 4.
  EXPECT_EQ(a.Data3 >> 12, 4);
  EXPECT_EQ(CoCreateGuid(nullptr), E_INVALIDARG);
}

}  // namespace
