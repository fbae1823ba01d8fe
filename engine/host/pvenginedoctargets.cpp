// The engine's document targets as the commands and automation reach them:
// which commands a document-less state allows, finding, cycling through and
// activating the open documents.
#include "engine/host/pvengineservices.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <array>

namespace {

constexpr PVUInt16 kMsgActivating = 3706;
constexpr PVInt32 kCmdActivateNextFile = 295;

// The commands that are never allowed at this level.
constexpr std::array<PVInt32, 12> kNotAllowed = {115,   116,   139,   313,   314,   315,
                                                 20804, 20818, 20820, 20824, 57603, 57604};

}  // namespace

bool PVEngineServices::IsCommandAllowed(PVInt32 commandId) {
  // Only the listed numbers are refused; any other number passes, even one that no command has.
  return std::find(kNotAllowed.begin(), kNotAllowed.end(), commandId) == kNotAllowed.end();
}

PVDocEditor* PVEngineServices::NextDocTarget(const PVDocEditor* target) {
  // The state is marked as changed even when the call then finds no editor.
  SetStateChanged(true);
  const int count = GetDocumentTargetCount();
  if (!docCycling_ || count == 0) return nullptr;
  // With three targets and index 2 the steps try 0, 1 and 2; an unlisted target has index -1, and
  // its steps try 0, 1 and 2 as well. The last step comes back to the target itself, so a lone
  // editor is its own successor. Entries that are not editors are skipped.
  const int index = FindDocumentTarget(target);
  // Past the last one (or from one that is not listed) the walk starts again.
  for (int step = 1; step <= count; ++step)
    if (auto* next = dynamic_cast<PVDocEditor*>(GetDocumentTarget((index + step) % count))) return next;
  return nullptr;
}

PVDocEditor* PVEngineServices::FindDocTargetByName(std::u16string_view name) const {
  // The title has to match exactly, case included, unlike a path.
  auto matches = [&](const PVDocEditor& editor) { return editor.GetTitle() == name; };
  return FindDocTarget(matches);
}

PVDocEditor* PVEngineServices::FindDocTargetByPath(std::u16string_view path) const {
  auto matches = [&](const PVDocEditor& editor) {
    const PVWChar* file = editor.GetFileName();
    // An editor without a file name matches no path, not even an empty one.
    return file && pvEqualNoCase(file, path);
  };
  return FindDocTarget(matches);
}

PVDocEditor* PVEngineServices::FindDocTarget(const std::function<bool(const PVDocEditor&)>& matches) const {
  // The active editor wins over a match earlier in the list, and it is the only candidate while
  // docCycling_ is off.
  if (gActiveEditor && matches(*gActiveEditor)) return gActiveEditor;
  if (!docCycling_) return nullptr;
  for (int i = 0; i < GetDocumentTargetCount(); ++i)
    if (auto* editor = dynamic_cast<PVDocEditor*>(GetDocumentTarget(i)); editor && matches(*editor)) return editor;
  return nullptr;
}

bool PVEngineServices::ActivateDocTarget(PVDocEditor* target, bool announce) {
  if (!target) return false;
  if (announce) {
    std::u16string text;
    pvInfoBox(pvFormatMessageString(text, kMsgActivating, target->GetTitle().c_str()).c_str());
  }
  // The target travels with the command, and the chain does the activating. The true below says
  // that the command was sent, not that it was carried out.
  PVCommand activate(kCmdActivateNextFile, target, nullptr);
  pvDispatchToChain(activate);
  return true;
}

bool PVEngineServices::ActivateDocumentByPath(std::u16string_view path, bool announce) {
  // A path that no editor has gives a null target, which is answered with false before anything is
  // announced.
  return ActivateDocTarget(FindDocTargetByPath(path), announce);
}
