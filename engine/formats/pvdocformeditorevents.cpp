#include "engine/formats/pvdocformeditorevents.h"

#include "base/commands/pvcommand.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvhelprequests.h"
#include "engine/macros/pvenginemacros.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvnode.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <string>

namespace {

PVShiftKeyReader gShiftKeyReader = nullptr;

void selectIn(PVDocEditor& target, const PVSpan& span) {
  PVCommand select(PVSetSelectionOp::kCommandId, nullptr);
  select.SetPointer(const_cast<PVSpan*>(&span));
  pvDispatchCommand(target, select);
}

}  // namespace

void pvSetFormShiftKeyReader(PVShiftKeyReader reader) { gShiftKeyReader = reader; }

bool PVDocFormEditorEvents::IsShiftDown() { return gShiftKeyReader && gShiftKeyReader(); }

bool PVDocFormEditorEvents::RunMacro(std::u16string_view name) {
  PVEngineMacros* macros = pvEngineMacros();
  return macros && macros->RunMacroChecked(name, 0);
}

// The elements of the host's document whose host holds a form, each once.
std::vector<PVNode*> PVDocFormEditorEvents::FormElements() const {
  std::vector<PVNode*> elements;
  for (const PVDocFormHost* other : PVDocFormHost::AllLive())
    if (&other->GetTarget() == &host_.GetTarget() && other->GetForm() && other->GetElement())
      elements.push_back(other->GetElement());
  std::sort(elements.begin(), elements.end(),
            [](const PVNode* a, const PVNode* b) { return pvComparePoints(a, 0, b, 0) < 0; });
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  return elements;
}

int PVDocFormEditorEvents::IndexOf(const PVNode* element) const {
  const std::vector<PVNode*> elements = FormElements();
  const auto found = std::find(elements.begin(), elements.end(), element);
  return found == elements.end() ? -1 : int(found - elements.begin());
}

int PVDocFormEditorEvents::FormCount() { return int(FormElements().size()); }
int PVDocFormEditorEvents::HostFormIndex() { return IndexOf(host_.GetElement()); }
int PVDocFormEditorEvents::CurrentFormIndex() { return IndexOf(pvActiveFormNode(host_.GetTarget())); }

void PVDocFormEditorEvents::SelectFormStart(int form) {
  const std::vector<PVNode*> elements = FormElements();
  if (form < 0 || std::size_t(form) >= elements.size()) return;
  selectIn(host_.GetTarget(), PVSpan(elements[std::size_t(form)], 0, 0));
}

void PVDocFormEditorEvents::SelectEndOfHostContent() {
  PVNode* element = host_.GetElement();
  if (!element) return;
  const PVUInt32 end = element->GetLength();
  selectIn(host_.GetTarget(), PVSpan(element, end, end));
}

void PVDocFormEditorEvents::TypeCharacter(PVWChar c) {
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(c);
  pvDispatchCommand(host_.GetTarget(), typed);
}

// The display does not scroll to a rectangle inside a form's window yet: the
// form's window is placed where its element is drawn.
void PVDocFormEditorEvents::ShowFocusRect(int, int) {}

void PVDocFormEditorEvents::ShowMessage(std::u16string_view text) {
  const std::u16string shown(text);
  pvMessageBox(shown.c_str(), 0, u"");
}

void PVDocFormEditorEvents::ShowHelp(PVInt32 helpId) { pvShowHelpContext(static_cast<unsigned long>(helpId)); }
