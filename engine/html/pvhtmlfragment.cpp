/*
 * Markup becomes a scratch document first and then enters the page through a dispatched command.
 * pvInsertFragmentInBody gets that document from pvFragmentDocument, which reads the markup under
 * the page's rules, and makes up to two attempts: the markup as it stands, then the markup inside
 * a paragraph. pvPasteAtRange takes another way: it hands its string to a paste command at a caret
 * it sets itself.
 */
#include "engine/html/pvhtmlfragment.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "engine/html/pvhtmlqueries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"

#include <string>

namespace {

constexpr PVInt32 kInsertFragment = 462;

bool insideBodyOrHead(const PVDocument& document, const PVNode* node) {
  for (; node; node = node->GetParent()) {
    if (pvIsHtmlElementNamed(document, node, u"body") || pvIsHtmlElementNamed(document, node, u"head")) return true;
  }
  return false;
}

// The fragment's content goes in at the position when the page allows it there.
bool insertWhereAllowed(PVDocEditor& editor, PVDocument& fragment, const PVSpan& at) {
  // Asking before dispatching means a refusal comes back as a plain false, and the caller can go
  // on to its second attempt.
  if (editor.MayPasteNode(at, fragment.GetRoot(), false) == PVDocTarget::kRefused) return false;
  // The command gets a pointer to a copy, so the caller's position stays untouched.
  PVSpan place(at);
  PVCommand insert(kInsertFragment, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(&fragment));
  args->Append(PVCommandArg::MakeObject(&place));
  insert.SetArgs(std::move(args));
  return pvDispatchCommand(editor, insert);
}

}  // namespace

bool pvParseHtmlFragment(std::u16string_view markup, PVDocument& document) {
  PVHtmlDocBuilder builder(true);
  // A view need not end in a null character, so the text is copied to get a terminated string.
  const std::u16string text(markup);
  return builder.ParseText(&document, text.c_str(), static_cast<PVInt32>(text.size()), u"");
}

std::unique_ptr<PVDocument> pvFragmentDocument(std::u16string_view markup, PVDocEditor& editor) {
  auto fragment = std::make_unique<PVDocument>();
  PVDocument* page = editor.GetDocument();
  if (!page || !page->GetDocType()) {
    PVSpan(fragment->GetRoot(), 0, 0).InsertText(std::u16string(markup).c_str());
    return fragment;
  }
  // The rules have to be in place before the parse, which reads the markup against them.
  fragment->SetRules(page->GetRules());
  if (!pvParseHtmlFragment(markup, *fragment)) return nullptr;
  return fragment;
}

bool pvInsertFragmentInBody(PVDocEditor& editor, std::u16string_view markup, const PVSpan& at, bool* inNewParagraph) {
  if (inNewParagraph) *inNewParagraph = false;
  PVDocument* page = editor.GetDocument();
  if (!page || !insideBodyOrHead(*page, at.GetContainer())) return false;
  const std::unique_ptr<PVDocument> fragment = pvFragmentDocument(markup, editor);
  if (!fragment) return false;
  if (insertWhereAllowed(editor, *fragment, at)) return true;
  const PVInt16 paragraph = pvPageElementId(editor, u"p");
  if (paragraph < 0 || editor.MayInsertElement(at, paragraph, false) == PVDocTarget::kRefused) return false;
  const PVWChar* name = page->GetDocType()->ElementName(paragraph);
  // The markup is read again between the paragraph's tags, spelled as the document type declares
  // them, so the wrapper is known whether the page says p or P.
  const std::unique_ptr<PVDocument> wrapped =
      pvFragmentDocument(u"<" + std::u16string(name) + u">" + std::u16string(markup) + u"</" + name + u">", editor);
  if (!wrapped || !insertWhereAllowed(editor, *wrapped, at)) return false;
  if (inNewParagraph) *inNewParagraph = true;
  return true;
}

bool pvPasteAtRange(PVDocEditor& editor, std::u16string_view text, PVSpan& range, bool plain) {
  // The range collapses to its start, so a range from 3 to 7 pastes at 3 and what it covered is
  // not selected.
  const PVSpan start(range.GetContainer(), range.GetStart(), range.GetStart());
  editor.SetSelection(PVCaretPos(start, &editor, false));
  PVCommand paste(plain ? pvcmd::kPasteStringInPlace : pvcmd::kPasteString, nullptr);
  const std::u16string pasted(text);
  paste.SetString(pasted.c_str());
  if (!pvDispatchCommand(editor, paste)) return false;
  if (const PVCaretPos* selection = editor.GetSelection())
    range.Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  return true;
}
