#pragma once

#include "platform/com/pvdispatch.h"

// One bound control of a running form: its path, node rules and value,
// read through the form object's own members.
class IQFTItem : public IDispatch {
public:
  virtual HRESULT get_XPath(BSTR* path) = 0;        // 1
  virtual HRESULT get_NodeRules(LONG* rules) = 0;   // 2
  virtual HRESULT get_Value(BSTR* value) = 0;       // 3
  virtual HRESULT put_Value(BSTR value) = 0;

protected:
  ~IQFTItem() = default;
};

inline constexpr IID IID_IQFTItem = pvGuid("4BFCE7BB-A32B-42DA-AD0A-4227DD22382E");
