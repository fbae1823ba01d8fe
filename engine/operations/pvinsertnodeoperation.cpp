/*
 * Inserts one new element, comment, processing instruction, CDATA section, or entity or character
 * reference at the selection. TakeArguments turns the command into node_, Perform asks the editor
 * whether it may stand at the place, and BuildFragment moves it into the fragment. Do, Undo and
 * Redo wrap the base class steps with the caret, the display of comments and the entity
 * declarations. Names, texts and code points taken from the command are kept in fields, from which
 * GetScriptText later writes the statement.
 */
#include "engine/operations/pvinsertnodeoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvmemstream.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvscriptcall.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginealerts.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/writer/pvwellformedcheck.h"
#include "model/nodes/pvpinode.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

constexpr PVUInt16 kCDataStatus = 4;
constexpr PVUInt16 kMsgCommentWithDashes = 3598;
constexpr PVUInt16 kMsgNotReferable = 9795;
constexpr PVUInt16 kMsgHalfCharacter = 63101;

// These commands insert at one end of the selection and leave its content alone. The others, such
// as a comment or kReplaceWithEntity, take the whole range.
bool collapsesToActiveEnd(PVInt32 id) {
  return id == pvcmd::kInsertWithRequired || id == pvcmd::kInsertElement || id == pvcmd::kInsertCharRef ||
         id == pvcmd::kInsertPI || id == pvcmd::kInsertEntity;
}

// Does not return: the message box is followed by a throw, and callers rely on that to stop.
void refuseWithMessage(const std::u16string& message) {
  const PVWChar* lines[] = {message.c_str(), nullptr};
  pvErrorBoxLines(lines);
  pvThrowFailure(&gDefaultFailure);
}

// The writer's refusal of a new node's text, as the command's message.
void refuseWhatTheWriterRefuses(const PVWriteRefusal& refusal) {
  if (!refusal) return;
  // Only a lone surrogate gets a message of its own, which shows the offending part; the other
  // refusals share the general one.
  if (refusal.message != kMsgLoneSurrogate) refuseWithMessage(pvLoadMessage(kMsgIllFormedConstructText));
  std::u16string message;
  refuseWithMessage(pvFormatMessageString(message, kMsgHalfCharacter, refusal.insert.c_str()));
}

}  // namespace

PVInsertNodeOperation::PVInsertNodeOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVInsertNodeOperation::~PVInsertNodeOperation() = default;

bool PVInsertNodeOperation::IsWithRequired() const { return GetCommandId() == pvcmd::kInsertWithRequired; }

bool PVInsertNodeOperation::IsElementCommand() const {
  const PVInt32 id = GetCommandId();
  return id == pvcmd::kInsertWithRequired || id == pvcmd::kInsertElement || id == pvcmd::kInsertFromList;
}

bool PVInsertNodeOperation::IsReferenceCommand() const {
  return GetCommandId() == pvcmd::kInsertEntity || GetCommandId() == pvcmd::kInsertCharRef;
}

// ---- Preparation ----

void PVInsertNodeOperation::TakeArguments(PVCommand& command) {
  PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !GetDocument()) pvThrowFailure(&gDefaultFailure);
  PVSpan& place = GetPlace();
  place.Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  if (collapsesToActiveEnd(GetCommandId())) {
    // With 3 to 8 selected and the active end at 8, the place becomes 8 to 8.
    const PVUInt32 at = selection->ActiveOffset();
    place.Set(at, at);
  }
  // Must follow the collapse test above: a replacement keeps its range, and from here on it is
  // handled like any other entity insertion.
  if (GetCommandId() == pvcmd::kReplaceWithEntity) SetCommandId(pvcmd::kInsertEntity);

  switch (GetCommandId()) {
    case pvcmd::kInsertComment:
      // Remembered now, because Do switches the display on and the setting then no longer tells
      // what it was before.
      commentsWereHidden_ = !editor_->GetViewOptions().showComments;
      node_ = MakeComment();
      break;
    case pvcmd::kInsertPI:
      node_ = std::make_unique<PVPINode>();
      break;
    case pvcmd::kInsertCData: {
      auto section = std::make_unique<PVMarkedSectionNode>();
      section->SetStatus(kCDataStatus);
      section->GetEffectiveStatus(&GetDocument()->GetParamEntityTable());
      node_ = std::move(section);
      break;
    }
    case pvcmd::kInsertEntity:
      TakeEntity(command);
      break;
    case pvcmd::kInsertCharRef:
      TakeCharRef(command);
      break;
    default:
      if (!IsElementCommand()) pvThrowFailure(&gDefaultFailure);
      TakeElement(command);
  }
  TakeConstructText(command);
  // A plain pointer that outlives node_, which gives up the node in BuildFragment.
  inserted_ = node_.get();
}

// A comment, instruction or CDATA section given a text starts with it; a
// text that would break its markup, or that the writer would refuse, is
// refused with a message. Given no text the node starts empty, for the
// author to type into.
void PVInsertNodeOperation::TakeConstructText(PVCommand& command) {
  const PVInt32 id = GetCommandId();
  if (id != pvcmd::kInsertComment && id != pvcmd::kInsertPI && id != pvcmd::kInsertCData) return;
  if (command.GetValueKind() != PVCommand::kString) return;
  const std::u16string_view text = pvU16View(command.GetString());
  const bool xml = GetDocument()->IsXml();
  // Characters are tested this way only in an XML document; elsewhere -1 skips the refusal.
  if (const PVInt32 bad = xml ? pvFirstNonXmlChar(text) : -1; bad >= 0) {
    std::u16string message;
    refuseWithMessage(pvFormatMessageString(message, kMsgNoXmlChar, bad));
  }
  const PVInt32 kind = node_->GetKind();
  refuseWhatTheWriterRefuses(pvConstructTextRefusal(kind, text, xml));
  // The editor keeps "]]>" out of a CDATA section, which the writer would
  // have to split.
  if (kind == kKindMarkedSection && !pvIsWellFormedConstructText(kind, text))
    refuseWithMessage(pvLoadMessage(kMsgIllFormedConstructText));
  // An empty text leaves constructText_ empty too, so PlaceCaret and GetScriptText treat it like
  // no text at all.
  if (text.empty()) return;
  constructText_ = text;
  PVSpan whole(node_.get(), 0, node_->GetLength());
  // Clears whatever the new node holds, so that the given text is its whole content.
  whole.DeleteContents();
  whole.InsertText(constructText_.c_str());
}

void PVInsertNodeOperation::TakeElement(PVCommand& command) {
  const PVQName* name = command.GetQName();
  if (!name) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  elementId_ = pvElementTypeAt(*GetDocument(), GetPlace().GetContainer(), name_);
  PVDocType* doctype = GetDocument()->GetDocType();
  PVElement* element = pvNewElementOfType(doctype, elementId_);
  // The node is owned from here on, so a failure while the presets are set does not leak it.
  node_.reset(element);
  if (!element->IsAttrElement()) return;
  for (const PVAttrPreset& preset : editor_->GetAttrPresets())
    static_cast<PVAttrElement*>(element)->SetAttrValue(preset.attributeId, doctype, preset.value.c_str());
}

// The document's own entity, or one that only the document type's entity
// sets declare: that one gets a declaration in the document's table, taken
// out again when the insertion is undone or never done.
void PVInsertNodeOperation::TakeEntity(PVCommand& command) {
  const PVWChar* name = command.GetString();
  if (!name || !*name) pvThrowFailure(&gDefaultFailure);
  // This may already add a declaration to the document, before Perform has agreed to the
  // insertion. ExecuteCommand therefore has to remove it if a later step throws.
  const PVUInt16 id = addedEntities_.DeclareForReference(*GetDocument(), name);
  if (id == PVEntityTable::kNoId) pvThrowFailure(&gDefaultFailure);
  entityName_ = name;
  entityId_ = id;
  node_ = std::make_unique<PVEntityRefNode>(id);
}

void PVInsertNodeOperation::ExecuteCommand(PVCommand& command) {
  try {
    PVInsertOperation::ExecuteCommand(command);
  } catch (...) {
    // The document can be null here, since TakeArguments also throws for want of one. Rethrowing
    // passes the same failure on to the caller.
    if (PVDocument* document = GetDocument()) addedEntities_.Remove(*document);
    // An element the list offered that cannot go in here is refused with a beep.
    if (GetCommandId() == pvcmd::kInsertFromList) pvBeep();
    throw;
  }
}

void PVInsertNodeOperation::Release() {
  PVDocument* document = GetDocument();
  // Only an undone operation removes its declarations. After Do or Redo the reference is in the
  // document and still needs them.
  if (GetState() == kUndone && document) addedEntities_.Remove(*document);
  PVInsertOperation::Release();
}

void PVInsertNodeOperation::TakeCharRef(PVCommand& command) {
  auto reference = std::make_unique<PVCharRefNode>();
  // A string wins over a number. referenceText_ stays empty for a number, which is how
  // GetScriptText tells the two apart.
  if (const PVWChar* text = command.GetString()) {
    referenceText_ = text;
    reference->SetName(text);
  } else if (command.GetValueKind() == PVCommand::kInt) {
    reference->SetCodePoint(static_cast<PVUInt32>(command.GetInt()));
  }
  // Read back from the reference, so that a name and a number go through the same test.
  codePoint_ = reference->GetCodePoint();
  if (!pvIsReferableChar(static_cast<PVInt32>(codePoint_), GetDocument()->IsXml())) {
    std::u16string message;
    refuseWithMessage(pvFormatMessageString(message, kMsgNotReferable, static_cast<PVInt32>(codePoint_)));
  }
  node_ = std::move(reference);
}

// The comment over a selection holds the selection's markup. A text that
// would break the comment's own markup is refused with a message.
std::unique_ptr<PVNode> PVInsertNodeOperation::MakeComment() {
  auto comment = std::make_unique<PVCommentNode>();
  const PVSpan& place = GetPlace();
  if (place.IsCollapsed()) return comment;
  std::u16string text;
  try {
    PVDocWriter writer(*GetDocument());
    // The comment should hold just the selected markup, without a document prolog in front.
    writer.SetOptions(PVMarkupOutput::kNoProlog);
    PVMemStream out;
    writer.WriteSpan(out, place, false, false);
    text = out.GetText();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    text.clear();
  }
  const PVWriteRefusal refusal = pvConstructTextRefusal(kKindComment, text, GetDocument()->IsXml());
  // Tested before the general refusals to give the more exact message. It arises when the
  // selection itself contains a comment, whose end would also close the new one.
  if (refusal.message == kMsgCommentClosedEarly) refuseWithMessage(pvLoadMessage(kMsgCommentWithDashes));
  refuseWhatTheWriterRefuses(refusal);
  PVSpan(comment.get(), 0, 0).InsertText(text.c_str());
  return comment;
}

// ---- Check ----

PVInt32 PVInsertNodeOperation::Perform() {
  const PVSpan& place = GetPlace();
  if (pvIsConstructNode(place.GetContainer())) return kFailed;
  if (IsElementCommand()) return editor_->MayInsertElement(place, elementId_, true);
  // Element commands have returned by now, their check having covered the whole range. For the
  // rest, replacing a selection needs two permissions: to delete it, and then to insert at the
  // place.
  if (!place.IsCollapsed()) {
    const PVInt32 deleting = editor_->MayDeleteSelection(place, GetCommandId(), true);
    if (deleting == kFailed) return kFailed;
  }
  // A CDATA section is character data: it goes where pasted or typed text
  // may go, a text of any character.
  if (GetCommandId() == pvcmd::kInsertCData) return editor_->MayPasteNode(place, nullptr, true);
  // A reference stands for character data: with checking on it goes only
  // where the model takes text, not between the elements of element content.
  if (IsReferenceCommand() && editor_->GetValidator().GetChecking() != PVValidator::kCheckingOff)
    return editor_->MayInsertChar(place, true, u'x');
  // Reached by comments and instructions, and by references when checking is off.
  return editor_->MayInsertText(place, true);
}

// ---- The fragment ----

void PVInsertNodeOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  PVNode* node = node_.release();
  // The fragment's tree takes over the node. Required children are added after that, with the
  // container in the document, not the fragment's root, given as the parent to judge by.
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(node);
  if (IsWithRequired())
    pvAddRequiredChildren(editor_->GetValidator(), GetDocument()->GetDocType(), node, GetPlace().GetContainer());
}

// ---- Steps ----

void PVInsertNodeOperation::PlaceCaret() {
  PVSpan& place = GetPlace();
  PVNode* node = place.FirstChildInRange();
  if (!node) return;
  const PVUInt32 anchor = node->GetAnchor();
  PVSpan caret(node->GetParent(), anchor + 1, anchor + 1);
  // The caret goes behind nodes that cannot be typed into. Otherwise it goes inside, for
  // kInsertWithRequired into the innermost first element, so typing starts in the deepest required
  // child. A node given the text "abc" gets the caret at 3, an empty one at 0.
  const bool after = IsReferenceCommand() || GetDocument()->IsEmptyElement(node) || !node->CanTakeText();
  if (!after) {
    PVNode* innermost = node;
    if (IsWithRequired())
      while (PVNode* first = innermost->FirstElementChild()) innermost = first;
    // Typing goes on after a text the new node was given.
    const PVUInt32 at = constructText_.empty() ? 0 : innermost->GetLength();
    caret.Set(at, at, innermost);
  }
  editor_->SetSelection(PVCaretPos(caret, editor_, after));
}

void PVInsertNodeOperation::SwitchCommentsShown() {
  // Each call flips the display, so Do shows comments, Undo hides them and Redo shows them again.
  // Nothing is flipped if they were visible when the command was taken.
  if (GetCommandId() == pvcmd::kInsertComment && commentsWereHidden_) editor_->ToggleShowComments();
}

void PVInsertNodeOperation::Do() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Do();
  PlaceCaret();
  SwitchCommentsShown();
  editor_->EndViewUpdate(true);
}

void PVInsertNodeOperation::Undo() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Undo();
  // The declaration goes only after the reference has left the document; Redo keeps the mirror
  // order and brings it back first.
  addedEntities_.Hide(*GetDocument());
  SwitchCommentsShown();
  editor_->EndViewUpdate(true);
}

void PVInsertNodeOperation::Redo() {
  editor_->BeginViewUpdate();
  addedEntities_.Show(*GetDocument());
  PVInsertOperation::Redo();
  PlaceCaret();
  SwitchCommentsShown();
  editor_->EndViewUpdate(true);
}

// ---- Statement ----

PVWChar* PVInsertNodeOperation::GetScriptText() {
  switch (GetCommandId()) {
    case pvcmd::kInsertFromList:
      return pvQuotedStatement(GetCommandId(), name_.GetQualifiedName().c_str());
    case pvcmd::kInsertWithRequired:
    case pvcmd::kInsertElement:
      return pvElementStatement(GetCommandId(), name_);
    case pvcmd::kInsertCharRef: {
      // A reference given as text is written back as that text; one given as a number, such as
      // 233, is written as the plain number.
      if (!referenceText_.empty()) return pvQuotedStatement(GetCommandId(), referenceText_.c_str());
      const std::u16string number = pvFromUtf8(std::to_string(codePoint_));
      return pvScriptCallWithString(GetCommandName(), number.c_str(), false);
    }
    case pvcmd::kInsertEntity:
      return pvQuotedStatement(GetCommandId(), entityName_.c_str());
    case pvcmd::kInsertComment:
    case pvcmd::kInsertPI:
    case pvcmd::kInsertCData:
      // A comment made from a selection has no constructText_, since MakeComment does not set it,
      // and so gets the base class's statement.
      if (!constructText_.empty()) return pvQuotedStatement(GetCommandId(), constructText_.c_str());
      return PVInsertOperation::GetScriptText();
    default:
      return PVInsertOperation::GetScriptText();
  }
}
