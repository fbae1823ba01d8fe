#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <string_view>

struct IDispatch;

// The step of a binding path that the editor's own DOM objects take in one
// call: QueryInterface with kQFNamedChildInterface gives it (with a new
// reference). A walk over other objects reads firstChild, nextSibling and
// nodeName by name instead; both give the same node.
inline constexpr IID kQFNamedChildInterface = pvGuid("3B8E6A41-5C2D-4F7A-9E13-6D0B2C8F4A57");

class IQFNamedChild : public IUnknown {
public:
  // The child that is the position-th (from 1) of the node's children whose
  // nodeName is `name`, as a DOM node with a new reference; null with S_OK
  // when the children run out first. A failure is that of the call the
  // walk over the members by name would fail in.
  virtual HRESULT NamedChild(std::u16string_view name, long position, IDispatch** out) = 0;
};
