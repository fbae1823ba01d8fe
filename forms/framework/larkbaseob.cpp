#include "forms/framework/larkbaseob.h"

#include "forms/framework/larkdispargs.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"

namespace {

// The cursors by their text ids: none, the system's arrow, I-beam, cross,
// up arrow, no and help, and the framework's own hand.
constexpr std::pair<PVUInt32, PVInt32> kCursorChoices[] = {
    {27424, 0},     {27425, 32512}, {27426, 32513}, {27427, 32515},
    {27428, 32516}, {27429, 32648}, {27430, 32651}, {27431, 27913},
};

constexpr SLDispatchMember kBaseMap[] = {
    {u"Code", kLarkDispCode, DISPATCH_PROPERTYGET, &LarkGetCode},
    {u"Code", kLarkDispCode, DISPATCH_PROPERTYPUT, &LarkPutCode},
};

}  // namespace

const LarkFormClass CLarkBaseOb::kClass = {"CLarkBaseOb", 1, &CLarkVBPSOb::kClass, nullptr};

std::span<const SLDispatchMember> CLarkBaseOb::DispatchMap() const { return kBaseMap; }

void CLarkBaseOb::GetTypeName(std::string& out, PVUInt32 stringId) const {
  if (!LarkLoadString(stringId, out) && !LarkLoadString(kObjectTypeId, out)) {
    out.clear();
    return;
  }
  out = out.substr(0, out.find('\n'));
}

int CLarkBaseOb::MakeName(std::string_view base, int n) {
  m_strName = n < 0 ? std::string(base) : std::string(base) + std::to_string(n);
  return n;
}

LarkCustomColors* CLarkBaseOb::GetCustomColors() const { return m_pView ? m_pView->GetCustomColors() : nullptr; }

CLarkServer* CLarkBaseOb::GetServer() const { return m_pView ? m_pView->GetServer() : nullptr; }

void CLarkBaseOb::AddCursorChoices(CPropCombo& item) const {
  for (const auto& [textId, cursor] : kCursorChoices) item.AddChoice(textId, cursor);
}

HRESULT LarkGetCode(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, static_cast<CLarkBaseOb&>(self).m_strName);
}

HRESULT LarkPutCode(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  return LarkTakeText(params, static_cast<CLarkBaseOb&>(self).m_strName);
}
