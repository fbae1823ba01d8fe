#include "automation/resources/pvruleobj.h"

#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

using Self = PVRuleObj;

template <std::u16string (PVMatchingRule::*read)()>
HRESULT get(Self& self, PVInvokeArgs& args) {
  PVMatchingRule* rule = self.GetRule();
  return args.GiveString(S_OK, pvAllocBstr(rule ? (rule->*read)() : std::u16string()));
}

template <void (PVMatchingRule::*write)(std::u16string_view)>
HRESULT put(Self& self, PVInvokeArgs& args) {
  if (!args.String(0)) return E_POINTER;
  if (PVMatchingRule* rule = self.GetRule()) (rule->*write)(pvBstrView(args.String(0)));
  return S_OK;
}

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, get<&PVMatchingRule::GetName>},
    {0, kPut, put<&PVMatchingRule::SetName>},
    {1, kGet, get<&PVMatchingRule::GetValue>},
    {1, kPut, put<&PVMatchingRule::SetValue>},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(std::unique_ptr<PVMatchingRule> rule, IDispatch** out) {
  const HRESULT hr = pvCreateAutomationObject<Self>(kInterface, reinterpret_cast<void**>(out));
  if (FAILED(hr)) return hr;
  Self* made = static_cast<Self*>(*out);
  made->rule_ = std::move(rule);
  made->generation_ = pvMatchingRulesGeneration();
  return S_OK;
}

PVMatchingRule* Self::GetRule() const {
  const bool current = gMatchingRules && generation_ == pvMatchingRulesGeneration();
  return current ? rule_.get() : nullptr;
}
