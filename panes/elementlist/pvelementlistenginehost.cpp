/*
 * Answers the element list's questions from the global engine and active editor, and passes window
 * matters to optional callbacks. With no callback or engine set, each such call falls back to a
 * default or does nothing.
 */
#include "panes/elementlist/pvelementlistenginehost.h"

#include "base/pvrc/pvinigetters.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "panes/pvpanedispatch.h"

PVDocEditor* PVElementListEngineHost::ActiveEditor() { return gActiveEditor; }

int PVElementListEngineHost::ActiveViewType() {
  if (viewType) return viewType();
  return gActiveEditor && gActiveEditor->IsSourceMode() ? kPlainTextView : kStyledView;
}

void PVElementListEngineHost::RunEventMacro(std::u16string_view name) {
  // The cast gives null for a missing engine or one without these services, and the macro is then
  // skipped.
  if (auto* engine = dynamic_cast<PVEngineServices*>(gEngine)) engine->RunMacro(name, 0);
}

bool PVElementListEngineHost::RunNamedMacro(std::u16string_view name) {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  // False without a host lets Apply go on to dispatch its command.
  return host && host->RunNamedMacro(name);
}

void PVElementListEngineHost::Dispatch(PVDocEditor& editor, PVCommand& command) {
  pvDispatchPaneCommand(editor, command);
}

void PVElementListEngineHost::FocusDocument() {
  if (focusDocument) focusDocument();
}

bool PVElementListEngineHost::IncludeRequiredElements() { return pvGetIniBool(u"include_required_elements", true); }

bool PVElementListEngineHost::AskNewElement(NewElement& element, bool (*accept)(const NewElement&)) {
  // An unset callback counts as a cancelled dialog, so DefineNewElement stops.
  return askNewElement && askNewElement(element, accept);
}
