#include "styleeditor/pvstylecommands.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvformat.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvstylecommandfactory.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcssselector.h"
#include "styleeditor/propsheet/pvstylepropsheet.h"
#include "styleeditor/pvstylesheetfile.h"

#include <new>

namespace {

constexpr PVUInt16 kMsgNoSelector = 63521;
constexpr int kDeleteRule = 467;

PVStylePropSheetWindow& sheetWindow() {
  static PVStylePropSheetWindow window;
  return window;
}

// The element of the caret: its container, or the element holding it.
const PVElement* caretElement(PVDocEditor& editor) {
  PVNode* node = editor.GetSelection() ? editor.GetSelection()->GetContainer() : nullptr;
  while (node && !node->IsElement()) node = node->GetParent();
  return static_cast<const PVElement*>(node);
}

void refuseName(std::u16string_view name) {
  std::u16string text;
  pvFormatMessageString(text, kMsgNoSelector, std::u16string(name).c_str());
  pvErrorBox(text.c_str());
}

// The property sheet of the command's variant over the editor's sheet: the
// edited rule, none when it was cancelled or had nothing to offer.
PVEditedStyleRule runSheet(PVDocEditor& editor, PVCommand& command) {
  PVDocument* document = editor.GetDocument();
  if (!document || !sheetWindow()) return {};
  PVDocType* doctype = document->GetDocType();
  std::unique_ptr<PVStylePropSheet> sheet =
      pvMakeStylePropSheet(command.GetCommandId(), pvEditorStyleSheet(editor), PVCssContext{doctype});
  void* parent = nullptr;
  if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    const PVWChar* selector = args->NextString();
    parent = args->NextObject();
    if (!selector || !parent) return {};
    if (!sheet->OpenForSelector(selector)) {
      refuseName(selector);
      return {};
    }
  } else if (command.GetValueKind() == PVCommand::kNone) {
    const PVElement* element = caretElement(editor);
    const PVWChar* name = element ? element->GetQualifiedElementName(doctype) : nullptr;
    if (!name) return {};
    sheet->OpenForElement(element, name);
    if (sheet->GetCandidates().Empty()) {
      refuseName(name);
      return {};
    }
  } else {
    return {};
  }
  if (!sheetWindow()(*sheet, parent)) return {};
  sheet->BuildResult();
  return sheet->TakeResult();
}

PVOperation* deleteRule(PVDocEditor& editor, PVCommand& command) {
  const PVWChar* selector = command.GetString();
  if (!selector || !readCssSelector(selector, 0)) pvThrowDefaultFailure();
  return pvCheckAlloc(new (std::nothrow)
                          PVRemoveCssRuleOperation(kDeleteRule, &editor, pvEditorStyleSheetFile(editor), selector));
}

PVOperation* editRule(PVDocEditor& editor, PVCommand& command) {
  auto run = [&editor](PVCommand& given) { return runSheet(editor, given); };
  return pvCheckAlloc(new (std::nothrow) PVEditStyleOperation(command.GetCommandId(), &editor,
                                                              pvEditorStyleSheetFile(editor), run));
}

}  // namespace

void pvSetStylePropSheetWindow(PVStylePropSheetWindow window) { sheetWindow() = std::move(window); }

void pvInstallStyleCommands() {
  pvSetStyleCommandFactory([](PVDocEditor& editor, PVCommand& command) -> PVOperation* {
    if (command.GetCommandId() == kDeleteRule) return deleteRule(editor, command);
    return editRule(editor, command);
  });
}
