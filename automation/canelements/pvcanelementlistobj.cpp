/*
 * Answers which element types may be used at a caret position. pvCreateCanElementList makes an
 * empty list object, has Build fill it, and hands it out only when that worked. The list's members
 * read the stored vector, and the entry objects point straight into it while sharing ownership of
 * the list. Build must therefore not run again once entries have been handed out, since replacing
 * the vector would leave their pointers dangling.
 */
#include "automation/canelements/pvcanelementlistobj.h"

#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvvariant.h"

namespace {

// ---- CanElementList ----

HRESULT giveEntry(PVCanElementListObj& self, PVInvokeArgs& args, const PVElementListEntry* entry) {
  // No match is not a failure: the caller gets a null object with S_FALSE.
  if (!entry) return args.GiveDispatch(S_FALSE, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVCanElementObj>(IID_CanElement, reinterpret_cast<void**>(&out),
                                                                &self, entry);
  return args.GiveDispatch(hr, out);
}

// A text names the entry exactly (letter case counts); anything else is a
// number from 0.
HRESULT item(PVCanElementListObj& self, PVInvokeArgs& args) {
  const std::vector<PVElementListEntry>& entries = self.GetEntries();
  VARIANT& index = args[0];
  if (index.vt == VT_BSTR) {
    const std::u16string_view name = pvBstrView(index.bstrVal);
    for (const PVElementListEntry& entry : entries)
      if (entry.name.GetQualifiedName() == name) return giveEntry(self, args, &entry);
    return giveEntry(self, args, nullptr);
  }
  // Converted into a separate variant, so the caller's argument keeps its type and value.
  VARIANT number;
  VariantInit(&number);
  if (FAILED(VariantChangeType(&number, &index, 0, VT_I4))) return E_INVALIDARG;
  const LONG at = number.lVal;
  // With 3 entries, 0 to 2 are inside. The sign is tested before the cast, which would turn -1
  // into a huge index.
  const bool inside = at >= 0 && std::size_t(at) < entries.size();
  return giveEntry(self, args, inside ? &entries[std::size_t(at)] : nullptr);
}

HRESULT count(PVCanElementListObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, LONG(self.GetEntries().size())); }

constexpr PVMember<PVCanElementListObj> kListMembers[] = {
    {0x0, kGet, item},
    {0x1, kGet, count},
};

// ---- CanElement ----

HRESULT name(PVCanElementObj& self, PVInvokeArgs& args) {
  // The entry's members accept a null entry and then answer an empty text, false or 0.
  const PVElementListEntry* entry = self.GetEntry();
  return args.GiveString(S_OK, pvAllocBstr(entry ? entry->name.GetQualifiedName() : std::u16string()));
}

HRESULT description(PVCanElementObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = self.GetEntry();
  return args.GiveString(S_OK, pvAllocBstr(entry ? entry->label : std::u16string()));
}

HRESULT required(PVCanElementObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = self.GetEntry();
  return args.GiveBool(S_OK, entry && entry->required ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT usageCount(PVCanElementObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = self.GetEntry();
  return args.GiveLong(S_OK, entry ? entry->usageCount : 0);
}

constexpr PVMember<PVCanElementObj> kEntryMembers[] = {
    {0x0, kGet, name},
    {0x1, kGet, description},
    {0x2, kGet, required},
    {0x3, kGet, usageCount},
};

}  // namespace

// The element list pane's answer for the same position and mode: every
// type in the plain-text view, else the rules checker's at the position.
bool PVCanElementListObj::Build(const PVCaretPos& position, int mode) {
  PVDocEditor* editor = position.GetEditor();
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  // A non-null document implies a non-null editor, which is why the second test may use the editor
  // unchecked.
  if (!document || !editor->GetDocType()) return false;
  PVAllowedList allowed;
  if (editor->IsSourceMode()) {
    // This view has no use for a position or the mode: a temporary validator over the document
    // type lists everything.
    PVValidator(editor->GetDocType()).ListAllElements(allowed, nullptr);
  } else {
    PVValidator& validator = document->GetValidator();
    // The listing takes no position argument, so the document's validator has to be given it
    // beforehand.
    validator.SetPosition(position);
    validator.ListElementsByKind(mode, allowed, nullptr);
  }
  entries_ = pvCollectElementListEntries(*editor, allowed);
  return true;
}

std::span<const PVMember<PVCanElementListObj>> PVCanElementListObj::Members() { return kListMembers; }

PVCanElementObj::PVCanElementObj(PVCanElementListObj* list, const PVElementListEntry* entry)
    : list_(PVComPtr<PVCanElementListObj>::Share(list)), entry_(entry) {}

std::span<const PVMember<PVCanElementObj>> PVCanElementObj::Members() { return kEntryMembers; }

HRESULT pvCreateCanElementList(const PVCaretPos* position, int mode, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // S_FALSE passes a SUCCEEDED test, so callers must check the returned pointer as well as the
  // result.
  if (!position) return S_FALSE;
  IDispatch* made = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVCanElementListObj>(IID_CanElementList, reinterpret_cast<void**>(&made));
  if (FAILED(hr)) return hr;
  if (!static_cast<PVCanElementListObj*>(made)->Build(*position, mode)) {
    // No caller will receive this list, so the reference obtained from its creation is given up
    // here.
    made->Release();
    return S_FALSE;
  }
  *out = made;
  return S_OK;
}
