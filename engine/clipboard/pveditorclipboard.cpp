/*
 * Holds the installed clipboard and the state that pastes and macros share, and lets data carried
 * by a command take precedence over that clipboard.
 */
#include "engine/clipboard/pveditorclipboard.h"

#include "base/commands/pvcommand.h"

namespace {

PVEditorClipboard* gClipboard = nullptr;

}  // namespace

PVEditorClipboard* pvSetEditorClipboard(PVEditorClipboard* clipboard) {
  PVEditorClipboard* previous = gClipboard;
  gClipboard = clipboard;
  return previous;
}

PVEditorClipboard* pvEditorClipboard() { return gClipboard; }

const PVEditorClipboard* pvPasteClipboard(const PVCommand& command) {
  // The cast is unchecked, so a paste command's pointer must be a PVEditorClipboard or null.
  if (void* dropped = command.GetPointer()) return static_cast<const PVEditorClipboard*>(dropped);
  return gClipboard;
}

PVPasteState& pvPasteState() {
  static PVPasteState state;
  return state;
}

void pvPutDropText(std::u16string_view text) {
  PVPasteState& state = pvPasteState();
  state.pastedText = text;
  // Without the guard, only pastedText changes.
  if (state.guard) state.replacementDropText = state.pastedText;
}
