#pragma once

#include "forms/runtime/pviqftitem.h"
#include "platform/com/pvdispatch.h"

// The bound controls of a running form, in the order of their mapping
// rules; the form control answers it itself.
class IQFTItems : public IDispatch {
public:
  // 0 without a form.
  virtual HRESULT get_Count(LONG* count) = 0;                   // 1
  // Null (and S_OK) for an index outside 0 to Count - 1.
  virtual HRESULT Item(LONG index, IQFTItem** item) = 0;        // 2

protected:
  ~IQFTItems() = default;
};

inline constexpr IID IID_IQFTItems = pvGuid("14D1E4C7-5572-435F-B62B-CA6E5AF87BDB");
