/*
 * Runs the pretty printer over markup with what one editor knows: its document type's options, the
 * indentation settings and which elements its main display shows inline. The formatting paths take
 * the options from the editor first and give the markup back unchanged when printing is forbidden.
 * Otherwise a PVEditorElementInfo is built for that single run and passed to the printer. It
 * caches answers and node pointers, so it must not be kept across a change to the document.
 */
#include "engine/editor/pveditorprettyprint.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/writer/pretty/pvprettyprinter.h"

#include <memory>

namespace {

// A display answers -1 for a node it has no style for; that value is not listed here, so such an
// element ends up inline.
bool IsBlockDisplay(PVInt32 display) { return display == 0 || display == 2 || display == 3 || display == 5; }

std::u16string LineEndOf(const PVDocument& document) {
  switch (document.GetPrologMode()) {
    case PVDocument::kLineEndCR: return u"\r";
    case PVDocument::kLineEndCRLF: return u"\r\n";
    default: return u"\n";
  }
}

// What the printer takes from the settings and the editor's document: its
// elements, the indentation of the source view and the document's line end.
PVPrettyPrintEnvironment EnvironmentOf(PVDocEditor& editor, const PVPrettyElementInfo* elements) {
  const PVStartupSettings& settings = pvSettings();
  PVPrettyPrintEnvironment environment;
  environment.elements = elements;
  environment.useTabs = settings.source_view_use_tabs;
  // A size of zero or less falls back to 3, so the printer always gets a positive width.
  environment.tabSize = settings.source_view_tab_size > 0 ? settings.source_view_tab_size : 3;
  if (PVDocument* document = editor.GetDocument()) environment.lineBreak = LineEndOf(*document);
  return environment;
}

}  // namespace

bool PVEditorElementInfo::IsInline(std::u16string_view name) const {
  std::u16string key(name);
  const auto known = answers_.find(key);
  if (known != answers_.end()) return known->second;
  const bool answer = StyleIsInline(name);
  answers_.emplace(std::move(key), answer);
  return answer;
}

// Each failed step falls back to inline: no document type or display, a negative id for an unknown
// name, or no such element in the tree. Only the first element of a type is asked, so its display
// value stands for all others of that type.
bool PVEditorElementInfo::StyleIsInline(std::u16string_view name) const {
  PVDocument* document = editor_.GetDocument();
  PVDocType* docType = document ? document->GetDocType() : nullptr;
  PVEditorDisplay* display = editor_.GetMainDisplay();
  if (!docType || !display) return true;
  const PVInt16 id = docType->ElementIdByName(std::u16string(name).c_str());
  const PVNode* element = id < 0 ? nullptr : FirstElement(id);
  return !element || !IsBlockDisplay(display->GetDisplayValue(element));
}

const PVNode* PVEditorElementInfo::FirstElement(PVInt16 id) const {
  if (!walked_) {
    // The flag, not an empty map, records the walk, so a document without elements is not walked
    // again for each name.
    walked_ = true;
    PVDocument* document = editor_.GetDocument();
    PVNode* root = document ? document->GetRoot() : nullptr;
    for (PVNode* n = root; n; n = n->NextInSubtree(root))
      if (n->IsElement()) firstElements_.emplace(n->GetElementId(), n);
  }
  const auto found = firstElements_.find(id);
  return found == firstElements_.end() ? nullptr : found->second;
}

// The object is made once and refilled from the document type on each call, so a pointer from an
// earlier call sees the new values. Without a document type it keeps what it held.
PVPrettyPrintSettings* PVDocEditor::GetPrettyPrintOptions() {
  if (!prettyPrintOptions_) prettyPrintOptions_ = std::make_unique<PVPrettyPrintSettings>();
  PVDocument* document = GetDocument();
  if (PVDocType* docType = document ? document->GetDocType() : nullptr) docType->GetPrettyPrintOptions(*prettyPrintOptions_);
  return prettyPrintOptions_.get();
}

PVMarkupFormatter pvMarkupFormatter(PVDocEditor& editor) {
  if (!pvSettings().pretty_printing_enabled) return {};
  const PVPrettyPrintOptions* options = editor.GetPrettyPrintOptions();
  if (!options || options->noPrettyPrinting) return {};
  // The formatter holds the editor by reference and must not outlive it. The options are read
  // again when it runs.
  return [&editor](std::u16string_view markup, const PVMarkupSink& sink) { pvFormatEditorMarkup(editor, markup, sink); };
}

void pvFormatEditorMarkup(PVDocEditor& editor, std::u16string_view markup, const PVMarkupSink& sink) {
  const PVPrettyPrintOptions* options = editor.GetPrettyPrintOptions();
  if (!options || options->noPrettyPrinting) {
    sink(markup);
    return;
  }
  // Declared before the printer because the environment stores only its address.
  const PVEditorElementInfo elements(editor);
  PVPrettyPrinter printer(options, EnvironmentOf(editor, &elements));
  printer.FormatInto(markup, sink);
}

std::u16string pvFormatInsertedMarkup(PVDocEditor& editor, std::u16string_view markup, int indent) {
  if (!pvSettings().pretty_printing_enabled) return std::u16string(markup);
  return pvReformatMarkup(editor, markup, indent);
}

std::u16string pvReformatMarkup(PVDocEditor& editor, std::u16string_view markup, int indent) {
  const PVPrettyPrintOptions* options = editor.GetPrettyPrintOptions();
  if (!options || options->noPrettyPrinting) return std::u16string(markup);
  const PVEditorElementInfo elements(editor);
  PVPrettyPrinter printer(options, EnvironmentOf(editor, &elements));
  return printer.Format(markup, 1, indent).value_or(std::u16string(markup));
}
