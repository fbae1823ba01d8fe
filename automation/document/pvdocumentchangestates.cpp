// The Document object's node change states (the four change flags of every
// node and their copies per change key in "CN_" node properties) and its
// CustomProperties collection. Clearing changes the nodes directly: no
// command, no undo step, no recorded statement.
#include "automation/document/pvdocumentmembers.h"

#include "automation/document/pvnamevariantpropertiesobj2.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/com/pvbstr.h"

#include <string>

namespace {

using Member = PVMember<PVDocumentObj>;

// With the prefix CN_, the key A names the property CN_A. Reading and clearing by key both build
// the name here, so they agree on it.
std::u16string keyProperty(BSTR key) { return kChangeKeyPrefix + std::u16string(pvBstrView(key)); }

// Null when the document has closed or no object was passed, so callers need to test just one
// pointer.
PVNode* nodeArgument(PVDocumentObj& self, IDispatch* node) {
  PVDocLink* link = self.GetDocument();
  return link && node ? PVAutomationBase::NodeOfInterface(link, node, nullptr) : nullptr;
}

// The link, the editor and the document can each be missing; a gap anywhere in the chain gives
// null.
PVNode* documentRoot(const PVDocumentObj& self) {
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  return document ? document->GetRoot() : nullptr;
}

// The state's bits all set among the bits; an unknown state name is none.
bool hasState(PVUInt32 bits, BSTR stateName) {
  const std::u16string name(pvBstrView(stateName));
  const PVUInt32 state = pvNodeStateBitsOfName(name.c_str());
  // A state of several bits needs them all: bits 2 do not match state 6, as 2 & 6 is 2. The test
  // for 0 is needed because (bits & 0) == 0 holds for any node, which would make an unknown name
  // read as true.
  return state && (bits & state) == state;
}

// VARIANT_TRUE is -1, not 1, so a C++ bool is not passed on as it is.
VARIANT_BOOL asBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
bool deepArg(PVInvokeArgs& args, std::size_t i) { return args.Bool(i) == VARIANT_TRUE; }

HRESULT getNodeState(PVDocumentObj& self, PVInvokeArgs& args) {
  // A missing node answers false with S_OK, not an error.
  const PVNode* node = nodeArgument(self, args.Object(1));
  return args.GiveBool(S_OK, asBool(node && hasState(node->GetFlags(), args.String(0))));
}

HRESULT getNodeStateByKey(PVDocumentObj& self, PVInvokeArgs& args) {
  const PVNode* node = nodeArgument(self, args.Object(2));
  // The key is argument 0 in the keyed calls, which moves the other arguments one place along from
  // their unkeyed forms.
  const std::u16string name = keyProperty(args.String(0));
  // The cast is unchecked and rests on the name alone, so no other kind of property may use the
  // change key prefix.
  const auto* property = node ? static_cast<const PVChangeKeyProperty*>(node->FindProperty(name.c_str())) : nullptr;
  return args.GiveBool(S_OK, asBool(property && hasState(property->GetBits(), args.String(1))));
}

HRESULT clearNodeChangedStates(PVDocumentObj& self, PVInvokeArgs& args) {
  PVNode* node = nodeArgument(self, args.Object(0));
  // Clearing without a node quietly succeeds, whereas the calls for the whole document report an
  // error when there is no root.
  if (!node) return S_OK;
  if (deepArg(args, 1)) node->ClearSubtreeChangeFlags();
  else node->ClearChangeFlags();
  return S_OK;
}

HRESULT clearNodeChangedStatesByKey(PVDocumentObj& self, PVInvokeArgs& args) {
  PVNode* node = nodeArgument(self, args.Object(1));
  if (!node) return S_OK;
  const std::u16string name = keyProperty(args.String(0));
  if (deepArg(args, 2)) node->ClearSubtreeChangeKey(name.c_str());
  else node->DeleteProperty(name.c_str());
  return S_OK;
}

HRESULT clearAllChangedStates(PVDocumentObj& self, PVInvokeArgs&) {
  PVNode* root = documentRoot(self);
  if (!root) return pvReportAutomationError(u"Error: Invalid document object");
  root->ClearSubtreeChangeFlags();
  return S_OK;
}

HRESULT clearAllChangedStatesByKey(PVDocumentObj& self, PVInvokeArgs& args) {
  PVNode* root = documentRoot(self);
  if (!root) return pvReportAutomationError(u"Error: Invalid document object");
  root->ClearSubtreeChangeKey(keyProperty(args.String(0)).c_str());
  return S_OK;
}

// A new collection on every read, over the Document object's store.
HRESULT customProperties(PVDocumentObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  PVNameVariantPropertiesObj2* made = nullptr;
  const HRESULT hr = pvCreateDocumentBound(self.GetDocument(), &out, &made);
  // made is set only once the collection exists and is bound. For a closed document creation gives
  // E_FAIL, made stays null, and the error goes back with a null object.
  if (made) self.ShareDocumentWith(*made);
  return args.GiveDispatch(hr, out);
}

constexpr Member kMembers[] = {
    {37, kMethod, clearNodeChangedStates},
    {38, kMethod, clearAllChangedStates},
    {39, kMethod, getNodeState},
    {58, kGet, customProperties},
    {62, kMethod, clearNodeChangedStatesByKey},
    {63, kMethod, clearAllChangedStatesByKey},
    {64, kMethod, getNodeStateByKey},
};

}  // namespace

std::span<const PVMember<PVDocumentObj>> pvDocumentChangeStateMembers() { return kMembers; }
