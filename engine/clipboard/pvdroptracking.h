#pragma once

#include "base/core/pvtypes.h"
#include "engine/clipboard/pvdragdrop.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVEngineBase;
class PVSelectionDrag;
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

// What the program's drop targets share while data is dragged over them:
// the data object a drop or drag-over macro may read, whether a drag-over
// macro still accepts the drag, and whether a drop landed in one of the
// program's document windows.
struct PVDropTracking {
  const void* currentData = nullptr;
  bool dragOverAccepted = true;
  bool droppedInside = false;
};
PVDropTracking& pvDropTracking();

// The text of a range: the characters of a text container, or the text of
// every node of the range in document order.
std::u16string pvSpanText(const PVSpan& span);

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
bool pvDropDraggedSelection(const PVSelectionDrag& drag, PVDocEditor& target, const PVDropHit& hit, bool move);
// Markup dropped in the program's own format goes in at the editor's caret
// as the elements it holds (a paste of that markup, with its drop events);
// markup the document type cannot read goes in as text. True when dropped.
bool pvDropMarkup(PVDocEditor& editor, const std::u16string& markup);
// The engine's drag of a selection ended: a move whose drop landed outside
// the program deletes the dragged range (command 40); then the engine
// forgets the drag and the drop state is cleared.
void pvFinishSelectionDrag(PVEngineBase& engine, bool moved);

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
