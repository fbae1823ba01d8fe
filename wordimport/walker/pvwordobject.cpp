/*
 * Implements the walked item: a type, a start, an end and a held object, which scripts read and
 * write through the member table. Range works out from the type how to get a document range from
 * the held object. It lets a failed call out as an exception, which the table's handler catches
 * and shows.
 */
#include "wordimport/walker/pvwordobject.h"

#include "platform/com/pverrorinfo.h"
#include "wordimport/walker/pvwordfailurebox.h"

namespace {

// Answered by this process's items alone: the item itself.
constexpr IID kItemItself = pvGuid("3369A66C-0F55-4A71-83A5-84D7C222F340");

}  // namespace

// The pointer goes out as void*, so it must be cast to the same base that pvWordObjectOf casts
// back from.
void* WordObject::QueryOtherInterface(REFIID riid) {
  return riid == kItemItself ? static_cast<IDispatch*>(this) : nullptr;
}

// Gets from a COM pointer back to the C++ item. An object that doesn't answer the private id gives
// null, as does a null pointer, so the downcast is reached only by items.
PVComPtr<WordObject> pvWordObjectOf(IUnknown* object) {
  IDispatch* self = nullptr;
  if (!object || FAILED(object->QueryInterface(kItemItself, reinterpret_cast<void**>(&self))) || !self) return {};
  return PVComPtr<WordObject>(static_cast<WordObject*>(self));
}

HRESULT WordObject::Range(PVComPtr<IDispatch>& range) const {
  switch (type_) {
    case wotParagraph:
    case wotParagraphEnd:
    case wotTable:
    case wotHyperlink:
    case wotInlineShape:
      range = pvWordObject(obj_.Get(), u"Range");
      return S_OK;
    case wotTextRange:
    case wotBuiltInCharacterStyleRange:
    case wotNamedCharacterStyleRange:
      // The held range itself is handed out, not a duplicate, so a caller who moves it moves the
      // item's range too.
      range = obj_;
      return S_OK;
    case wotShape:
      range = pvWordObject(obj_.Get(), u"Anchor");
      return S_OK;
    case wotField:
      range = pvWordObject(obj_.Get(), u"Result");
      return S_OK;
    case wotMailMergeField:
    case wotTOC:
      // A code of its own sets these types apart from those below, which succeed without a range.
      return kPVWordNoRange;
    default:
      // The range stays as the caller passed it. Footnotes, endnotes and tables of authorities end
      // up here.
      return S_OK;
  }
}

std::span<const PVMember<WordObject>> WordObject::Members() {
  static constexpr PVMember<WordObject> kMembers[] = {
      {1, INVOKE_PROPERTYGET, [](WordObject& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.type_); }},
      {1, INVOKE_PROPERTYPUT,
       [](WordObject& s, PVInvokeArgs& a) {
         // Changing the type also changes how Range reads the held object, so the two have to be
         // set to match.
         s.type_ = static_cast<enWordObjectType>(a.Long(0));
         return S_OK;
       }},
      {2, INVOKE_PROPERTYGET, [](WordObject& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.start_); }},
      {2, INVOKE_PROPERTYPUT,
       [](WordObject& s, PVInvokeArgs& a) {
         s.start_ = a.Long(0);
         return S_OK;
       }},
      {3, INVOKE_PROPERTYGET,
       [](WordObject& s, PVInvokeArgs& a) {
         IDispatch* held = s.obj_.Get();
         if (held) held->AddRef();
         return a.GiveDispatch(S_OK, held);
       }},
      {3, INVOKE_PROPERTYPUTREF,
       [](WordObject& s, PVInvokeArgs& a) {
         s.obj_ = PVComPtr<IDispatch>::Share(a.Object(0));
         return S_OK;
       }},
      {4, INVOKE_PROPERTYGET, [](WordObject& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.end_); }},
      {4, INVOKE_PROPERTYPUT,
       [](WordObject& s, PVInvokeArgs& a) {
         s.end_ = a.Long(0);
         return S_OK;
       }},
      {5, INVOKE_FUNC,
       [](WordObject& s, PVInvokeArgs& a) {
         PVComPtr<IDispatch> range;
         HRESULT hr = S_OK;
         try {
           hr = s.Range(range);
         } catch (const PVWordCallFailure& failure) {
           pvShowWordFailure(failure);
           // The failure has been shown, so the script sees a success with no result.
           return S_OK;
         }
         if (hr == kPVWordNoRange) {
           // Nothing is set, and no earlier error of this thread is passed on.
           SetErrorInfo(0, nullptr);
           return hr;
         }
         // Reached by the types without a case of their own, and when the held object answered no
         // range.
         if (!range) return S_OK;
         return a.GiveDispatch(S_OK, range.Detach());
       }},
  };
  return kMembers;
}
