#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

// A private interface of the Document object, for components that edit a
// document through many calls: every edit between Begin and End becomes
// one undo step of that document, as a macro's edits do. Groups nest; the
// outermost End closes the step (a group without edits leaves none).
class IPVEditGroup : public IUnknown {
public:
  virtual HRESULT BeginEditGroup() = 0;
  virtual HRESULT EndEditGroup() = 0;

protected:
  ~IPVEditGroup() = default;
};

inline constexpr IID IID_IPVEditGroup = pvGuid("7D2F4C10-5B8E-4A61-9C3D-0E1F2A3B4C5D");
