// The members of the leaf classes: character data of text, comment and
// CDATA-section objects (each change through the shared routine, command
// 464 on the open document), splitText, processing-instruction targets and
// data, and the names and values of references and fragments.
#include "automation/dom/pvdomnodeclasses.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvtextchains.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "model/document/pvspan.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtextmarker.h"
#include "platform/com/pvbstr.h"

#include <algorithm>
#include <string>

namespace {

using Member = PVMember<PVDOMNodeObj>;

// Gives the string as a view without copying it, so the view must not outlive the BSTR it was made
// from.
std::u16string_view view(BSTR text) { return pvBstrView(text); }

// A text run whose container is an attribute node writes the new value to
// the attribute's element after each change.
HRESULT syncAttribute(PVDOMNodeObj& self, HRESULT changed) {
  // A change that failed leaves the attribute's element as it was: its error goes back before
  // anything is written.
  if (FAILED(changed)) return changed;
  // The node is read again here and not taken from before the change, because ReplaceData can bind
  // the object to a fresh marker when the start of a run is replaced.
  PVNode* node = self.GetNode();
  PVNode* parent = node && node->IsTextMarker() ? node->GetParent() : nullptr;
  // Runs in ordinary elements, and nodes that are no text markers such as comments, end here with
  // the result of the change itself.
  if (!parent || parent->GetKind() != kKindAttrNode) return changed;
  return self.SyncAttrNode(static_cast<PVAttrNode*>(parent));
}

// A text run is measured by its marker without copying its text. Other nodes are measured by the
// text GetNodeText gives, so a node that holds no text counts 0, and so does an object without a
// node.
LONG lengthOf(const PVDOMNodeObj& self) {
  if (PVTextMarker* marker = pvAsTextMarker(self.GetNode())) return LONG(marker->GetTextLength());
  return self.GetNode() ? LONG(self.GetNodeText().size()) : 0;
}

// The one way in for append, insert, delete, replace and the whole-value puts of text, comment and
// CDATA objects. ReplaceData checks the range and cuts a count that runs past the end; the
// attribute is synchronized only after that.
HRESULT replace(PVDOMNodeObj& self, LONG offset, LONG count, BSTR text) {
  return syncAttribute(self, self.ReplaceData(offset, count, view(text)));
}

// Used by two tables under different ids: 0x12d for character data and 0x12e for processing
// instructions. GiveString gets the result together with the string, which stays null if
// GetNodeValue set nothing.
HRESULT giveData(PVDOMNodeObj& self, PVInvokeArgs& args) {
  BSTR data = nullptr;
  const HRESULT hr = self.GetNodeValue(&data);
  return args.GiveString(hr, data);
}

// The order and number of these entries matter: kText and kCDATASection copy them by index, 0 to
// 7. An entry added here reaches comments at once, but text and CDATA objects only when it is
// listed there too. Append is a replace of 0 characters at the current length, insert a replace of
// 0 at the offset, and delete a replace with no text.
constexpr Member kCharacterData[] = {
    {0x12d, kGet, giveData},
    {0x12d, kPut, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return self.PutNodeValue(args.String(0)); }},
    {0x12e, kGet, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, lengthOf(self)); }},
    {0x12f, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       // A text object without a marker gives a null string and success, before offset and count
       // are looked at.
       if (self.GetNodeType() == 3 && !pvAsTextMarker(self.GetNode())) return args.GiveString(S_OK, nullptr);
       BSTR out = nullptr;
       // The count may run past the end, as substr cuts it: for "abcdef", offset 4 and count 10
       // give "ef". Offset 6 gives an empty string, and offset 7 is an error.
       const HRESULT hr = pvSubstringData(self.GetNodeText(), args.Long(0), args.Long(1), &out);
       return args.GiveString(hr, out);
     }},
    {0x130, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return replace(self, lengthOf(self), 0, args.String(0)); }},
    {0x131, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return replace(self, args.Long(0), 0, args.String(1)); }},
    {0x132, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return replace(self, args.Long(0), args.Long(1), nullptr); }},
    {0x133, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return replace(self, args.Long(0), args.Long(1), args.String(2)); }},
};

constexpr Member kText[] = {
    kCharacterData[0], kCharacterData[1], kCharacterData[2], kCharacterData[3],
    kCharacterData[4], kCharacterData[5], kCharacterData[6], kCharacterData[7],
    {0x191, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       // The downcast holds because this table is handed out by PVDOMTextObj::OwnMembers alone;
       // another class that returned kText would break it.
       const HRESULT hr = static_cast<PVDOMTextObj&>(self).SplitText(args.Long(0), &out);
       return args.GiveDispatch(hr, out);
     }},
};

constexpr Member kCDATASection[] = {
    kCharacterData[0], kCharacterData[1], kCharacterData[2], kCharacterData[3],
    kCharacterData[4], kCharacterData[5], kCharacterData[6], kCharacterData[7],
    {0x191, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       // As with kText, the cast depends on the table belonging to one class, here
       // PVDOMCDATASectionObj.
       const HRESULT hr = static_cast<PVDOMCDATASectionObj&>(self).SplitText(args.Long(0), &out);
       return args.GiveDispatch(hr, out);
     }},
};

// The ids do not mean here what they mean in kCharacterData: 0x12d is the target and cannot be
// put, and 0x12e is the data, not the length.
constexpr Member kProcessingInstruction[] = {
    {0x12d, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       BSTR target = nullptr;
       const HRESULT hr = self.GetNodeName(&target);
       return args.GiveString(hr, target);
     }},
    {0x12e, kGet, giveData},
    {0x12e, kPut, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return self.PutNodeValue(args.String(0)); }},
};

// Tells a missing out pointer (E_POINTER) from a failed allocation (E_OUTOFMEMORY). Callers that
// may return early set their out to null themselves first.
HRESULT giveText(BSTR* out, std::u16string_view text) {
  if (!out) return E_POINTER;
  *out = pvAllocBstr(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Checks the kind before the cast, so callers get null both for an object without a node and for a
// node of another kind, and need only one test.
PVPINode* piOf(const PVAutomationBase& self) {
  PVNode* node = self.GetNode();
  return node && node->GetKind() == kKindPI ? static_cast<PVPINode*>(node) : nullptr;
}

// The part of a PI's text that its target takes: nothing when the target
// is stored apart, else the target word (the white space after it belongs
// to the data).
PVUInt32 TargetWordLength(const PVPINode& pi) {
  // With the target stored apart, the node's text is all data, so the data starts at 0.
  if (pi.IsSubstitute()) return 0;
  const PVWChar* target = nullptr;
  PVUInt32 length = 0;
  pi.GetTarget(&target, &length);
  return length;
}

// The editor of the object's document when it allows structure edits.
PVDocEditor* structureEditor(const PVAutomationBase& self) {
  // A result that is not null also promises a document, so callers use GetDocument() on it without
  // a further test.
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  return editor && editor->GetDocument() && editor->IsStructureEditable() ? editor : nullptr;
}

}  // namespace

// ---- Text ----

std::span<const PVMember<PVDOMNodeObj>> PVDOMTextObj::OwnMembers() const { return kText; }

HRESULT PVDOMTextObj::GetNodeName(BSTR* out) { return giveText(out, u"#text"); }

HRESULT PVDOMTextObj::GetNodeValue(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // An object that has lost its node reads as a null string with success, not as an error.
  if (!GetNode()) return S_OK;
  return giveText(out, GetNodeText());
}

HRESULT PVDOMTextObj::PutNodeValue(BSTR value) {
  // Only a run with a marker can be written; a text object on any other node can still be read
  // through GetNodeValue.
  if (!Marker()) return pvReportAutomationError(u"Error: functionality not implemented.");
  // Replaces the run from 0 to its full length. When that removes characters, ReplaceData takes
  // its path for the start of a run and keeps this object bound to the new text.
  return replace(*this, 0, lengthOf(*this), value);
}

HRESULT PVDOMTextObj::SplitText(LONG offset, IDispatch** out) {
  *out = nullptr;
  PVNode* node = GetNode();
  PVDocument* document = ModelDocument();
  if (!GetDocument() || !node || !document) return pvReportAutomationError(u"Error: invalid text node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVNode* top = node->GetRoot();
  // Two places may be changed: the open document's own tree and a free-standing tree with the
  // scratch flag. A node under any other root is refused.
  if (top != document->GetRoot() && !pvIsScratchRoot(top))
    return pvReportAutomationError(u"Error: cannot modify this text node.");
  PVTextMarker* marker = Marker();
  if (!marker) return pvReportAutomationError(u"Error: functionality not implemented.");
  // The sign is tested before the cast below, which would turn -1 into a huge unsigned number and
  // report the wrong error.
  if (offset < 0) return pvReportAutomationError(u"Error: offset less than zero.");
  // An offset equal to the length passes and leaves the second run empty. The new marker's place
  // counts from the container's start: a run anchored at 10 and split at 3 gets its second marker
  // at 13.
  if (PVUInt32(offset) > marker->GetTextLength()) return pvReportAutomationError(u"Error: offset out of range.");
  // The run is divided into two text nodes; the text stays as it is.
  PVTextMarker* second = marker->InsertTextMarkerAfter(marker->GetAnchor() + PVUInt32(offset));
  // The marker was put in directly and not by an editor command, so the document object has to be
  // told of the change.
  if (PVDocumentObj* record = DocumentObject()) record->NoteUnrecordedChange();
  PVComPtr<IDispatch> wrapped;
  if (const HRESULT hr = WrapTextMarker(second, wrapped.Put()); FAILED(hr)) return hr;
  // The caller gets a reference of its own to the text interface; the one held by wrapped is
  // dropped on return.
  return wrapped->QueryInterface(IID_DOMText, reinterpret_cast<void**>(out));
}

HRESULT PVDOMTextObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMText || riid == IID_DOMCharacterData || riid == IID_DOMNode ? S_OK : S_FALSE;
}

// ---- Comment and CDATA section ----

std::span<const PVMember<PVDOMNodeObj>> PVDOMCommentObj::OwnMembers() const { return kCharacterData; }
HRESULT PVDOMCommentObj::GetNodeName(BSTR* out) { return giveText(out, u"#comment"); }
HRESULT PVDOMCommentObj::GetNodeValue(BSTR* out) { return giveText(out, GetNodeText()); }
// A comment's text lies in the node itself and not in a marker's run, so the attribute step in
// replace does nothing here.
HRESULT PVDOMCommentObj::PutNodeValue(BSTR value) { return replace(*this, 0, lengthOf(*this), value); }
HRESULT PVDOMCommentObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMComment || riid == IID_DOMCharacterData || riid == IID_DOMNode ? S_OK : S_FALSE;
}

std::span<const PVMember<PVDOMNodeObj>> PVDOMCDATASectionObj::OwnMembers() const { return kCDATASection; }
HRESULT PVDOMCDATASectionObj::GetNodeName(BSTR* out) { return giveText(out, u"#cdata-section"); }
HRESULT PVDOMCDATASectionObj::GetNodeValue(BSTR* out) { return giveText(out, GetNodeText()); }
HRESULT PVDOMCDATASectionObj::PutNodeValue(BSTR value) { return replace(*this, 0, lengthOf(*this), value); }
HRESULT PVDOMCDATASectionObj::SplitText(LONG offset, IDispatch** out) {
  *out = nullptr;
  PVNode* node = GetNode();
  PVDocument* document = ModelDocument();
  if (!GetDocument() || !node || node->GetKind() != kKindMarkedSection || !document)
    return pvReportAutomationError(u"Error: invalid cdata-section node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVNode* top = node->GetRoot();
  // Decides how the split is made: by an editor command in the open document, or by moving the
  // text directly in a free-standing tree.
  const bool inDocument = top == document->GetRoot();
  if (!inDocument && !pvIsScratchRoot(top))
    return pvReportAutomationError(u"Error: cannot modify this cdata-section node.");
  if (offset < 0) return pvReportAutomationError(u"Error: offset less than zero.");
  // A split at the very end is allowed, as for text runs.
  if (PVUInt32(offset) > node->GetLength()) return pvReportAutomationError(u"Error: offset out of range.");
  if (inDocument) {
    // The editor's split of the container at a caret inside it: one
    // undoable step, the second half a section of the same kind.
    PVDocEditor* editor = GetDocument()->GetDocEditor();
    if (!editor) return pvReportAutomationError(u"Error: unable to split this cdata-section node.");
    // The split command is given no arguments and works at the selection, so an empty caret span
    // at the offset must be set before the dispatch. The editor's selection is therefore moved by
    // this call.
    editor->SetSelection(PVCaretPos(PVSpan(node, PVUInt32(offset), PVUInt32(offset)), editor, false));
    PVCommand split(pvcmd::kSplitContainer, nullptr);
    if (!pvDispatchCommand(*editor, split))
      return pvReportAutomationError(u"Error: unable to split this cdata-section node.");
  } else {
    auto* half = static_cast<PVMarkedSectionNode*>(node)->CopyEmpty();
    if (!half) return pvReportAutomationError(u"Error: unable to split this cdata-section node.");
    // The section takes one position in its parent, so the place just after it is its anchor plus
    // 1: a section at 4 gets its second half at 5.
    const PVUInt32 after = node->GetAnchor() + 1;
    PVSpan(node->GetParent(), after, after).InsertNode(half);
    // The half goes into the tree empty and then takes the tail: "abcdef" split at 2 leaves "ab"
    // in the first section and moves "cdef" to the second.
    half->MoveRangeFrom(node, PVUInt32(offset), node->GetLength());
    if (PVDocumentObj* record = DocumentObject()) record->NoteUnrecordedChange();
  }
  // The second half follows the first also at the top of a free-standing
  // tree, where the DOM shows no siblings.
  PVNode* second = node->GetNext();
  PVComPtr<IDispatch> wrapped;
  // Without a following node there is nothing to wrap, and E_FAIL leads to the same error as a
  // failed or empty wrap.
  if (const HRESULT hr = second ? WrapNode(second, wrapped.Put()) : E_FAIL; FAILED(hr) || !wrapped)
    return pvReportAutomationError(u"Error: unable to split this cdata-section node.");
  return wrapped->QueryInterface(IID_DOMText, reinterpret_cast<void**>(out));
}

HRESULT PVDOMCDATASectionObj::InterfaceSupportsErrorInfo(REFIID riid) {
  // The text interface is included because a CDATA section is also handed out as one, as by
  // SplitText above.
  return riid == IID_DOMCDATASection || riid == IID_DOMText || riid == IID_DOMCharacterData || riid == IID_DOMNode
             ? S_OK
             : S_FALSE;
}

// ---- Processing instruction ----

std::span<const PVMember<PVDOMNodeObj>> PVDOMProcessingInstructionObj::OwnMembers() const {
  return kProcessingInstruction;
}

HRESULT PVDOMProcessingInstructionObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVPINode* pi = piOf(*this);
  if (!pi) return S_OK;
  const PVWChar* target = nullptr;
  PVUInt32 length = 0;
  pi->GetTarget(&target, &length);
  // The target is taken by pointer and length together, so no terminator is relied on; a null
  // target gives an empty name.
  return giveText(out, std::u16string_view(target ? target : u"", target ? length : 0));
}

HRESULT PVDOMProcessingInstructionObj::GetNodeValue(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVPINode* pi = piOf(*this);
  if (!pi) return S_OK;
  const std::u16string text = GetNodeText();
  // The limit keeps substr from throwing if the target were longer than the text. For the text
  // "php echo 1" the target takes 3 characters, and the value is the rest from index 3, with its
  // leading space.
  const std::size_t from = std::min<std::size_t>(TargetWordLength(*pi), text.size());
  return giveText(out, std::u16string_view(text).substr(from));
}

HRESULT PVDOMProcessingInstructionObj::PutNodeValue(BSTR value) {
  PVPINode* pi = piOf(*this);
  const LONG target = pi ? LONG(TargetWordLength(*pi)) : 0;
  // Only the data is replaced and the target word stays: with "php echo 1" that is 7 characters
  // from offset 3. With a target stored apart, the whole text is replaced.
  return ReplaceData(target, lengthOf(*this) - target, view(value));
}

HRESULT PVDOMProcessingInstructionObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMProcessingInstruction || riid == IID_DOMNode ? S_OK : S_FALSE;
}

// ---- References and fragments ----

HRESULT PVDOMEntityReferenceObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  PVDocEditor* editor = structureEditor(*this);
  // The name can be read only while the document allows structure edits; otherwise the result is a
  // null string with success.
  if (!editor || !node || node->GetKind() != kKindEntityRef) return S_OK;
  const PVEntityTable& table = editor->GetDocument()->GetEntityTable();
  const PVUInt16 id = static_cast<PVEntityRefNode*>(node)->GetEntityId();
  // The id is checked before the lookup, so a reference whose entity is not in the table gives a
  // null name and no error.
  const PVWChar* name = table.IsValidId(id) ? table.NameOf(id) : nullptr;
  return name ? giveText(out, name) : S_OK;
}

HRESULT PVDOMEntityReferenceObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMEntityReference || riid == IID_DOMNode ? S_OK : S_FALSE;
}

HRESULT PVDOMCharacterReferenceObj::GetNodeName(BSTR* out) { return giveText(out, u"#character-reference"); }

HRESULT PVDOMCharacterReferenceObj::GetNodeValue(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (!structureEditor(*this) || !node || node->GetKind() != kKindCharRef) return S_OK;
  // The value is the code point in decimal digits and not the character: U+00E9 reads as "233".
  // The digits are ASCII, so widening them one by one is enough.
  const std::string code = std::to_string(static_cast<PVCharRefNode*>(node)->GetCodePoint());
  return giveText(out, std::u16string(code.begin(), code.end()));
}

// Puts are refused whatever the value, so a character reference can be read but not changed
// through its object.
HRESULT PVDOMCharacterReferenceObj::PutNodeValue(BSTR) {
  return pvReportAutomationError(u"Error: functionality not implemented.");
}

HRESULT PVDOMCharacterReferenceObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMCharacterReference || riid == IID_DOMNode ? S_OK : S_FALSE;
}

HRESULT PVDOMDocumentFragmentObj::GetNodeName(BSTR* out) { return giveText(out, u"#document-fragment"); }

HRESULT PVDOMDocumentFragmentObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMDocumentFragment || riid == IID_DOMNode ? S_OK : S_FALSE;
}
