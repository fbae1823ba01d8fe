#pragma once

// One display of an editor's document as the tests see it: its surface,
// its window and a picture of all it shows.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "layout/boxes/pvboxdump.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/root/pvlinetable.h"
#include "layout/tests/displaytestsupport.h"
#include "layout/tests/layouttestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <algorithm>
#include <string>

inline std::u16string displaySheet(const char* name) { return pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + name); }

// One display of the document with its surface and window.
struct EditorView {
  RecordingDisplay surface;
  RecordingHost host;
  PVDocDisplay* display = nullptr;

  // Which line table the layout has: the same while the view follows edits
  // in place (a table made again may lie at the address of the one it
  // replaced, so the address does not tell).
  PVUInt64 Lines() const { return display->GetLayoutRoot()->GetLineTable()->GetSerial(); }

  // The box tree and every drawing call of a paint of the whole content.
  std::string Picture() {
    PVLayoutRoot* root = display->GetLayoutRoot();
    if (!root || !root->GetRootBox()) return "no layout";
    host.height = std::min<PVInt32>(display->GetContentHeight() + 20, 30000);
    surface.calls.clear();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    std::string picture = pvDumpBoxTree(*root->GetRootBox());
    for (const std::string& call : surface.calls) picture += call + "\n";
    return picture;
  }
};

// A key typed into an editor, and a command sent to it, as its displays hand them on.
inline bool pvTypeInto(PVCmdTarget& editor, PVWChar c) {
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(c);
  return pvDispatchCommand(editor, typed);
}
inline bool pvSendTo(PVCmdTarget& editor, PVInt32 id) {
  PVCommand command(id, nullptr);
  return pvDispatchCommand(editor, command);
}
