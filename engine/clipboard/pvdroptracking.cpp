/*
 * Judges a drag over an editor and carries out its drop. The first offered format that the
 * document's or the program's lists name decides which drop or drag-over macro runs. A dropped
 * selection ends as a plain selection, a pasted fragment or a move within its document, each
 * through a dispatched command. The steps share one static PVDropTracking: pvDropDraggedSelection
 * marks the drop as inside, and pvFinishSelectionDrag, which comes last, reads that mark to decide
 * whether to delete the source, then resets the state.
 */
#include "engine/clipboard/pvdroptracking.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/clipboard/pvfragmentoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvdeleteselectionoperation.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdragoffer.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/clipboard/pvselectiondrag.h"
#include "engine/host/pvenginebase.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"

#include <memory>

namespace {

// Clears the current data object however the macro ends.
class CurrentData {
public:
  explicit CurrentData(const void* data) { pvDropTracking().currentData = data; }
  ~CurrentData() { pvDropTracking().currentData = nullptr; }
};

// The path of a link without its query and fragment.
std::u16string_view linkPath(std::u16string_view url) {
  // Without either sign the search gives npos, and substr keeps the whole address.
  return url.substr(0, url.find_first_of(u"?#"));
}

// The characters of [from, to) of a node's text; a child's position (the
// placeholder 0) gives the child's whole text.
void appendText(const PVNode& node, PVUInt32 from, PVUInt32 to, std::u16string& out) {
  if (!node.HasText()) return;
  const PVWChar* text = static_cast<const PVContentNode&>(node).GetText();
  // With "ab", a placeholder and "c", and a child holding "xy" at 2, the range [1, 4) gives
  // "bxyc". An end past the text stops at the node's length.
  for (PVUInt32 i = from; i < to && i < node.GetLength(); ++i) {
    if (text[i] != 0) {
      out.push_back(text[i]);
      continue;
    }
    const PVNode* child = node.FirstChildAtOrAfter(i);
    // The search may return a later child, so the anchor must match; a placeholder without its own
    // child adds nothing.
    if (child && child->GetAnchor() == i) appendText(*child, 0, child->GetLength(), out);
  }
}

}  // namespace

PVDropTracking& pvDropTracking() {
  static PVDropTracking state;
  return state;
}

std::optional<PVDropFormat> pvOfferedDropFormat(const PVDropContext& context) {
  return pvFindDropFormat(context.EditorFormats(), context.DefaultFormats(),
                          [&](std::u16string_view format) { return context.Offers(format); });
}

bool pvIsAcceptableDrag(const PVDropContext& context) {
  // Plain text needs no macro, so the format lists are consulted only without it.
  if (context.Offers(kUnicodeTextFormat) || context.Offers(kTextFormat)) return true;
  const std::optional<PVDropFormat> format = pvOfferedDropFormat(context);
  return format && context.HasMacro(pvDropMacroName(format->name));
}

bool pvIsImageUrl(std::u16string_view url) {
  // The query goes before the name is cut out because it may hold a slash: "pics/a.png?from=/x"
  // must give "a.png", not "x".
  const std::u16string_view path = linkPath(url);
  const std::size_t slash = path.find_last_of(u'/');
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  return !name.empty() && pvIsImageFile(name);
}

bool pvRunFormatDropMacro(PVDropContext& context) {
  const std::optional<PVDropFormat> format = pvOfferedDropFormat(context);
  if (!format) return false;
  const std::u16string macro = pvDropMacroName(format->name);
  // Only the first offered format counts: a macro for a later one is not tried.
  if (!context.HasMacro(macro)) return false;
  CurrentData current(&context);
  context.RunMacro(macro);
  return true;
}

unsigned pvDragOverMacroEffect(PVDropContext& context, unsigned effect) {
  const std::optional<PVDropFormat> format = pvOfferedDropFormat(context);
  if (!format) return effect;
  const std::u16string macro = pvDragOverMacroName(format->name);
  if (!context.HasMacro(macro)) return effect;
  PVDropTracking& state = pvDropTracking();
  // Set before the run, so a macro that leaves the flag alone accepts the drag.
  state.dragOverAccepted = true;
  {
    CurrentData current(&context);
    context.RunMacro(macro);
  }
  // Read before the reset below, which would otherwise wipe out the macro's refusal.
  const bool accepted = state.dragOverAccepted;
  state.dragOverAccepted = true;
  return accepted ? effect : unsigned(kDropNone);
}

bool pvOfferToDragObservers(PVDocEditor& editor, PVDragRecord& record) {
  // A value left from an earlier offer would keep the observers from being asked. Once one takes
  // the drag, the loop passes over the rest.
  record.taken = false;
  editor.GetObservers().drag.ForEach([&](PVDragObserver& observer) {
    if (!record.taken) observer.OnDragOver(record);
  });
  return record.taken;
}

std::u16string pvSpanText(const PVSpan& span) {
  std::u16string text;
  if (const PVNode* container = span.GetContainer()) appendText(*container, span.GetStart(), span.GetEnd(), text);
  return text;
}

namespace {

bool dispatchOn(PVDocEditor& editor, PVNode* container, PVUInt32 start, PVUInt32 end, PVCommand& command) {
  // The delete and move commands find the dragged range through the editor's selection, so it is
  // set first; the former selection is not restored here.
  editor.SetSelection(PVCaretPos(PVSpan(container, start, end), &editor, false));
  return pvDispatchCommand(editor, command);
}

// Callers check beforehand that the drag has a source.
bool deleteSource(const PVSelectionDrag& drag) {
  PVCommand remove(PVDeleteSelectionOperation::kCommandId, nullptr);
  return dispatchOn(*drag.GetSource(), drag.GetContainer(), drag.GetStart(), drag.GetEnd(), remove);
}

// Whether the position lies in the dragged range; with loose, its ends count
// as inside too.
bool insideSource(const PVSelectionDrag& drag, const PVNode* node, PVUInt32 offset, bool loose) {
  // For a range from 3 to 7, loose accepts offsets 3 to 7 and the strict test only 4 to 6.
  if (node == drag.GetContainer())
    return loose ? offset >= drag.GetStart() && offset <= drag.GetEnd()
                 : offset > drag.GetStart() && offset < drag.GetEnd();
  // A deeper position is judged by its ancestor directly under the container: with the range 3 to
  // 7, an anchor of 3 is inside and one of 7 is outside. A node not below the container reaches
  // the root and gives false.
  for (const PVNode* n = node; n; n = n->GetParent()) {
    if (n->GetParent() != drag.GetContainer()) continue;
    return n->GetAnchor() >= drag.GetStart() && n->GetAnchor() < drag.GetEnd();
  }
  return false;
}

bool selectIn(PVDocEditor& editor, const PVSpan& span) {
  PVCommand select(PVSetSelectionOp::kCommandId, nullptr);
  // The command holds only the address, so the span must outlive the dispatch.
  select.SetPointer(const_cast<PVSpan*>(&span));
  return pvDispatchCommand(editor, select);
}

// A node takes one position in its parent: anchor 5 gives the span 5 to 6. The node must have a
// parent.
PVSpan overNode(PVNode* node) { return PVSpan(node->GetParent(), node->GetAnchor(), node->GetAnchor() + 1); }

// The dragged range's one node, or null when it holds more or less.
PVNode* singleDraggedNode(const PVSelectionDrag& drag) {
  if (drag.GetEnd() != drag.GetStart() + 1) return nullptr;
  PVNode* node = drag.GetContainer()->FirstChildAtOrAfter(drag.GetStart());
  // One position can also be a character; the search then returns a later child or null, and the
  // anchor test rejects it.
  return node && node->GetAnchor() == drag.GetStart() ? node : nullptr;
}

// The range's markup pasted in the target as a fragment; a move deletes the
// range when the target changed, or the paste says it succeeded.
bool pasteDraggedFragment(const PVSelectionDrag& drag, PVDocEditor& target, PVSpan at, bool move) {
  const std::unique_ptr<PVDocument> fragment =
      drag.GetSource()->CopySpanToNewDocument(drag.GetRange());
  if (!fragment) return false;
  // Taken before the paste, so that a dispatch that returns false but still altered the target
  // counts as pasted.
  const PVInt32 changes = target.GetChangeCount();
  PVCommand paste(pvcmd::kPasteFragment, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(fragment.get()));
  args->Append(PVCommandArg::MakeObject(&at));
  paste.SetArgs(std::move(args));
  const bool pasted = pvDispatchCommand(target, paste) || target.GetChangeCount() != changes;
  // Deleted only after the paste, so a failed one leaves the source whole. The result tells of the
  // paste, not of this deletion.
  if (pasted && move) deleteSource(drag);
  return pasted;
}

bool moveWithinDocument(const PVSelectionDrag& drag, PVSpan at) {
  PVCommand move(PVMoveSelectionOperation::kCommandId, nullptr);
  move.SetPointer(&at);
  return dispatchOn(*drag.GetSource(), drag.GetContainer(), drag.GetStart(), drag.GetEnd(), move);
}

}  // namespace

bool pvDropDraggedSelection(const PVSelectionDrag& drag, PVDocEditor& target, const PVDropHit& hit, bool move) {
  // Set before any test, so even a refused drop counts as inside and pvFinishSelectionDrag leaves
  // the source alone.
  pvDropTracking().droppedInside = true;
  if (!drag.GetSource() || !hit.node || !drag.GetContainer()) return false;
  const bool sameEditor = drag.GetSource() == &target;
  if (hit.startTagOf) {
    // Only the one dragged element, dropped on its own start tag, selects.
    if (!sameEditor || hit.startTagOf != singleDraggedNode(drag) || !hit.startTagOf->GetParent()) return false;
    return selectIn(target, overNode(hit.startTagOf));
  }
  // Passing move as loose makes the ends differ: for a range from 3 to 7, a move dropped at 7 only
  // sets the caret, while a copy dropped there is pasted.
  if (sameEditor && insideSource(drag, hit.node, hit.offset, move)) {
    // A node of the range under the pointer is selected whole; in the
    // range's own container the caret goes where the pointer is.
    if (hit.node != drag.GetContainer() && hit.node->GetParent()) return selectIn(target, overNode(hit.node));
    return selectIn(target, PVSpan(hit.node, hit.offset, hit.offset));
  }
  const PVSpan at(hit.node, hit.offset, hit.offset);
  // Documents are compared, not editors, so a move between two editors of one document also takes
  // the move command, run in the source editor.
  if (!move || drag.GetSource()->GetDocument() != target.GetDocument())
    return pasteDraggedFragment(drag, target, at, move);
  return moveWithinDocument(drag, at);
}

bool pvDropMarkup(PVDocEditor& editor, const std::u16string& markup) {
  if (markup.empty()) return false;
  // Travels as the command's pointer value, which pvPasteClipboard prefers to the installed
  // clipboard; true marks the text as the program's own format.
  PVDroppedData dropped(markup, true);
  PVCommand paste(pvcmd::kPaste, &dropped, nullptr);
  return pvDispatchCommand(editor, paste);
}

void pvFinishSelectionDrag(PVEngineBase& engine, bool moved) {
  const PVSelectionDrag& drag = engine.GetSelectionDrag();
  // This comes before the two calls below: the deletion still needs the drag's range, and the test
  // needs the inside mark.
  if (moved && !pvDropTracking().droppedInside && drag.GetSource()) deleteSource(drag);
  engine.EndDragFrom();
  pvDropTracking() = PVDropTracking{};
}
