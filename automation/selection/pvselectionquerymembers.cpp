// The Selection's names, attributes, node states and permission questions:
// each reads the context of the editor's selection through the bodies of
// pvselectionqueries, or sets a state of its container outside the history.
#include "automation/selection/pvselectionmembers.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/canelements/pvcanelementlistobj.h"
#include "automation/find/pvfindobj.h"
#include "automation/font/pvfontobj.h"
#include "automation/selection/pvguardedstep.h"
#include "automation/selection/pvselectionobj.h"
#include "automation/selection/pvselectionqueries.h"
#include "automation/validation/pvvalidationerrorobjs.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/com/pvbstr.h"

#include <optional>
#include <string>

namespace {

using Member = PVMember<PVSelectionObj>;

// Only asked about, through CanRunOnRange in deleteAt; nothing in this file runs it.
constexpr PVInt32 kDeleteCommand = 40;
// Set while the node is expanded in the structure view, so a node without the flag counts as
// collapsed; structureCollapsed does the inversion.
constexpr PVUInt32 kStructureViewOpen = 0x200;

// VARIANT_TRUE is -1, while a C++ true converts to 1; handing out 1 would break scripts that
// compare with True or apply Not to the answer.
VARIANT_BOOL asBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
// The puts of the node states take -1 (True) alone as true: 1 counts as false.
bool isTrue(LONG value) { return value == -1; }

// No text becomes a null BSTR, which COM reads as an empty string. The result stays S_OK, so a
// script cannot tell a missing value from an empty one and never has to handle an error for it.
HRESULT giveText(PVInvokeArgs& args, const std::optional<std::u16string>& text) {
  return args.GiveString(S_OK, text ? pvAllocBstr(*text) : nullptr);
}

// A name arrives either as one qualified string or as a namespace URI and a local name. The NS
// members differ from their plain twins only in which of these two builds the PVQName; both then
// share one body ending in Of.
PVQName qualified(BSTR name) { return PVQName::FromQualified(pvBstrView(name)); }
PVQName parts(BSTR uri, BSTR local) { return PVQName::FromParts(pvBstrView(uri), pvBstrView(local)); }


// Dereferences the editor's selection, so callers test the editor for null first.
PVNode* containerOf(PVDocEditor& editor) { return editor.GetSelection()->GetContainer(); }

// ---- Names ----

template <bool Universal>
HRESULT containerName(PVSelectionObj& self, PVInvokeArgs& args) {
  // A null editor is no error here: the answer is an empty string. Members that must also answer
  // in the plain-text view, such as hasAttributeOf and isValid, take SelectionEditor instead.
  PVDocEditor* editor = self.StructureEditor();
  return giveText(args, editor ? pvNodeTypeName(*editor, containerOf(*editor), Universal) : std::nullopt);
}

// Argument 0 counts levels up from the container. With the selection in an emph inside a para
// inside a section, 0 names the emph (as containerName does), 1 the para and 2 the section.
template <bool Universal>
HRESULT ancestorName(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  // Counting past the outermost element gives null, and so an empty string rather than an error.
  PVNode* node = editor ? pvContainerAncestor(*editor->GetSelection(), args.Long(0)) : nullptr;
  return giveText(args, node ? pvNodeTypeName(*editor, node, Universal) : std::nullopt);
}

// Names the element that the editor picks as the style element of the selection, which need not be
// the container; the name itself is made as in containerName.
template <bool Universal>
HRESULT style(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  PVNode* node = editor ? editor->GetStyleElement(editor->GetSelection()) : nullptr;
  return giveText(args, node ? pvNodeTypeName(*editor, node, Universal) : std::nullopt);
}

// Gives the editor's label for the same element that style names. It does not go through
// pvNodeTypeName, which has no answer without a document type.
HRESULT styleElement(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  return giveText(args, editor ? editor->GetNodeElementLabel(editor->GetStyleElement(editor->GetSelection()))
                               : std::nullopt);
}

HRESULT containerStyle(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  // The cast holds only as long as the property kept under kStyleStringName is a PVStringProperty;
  // storing another kind under that name would make this read the wrong layout. A missing property
  // and a property with null text both give an empty string.
  const auto* property =
      editor ? static_cast<const PVStringProperty*>(containerOf(*editor)->FindProperty(kStyleStringName)) : nullptr;
  return giveText(args, property && property->GetText() ? std::optional<std::u16string>(property->GetText())
                                                        : std::nullopt);
}

HRESULT markupText(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return args.GiveString(S_OK, nullptr);
  std::u16string markup;
  // A failure while the markup is being made stops here: the script gets an empty string and S_OK,
  // never an exception or half of the markup.
  if (!pvRunGuarded([&] { markup = editor->GetRangeMarkup(*editor->GetSelection()); })) markup.clear();
  return args.GiveString(S_OK, pvAllocBstr(markup));
}

// ---- Attributes ----

HRESULT containerAttributeOf(PVSelectionObj& self, PVInvokeArgs& args, const PVQName& name) {
  PVDocEditor* editor = self.StructureEditor();
  return giveText(args, editor ? pvAttributeValue(*editor, containerOf(*editor), name) : std::nullopt);
}

// The value travels as a command through pvSendAttributeValue, unlike the node state puts further
// down, which change the container directly and outside the history.
HRESULT putContainerAttributeOf(PVSelectionObj& self, const PVQName& name, BSTR value) {
  PVDocEditor* editor = self.StructureEditor();
  PVNode* container = editor ? containerOf(*editor) : nullptr;
  // A container that cannot hold attributes is passed over in silence: the put still returns S_OK.
  if (container && container->IsAttrElement()) pvSendAttributeValue(*editor, container, name, pvBstrView(value));
  return S_OK;
}

HRESULT containerAttribute(PVSelectionObj& self, PVInvokeArgs& args) {
  return containerAttributeOf(self, args, qualified(args.String(0)));
}
HRESULT containerAttributeNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return containerAttributeOf(self, args, parts(args.String(0), args.String(1)));
}
// In the indexed puts the new value is the last argument, after those that make up the name: index
// 1 here, 2 in the NS form.
HRESULT putContainerAttribute(PVSelectionObj& self, PVInvokeArgs& args) {
  return putContainerAttributeOf(self, qualified(args.String(0)), args.String(1));
}
HRESULT putContainerAttributeNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return putContainerAttributeOf(self, parts(args.String(0), args.String(1)), args.String(2));
}

// Serves both get and put. The pointer itself is the switch: null reads, non-null writes, so
// putting an empty string is still a put.
HRESULT elementAttributeOf(PVSelectionObj& self, PVInvokeArgs& args, const PVQName& attribute,
                           const PVQName& element, LONG skip, const BSTR* put) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return put ? S_OK : args.GiveString(S_OK, nullptr);
  const std::u16string value = put ? std::u16string(pvBstrView(*put)) : std::u16string();
  std::optional<std::u16string> got;
  // skip passes over matches counted from the container upwards: 0 takes the nearest element of
  // the name, 1 the second nearest. Unlike the container's own attribute members, this one can
  // fail, and its error code is handed on unchanged.
  const HRESULT hr =
      pvElementAttribute(*editor, *editor->GetSelection(), attribute, element, skip, put ? &value : nullptr, got);
  // A put has no value to give back, and after a failure got must not be reported as an empty
  // attribute.
  if (FAILED(hr) || put) return hr;
  return giveText(args, got);
}

// The attribute's name comes first, then the element's, then the number of matches to skip.
HRESULT elementAttribute(PVSelectionObj& self, PVInvokeArgs& args) {
  return elementAttributeOf(self, args, qualified(args.String(0)), qualified(args.String(1)), args.Long(2), nullptr);
}
HRESULT putElementAttribute(PVSelectionObj& self, PVInvokeArgs& args) {
  const BSTR value = args.String(3);
  return elementAttributeOf(self, args, qualified(args.String(0)), qualified(args.String(1)), args.Long(2), &value);
}
HRESULT elementAttributeNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return elementAttributeOf(self, args, parts(args.String(0), args.String(1)), parts(args.String(2), args.String(3)),
                            args.Long(4), nullptr);
}
// Six arguments: attribute URI and local name (0, 1), element URI and local name (2, 3), skip (4),
// value (5).
HRESULT putElementAttributeNS(PVSelectionObj& self, PVInvokeArgs& args) {
  const BSTR value = args.String(5);
  return elementAttributeOf(self, args, parts(args.String(0), args.String(1)), parts(args.String(2), args.String(3)),
                            args.Long(4), &value);
}

// Also in the plain-text view: only the document type is asked.
HRESULT hasAttributeOf(PVSelectionObj& self, PVInvokeArgs& args, const PVQName& name) {
  PVDocEditor* editor = self.SelectionEditor();
  PVNode* container = editor && editor->GetDocType() ? containerOf(*editor) : nullptr;
  // Asks whether the container may carry the attribute, not whether it does: an attribute that is
  // allowed but not set gives True. Without a document type the container stays null and the
  // answer is False.
  const bool has = container && container->IsElement() && container->AcceptsAttr(name, editor->GetDocType());
  return args.GiveBool(S_OK, asBool(has));
}
HRESULT hasAttribute(PVSelectionObj& self, PVInvokeArgs& args) { return hasAttributeOf(self, args, qualified(args.String(0))); }
HRESULT hasAttributeNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return hasAttributeOf(self, args, parts(args.String(0), args.String(1)));
}

// ---- Structure ----

HRESULT isParentElementOf(PVSelectionObj& self, PVInvokeArgs& args, const PVQName& name) {
  PVDocEditor* editor = self.StructureEditor();
  // The search starts at the container itself, so a selection directly inside a para answers True
  // for para, not just for the elements around it.
  return args.GiveBool(S_OK, asBool(editor && pvFindAncestorNamed(*editor, containerOf(*editor), name)));
}
HRESULT isParentElement(PVSelectionObj& self, PVInvokeArgs& args) {
  return isParentElementOf(self, args, qualified(args.String(0)));
}
HRESULT isParentElementNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return isParentElementOf(self, args, parts(args.String(0), args.String(1)));
}

HRESULT inContextOfType(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  // IsInElementRole takes a bare pointer without a length; the copy guarantees the terminating
  // null that a view does not promise.
  const std::u16string role(pvBstrView(args.String(0)));
  return args.GiveBool(S_OK, asBool(editor && editor->IsInElementRole(role.c_str(), editor->GetSelection())));
}

HRESULT isValid(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  if (!editor) return args.GiveBool(S_OK, VARIANT_FALSE);
  bool valid = false;
  // SelectionEditor lets the plain-text view get this far, so that it ends in the failure of
  // pvIsValidSpan. Only a missing editor is answered with a plain False.
  const HRESULT hr = pvIsValidSpan(*editor, *editor->GetSelection(), valid);
  if (FAILED(hr)) return hr;
  return args.GiveBool(S_OK, asBool(valid));
}

// These tests also count what the container inherits from its ancestors, whereas containerFlag
// reads the container's own flag alone. The test is a template argument so that each instance has
// the signature the member table needs.
template <bool (*Test)(const PVNode*)>
HRESULT inheritedState(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  return args.GiveBool(S_OK, asBool(editor && Test(containerOf(*editor))));
}

// Wraps the node's method as a free function, the form inheritedState takes.
bool inReadOnlyRegion(const PVNode* node) { return node->IsInReadOnlyRegion(); }

// ---- Permission questions ----

template <PVInt32 (*Ask)(PVDocEditor&, const PVSpan&)>
HRESULT askEditor(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  // The editor answers with a code, not a bool; only kAllowed becomes True, and every other code
  // becomes False.
  return args.GiveBool(S_OK, asBool(editor && Ask(*editor, *editor->GetSelection()) == PVDocTarget::kAllowed));
}

PVInt32 insertText(PVDocEditor& editor, const PVSpan& span) {
  // A read-only region refuses before the editor is asked, so MayInsertText has no say there.
  if (span.GetContainer()->IsInReadOnlyRegion()) return PVDocTarget::kRefused;
  return editor.MayInsertText(span, false);
}
PVInt32 deleteAt(PVDocEditor& editor, const PVSpan& span) { return editor.CanRunOnRange(span, kDeleteCommand); }
PVInt32 removeTags(PVDocEditor& editor, const PVSpan& span) { return editor.CanRemoveTags(span); }
PVInt32 joinToPreceding(PVDocEditor& editor, const PVSpan& span) { return editor.CanJoinToPreceding(span); }

HRESULT canElementOf(PVSelectionObj& self, PVInvokeArgs& args, PVElementQuestion question, const PVQName& name) {
  PVDocEditor* editor = self.SelectionEditor();
  bool allowed = false;
  // Without an editor the question is not asked: allowed keeps its false and the script gets False
  // with S_OK. A failure returns its code and no value.
  const HRESULT hr = editor ? pvCanElement(*editor, *editor->GetSelection(), question, name, allowed) : S_OK;
  if (FAILED(hr)) return hr;
  return args.GiveBool(S_OK, asBool(allowed));
}

template <PVElementQuestion Question>
HRESULT canElement(PVSelectionObj& self, PVInvokeArgs& args) {
  return canElementOf(self, args, Question, qualified(args.String(0)));
}

template <PVElementQuestion Question>
HRESULT canElementNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return canElementOf(self, args, Question, parts(args.String(0), args.String(1)));
}

// The interpret flag changes nothing: pasted text is never run as a script.
HRESULT canPaste(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  const bool allowed = editor && pvCanPasteAt(*editor, *editor->GetSelection(), pvBstrView(args.String(0)));
  return args.GiveBool(S_OK, asBool(allowed));
}

// The element types insertable at the selection (at an insertion point or
// around the selection), or those the container may become.
template <bool Change>
HRESULT elementList(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  // S_FALSE is a success code, so a script without a usable selection gets a null object instead
  // of a runtime error.
  if (!selection) return args.GiveDispatch(S_FALSE, nullptr);
  // The list of possible changes does not depend on the selection's extent. Otherwise a bare
  // insertion point lists what can be inserted there, and a selected range lists what can be put
  // around it.
  const int mode = Change                    ? PVCanElementListObj::kChange
                   : selection->IsCollapsed() ? PVCanElementListObj::kInsert
                                              : PVCanElementListObj::kAround;
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateCanElementList(selection, mode, &out);
  return args.GiveDispatch(hr, out);
}

// Font and Find of the Selection follow the active document's selection.
template <class T>
HRESULT unbound(PVSelectionObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // Nothing of this Selection is passed on, which is why the new object is not tied to it. On
  // failure the code is handed on together with the null pointer.
  const HRESULT hr = pvCreateAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(&out));
  return args.GiveDispatch(hr, out);
}

// The whole document's messages, also for a Range.
HRESULT validationErrorList(PVSelectionObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = CreateValidationErrorList(&out, self.GetEditor());
  return args.GiveDispatch(hr, out);
}

// ---- Node states of the container ----

template <PVUInt32 Flag>
HRESULT containerFlag(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  // A container without the flag inside a read-only ancestor gives False for 0x68, although 0x69
  // can give True for it.
  return args.GiveBool(S_OK, asBool(editor && containerOf(*editor)->HasFlags(Flag)));
}

// The change on the container, with the editor's view updates around it.
template <class Change>
HRESULT changeContainer(PVSelectionObj& self, Change change) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return S_OK;
  // Looked up once, so that Begin, the change and End are certain to concern the same node.
  // Changes made outside this pair would miss the view updates.
  PVNode* container = containerOf(*editor);
  editor->BeginNodeChange(container);
  change(*container);
  editor->EndNodeChange(container);
  return S_OK;
}

HRESULT putReadOnlyContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  // Anything but -1 switches the state off: a script that puts 1 on a read-only container makes it
  // writable. The same holds for the next two puts and for putHiddenContainer.
  const bool on = isTrue(args.Long(0));
  return changeContainer(self, [on](PVNode& node) {
    // Acts only when the state really changes, so putting the same value twice does not run
    // SetReadOnly or ClearReadOnly a second time.
    if (on && !node.HasFlags(kNodeReadOnly)) node.SetReadOnly();
    if (!on && node.HasFlags(kNodeReadOnly)) node.ClearReadOnly();
  });
}

HRESULT putWritePermittedContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  const bool on = isTrue(args.Long(0));
  return changeContainer(self, [on](PVNode& node) {
    // Switching on goes through MakeEditableIsland and is skipped when the flag is already there;
    // switching off just clears the flag, which is harmless to repeat.
    if (on && !node.HasFlags(kNodeEditableIsland)) node.MakeEditableIsland();
    if (!on) node.ClearFlags(kNodeEditableIsland);
  });
}

HRESULT putNonRemovableContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  const bool on = isTrue(args.Long(0));
  return changeContainer(self, [on](PVNode& node) {
    // Setting or clearing a flag twice leaves the same result, so no test of the old state is
    // needed.
    if (on) node.SetFlags(PVDocTarget::kLockedNode);
    else node.ClearFlags(PVDocTarget::kLockedNode);
  });
}

HRESULT hiddenContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  // Asks about the container's own state; 0x7f is the member that also counts hidden ancestors.
  return args.GiveBool(S_OK, asBool(editor && containerOf(*editor)->IsHidden()));
}

// The selection goes just after the container, and then where the editor
// lets it rest outside hidden nodes.
HRESULT putHiddenContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  PVNode* container = editor ? containerOf(*editor) : nullptr;
  // The selection is moved to just after the container below, a place that exists only when the
  // container has a parent.
  if (!container || !container->GetParent()) return S_OK;
  editor->BeginNodeChange(container);
  if (isTrue(args.Long(0))) container->Hide(true);
  else container->Show(true);
  editor->EndNodeChange(container);
  // Runs after EndNodeChange, for showing as well as hiding. The span starts on the container and
  // is then moved behind it, so the selection is not left inside content that has just been
  // hidden.
  PVSpan after(container, 0, 0);
  after.SelectAfterNode();
  editor->SelectSpan(after);
  editor->ResyncSelection();
  return S_OK;
}

bool structureCollapsed(const PVNode* node) { return !node->HasFlags(kStructureViewOpen); }

// Takes SelectionEditor, as its put does, so neither depends on StructureEditor giving an editor.
HRESULT svCollapsedContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  return args.GiveBool(S_OK, asBool(editor && structureCollapsed(containerOf(*editor))));
}

// -1 asks for collapsed, 0 for expanded; any other value toggles.
HRESULT putSVCollapsedContainer(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  PVNode* container = editor ? containerOf(*editor) : nullptr;
  if (!container || !container->GetParent()) return S_OK;
  const LONG wanted = args.Long(0);
  const bool collapsed = structureCollapsed(container);
  // Past this test the wanted state is always the opposite of the current one, so passing
  // !collapsed serves all cases. Putting 1 on a collapsed node passes false and expands it;
  // putting -1 on an expanded one passes true and collapses it; putting -1 on a collapsed one
  // returns here.
  if ((wanted == -1 && collapsed) || (wanted == 0 && !collapsed)) return S_OK;
  editor->SetNodeLabelState(container, false, !collapsed);
  return S_OK;
}

// Each row ties a member id and a kind of call to its handler. A property that can be read and
// written has two rows with the same id, one kGet and one kPut; an id with only a kGet row has no
// put here.
constexpr Member kMembers[] = {
    {0x23, kGet, containerName<false>},
    {0x96, kGet, containerName<true>},
    {0x3c, kGet, ancestorName<false>},
    {0x94, kGet, ancestorName<true>},
    {0x38, kGet, style<false>},
    {0x97, kGet, style<true>},
    {0x89, kGet, styleElement},
    {0x80, kGet, containerStyle},
    {0x41, kGet, markupText},
    {0x26, kGet, containerAttribute},
    {0x26, kPut, putContainerAttribute},
    {0xa2, kGet, containerAttributeNS},
    {0xa2, kPut, putContainerAttributeNS},
    {0x3d, kGet, elementAttribute},
    {0x3d, kPut, putElementAttribute},
    {0xa3, kGet, elementAttributeNS},
    {0xa3, kPut, putElementAttributeNS},
    {0x61, kGet, hasAttribute},
    {0xa1, kGet, hasAttributeNS},
    {0x3e, kMethod, isParentElement},
    {0x8f, kMethod, isParentElementNS},
    {0x8e, kMethod, inContextOfType},
    {0x52, kGet, isValid},
    {0x69, kGet, inheritedState<inReadOnlyRegion>},
    {0x7b, kGet, inheritedState<pvIsInCollapsedTags>},
    {0x7f, kGet, inheritedState<pvIsInHidden>},
    {0x5b, kGet, askEditor<insertText>},
    {0x7c, kGet, askEditor<deleteAt>},
    {0x7d, kGet, askEditor<removeTags>},
    {0x87, kGet, askEditor<joinToPreceding>},
    {0x4e, kMethod, canElement<PVElementQuestion::kInsert>},
    {0x90, kMethod, canElementNS<PVElementQuestion::kInsert>},
    {0x4f, kMethod, canElement<PVElementQuestion::kChange>},
    {0x95, kMethod, canElementNS<PVElementQuestion::kChange>},
    {0x50, kMethod, canElement<PVElementQuestion::kSurround>},
    {0x9a, kMethod, canElementNS<PVElementQuestion::kSurround>},
    {0x86, kMethod, canElement<PVElementQuestion::kSplit>},
    {0x98, kMethod, canElementNS<PVElementQuestion::kSplit>},
    {0x51, kMethod, canPaste},
    {0x102, kGet, elementList<false>},
    {0x103, kGet, elementList<true>},
    {0x68, kGet, containerFlag<kNodeReadOnly>},
    {0x68, kPut, putReadOnlyContainer},
    {0x8c, kGet, containerFlag<kNodeEditableIsland>},
    {0x8c, kPut, putWritePermittedContainer},
    {0x8a, kGet, containerFlag<PVDocTarget::kLockedNode>},
    {0x8a, kPut, putNonRemovableContainer},
    {0x7a, kGet, containerFlag<kNodeCollapsedTags>},
    {0x7e, kGet, hiddenContainer},
    {0x7e, kPut, putHiddenContainer},
    {0x83, kGet, svCollapsedContainer},
    {0x83, kPut, putSVCollapsedContainer},
    {0x104, kGet, validationErrorList},
    {0x1a, kGet, unbound<PVFontObj>},
    {0x4b, kGet, unbound<PVFindObj>},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so it stays valid after
// the call.
std::span<const PVMember<PVSelectionObj>> pvSelectionQueryMembers() { return kMembers; }
