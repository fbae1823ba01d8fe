#include "automation/resources/pvrulesetobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/resources/pvruleobj.h"
#include "engine/settings/pvmatchingrules.h"
#include "platform/com/pvbstr.h"

#include <optional>

namespace {

using Self = PVRuleSetObj;

// A name or a number; none for an index that is neither.
std::optional<PVRuleIndex> ruleIndex(VARIANT& index) {
  if (index.vt == VT_BSTR) return PVRuleIndex(std::u16string(pvBstrView(index.bstrVal)));
  if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4))) return std::nullopt;
  return PVRuleIndex(static_cast<std::int32_t>(index.lVal));
}

HRESULT item(Self&, PVInvokeArgs& args) {
  PVMatchingRules* rules = gMatchingRules;
  const std::optional<PVRuleIndex> index = rules ? ruleIndex(args[0]) : std::nullopt;
  std::unique_ptr<PVMatchingRule> rule = index ? rules->GetItem(*index) : nullptr;
  if (!rule) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = PVRuleObj::Create(std::move(rule), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(Self&, PVInvokeArgs& args) {
  PVMatchingRules* rules = gMatchingRules;
  return args.GiveLong(S_OK, rules ? rules->GetCount() : 0);
}

HRESULT add(Self&, PVInvokeArgs& args) {
  if (PVMatchingRules* rules = gMatchingRules) rules->SetProperty(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
  return S_OK;
}

HRESULT remove(Self&, PVInvokeArgs& args) {
  PVMatchingRules* rules = gMatchingRules;
  const std::optional<PVRuleIndex> index = rules ? ruleIndex(args[0]) : std::nullopt;
  if (index) rules->Remove(*index);
  return S_OK;
}

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, item},
    {2, kGet, count},
    {3, kMethod, add},
    {4, kMethod, remove},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!gMatchingRules) return S_OK;
  return pvCreateAutomationObject<Self>(kInterface, reinterpret_cast<void**>(out));
}
