/*
 * Answers script calls on the selection through a table that pairs member ids with handlers. A
 * handler reads its arguments, obtains the editor from one of three getters of increasing
 * strictness, and then dispatches a command or computes an answer. Handlers that look for a place
 * work on a copy of the selection, so a failed search leaves the real one alone. Most new places
 * go back through Select, which dispatches a command, while the location searches set the editor's
 * selection directly and resynchronise it. Without a usable editor, the handlers that compute an
 * answer give false or a null object instead of an error.
 */
#include "automation/selection/pvselectionobj.h"

#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvautomationbase.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangecomparisons.h"
#include "automation/range/pvrangeobj.h"
#include "automation/selection/pvselectionmembers.h"
#include "automation/selection/pvselectionplaces.h"
#include "base/commands/pvcommand.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvbstr.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

using Member = PVMember<PVSelectionObj>;

constexpr LONG kExtend = 1;

// The two command ids are fixed at compile time by the table entry, and the script's first
// argument picks between them. With moveMember<278, 117>, an argument of 1 runs 117 and any other
// value runs 278.
template <int Move, int Extend>
HRESULT moveMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return self.MoveCmd(args.Long(0), Move, Extend);
}

// A to D keep the order KeyCmd expects: plain without unit, plain with unit, extending without
// unit, extending with unit. Swapping two of them in a table entry would still compile but run the
// wrong movement.
template <int A, int B, int C, int D>
HRESULT keyMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return self.KeyCmd(args.Long(0), args.Long(1), A, B, C, D);
}


// The commands of GotoNext and GotoPrevious by PVGotoItem; 0 for others.
template <bool Next>
HRESULT gotoMember(PVSelectionObj& self, PVInvokeArgs& args) {
  switch (args.Long(0)) {
    case 0: return self.RunCommand(Next ? 162 : 166);  // pvElement
    case 1: return self.RunCommand(Next ? 163 : 167);  // pvTableCell
    case 2: return self.RunCommand(Next ? 165 : 169);  // pvWordStart
    case 3: return self.RunCommand(Next ? 164 : 168);  // pvWordEnd
    default: return S_OK;
  }
}

// Zero runs 39; every other value, not just 1, runs 38.
HRESULT collapse(PVSelectionObj& self, PVInvokeArgs& args) { return self.RunCommand(args.Long(0) == 0 ? 39 : 38); }

template <int Where>
HRESULT selectNodeMember(PVSelectionObj& self, PVInvokeArgs& args) {
  return self.SelectNode(args.Object(0), Where);
}


HRESULT selectContainerContents(PVSelectionObj& self, PVInvokeArgs&) {
  PVDocEditor* editor = self.StructureEditor();
  if (!editor) return S_OK;
  PVSpan span;
  // StructureEditor has already established that the selection exists, so it is dereferenced
  // without another test.
  span.SelectContents(editor->GetSelection()->GetContainer());
  self.Select(span);
  return S_OK;
}

// Forward is true itself (-1) only.
bool forwardArg(PVInvokeArgs& args, std::size_t i) { return args.Bool(i) == VARIANT_TRUE; }

HRESULT moveToElementOf(PVSelectionObj& self, PVInvokeArgs& args, const PVQName& name, bool forward) {
  PVDocEditor* editor = self.GetEditor();
  if (!editor || !editor->GetSelection()) return args.GiveBool(S_OK, VARIANT_FALSE);
  // The search moves this copy. The live selection changes only through Select, after a match has
  // been found.
  PVSpan span(*editor->GetSelection());
  if (!pvMoveToElement(*editor, span, name, forward)) return args.GiveBool(S_OK, VARIANT_FALSE);
  self.Select(span);
  return args.GiveBool(S_OK, VARIANT_TRUE);
}

HRESULT moveToElement(PVSelectionObj& self, PVInvokeArgs& args) {
  return moveToElementOf(self, args, PVQName::FromQualified(pvBstrView(args.String(0))), forwardArg(args, 1));
}

HRESULT moveToElementNS(PVSelectionObj& self, PVInvokeArgs& args) {
  return moveToElementOf(self, args, PVQName::FromParts(pvBstrView(args.String(0)), pvBstrView(args.String(1))),
                         forwardArg(args, 2));
}

// The selection itself takes the place found; no command runs.
template <class Find>
HRESULT findLocation(PVSelectionObj& self, PVInvokeArgs& args, Find find) {
  PVDocEditor* editor = self.GetEditor();
  PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  if (!selection) return args.GiveBool(S_OK, VARIANT_FALSE);
  PVSpan span(*selection);
  if (!find(*editor, span)) return args.GiveBool(S_OK, VARIANT_FALSE);
  // All three parts are taken from the span together, because the offsets have meaning only within
  // their container. The resync follows since this write goes round the command that Select would
  // dispatch.
  selection->Set(span.GetStart(), span.GetEnd(), span.GetContainer());
  editor->ResyncSelection();
  return args.GiveBool(S_OK, VARIANT_TRUE);
}

HRESULT findInsertLocation(PVSelectionObj& self, PVInvokeArgs& args) {
  // The name is copied into an owned string that the lambda below captures by reference;
  // findLocation calls that lambda before it returns, so the reference stays valid.
  const std::u16string name(pvBstrView(args.String(0)));
  const bool forward = forwardArg(args, 1);
  return findLocation(self, args, [&](PVDocEditor& editor, PVSpan& span) {
    return pvFindInsertLocation(editor, span, name, forward);
  });
}

HRESULT findInsertLocationNS(PVSelectionObj& self, PVInvokeArgs& args) {
  const PVQName name = PVQName::FromParts(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
  const bool forward = forwardArg(args, 2);
  return findLocation(self, args, [&](PVDocEditor& editor, PVSpan& span) {
    // The namespace and local name given by the script reach the search as the qualified name
    // built from them, since pvFindInsertLocation takes plain text and not a PVQName.
    return pvFindInsertLocation(editor, span, name.GetQualifiedName(), forward);
  });
}

HRESULT findPasteLocation(PVSelectionObj& self, PVInvokeArgs& args) {
  const std::u16string markup(pvBstrView(args.String(0)));
  const bool forward = forwardArg(args, 1);
  return findLocation(self, args, [&](PVDocEditor& editor, PVSpan& span) {
    return pvFindPasteLocation(editor, span, markup, forward);
  });
}

// The user's selection compared with a Range; ExtendTo makes the union the
// selection. Without a document every answer is false.
template <DISPID Member>
HRESULT rangeMember(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.SelectionEditor();
  if (!editor) return args.GiveBool(S_OK, VARIANT_FALSE);
  // The comparison gets its own caret position, so whatever it does to that position cannot reach
  // the editor's selection by itself.
  PVCaretPos mine(*editor->GetSelection());
  const HRESULT hr = pvCompareWithRange(Member, mine, args);
  // Of the members sharing this template, 0x56 alone writes its result back. It does so when the
  // comparison succeeded and the position really differs, so an extension that adds nothing
  // dispatches no selection command.
  if (Member == 0x56 && SUCCEEDED(hr) && !mine.Equals(*editor->GetSelection()))
    self.Select(mine);
  return hr;
}

HRESULT select(PVSelectionObj&, PVInvokeArgs&) { return S_OK; }

HRESULT duplicate(PVSelectionObj& self, PVInvokeArgs& args) {
  // Here a missing editor is not an early exit: CreateRangeObj is still called, with a null
  // selection, and its result decides the answer.
  PVDocEditor* editor = self.SelectionEditor();
  IDispatch* out = nullptr;
  const HRESULT hr = CreateRangeObj(editor ? editor->GetSelection() : nullptr, &out);
  return args.GiveDispatch(hr, out);
}

PVDocumentObj* documentObjectOf(const PVSelectionObj& self) {
  PVDocLink* link = pvDocLinkOfEditor(self.GetEditor());
  return link ? link->GetDocumentObject() : nullptr;
}

HRESULT document(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocumentObj* object = documentObjectOf(self);
  IDispatch* out = nullptr;
  // QueryInterface hands over a reference in out, which GiveDispatch then receives. Without a
  // document object the call still succeeds, and the script gets a null object.
  const HRESULT hr = object ? object->QueryInterface(IID__Document, reinterpret_cast<void**>(&out)) : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT containerNode(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.StructureEditor();
  PVDocumentObj* object = editor ? documentObjectOf(self) : nullptr;
  PVNode* container = editor ? editor->GetSelection()->GetContainer() : nullptr;
  // The root is not offered as a container node: a selection directly in the root gives null, the
  // same answer as having no editor or document object.
  if (!object || !container || container == editor->GetDocument()->GetRoot()) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = object->WrapNode(container, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT isInsertionPoint(PVSelectionObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = self.GetEditor();
  const bool empty = editor && editor->GetSelection() && editor->GetSelection()->IsCollapsed();
  return args.GiveBool(S_OK, empty ? VARIANT_TRUE : VARIANT_FALSE);
}

// Each row holds the member id, whether it is a method or a property read, and the handler.
// Templates let one handler serve several rows: the three selectNodeMember rows differ in their
// place code (0 before, 1 after, 2 content), and the rangeMember rows repeat their own id as the
// template argument, so both numbers in such a row must stay equal.
constexpr Member kMembers[] = {
    {0x6, kMethod, moveMember<278, 117>},
    {0x7, kMethod, moveMember<279, 118>},
    {0x8, kMethod, moveMember<284, 120>},
    {0x9, kMethod, moveMember<283, 119>},
    {0x18, kMethod, keyMember<160, 170, 132, 135>},
    {0x19, kMethod, keyMember<159, 154, 131, 130>},
    {0x1c, kMethod, gotoMember<true>},
    {0x1d, kMethod, gotoMember<false>},
    {0x1e, kMethod, collapse},
    {0x2e, kMethod, pvSelectionCommand<PVSelectElementOp::kCommandId>},
    {0x39, kMethod, pvSelectionCommand<303>},
    {0x3a, kMethod, pvSelectionCommand<301>},
    {0x42, kGet, isInsertionPoint},
    {0x44, kGet, containerNode},
    {0x45, kMethod, selectNodeMember<0>},
    {0x46, kMethod, selectNodeMember<1>},
    {0x47, kMethod, selectNodeMember<2>},
    {0x48, kMethod, pvSelectionCommand<152>},
    {0x49, kMethod, pvSelectionCommand<153>},
    {0x4a, kMethod, selectContainerContents},
    {0x53, kMethod, pvSelectionCommand<170>},
    {0x54, kMethod, pvSelectionCommand<154>},
    {0x55, kMethod, pvSelectionCommand<20112>},
    {0x56, kMethod, rangeMember<0x56>},
    {0x57, kMethod, rangeMember<0x57>},
    {0x58, kMethod, rangeMember<0x58>},
    {0x59, kMethod, rangeMember<0x59>},
    {0x5a, kMethod, moveToElement},
    {0x5d, kGet, document},
    {0x5e, kMethod, rangeMember<0x5e>},
    {0x5f, kMethod, rangeMember<0x5f>},
    {0x60, kMethod, rangeMember<0x60>},
    {0x81, kMethod, findInsertLocation},
    {0x8b, kMethod, findPasteLocation},
    {0x9d, kMethod, findInsertLocationNS},
    {0x9e, kMethod, moveToElementNS},
    {0x100, kMethod, select},
    {0x101, kGet, duplicate},
};

}  // namespace

std::span<const PVMember<PVSelectionObj>> PVSelectionObj::Members() {
  // Built once, on the first call, and kept for the life of the program, because the returned span
  // points into this vector's storage. The local table comes first, followed by the editing and
  // then the query members.
  static const std::vector<PVMember<PVSelectionObj>> members = [] {
    std::vector<PVMember<PVSelectionObj>> all(std::begin(kMembers), std::end(kMembers));
    for (auto part : {pvSelectionEditMembers(), pvSelectionQueryMembers()}) all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return members;
}

// A bound editor wins over the active one. For an unbound object the global is read on every call,
// so two calls on the same object can reach different editors if the active one changes between
// them.
PVDocEditor* PVSelectionObj::GetEditor() const { return editor_ ? editor_ : gActiveEditor; }

// Callers rely on a non-null result to dereference both GetDocument and GetSelection without
// further tests; dropping either condition here would break them.
PVDocEditor* PVSelectionObj::SelectionEditor() const {
  PVDocEditor* editor = GetEditor();
  return editor && editor->GetDocument() && editor->GetSelection() ? editor : nullptr;
}

PVDocEditor* PVSelectionObj::StructureEditor() const {
  PVDocEditor* editor = SelectionEditor();
  return editor && editor->IsStructureEditable() ? editor : nullptr;
}

HRESULT PVSelectionObj::RunCommand(int id) { return pvAutomationDispatchId(GetEditor(), id); }

HRESULT PVSelectionObj::RunCommand(PVCommand& command) { return pvAutomationDispatch(GetEditor(), command); }

HRESULT PVSelectionObj::CountCmd(int id, LONG count) {
  // Zero and negative counts are treated like 1 and run the plain command. A count of 3 is sent as
  // one command carrying the value 3, not as three commands.
  if (count <= 1) return RunCommand(id);
  PVCommand command(id, nullptr);
  command.SetInt(count);
  return RunCommand(command);
}

HRESULT PVSelectionObj::MoveCmd(LONG movementType, int moveId, int extendId) {
  return RunCommand(movementType == kExtend ? extendId : moveId);
}

// With the values 160, 170, 132, 135, no unit and no extension runs 160, a unit alone runs 170, an
// extension alone 132, and both together 135. Any nonzero argument counts as given.
HRESULT PVSelectionObj::KeyCmd(LONG unit, LONG extend, int a, int b, int c, int d) {
  if (extend != 0) return RunCommand(unit != 0 ? d : c);
  return RunCommand(unit != 0 ? b : a);
}

void PVSelectionObj::Select(const PVSpan& span) {
  PVDocEditor* editor = GetEditor();
  if (!editor) return;
  // The command is built on the address of this local position, which therefore has to stay alive
  // until the dispatch below has returned.
  PVCaretPos position(span, editor, true);
  PVCommand command(PVSetSelectionOp::kCommandId, &position, nullptr);
  pvAutomationDispatch(editor, command);
}

// The checks run from cheap to specific, and each later one depends on those before it: an editor,
// a node, one of our own wrapper objects, a model node behind it, and finally the same document. A
// missing editor ends quietly with S_OK, whereas a bad node reports an error to the script.
HRESULT PVSelectionObj::SelectNode(IDispatch* node, int where) {
  PVDocEditor* editor = StructureEditor();
  if (!editor) return S_OK;
  if (!node) return pvReportAutomationError(u"Error: Invalid node.");
  PVAutomationBase* object = PVAutomationBase::OwnObject(node);
  PVNode* model = object ? object->GetNode() : nullptr;
  // Type 9 is a document in the DOM. It has no parent to stand before or after in, so just its
  // content (2) can be selected; the other places fall through to the error below.
  if (object && object->GetNodeType() == 9) model = where == 2 ? object->GetNode() : nullptr;
  if (!model) return pvReportAutomationError(u"Error: Unable to select node.");
  // A span is made of offsets inside a container, so a node from another tree would give a place
  // that means nothing in this editor.
  if (model->GetRoot() != editor->GetDocument()->GetRoot()) return pvReportAutomationError(u"Node not in this document.");
  // The object cannot be null here, because the model node was obtained from it. A text node, type
  // 3, is accepted when its model node is a text marker, which pvSpanAtNode needs to work out the
  // run of characters.
  if (object->GetNodeType() == 3 && !model->IsTextMarker())
    return pvReportAutomationError(u"Error: Cannot select this text node.");
  PVSpan span;
  pvSpanAtNode(model, where, span);
  Select(span);
  return S_OK;
}
