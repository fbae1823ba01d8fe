/*
 * Compares the type library built from qfLibraryData() with the C++ interface headers, so that
 * neither can drift from the other. A caller of a dual interface binds by vtable slot or by
 * dispatch id, so both must agree. For IQFTForm, the collection, item and control interfaces,
 * slotOf reads a member's slot from the compiled header, described reads the functions from the
 * library, and expectSameOrder matches the two position by position. The event interface is
 * checked by id and name alone.
 */
#include "forms/runtime/pviqftctrl.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/pviqftformevents.h"
#include "forms/runtime/server/qflib.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The vtable slot of a virtual member: the Itanium ABI stores 1 + the
// slot's byte offset in the member pointer.
template <class Member>
std::size_t slotOf(Member member) {
  // A member pointer is read as two words, the function part and the this adjustment; with any
  // other layout the copy below would read the wrong bytes, so the build stops here.
  static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t raw[2];
  std::memcpy(raw, &member, sizeof(raw));
  // With 8-byte pointers, slot 7 lies at byte 56 and is stored as 57: 57 % 8 is 1, and (57 - 1) /
  // 8 gives 7 again. A non-virtual member holds a plain function address here instead, which has
  // no slot to compute.
  EXPECT_EQ(raw[0] % sizeof(void*), 1u) << "a virtual member";
  return static_cast<std::size_t>(raw[0] - 1) / sizeof(void*);
}

// IUnknown's three slots and IDispatch's four come first.
constexpr std::size_t kFirstOwnSlot = 7;

// One function, from either side of the comparison. The slot is filled from the header only;
// described leaves it 0, and expectSameOrder does not read it from the library's entries.
struct Expected {
  std::size_t slot;
  DISPID id;
  INVOKEKIND kind;
  std::string name;
};

// The library's functions of the interface, in their order, after IDispatch's own.
std::vector<Expected> described(REFIID iid) {
  std::vector<Expected> out;
  ITypeInfo* info = qfTypeInfo(iid);
  EXPECT_TRUE(info);
  // ASSERT_ macros cannot be used in a function that returns a value, so a missing interface is
  // reported above and gives an empty list, which then fails the callers' size check.
  if (!info) return out;
  TYPEATTR* attributes = nullptr;
  EXPECT_EQ(info->GetTypeAttr(&attributes), S_OK);
  for (UINT i = 0; i < attributes->cFuncs; ++i) {
    FUNCDESC* function = nullptr;
    EXPECT_EQ(info->GetFuncDesc(i, &function), S_OK);
    BSTR name = nullptr;
    UINT count = 0;
    info->GetNames(function->memid, &name, 1, &count);
    // Copied to UTF-8 before the BSTR is freed; the caller of GetNames owns the strings it
    // returns.
    const std::string text = pvToUtf8(std::u16string(pvBstrView(name)));
    SysFreeString(name);
    // Inherited functions have no line in the header lists, so leaving them in would shift the
    // positions that are compared. The descriptor is given back on this way out too, since the
    // loop's last line is skipped.
    if (function->memid >= 0x60000000 || text == "QueryInterface") {
      info->ReleaseFuncDesc(function);
      continue;  // IUnknown's and IDispatch's own
    }
    out.push_back({0, function->memid, function->invkind, text});
    info->ReleaseFuncDesc(function);
  }
  info->ReleaseTypeAttr(attributes);
  return out;
}

// The position in the list stands for the vtable order: entry i must have slot 7 + i. For
// IQFTForm, DoModal is entry 4, so it must have slot 11, whatever its id (10). The size check
// comes first because the loop indexes both lists; when it fails, only this helper returns and the
// calling test goes on.
void expectSameOrder(const std::vector<Expected>& header, REFIID iid) {
  const std::vector<Expected> library = described(iid);
  ASSERT_EQ(library.size(), header.size());
  for (std::size_t i = 0; i < header.size(); ++i) {
    EXPECT_EQ(header[i].slot, kFirstOwnSlot + i) << header[i].name << ": the header's vtable order";
    EXPECT_EQ(library[i].id, header[i].id) << header[i].name;
    EXPECT_EQ(library[i].kind, header[i].kind) << header[i].name;
    EXPECT_EQ(library[i].name, header[i].name);
  }
}

TEST(QFLib, TheTableIsSoundAndNamesTheLibrary) {
  EXPECT_TRUE(pvTypeLibDataProblems(qfLibraryData()).empty());
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(pvLoadTypeLibData(qfLibraryData(), library.Put()), S_OK);
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, LIBID_QFLib);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  library->ReleaseTLibAttr(attributes);
  BSTR name = nullptr, help = nullptr;
  // Index -1 asks for the documentation of the library itself rather than of one of its types.
  // Both strings are the caller's to free.
  ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(pvBstrView(name), u"QFLib");
  EXPECT_EQ(pvBstrView(help), u"QF 1.0 Type Library");
  SysFreeString(name);
  SysFreeString(help);
}

// A new member needs its line at the same position as in the header. The getter and the putter of
// a property share an id and differ in kind, but take a slot each: Width has id 7 twice, in slots
// 7 and 8. Ids may have gaps (9 is not used), slots may not.
TEST(QFLib, IQFTFormsMembersComeInTheHeadersVtableOrderWithTheirIds) {
  expectSameOrder(
      {
          {slotOf(&IQFTForm::get_Width), 7, INVOKE_PROPERTYGET, "Width"},
          {slotOf(&IQFTForm::put_Width), 7, INVOKE_PROPERTYPUT, "Width"},
          {slotOf(&IQFTForm::get_Height), 8, INVOKE_PROPERTYGET, "Height"},
          {slotOf(&IQFTForm::put_Height), 8, INVOKE_PROPERTYPUT, "Height"},
          {slotOf(&IQFTForm::DoModal), 10, INVOKE_FUNC, "DoModal"},
          {slotOf(&IQFTForm::StartForm), 11, INVOKE_FUNC, "StartForm"},
          {slotOf(&IQFTForm::Activate), 12, INVOKE_FUNC, "Activate"},
          {slotOf(&IQFTForm::Deactivate), 13, INVOKE_FUNC, "Deactivate"},
          {slotOf(&IQFTForm::EndForm), 14, INVOKE_FUNC, "EndForm"},
          {slotOf(&IQFTForm::Controls), 15, INVOKE_FUNC, "Controls"},
          {slotOf(&IQFTForm::TransparentColor), 16, INVOKE_FUNC, "TransparentColor"},
          {slotOf(&IQFTForm::ParentWindow), 17, INVOKE_FUNC, "ParentWindow"},
          {slotOf(&IQFTForm::get_Title), 18, INVOKE_PROPERTYGET, "Title"},
          {slotOf(&IQFTForm::StartFormNoDisp), 19, INVOKE_FUNC, "StartFormNoDisp"},
          {slotOf(&IQFTForm::GetFocusRect), 20, INVOKE_FUNC, "GetFocusRect"},
          {slotOf(&IQFTForm::SetFocusByXPath), 21, INVOKE_FUNC, "SetFocusByXPath"},
          {slotOf(&IQFTForm::BeforePutDocumentDataToForm), 22, INVOKE_FUNC, "BeforePutDocumentDataToForm"},
          {slotOf(&IQFTForm::BeforePutFormDataToDocument), 23, INVOKE_FUNC, "BeforePutFormDataToDocument"},
          {slotOf(&IQFTForm::CheckAllNodesExist), 24, INVOKE_FUNC, "CheckAllNodesExist"},
          {slotOf(&IQFTForm::GetNodeByXPath), 25, INVOKE_FUNC, "GetNodeByXPath"},
          {slotOf(&IQFTForm::get_Dirty), 26, INVOKE_PROPERTYGET, "Dirty"},
          {slotOf(&IQFTForm::put_Dirty), 26, INVOKE_PROPERTYPUT, "Dirty"},
          {slotOf(&IQFTForm::SetAutoMap), 27, INVOKE_FUNC, "SetAutoMap"},
          {slotOf(&IQFTForm::get_MappingEnabled), 28, INVOKE_PROPERTYGET, "MappingEnabled"},
          {slotOf(&IQFTForm::put_MappingEnabled), 28, INVOKE_PROPERTYPUT, "MappingEnabled"},
      },
      IID_IQFTForm);
}

TEST(QFLib, TheCollectionAndItemInterfacesFollowTheirHeadersToo) {
  expectSameOrder({{slotOf(&IQFTItems::get_Count), 1, INVOKE_PROPERTYGET, "Count"},
                   {slotOf(&IQFTItems::Item), 2, INVOKE_FUNC, "Item"}},
                  IID_IQFTItems);
  expectSameOrder({{slotOf(&IQFTItem::get_XPath), 1, INVOKE_PROPERTYGET, "XPath"},
                   {slotOf(&IQFTItem::get_NodeRules), 2, INVOKE_PROPERTYGET, "NodeRules"},
                   {slotOf(&IQFTItem::get_Value), 3, INVOKE_PROPERTYGET, "Value"},
                   {slotOf(&IQFTItem::put_Value), 3, INVOKE_PROPERTYPUT, "Value"}},
                  IID_IQFTItem);
  expectSameOrder({{slotOf(&IQFTCtrl::SetControl), 1, INVOKE_FUNC, "SetControl"}}, IID_IQFTCtrl);
}

// Events are called by id, so there are no header slots to compare. The id is the position plus
// one: OnTab, at index 1, has id 2. The cleared dual flag shows that the interface offers no
// vtable of its own to callers.
TEST(QFLib, TheEventsAreADispatchInterfaceWithIdsOneToSix) {
  const std::vector<Expected> events = described(DIID__IQFTFormEvents);
  const char* names[] = {"ForceUpdate", "OnTab", "OnError", "OnHelp", "OnBeforeClosingForm", "OnEnter"};
  ASSERT_EQ(events.size(), 6u);
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].id, static_cast<DISPID>(i + 1));
    EXPECT_EQ(events[i].name, names[i]);
  }
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(qfTypeInfo(DIID__IQFTFormEvents)->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->wTypeFlags & TYPEFLAG_FDUAL, 0);
  qfTypeInfo(DIID__IQFTFormEvents)->ReleaseTypeAttr(attributes);
}

}  // namespace
