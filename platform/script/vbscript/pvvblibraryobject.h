#pragma once

#include "platform/com/pvcomobject.h"
#include "platform/com/pvdispatch.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <span>
#include <string_view>
#include <vector>

// An object of the run-time library (RegExp and what it hands out), reached
// like any other through IDispatch: its members are found by name in any
// case, and a failing call answers the language's error as an exception.
class PVVbLibraryObject : public PVComObject<IDispatch, IID_IDispatch> {
public:
  struct Member {
    std::u16string_view key;  // the name in lower case
    DISPID id;
  };
  // A call as the object sees it: the arguments first to last (by value),
  // and the value of a property put.
  struct Call {
    WORD flags = 0;
    std::vector<PVVbVariant> arguments;
    const VARIANT* value = nullptr;

    bool IsPut() const { return value != nullptr; }
    // Error 450 unless the call has from `least` to `most` arguments.
    void Expect(std::size_t least, std::size_t most) const;
  };

  // What TypeName answers for the object.
  virtual std::u16string_view TypeName() const = 0;

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) final;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) final;

protected:
  explicit PVVbLibraryObject(std::span<const Member> members) : members_(members) {}

  // Runs the member; fails with the language's error (PVVbFailure).
  virtual PVVbVariant Run(DISPID member, const Call& call) = 0;

private:
  std::span<const Member> members_;
};

// The object as a value (one more reference to it).
PVVbVariant pvVbLibraryValue(PVVbLibraryObject& object);
