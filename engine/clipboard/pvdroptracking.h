#pragma once

#include "base/core/pvtypes.h"
#include "engine/clipboard/pvdragdrop.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVNode;
class PVSpan;
struct PVDragRecord;

// What the drop target of a display asks of the dragged data and of the
// program's macros while it decides about a drag.
class PVDropContext {
public:
  virtual ~PVDropContext() = default;
  // Whether the dragged data offers the format.
  virtual bool Offers(std::u16string_view format) const = 0;
  virtual bool HasMacro(std::u16string_view name) const = 0;
  // Runs the macro with the dragged data current for automation.
  virtual void RunMacro(std::u16string_view name) = 0;
  // The document's drop formats, then the program's.
  virtual std::vector<PVDropFormat> EditorFormats() const { return {}; }
  virtual std::vector<PVDropFormat> DefaultFormats() const { return {}; }
};

// The drag state the program shares while data is dragged: the data object
// a drop or drag-over macro may read, whether a drag-over macro still
// accepts the drag, whether a drop landed in one of the program's document
// windows, and the selection a drag started in the program carries.
struct PVDragState {
  const void* currentData = nullptr;
  bool dragOverAccepted = true;
  bool droppedInside = false;
  // While the program drags a selection of its own: the editor, the range
  // as it was when the drag began (the drop caret moves the selection), and
  // its text.
  PVDocEditor* dragSource = nullptr;
  PVNode* sourceContainer = nullptr;
  PVUInt32 sourceStart = 0, sourceEnd = 0;
  std::u16string dragText;
};
PVDragState& pvDragState();

// The text of a range: the characters of a text container, or the text of
// every node of the range in document order.
std::u16string pvSpanText(const PVSpan& span);

// Starts a drag of the editor's selection; the text offered, empty when
// there is nothing to drag (then no drag starts).
std::u16string pvBeginSelectionDrag(PVDocEditor& editor);
// Where a drag of the program's own selection comes down in the target: the
// position under the pointer, and the element whose start-tag label the
// pointer is on (null elsewhere).
struct PVDropHit {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  PVNode* startTagOf = nullptr;
};
// A drop of the dragged selection. On the start tag of the one element
// dragged, or inside the dragged range (with its ends for a move), it only
// selects (command 372): the element, or the node under the pointer.
// Otherwise the range's markup goes in: a move within one document is
// command 281; a copy, or a move into another document, pastes a fragment
// of the range (command 81) and a move then deletes the range (command 40)
// only when the paste changed the target. True when something was done.
bool pvDropDraggedSelection(PVDocEditor& target, const PVDropHit& hit, bool move);
// Markup dropped in the program's own format goes in at the editor's caret
// as the elements it holds (a paste of that markup, with its drop events);
// markup the document type cannot read goes in as text. True when dropped.
bool pvDropMarkup(PVDocEditor& editor, const std::u16string& markup);
// The drag ended: a move whose drop landed outside the program deletes the
// dragged range (command 40). The drag state is cleared.
void pvEndSelectionDrag(bool moved);

// The first offered format of the document's or the program's lists.
std::optional<PVDropFormat> pvOfferedDropFormat(const PVDropContext& context);
// Text, or a format that has an "On_Drop_" macro.
bool pvIsAcceptableDrag(const PVDropContext& context);
// A link whose path names an image file (by the image extensions).
bool pvIsImageUrl(std::u16string_view url);
// Runs the "On_Drop_" macro of the first offered format; false when there is none.
bool pvRunFormatDropMacro(PVDropContext& context);
// The effect after the "On_Drag_Over_" macro of the first offered format:
// none when the macro cleared the accepted flag (for this position only).
unsigned pvDragOverMacroEffect(PVDropContext& context, unsigned effect);
// Offers the drag to the editor's drag observers; true when one took it
// (its effect is then in the record).
bool pvOfferToDragObservers(PVDocEditor& editor, PVDragRecord& record);
