/*
 * Keeps the program's one clipboard pointer, which it never deletes, and one paste state; setting
 * a clipboard returns the previous one for restoring.
 */
#include "engine/pveditorclipboard.h"

namespace {

PVEditorClipboard* gClipboard = nullptr;

}  // namespace

PVEditorClipboard* pvSetEditorClipboard(PVEditorClipboard* clipboard) {
  PVEditorClipboard* previous = gClipboard;
  gClipboard = clipboard;
  return previous;
}

PVEditorClipboard* pvEditorClipboard() { return gClipboard; }

PVPasteState& pvPasteState() {
  static PVPasteState state;
  return state;
}
