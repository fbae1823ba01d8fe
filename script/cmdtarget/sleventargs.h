#pragma once

#include "platform/com/pvdispatch.h"

#include <string_view>
#include <vector>

// The arguments of an event, in their declared order, as typed values; the
// dispatch parameters hand them to a sink last first. Values are owned: a
// string is copied, an object is held by a reference, a by-reference
// argument points at the caller's variant.
class SLEventArgs {
public:
  SLEventArgs() = default;
  SLEventArgs(const SLEventArgs&) = delete;
  SLEventArgs& operator=(const SLEventArgs&) = delete;
  ~SLEventArgs();

  SLEventArgs& Long(LONG value);
  SLEventArgs& Bool(bool value);
  SLEventArgs& Double(double value);
  SLEventArgs& String(std::u16string_view value);
  SLEventArgs& Dispatch(IDispatch* value);
  SLEventArgs& Variant(const VARIANT& value);
  // The sink may change the variant (a "Cancel" argument, say).
  SLEventArgs& VariantRef(VARIANT* value);

  std::size_t Count() const { return values_.size(); }
  // Valid while the builder lives and no argument is added.
  DISPPARAMS Params();

private:
  std::vector<VARIANT> values_;    // declared order
  std::vector<VARIANT> reversed_;  // shallow copies, last first
};
