#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/vbscript/pvvbtree.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PVVbInterpreter;

// A Sub, Function or Property as declared, with the variables its Dims
// declare (they exist from its entry on).
struct PVVbProcedureDef {
  const PVVbProcedure* tree = nullptr;
  std::size_t unit = 0;
  std::vector<const PVVbVariable*> locals;
};

// A class as declared: its members by name key.
struct PVVbClassDef {
  const PVVbClass* tree = nullptr;
  std::size_t unit = 0;
  std::unordered_map<std::u16string, std::size_t> fields;  // key → place in the instance's values
  std::unordered_map<std::u16string, PVVbProcedureDef> methods;  // Sub, Function
  std::unordered_map<std::u16string, PVVbProcedureDef> getters;
  std::unordered_map<std::u16string, PVVbProcedureDef> letters;
  std::unordered_map<std::u16string, PVVbProcedureDef> setters;
  std::u16string defaultMember;  // key of the Default member; empty: none
  std::vector<std::u16string> publicNames;  // the dispatch ids of the members, from 1
};

// An instance of a script class, reached by others through IDispatch.
// Class_Terminate runs when the last reference goes (while its interpreter
// is there).
class PVVbClassObject final : public IDispatch {
public:
  PVVbClassObject(PVVbInterpreter& interpreter, std::shared_ptr<const PVVbClassDef> definition);

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  const PVVbClassDef& Definition() const { return *definition_; }
  PVVbVariant& Field(std::size_t index) { return fields_[index]; }
  // The interpreter goes: the instance outlives it as a shell.
  void Detach() { interpreter_ = nullptr; }
  bool Attached() const { return interpreter_ != nullptr; }

private:
  ~PVVbClassObject();

  std::atomic<ULONG> count_{1};
  PVVbInterpreter* interpreter_;
  std::shared_ptr<const PVVbClassDef> definition_;
  std::vector<PVVbVariant> fields_;
};
