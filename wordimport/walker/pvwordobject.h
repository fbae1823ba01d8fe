#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/typelib/pvimporttypelib.h"

// One item of a walked document: its kind, its span in the main story and
// the word processor's object it stands for.
class WordObject final : public PVDispatchObject<WordObject, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IWordObject;
  static std::span<const PVMember<WordObject>> Members();

  enWordObjectType Type() const { return type_; }
  LONG Start() const { return start_; }
  LONG End() const { return end_; }
  IDispatch* Object() const { return obj_.Get(); }
  void Set(enWordObjectType type, LONG start, LONG end, PVComPtr<IDispatch> obj) {
    type_ = type;
    start_ = start;
    end_ = end;
    obj_ = std::move(obj);
  }

  // The item's range (getRange): null for kinds that have none; E_FAIL-like
  // 0xFFFFFFFF for tables of contents and mail-merge fields.
  HRESULT Range(PVComPtr<IDispatch>& range) const;

protected:
  void* QueryOtherInterface(REFIID riid) override;

private:
  enWordObjectType type_ = wotUnspecified;
  LONG start_ = -1;
  LONG end_ = -1;
  PVComPtr<IDispatch> obj_;
};

// The item behind an interface pointer, when it is one of this process's
// items; null for anything else.
PVComPtr<WordObject> pvWordObjectOf(IUnknown* object);

// The code getRange answers for the kinds that have no range to give.
inline constexpr HRESULT kPVWordNoRange = static_cast<HRESULT>(0xFFFFFFFF);
