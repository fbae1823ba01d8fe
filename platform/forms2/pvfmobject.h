#pragma once

#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvtypeinfo.h"

#include <atomic>
#include <span>
#include <string>

// One named member of a forms object: what GetIDsOfNames answers.
struct PVFmMemberName {
  const char16_t* name;
  DISPID id;
};

// The automation face every forms object shares: late-bound members by a
// name table and one Invoke, its class information from the forms library
// (so script engines find its events), and one connection point for its
// events. Made with new, freed by the last Release.
class PVFmObject : public IDispatch, public IConnectionPointContainer, public IProvideClassInfo2 {
public:
  PVFmObject(const CLSID& clsid, const IID& primary, const IID& events);
  PVFmObject(const PVFmObject&) = delete;
  PVFmObject& operator=(const PVFmObject&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;
  HRESULT GetClassInfo(ITypeInfo** info) override;
  HRESULT GetGUID(DWORD kind, GUID* guid) override;

  // Calls the event on every connected sink; the arguments in call order.
  void FireEvent(DISPID event, std::span<VARIANT> arguments = {});
  std::size_t SinkCount() const { return point_.SinkCount(); }
  const CLSID& ClassId() const { return clsid_; }

protected:
  virtual ~PVFmObject();
  virtual std::span<const PVFmMemberName> MemberNames() const = 0;
  // The member call; arguments in call order (the last of a put is the value).
  virtual HRESULT CallMember(DISPID member, WORD flags, std::span<VARIANT> arguments, VARIANT* result) = 0;
  virtual bool AnswersInterface(REFIID riid) const { return riid == primary_; }
  // Further interfaces of the object (no reference added); null for none.
  virtual void* OtherInterface(REFIID /*riid*/) { return nullptr; }

private:
  std::atomic<ULONG> count_{0};
  const CLSID& clsid_;
  const IID& primary_;
  PVConnectionPoint point_;
};

// Argument helpers of the members.
HRESULT pvFmArgText(const VARIANT& value, std::u16string& out);
HRESULT pvFmArgLong(const VARIANT& value, LONG& out);
HRESULT pvFmArgDouble(const VARIANT& value, double& out);
HRESULT pvFmArgBool(const VARIANT& value, bool& out);
void pvFmSetText(VARIANT* result, std::u16string_view text);
void pvFmSetObject(VARIANT* result, IDispatch* object);
