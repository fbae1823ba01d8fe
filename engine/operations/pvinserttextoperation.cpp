#include "engine/operations/pvinserttextoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/editor/pveditcommands.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/tables/pvtablepaste.h"
#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "platform/ui/pvmessageboxes.h"

#include <optional>
#include <utility>

namespace {

constexpr PVWChar kBackspace = 8;
constexpr PVInt32 kSplitInsertCommand = 21;

// The commands a recorded typing run replays through: a backspace character
// is no XML character, so each leading one erases a character before the
// caret instead of going into the document.
bool takesBackspaces(PVInt32 commandId) {
  return commandId == pvcmd::kTypeText || commandId == pvcmd::kPasteString || commandId == pvcmd::kPasteStringAsText;
}

}  // namespace

PVInsertTextOperation::PVInsertTextOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

void PVInsertTextOperation::TakeArguments(PVCommand& command) {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  if (GetCommandId() == pvcmd::kPaste && pvPasteState().replacementDropText) {
    // Taken once: what a macro put serves this paste alone.
    TakeDropText(*std::exchange(pvPasteState().replacementDropText, std::nullopt));
  } else if (GetCommandId() == pvcmd::kPaste) {
    const PVEditorClipboard* clipboard = pvPasteClipboard(command);
    TakeClipboardText(clipboard);
    pvPasteState().pastedText = text_;
    if (clipboard->HasOwnFormat()) TakeMarkup(*clipboard, clipboard != pvEditorClipboard());
  } else if (GetCommandId() == pvcmd::kBasicPaste) {
    TakeBasicPaste(command);
  } else if (GetCommandId() == pvcmd::kPasteInterpreted || GetCommandId() == pvcmd::kPasteFragment) {
    TakeListArguments(command);
  } else if (GetCommandId() == pvcmd::kPasteSpanCopy) {
    const auto* span = static_cast<const PVSpan*>(command.GetPointer());
    if (!pvSpanLiesIn(span, GetDocument()) || span->IsCollapsed()) pvThrowFailure(&gDefaultFailure);
    markup_ = editor_->CopySpanToNewDocument(*span);
  } else {
    text_ = TakeText(command);
  }
  if (text_.empty() && !markup_) pvThrowFailure(&gDefaultFailure);
  if (TakesBackspaces()) TakeBackspaces();
  RequireWellFormedText();
}

// 8, and 57637 whose drop-text events put a text: the replacement drop text
// when an event macro set one (empty is refused), read as the markup of a
// pasted string (nothing outside it resolved); else the clipboard as 57637
// takes it.
void PVInsertTextOperation::TakeBasicPaste(PVCommand& command) {
  if (const std::optional<std::u16string>& drop = pvPasteState().replacementDropText) {
    TakeDropText(*drop);
    return;
  }
  const PVEditorClipboard* clipboard = pvPasteClipboard(command);
  TakeClipboardText(clipboard);
  if (clipboard->HasOwnFormat()) TakeMarkup(*clipboard, clipboard != pvEditorClipboard());
}

void PVInsertTextOperation::TakeDropText(const std::u16string& text) {
  if (text.empty()) pvThrowFailure(&gDefaultFailure);
  text_ = text;
  fromDropText_ = true;
}

// A fragment taken from elsewhere keeps no namespace declarations of its
// own: the document's in scope at the place bind its names.
void PVInsertTextOperation::DropNamespaceDecls() {
  const PVInt32 id = GetCommandId();
  PVDocument* fragment = GetFragment();
  if ((id != pvcmd::kBasicPaste && id != pvcmd::kPasteSpanCopy) || !fragment) return;
  PVDocType* doctype = fragment->GetDocType();
  PVNode* root = fragment->GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (!n->IsElement()) continue;
    auto* element = static_cast<PVElement*>(n);
    element->RemoveNamespaceDecls();
    // A document type may declare them as attributes of its own.
    if (!doctype || !element->IsAttrElement()) continue;
    auto* attrs = static_cast<PVAttrElement*>(element);
    for (PVUInt16 i = attrs->GetAttrCount(); i-- > 0;) {
      const PVWChar* name = doctype->AttributeName(attrs->GetAttrIdAt(i, doctype));
      const std::u16string_view view(name ? name : u"");
      if (view == u"xmlns" || view.starts_with(u"xmlns:")) attrs->RemoveAttrAt(i);
    }
  }
}

std::u16string PVInsertTextOperation::TakeText(PVCommand& command) {
  const PVWChar* text = command.GetString();
  return text ? std::u16string(text) : std::u16string();
}

bool PVInsertTextOperation::TakesBackspaces() const { return takesBackspaces(GetCommandId()); }

void PVInsertTextOperation::TakeListArguments(PVCommand& command) {
  PVCommandArgs* args = &pvRequireArgs(command);
  if (GetCommandId() == pvcmd::kPasteFragment) {
    const auto* fragment = static_cast<const PVDocument*>(args->NextObject());
    if (!fragment) pvThrowFailure(&gDefaultFailure);
    markup_ = pvFragmentForTarget(*fragment, *GetDocument(), &addedEntities_);
  } else {
    const PVWChar* text = args->NextString();
    if (!text) pvThrowFailure(&gDefaultFailure);
    text_ = text;
  }
  if (const auto* span = static_cast<const PVSpan*>(args->NextObject())) {
    if (!pvSpanLiesIn(span, GetDocument())) pvThrowFailure(&gDefaultFailure);
    GetPlace().Set(span->GetStart(), span->GetEnd(), span->GetContainer());
  }
  if (!args->AtEnd()) interpret_ = args->NextBool();
}

bool PVInsertTextOperation::ReadsStringMarkup() const {
  const PVInt32 id = GetCommandId();
  // 338's text comes through the plain-text view's conversion, which takes
  // it as it stands while the view offers none of its own.
  return id == pvcmd::kPasteString || id == pvcmd::kPasteStringInPlace || id == pvcmd::kPasteStringQuietly ||
         id == pvcmd::kPasteConverted || (id == pvcmd::kPasteInterpreted && interpret_) || fromDropText_;
}

bool PVInsertTextOperation::IsPaste() const {
  const PVInt32 id = GetCommandId();
  return id == pvcmd::kPaste || id == pvcmd::kBasicPaste || id == pvcmd::kPasteInterpreted ||
         id == pvcmd::kPasteFragment || id == pvcmd::kPasteSpanCopy;
}

// Typed text recorded after backspaces begins with one backspace character
// for each character that was taken back before the caret.
void PVInsertTextOperation::TakeBackspaces() {
  std::size_t count = 0;
  while (count < text_.size() && text_[count] == kBackspace) ++count;
  if (count == 0) return;
  PVSpan& place = GetPlace();
  const PVNode* container = place.GetContainer();
  if (!place.IsCollapsed() || !container->HasText() || count > place.GetStart()) pvThrowFailure(&gDefaultFailure);
  const PVWChar* text = static_cast<const PVContentNode*>(container)->GetText();
  // A child's place is no character to take back.
  for (PVUInt32 k = place.GetStart() - PVUInt32(count); k < place.GetStart(); ++k)
    if (text[k] == 0) pvThrowFailure(&gDefaultFailure);
  place.Set(place.GetStart() - PVUInt32(count), place.GetStart());
  recorded_ = text_;
  text_.erase(0, count);
}

// Text that would leave the markup ill-formed is refused with a message: a
// character an XML document cannot hold, or a closing delimiter in the text
// of a comment, instruction or CDATA section.
void PVInsertTextOperation::RequireWellFormedText() {
  const PVSpan& place = GetPlace();
  if (const PVInt32 bad = GetDocument()->IsXml() ? pvFirstNonXmlChar(text_) : -1; bad >= 0) {
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgNoXmlChar, bad).c_str());
    pvThrowFailure(&gDefaultFailure);
  }
  if (!pvMayReplaceConstructText(place.GetContainer(), place.GetStart(), place.GetEnd(), text_)) {
    pvErrorBox(pvLoadMessage(kMsgIllFormedConstructText));
    pvThrowFailure(&gDefaultFailure);
  }
}

void PVInsertTextOperation::TakeClipboardText(const PVEditorClipboard* clipboard) {
  if (!clipboard || !clipboard->HasText()) {
    pvBeep();
    pvThrowFailure(&gDefaultFailure);
  }
  // Clipboards of every platform: CR LF, CR or LF, each one line break.
  text_ = pvNormalizeLineEnds(clipboard->GetUnicodeText());
}

// The program's own format holds markup: the clipboard's content for the
// target's document type (converted when it is another's), or for dropped
// data its markup read as the target's.
void PVInsertTextOperation::TakeMarkup(const PVEditorClipboard& clipboard, bool dropped) {
  if (dropped) {
    std::unique_ptr<PVDocument> parsed = pvFragmentFromText(*editor_, text_);
    if (parsed) markup_ = pvFragmentForTarget(*parsed, *GetDocument(), &addedEntities_);
    return;
  }
  PVDocument* content = pvClipboardDocument().ForTarget(*editor_, clipboard);
  if (!content) pvThrowFailure(&gDefaultFailure);
  markup_ = pvFragmentForTarget(*content, *GetDocument(), &addedEntities_);
}

void PVInsertTextOperation::BuildFragment() {
  if (markup_) {
    SetFragment(std::move(markup_));
    return;
  }
  const bool fromClipboard = GetCommandId() == pvcmd::kPaste || (GetCommandId() == pvcmd::kBasicPaste && !fromDropText_);
  if (fromClipboard && (BuildTableFragment() || BuildMarkupFragment())) return;
  if (ReadsStringMarkup() && BuildStringFragment()) return;
  PVInsertOperation::BuildFragment();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertText(text_.c_str());
}

bool PVInsertTextOperation::BuildTableFragment() {
  if (!PVDocEditor::GetFragmentParser()) return false;
  const std::optional<std::u16string> markup = editor_->PreparePasteText(text_);
  if (!markup) return false;
  std::unique_ptr<PVDocument> table = editor_->ParseFragment(*markup, false, &GetPlace());
  if (!table) return false;
  SetFragment(pvFragmentForTarget(*table, *GetDocument(), &addedEntities_));
  return true;
}

// Text on the clipboard is read as markup of the document's type: what it
// holds of elements, comments, instructions and references goes in as such.
// Text that holds none, or markup that may not stand at the place, goes in
// exactly as it stands.
bool PVInsertTextOperation::BuildMarkupFragment() {
  if (!PVDocEditor::GetFragmentParser() || !editor_->GetEditableRules()) return false;
  std::unique_ptr<PVDocument> parsed = pvFragmentFromText(*editor_, text_);
  if (!parsed || !parsed->GetRoot()->GetFirstChild()) return false;
  // Markup that may not stand here is pasted as the text it was.
  if (editor_->MayPasteNode(GetPlace(), parsed->GetRoot(), false) == PVDocTarget::kRefused) return false;
  SetFragment(pvFragmentForTarget(*parsed, *GetDocument(), &addedEntities_));
  return true;
}

// A string pasted by a command is markup of the document's type; what it
// holds goes in as it is, so that markup that may not stand at the place is
// refused by the check rather than turned into text.
bool PVInsertTextOperation::BuildStringFragment() {
  if (!PVDocEditor::GetFragmentParser() || !editor_->GetEditableRules()) return false;
  std::unique_ptr<PVDocument> parsed = editor_->ParseFragment(text_, false, &GetPlace());
  if (!parsed || !parsed->GetRoot()->GetFirstChild()) return false;
  SetFragment(pvFragmentForTarget(*parsed, *GetDocument(), &addedEntities_));
  return true;
}

PVInt32 PVInsertTextOperation::Perform() { return Check(true); }

// The fragment as it will be pasted (text, or the table made of it) must
// fit the place's content model: text that is not white space never goes
// into element content.
PVInt32 PVInsertTextOperation::Check(bool messages) {
  const PVSpan& place = GetPlace();
  if (!place.IsCollapsed() && editor_->MayDeleteSelection(place, GetCommandId(), messages) == kFailed)
    return kFailed;
  if (!GetFragment()) BuildFragment();
  return editor_->MayPasteNode(place, GetFragment()->GetRoot(), messages);
}

// After a paste whose content ended with a block, the caret stands at the
// end of that block's content.
void PVInsertTextOperation::CaretAfter() {
  const PVSpan& place = GetPlace();
  PVCaretPos caret(PVSpan(place.GetContainer(), place.GetEnd(), place.GetEnd()), editor_, false);
  if (!IsPaste()) {
    editor_->SetSelection(caret);
    return;
  }
  PVNode* last = endsWithNode_ ? caret.ChildBeforeStart() : nullptr;
  if (last && pvIsEditingBlock(*editor_, last) && last->HasText())
    caret.Set(last->GetLength(), last->GetLength(), last);
  editor_->NormalizeCaret(caret, false);
  editor_->SetSelection(caret);
  editor_->ResyncSelection();
}

void PVInsertTextOperation::FindPastePlace() {
  PVDocument& fragment = *GetFragment();
  PVNode* root = fragment.GetRoot();
  const PVNode* last = root->LastChild();
  endsWithNode_ = last && last->GetAnchor() + 1 == root->GetLength();
  if (editor_->FindInsertionPointForNode(GetPlace(), root)) return;
  if (root->GetLength() == 0) {
    pvBeep();
    pvThrowFailure(&gDefaultFailure);
  }
  PVSpan at(GetPlace().GetContainer(), GetPlace().GetStart(), GetPlace().GetEnd());
  PVCommand split(kSplitInsertCommand, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(&fragment));
  args->Append(PVCommandArg::MakeObject(&at));
  split.SetArgs(std::move(args));
  pvDispatchCommand(*editor_, split);
  pvThrowFailure(&gDefaultFailure);
}

template <class Step>
void PVInsertTextOperation::KeepingSelection(Step step) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  PVSpan follow(selection.GetContainer(), selection.GetStart(), selection.GetEnd());
  PVDocRoot* root = GetDocument()->GetRoot();
  root->AddSpan(&follow);
  step();
  if (root->HasSpan(&follow)) root->RemoveSpan(&follow);
  editor_->SetSelection(PVCaretPos(follow, editor_, false));
}

void PVInsertTextOperation::Do() {
  if (GetCommandId() == pvcmd::kPasteStringInPlace) {
    KeepingSelection([this] { PVInsertOperation::Do(); });
    return;
  }
  PVInsertOperation::Do();
  CaretAfter();
}

void PVInsertTextOperation::Undo() {
  PVInsertOperation::Undo();
  addedEntities_.Hide(*GetDocument());
}

void PVInsertTextOperation::Redo() {
  addedEntities_.Show(*GetDocument());
  if (GetCommandId() == pvcmd::kPasteStringInPlace) {
    KeepingSelection([this] { PVInsertOperation::Redo(); });
    return;
  }
  PVInsertOperation::Redo();
  CaretAfter();
}

void PVInsertTextOperation::ExecuteCommand(PVCommand& command) {
  try {
    TakeArguments(command);
    BuildFragment();
    DropNamespaceDecls();
    if (IsPaste()) FindPastePlace();
    Execute();
  } catch (...) {
    if (PVDocument* document = GetDocument()) addedEntities_.Remove(*document);
    throw;
  }
}

void PVInsertTextOperation::Release() {
  PVDocument* document = GetDocument();
  if (GetState() == kUndone && document) addedEntities_.Remove(*document);
  PVInsertOperation::Release();
}

PVWChar* PVInsertTextOperation::GetScriptText() {
  if (GetCommandId() == pvcmd::kPasteFragment || GetCommandId() == pvcmd::kPasteConverted) return nullptr;
  if (GetCommandId() == pvcmd::kPasteInterpreted) return pvQuotedStatement(GetCommandId(), text_.c_str());
  if (TakesBackspaces())
    return pvQuotedStatement(GetCommandId(), (recorded_.empty() ? text_ : recorded_).c_str());
  return PVInsertOperation::GetScriptText();
}
