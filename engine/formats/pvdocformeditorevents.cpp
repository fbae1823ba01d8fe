/*
 * Answers the events of one form on behalf of the editor that shows it. Forms are addressed by
 * index into a list that is rebuilt from the live hosts at each call, so an index holds only until
 * a host comes or goes. Selection and typing are sent as commands to the editor of the host's
 * document, while macros, messages and help go to services outside it.
 */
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

// Each side of the focus rectangle of a form that has none.
constexpr LONG kNoRect = -1;

// The command carries a pointer to the caller's span, not a copy made here. The span must
// therefore outlive the dispatch; a temporary in the call does, since it lives to the end of the
// full expression.
void selectIn(PVDocEditor& target, const PVSpan& span) {
  PVCommand select(PVSetSelectionOp::kCommandId, nullptr);
  select.SetPointer(const_cast<PVSpan*>(&span));
  pvDispatchCommand(target, select);
}

}  // namespace

void pvSetFormShiftKeyReader(PVShiftKeyReader reader) { gShiftKeyReader = reader; }

bool PVDocFormEditorEvents::IsShiftDown() { return gShiftKeyReader && gShiftKeyReader(); }

// Without engine macros the answer is false, the same as for a macro that did not run.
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
  // Sorting puts equal elements side by side, which std::unique needs, as it drops only adjacent
  // repeats. An element can have several hosts, one for each part: hosts on B, A, A become A, A, B
  // and then A, B.
  std::sort(elements.begin(), elements.end(),
            [](const PVNode* a, const PVNode* b) { return pvComparePoints(a, 0, b, 0) < 0; });
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  return elements;
}

// Gives -1 for an element that is not in the list, which covers null: CurrentFormIndex is -1 while
// no form is active.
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
  // An index outside the list leaves the selection as it is.
  if (form < 0 || std::size_t(form) >= elements.size()) return;
  selectIn(host_.GetTarget(), PVSpan(elements[std::size_t(form)], 0, 0));
}

void PVDocFormEditorEvents::SelectEndOfHostContent() {
  PVNode* element = host_.GetElement();
  if (!element) return;
  const PVUInt32 end = element->GetLength();
  // Start and end are the same offset, so this is a caret after the last content and selects
  // nothing.
  selectIn(host_.GetTarget(), PVSpan(element, end, end));
}

void PVDocFormEditorEvents::TypeCharacter(PVWChar c) {
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(c);
  pvDispatchCommand(host_.GetTarget(), typed);
}

// When an element has several forms, the oldest host answers for the index, since the live hosts
// are searched in the order they were made.
PVDocFormHost* PVDocFormEditorEvents::HostOfForm(int form) const {
  const std::vector<PVNode*> elements = FormElements();
  if (form < 0 || std::size_t(form) >= elements.size()) return nullptr;
  const PVNode* element = elements[std::size_t(form)];
  for (PVDocFormHost* other : PVDocFormHost::AllLive())
    if (&other->GetTarget() == &host_.GetTarget() && other->GetForm() && other->GetElement() == element) return other;
  return nullptr;
}

void PVDocFormEditorEvents::ShowFocusRect(int form, int position) {
  PVDocFormHost* shown = HostOfForm(form);
  PVDocFormWindow* window = shown ? shown->GetWindow() : nullptr;
  if (!window) return;
  LONG top = kNoRect, left = kNoRect, bottom = kNoRect, right = kNoRect;
  // GetForm is not null here, because HostOfForm passes over hosts without a form.
  if (shown->GetForm()->GetFocusRect(&top, &left, &bottom, &right, position) < 0) return;
  // The form answers -1 for each side when it has no such field.
  if (top == kNoRect && left == kNoRect && bottom == kNoRect && right == kNoRect) return;
  // The order of the sides differs between the two calls: the form fills in top, left, bottom,
  // right, and the window takes left, top, right, bottom.
  window->ShowScreenRect(left, top, right, bottom);
}

void PVDocFormEditorEvents::ShowMessage(std::u16string_view text) {
  // A string view need not end in a null character, which c_str() guarantees for the copy.
  const std::u16string shown(text);
  pvMessageBox(shown.c_str(), 0, u"");
}

void PVDocFormEditorEvents::ShowHelp(PVInt32 helpId) { pvShowHelpContext(static_cast<unsigned long>(helpId)); }
