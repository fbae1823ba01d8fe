/*
 * Parses markup text into a fragment, asks the validator whether a fragment may go in, and pastes
 * text by dispatching a command. The check and the paste work on a collapsed copy of the caller's
 * span, which changes only after a paste succeeds. Inserting does not run the check, so a caller
 * that wants the rules' answer has to ask for it first.
 */
#include "engine/clipboard/pvmarkupfragments.h"

#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvnewnodes.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"

#include <string>

std::unique_ptr<PVDocument> pvParseMarkupFragment(std::u16string_view markup, PVDocEditor& editor) {
  if (markup.empty()) return nullptr;
  return editor.ParseFragment(markup, false);
}

bool pvCanInsertMarkupFragment(PVDocument* fragment, PVDocEditor& editor, const PVSpan& span) {
  if (!fragment || !span.GetContainer()) return false;
  PVValidator& validator = editor.GetValidator();
  if (validator.GetChecking() == PVValidator::kCheckingOff) return true;
  PVSpan at(span);
  at.Collapse(true);
  validator.SetPosition(at);
  const PVSpan content = pvWholeRoot(*fragment);
  return validator.CanPasteContent(&content);
}

bool pvInsertMarkupFragment(std::u16string_view markup, PVDocEditor& editor, PVSpan& span, bool leaveSelected) {
  if (markup.empty()) return false;
  PVSpan at(span);
  at.Collapse(true);
  editor.SelectSpan(at);
  PVCommand paste(leaveSelected ? pvcmd::kPasteStringInPlace : pvcmd::kPasteString, nullptr);
  // The command gets a bare pointer, so the text needs a terminating zero, which a view does not
  // promise, and must outlive the dispatch.
  const std::u16string text(markup);
  paste.SetString(text.c_str());
  if (!pvDispatchCommand(editor, paste)) return false;
  if (const PVCaretPos* selection = editor.GetSelection()) span.Assign(*selection);
  return true;
}
