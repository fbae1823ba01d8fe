/*
 * Answers the members of one custom property by looking its stored name up in the document's table
 * on each call. Reads give an empty string and writes do nothing once the document is gone, all
 * with S_OK.
 */
#include "automation/document/pvdocumentpropertyobj.h"

#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

using Member = PVMember<PVDocumentPropertyObj>;

PVCustomProperties* tableOf(const PVDocumentPropertyObj& self) {
  PVDocumentObj* document = self.BoundDocument();
  return document ? &document->CustomProperties() : nullptr;
}

// The name is still held after the document has closed, but the table decides whether it is shown.
HRESULT getName(PVDocumentPropertyObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(tableOf(self) ? self.GetName() : u""));
}

// An entry that was removed reads as an empty string, the same as one whose value is empty.
HRESULT getValue(PVDocumentPropertyObj& self, PVInvokeArgs& args) {
  PVCustomProperties* table = tableOf(self);
  const std::u16string value = table ? table->Find(self.GetName()).value_or(u"") : u"";
  return args.GiveString(S_OK, pvAllocBstr(value));
}

HRESULT putValue(PVDocumentPropertyObj& self, PVInvokeArgs& args) {
  if (PVCustomProperties* table = tableOf(self)) table->Set(self.GetName(), pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT remove(PVDocumentPropertyObj& self, PVInvokeArgs&) {
  if (PVCustomProperties* table = tableOf(self)) table->Remove(self.GetName());
  return S_OK;
}

constexpr Member kMembers[] = {
    {0, kGet, getName},
    {1, kGet, getValue},
    {1, kPut, putValue},
    {2, kMethod, remove},
};

}  // namespace

std::span<const PVMember<PVDocumentPropertyObj>> PVDocumentPropertyObj::Members() { return kMembers; }
