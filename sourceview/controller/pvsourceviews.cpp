/*
 * Keeps one plain-text controller per document editor and turns the editor's commands into
 * operations on that controller's buffer. TakeDocument fills the buffer from the document, and
 * from then on CreateOperation picks a builder by the request's kind and hands it the shared core
 * and buffer. A command ends in one of three ways: a new operation for the caller to run,
 * pvHandledOperation when the work is already done or there is nothing to do, or null when the
 * command is not one handled here. Builders that cannot go on raise gDefaultFailure, mostly before
 * they close the typing run, so a refused command leaves the run as it was. The element and tag
 * queries read the active editor's controller and never create one.
 */
#include "sourceview/controller/pvsourceviews.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorprettyprint.h"
#include "engine/editor/pveditorsave.h"
#include "engine/formats/pvimageloader.h"
#include "engine/tables/pvcalstableinsertion.h"
#include "engine/tables/pvinserttableoperation.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "platform/ui/pvuserinterface.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvcmdtarget.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourcetotreeoperation.h"
#include "sourceview/operations/pvsourceattributeoperation.h"
#include "sourceview/operations/pvsourcefindoperations.h"
#include "sourceview/operations/pvsourceimageoperation.h"
#include "sourceview/operations/pvsourceindent.h"
#include "sourceview/operations/pvsourceinserttableoperation.h"
#include "sourceview/operations/pvsourcemoves.h"
#include "sourceview/operations/pvsourcereformatoperation.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"
#include "sourceview/operations/pvsourcewrapoperation.h"

#include <optional>

namespace {

using Kind = PVSourceRequest::Kind;

constexpr PVInt32 kCopy = 57634;
constexpr PVInt32 kPaste = 57637;
constexpr PVInt32 kIndentLines = 442;
constexpr PVInt32 kOutdentLines = 443;
constexpr PVUInt16 kMsgChooseImage = 8804;

// The formatter holds the editor by reference and is called later, when the operation runs, so the
// editor has to outlive each operation that was given one.
PVSourceFormatter FormatterOf(PVDocEditor& editor) {
  return [&editor](std::u16string_view markup, PVInt32 indent) { return pvFormatInsertedMarkup(editor, markup, indent); };
}

// Copy puts the selected text on the clipboard with LF breaks; Cut then
// deletes it as one step. Nothing without a selection, and no Cut while an
// object is attached to the buffer.
PVOperation* CopyOrCut(PVDocEditor& editor, PVSourceController& controller, PVInt32 id) {
  // The typing run is closed first, so the cut becomes a step of its own and does not mix with
  // characters typed just before it.
  controller.CloseTypingRun();
  SrcEditCore& core = controller.Core();
  SrcEditBuffer& buffer = controller.Buffer();
  // The selection may have been made backwards; ordering it puts the earlier place in anchor,
  // which the reading of the text from anchor to end relies on.
  const SrcEditSelection ordered = core.Selection().Current().Ordered();
  if (!core.Selection().IsActive() || ordered.IsEmpty()) return pvHandledOperation();
  // An attached object blocks the cut but not the copy, which leaves the buffer as it is.
  if (id != kCopy && buffer.GetAttachedObject() != 0) return pvHandledOperation();
  // The text belongs to this function from here on and is given back with pvFree on the one path
  // that follows, before the results are looked at.
  PVWChar* text = buffer.GetText(ordered.anchor, ordered.end, kLineEndLf);
  if (!text) pvThrowOutOfMemory();
  const int copied = core.SetClipboardText(text);
  pvFree(text);
  // A non-zero result means the clipboard did not take the text. Cut stops there too, since
  // deleting would lose text that was copied nowhere.
  if (copied != 0 || id == kCopy) return pvHandledOperation();
  auto operation = std::make_unique<PVSourceReplaceOperation>(id, &editor, &core, &buffer);
  // Replacing the selection with an empty string is how text is deleted here; Delete does the
  // same.
  operation->ReplaceText(std::u16string(), PVSourceReplaceOperation::kFromEnd, 0);
  return operation.release();
}

}  // namespace

// Null when there is no engine, when the engine offers no services or when no command provider is
// set; a dynamic_cast of a null pointer gives null, so gEngine needs no test of its own. Callers
// must cope with a null pane.
PVFindPaneAccess* pvShellFindPane() {
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  PVDocCommandProvider* provider = services ? services->GetDocCommandProvider() : nullptr;
  return provider ? provider->GetFindPane() : nullptr;
}

PVSourceViews::PVSourceViews() = default;
// Destroys the controllers still held, which needs PVSourceController as a complete type, so the
// destructor is defined here, where its header is included.
PVSourceViews::~PVSourceViews() = default;

// The first request for an editor makes its controller: the map's index operator adds an empty
// entry, and the reference lets it be filled in place. The map keeps ownership, and the pointer
// stays good until ForgetEditor removes the entry.
PVSourceController* PVSourceViews::ControllerOf(PVDocEditor& editor) {
  std::unique_ptr<PVSourceController>& controller = controllers_[&editor];
  if (!controller) controller = std::make_unique<PVSourceController>(&editor);
  return controller.get();
}

// The map is keyed by the editor's address, so the entry has to go when the editor does; an editor
// created later at the same address would otherwise be given the old text. Operations built here
// point into the controller's core and buffer and must not run after this.
void PVSourceViews::ForgetEditor(PVDocEditor& editor) { controllers_.erase(&editor); }

// The result points into currentName_, so it holds only until the next call that finds a name; a
// caller that needs it longer copies it. Looking up with find instead of ControllerOf keeps a mere
// query from creating a controller.
const PVWChar* PVSourceViews::GetCurrentElementName() const {
  if (!gActiveEditor || !gActiveEditor->IsSourceMode()) return nullptr;
  const auto found = controllers_.find(gActiveEditor);
  if (found == controllers_.end()) return nullptr;
  const std::optional<std::u16string> name = found->second->EnclosingElementName();
  if (!name) return nullptr;
  currentName_ = *name;
  return currentName_.c_str();
}

// Same conditions as for the element name, but the tag is returned by value and stays good after
// later calls.
std::optional<PVSourceTag> PVSourceViews::GetCurrentTag() const {
  if (!gActiveEditor || !gActiveEditor->IsSourceMode()) return std::nullopt;
  const auto found = controllers_.find(gActiveEditor);
  return found == controllers_.end() ? std::nullopt : found->second->EnclosingTag();
}

// Without a document it returns false before any controller is made. The order of the steps
// matters: operations on the old text leave the history while that text is still there, then the
// new text brings its selection markers, and Attach comes last because the pending offset it
// consumes counts in the new text.
bool PVSourceViews::TakeDocument(PVDocEditor& editor) {
  if (!editor.GetDocument()) return false;
  PVSourceController& controller = *ControllerOf(editor);
  controller.ForgetTextOperations();
  controller.SetSourceText(pvSourceTextWithMarkers(editor));
  controller.Attach();
  return true;
}

namespace {

// The settings come from the command's arguments or the find pane, as
// for a find in the structured views.
PVOperation* createFindOperation(PVDocEditor& editor, PVSourceController& controller, PVCommand& command) {
  // The pane may be null; the settings are then read with the command alone to go by, and nothing
  // is reported.
  PVFindPaneAccess* pane = pvShellFindPane();
  const PVFindSettings settings = pvSourceFindSettingsOf(command, pane);
  SrcEditCore* core = &controller.Core();
  SrcEditBuffer* buffer = &controller.Buffer();
  // A command from a macro or another program reports nothing to the pane.
  PVFindPaneAccess* reported = command.GetFlag() == 0 ? pane : nullptr;
  // Takes the base type so that the three replace operations can share it, sets the pane they
  // report to and gives up ownership to the caller.
  auto replacing = [&](std::unique_ptr<PVSourceReplaceMatchOperation> operation) {
    operation->SetPane(reported);
    return operation.release();
  };
  switch (const PVInt32 id = command.GetCommandId()) {
    case 326: return replacing(std::make_unique<PVSourceReplaceMatchOperation>(id, &editor, core, buffer, settings));
    case 327: case 481: case 487:
      return replacing(std::make_unique<PVSourceReplaceAllOperation>(id, &editor, core, buffer, settings));
    case 329: case 478: case 486:
      return replacing(std::make_unique<PVSourceReplaceFindOperation>(id, &editor, core, buffer, settings));
    default: {
      // The window's find next is recorded as the find next it is.
      const PVInt32 recorded = id == 25060 ? 20102 : id;
      // Built apart from the replacing helper because a plain find is not a
      // PVSourceReplaceMatchOperation, though it too needs its pane set.
      auto operation = std::make_unique<PVSourceFindOperation>(recorded, &editor, core, buffer, settings);
      operation->SetPane(reported);
      return operation.release();
    }
  }
}

// The list kind of a list command: 20404 bulleted (0), 20408 numbered (2),
// 20412 kind 1; the document type names the list and its item. Without
// either nothing is inserted.
PVOperation* createListOperation(PVDocEditor& editor, PVSourceController& controller, PVInt32 id) {
  const PVDocType* docType = editor.GetDocType();
  // Any other command gets kind 4. For 20408 the kind is 2, and the first element the document
  // type lists for that kind becomes the list.
  const PVInt32 kind = id == 20404 ? 0 : id == 20408 ? 2 : id == 20412 ? 1 : 4;
  // Each lookup depends on the one before: no document type gives no list, no list gives no item,
  // and a missing element gives a null name. One test of the two names therefore covers every way
  // this can fail.
  const PVInt16 list = docType ? docType->FirstListElementId(kind) : kPVNoElement;
  const PVInt16 item = list != kPVNoElement ? docType->ListItemElementFor(list) : kPVNoElement;
  const PVWChar* listName = list != kPVNoElement ? docType->ElementName(list) : nullptr;
  const PVWChar* itemName = item != kPVNoElement ? docType->ElementName(item) : nullptr;
  if (!listName || !itemName) return pvHandledOperation();
  controller.CloseTypingRun();
  // The names are copied into strings of their own before the tags are put together from them.
  const std::u16string listText(listName), itemText(itemName);
  auto operation = std::make_unique<PVSourceWrapOperation>(id, &editor, &controller.Core(), &controller.Buffer());
  // The end text closes in reverse order. With a list ul and an item li, the start text opens ul
  // and then li, and the end text closes li and then ul, so the selection lands inside a single
  // item.
  operation->SetStartText(u"<" + listText + u"><" + itemText + u">");
  operation->SetEndText(u"</" + itemText + u"></" + listText + u">");
  return operation.release();
}

// The inspector's record (PVSourceAttrArgs), or the attribute's name, the
// element's name and the value as strings, in the order of the statement
// that replays it.
PVOperation* createAttributeOperation(PVDocEditor& editor, PVSourceController& controller, PVCommand& command) {
  PVSourceAttrArgs record;
  // A record takes precedence over arguments. The cast is unchecked, so whoever sends this command
  // with a pointer must point it at a PVSourceAttrArgs. The record is copied, and the sender's own
  // stays unchanged when the strings are moved out below.
  if (const auto* given = static_cast<const PVSourceAttrArgs*>(command.GetPointer())) {
    record = *given;
  } else {
    PVCommandArgs* arguments = command.GetArgs();
    if (!arguments) pvThrowFailure(&gDefaultFailure);
    arguments->Rewind();
    // The strings have to be read in this order, attribute before element, while the record below
    // takes the element first.
    const PVWChar* attribute = arguments->NextString();
    const PVWChar* element = arguments->NextString();
    const PVWChar* value = arguments->NextString();
    if (!attribute || !element) pvThrowFailure(&gDefaultFailure);
    // A missing value counts as an empty one; a missing attribute or element name has already
    // raised the failure.
    record = {element, attribute, -1, value ? value : u""};
  }
  // Checks both sources at once, since a record from the inspector can hold empty names as well.
  if (record.element.empty() || record.attribute.empty()) pvThrowFailure(&gDefaultFailure);
  controller.CloseTypingRun();
  const bool xml = editor.GetDocument() && editor.GetDocument()->IsXml();
  return new PVSourceAttributeOperation(command.GetCommandId(), &editor, &controller.Core(), &controller.Buffer(),
                                        editor.GetRules(), xml, std::move(record.element),
                                        std::move(record.attribute), std::move(record.value));
}

// The document type's image element: the first its customization
// describes, else an "img" it declares, with the attributes it declares for
// the image's values. None without either.
std::optional<PVSourceImageElement> imageElementOf(PVDocEditor& editor) {
  const PVDocType* docType = editor.GetDocType();
  if (!docType) return std::nullopt;
  // A negative id or an attribute without a name gives an empty string, which stands for a value
  // the image element has no attribute for.
  const auto nameOf = [docType](PVInt16 attribute) {
    const PVWChar* name = attribute >= 0 ? docType->AttributeName(attribute) : nullptr;
    return name ? std::u16string(name) : std::u16string();
  };
  PVSourceImageElement element;
  PVInt16 id = kPVNoElement;
  // A customization that describes images wins even if the type also declares an img. Its entry
  // supplies four attributes here; alignment and border keep their defaults.
  if (!docType->GetCustomization().images.empty()) {
    const PVImageEntry& entry = docType->GetCustomization().images.front();
    id = entry.elementId;
    element.source = nameOf(entry.sourceAttr);
    element.altText = nameOf(entry.altTextAttr);
    element.width = nameOf(entry.widthAttr);
    element.height = nameOf(entry.heightAttr);
  } else {
    id = editor.FindHtmlElementId(u"img");
    if (!docType->IsValidElementId(id)) return std::nullopt;
    // Looks the attribute up for this element, so only those the document type declares for it get
    // a name.
    const auto declared = [&](const PVWChar* name) { return nameOf(docType->AttributeIdByName(name, id, false)); };
    element.source = declared(u"SRC");
    element.altText = declared(u"ALT");
    element.width = declared(u"WIDTH");
    element.height = declared(u"HEIGHT");
    element.alignment = declared(u"ALIGN");
    element.border = declared(u"BORDER");
  }
  // The id from a customization has not been checked up to here, so an entry naming an element the
  // type does not have ends in no image element.
  const PVWChar* name = docType->IsValidElementId(id) ? docType->ElementName(id) : nullptr;
  if (!name) return std::nullopt;
  element.name = name;
  element.empty = pvIsEmptyElementName(&editor, name);
  return element;
}

// Decimal digits are ASCII, so widening each char gives the same text in UTF-16: 640 becomes the
// three characters 6, 4, 0.
std::u16string decimal(PVUInt16 value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// The six values of an argument list (a macro's Selection.InsertImage);
// else the picture the command names or the author chooses, with its size
// in pixels when the file is at hand. None when the author chose nothing.
std::optional<PVSourceImageValues> imageValuesOf(PVDocEditor& editor, PVCommand& command) {
  PVSourceImageValues values;
  // An argument list, even a short one, settles the matter: no file is chosen or measured, and
  // values beyond its end keep their defaults.
  if (PVCommandArgs* arguments = command.GetArgs()) {
    arguments->Rewind();
    // The order of this list is the order of the arguments; changing it would assign a macro's
    // values to the wrong attributes.
    for (std::u16string* value : {&values.source, &values.altText, &values.alignment, &values.width, &values.height,
                                  &values.border})
      if (const PVWChar* text = arguments->NextString()) *value = text;
    return values;
  }
  // A path in the command spares the author the file dialog.
  if (const PVWChar* path = command.GetString()) {
    values.source = path;
  } else {
    const std::optional<std::u16string> chosen = pvUserInterface().ChooseFile(pvLoadMessage(kMsgChooseImage), u"");
    if (!chosen || chosen->empty()) return std::nullopt;
    values.source = *chosen;
  }
  PVUInt16 width = 0, height = 0;
  // The size is read from a local file. When the source does not resolve to one, or its size
  // cannot be read, width and height stay unset and the image is still inserted.
  const std::optional<std::u16string> local = editor.ResolveToLocalFile(values.source);
  if (local && pvGetImageFileSize(*local, &width, &height)) {
    values.width = decimal(width);
    values.height = decimal(height);
  }
  return values;
}

// The element is looked up before the values, so no file dialog opens for a document type that has
// no image to insert. A dialog left without a choice raises the failure and leaves the typing run
// open.
PVOperation* createImageOperation(PVDocEditor& editor, PVSourceController& controller, PVCommand& command) {
  const std::optional<PVSourceImageElement> element = imageElementOf(editor);
  if (!element) pvThrowFailure(&gDefaultFailure);
  std::optional<PVSourceImageValues> values = imageValuesOf(editor, command);
  if (!values) pvThrowFailure(&gDefaultFailure);
  controller.CloseTypingRun();
  return new PVSourceImageOperation(command.GetCommandId(), &editor, &controller.Core(), &controller.Buffer(),
                                    *element, std::move(*values));
}

// A table's markup from the builders of the normal view: a CALS table (206,
// its table element by name, else the tgroup alone) or the table of the
// Insert Table record (20707). Nothing when the document type cannot build it.
PVOperation* createTableOperation(PVDocEditor& editor, PVSourceController& controller, PVCommand& command) {
  const PVDocument* document = editor.GetDocument();
  const PVDocType* docType = editor.GetDocType();
  if (!document || !docType) pvThrowFailure(&gDefaultFailure);
  std::u16string markup;
  // Holds the statement until the operation takes it over, so that a failure raised in between
  // frees it.
  std::unique_ptr<PVWChar, PVFreeDeleter> statement;
  if (command.GetCommandId() == PVInsertCALSTableOperation::kCommandId) {
    PVCommandArgs* arguments = command.GetArgs();
    if (!arguments) pvThrowFailure(&gDefaultFailure);
    PVCalsTableRequest request = pvReadCalsTableRequest(*arguments);
    // With a name given, the element must exist in the document type, or the command fails;
    // without one the shape goes to the builder as it was read.
    if (!request.elementName.empty()) {
      request.shape.tableElement = docType->ElementIdByName(request.elementName.c_str());
      if (!docType->IsValidElementId(request.shape.tableElement)) pvThrowFailure(&gDefaultFailure);
    }
    markup = pvBuildCalsTableText(*document, request.shape);
    statement.reset(pvCalsTableStatement(request));
  } else {
    PVInsertTableParams params;
    if (!pvReadInsertTableParams(command, params)) pvThrowFailure(&gDefaultFailure);
    markup = pvBuildHtmlTableText(*document, params);
    statement.reset(pvInsertTableStatement(params));
  }
  // Both builders answer with empty text when they cannot build the table, so this one test serves
  // them both.
  if (markup.empty()) pvThrowFailure(&gDefaultFailure);
  controller.CloseTypingRun();
  // The operation receives the markup together with the formatter, and release hands it the
  // ownership of the statement.
  return new PVSourceInsertTableOperation(command.GetCommandId(), &editor, &controller.Core(), &controller.Buffer(),
                                          markup, FormatterOf(editor), statement.release());
}

// 252: the document's site reads the text again once this command has
// ended, since the editor running it is the one replaced. Nothing is
// recorded, and nothing enters the history.
PVOperation* postReparse(PVDocEditor& editor, PVSourceController& controller) {
  // A read-only root refuses the command before anything is touched.
  const PVDocument* document = editor.GetDocument();
  if (document && document->GetRoot() && document->GetRoot()->HasFlags(kNodeReadOnly))
    pvThrowFailure(&gDefaultFailure);
  // Closed before the text is taken below, so the run has ended by the time the site gets its
  // copy.
  controller.CloseTypingRun();
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  PVDocSite* site = host ? host->GetDocInterfaceOfEditor(&editor) : nullptr;
  // A missing engine, host or site and a refused post all end in the same failure, so the handled
  // result means that the site accepted the text.
  if (!site || !site->PostReparse(controller.Buffer().WholeText())) pvThrowFailure(&gDefaultFailure);
  return pvHandledOperation();
}

}  // namespace

// The caller owns a returned operation. Caret moves, select all, copying and the view switch take
// effect right here, while edits wait until their operation runs.
PVOperation* PVSourceViews::CreateOperation(PVDocEditor& editor, const PVSourceRequest& request, PVCommand& command) {
  PVSourceController& controller = *ControllerOf(editor);
  SrcEditCore& core = controller.Core();
  SrcEditBuffer& buffer = controller.Buffer();
  const PVInt32 id = command.GetCommandId();
  switch (request.kind) {
    case Kind::kReplace: {
      // Paste: nothing while an object is attached or without text to paste.
      if (id == kPaste && !request.hasText && (buffer.GetAttachedObject() != 0 || !core.GetClipboardText()))
        return pvHandledOperation();
      auto operation = std::make_unique<PVSourceReplaceOperation>(id, &editor, &core, &buffer);
      // No text is passed as nullopt, which is kept apart from an empty string: the empty string
      // deletes the selection.
      operation->ReplaceText(request.hasText ? std::optional<std::u16string>(request.text) : std::nullopt,
                             PVSourceReplaceOperation::kFromEnd, 0);
      return operation.release();
    }
    case Kind::kInsert:
      return new PVSourceInsertOperation(id, &editor, &core, &buffer, request.text, FormatterOf(editor));
    case Kind::kWrap: {
      controller.CloseTypingRun();
      // Elements go in as tags the pretty printer lays out; comments and
      // processing instructions as they are.
      std::unique_ptr<PVSourceWrapOperation> operation;
      // The prefix alone decides: one that opens a comment or a processing instruction gets the
      // plain wrap, which has no formatter and no element name.
      if (request.prefix.starts_with(u"<!--") || request.prefix.starts_with(u"<?")) {
        operation = std::make_unique<PVSourceWrapOperation>(id, &editor, &core, &buffer);
      } else {
        operation = std::make_unique<PVSourceTagWrapOperation>(id, &editor, &core, &buffer, FormatterOf(editor));
        // Drops the first and last character, the angle brackets, so the prefix must be a bare
        // start tag: for the element b it is 3 characters long, and the 1 from position 1 is the
        // name.
        operation->SetElementName(request.prefix.substr(1, request.prefix.size() - 2));
      }
      operation->SetStartText(request.prefix);
      operation->SetEndText(request.suffix);
      return operation.release();
    }
    case Kind::kLink: {
      controller.CloseTypingRun();
      auto operation = std::make_unique<PVSourceLinkOperation>(id, &editor, &core, &buffer, FormatterOf(editor));
      // The link target as the command's string, or the target and the
      // frame target as its arguments.
      std::optional<std::u16string> target, frame;
      // A string takes precedence over arguments and leaves the frame unset. Of the arguments, the
      // second is read only when the list goes on after the first.
      if (const PVWChar* text = command.GetString()) {
        target = text;
      } else if (PVCommandArgs* arguments = command.GetArgs()) {
        arguments->Rewind();
        if (const PVWChar* text = arguments->NextString()) target = text;
        if (!arguments->AtEnd())
          if (const PVWChar* text = arguments->NextString()) frame = text;
      }
      operation->SetLink(target, frame);
      return operation.release();
    }
    case Kind::kDelete: {
      // Without a selection the character after the caret goes.
      if (!core.Selection().IsActive() && core.ExtendRight() != 0) return pvHandledOperation();
      // By now there is a selection, the author's or the single step ExtendRight made, so the same
      // replacement by nothing serves both.
      auto operation = std::make_unique<PVSourceReplaceOperation>(id, &editor, &core, &buffer);
      operation->ReplaceText(std::u16string(), PVSourceReplaceOperation::kFromEnd, 0);
      return operation.release();
    }
    case Kind::kCaretMove:
      controller.CloseTypingRun();
      pvRunSourceMove(core, id);
      return pvHandledOperation();
    case Kind::kCopyCut:
      return CopyOrCut(editor, controller, id);
    case Kind::kSourceCommand: {
      controller.CloseTypingRun();
      // The two commands share one operation; the last argument, true for 443, turns the indent
      // into an outdent.
      if (id == kIndentLines || id == kOutdentLines)
        return pvNewSourceIndentOperation(id, &editor, core, buffer, id == kOutdentLines);
      // Null tells the caller that this id is no source command known here; the typing run has
      // been closed all the same.
      if (id != PVSourceReformatOperation::kReformatLines && id != PVSourceReformatOperation::kReformatAll)
        return nullptr;
      // 440 carries whether a caret without a selection re-formats the whole text.
      const PVSourceFormatter reformat = [&editor](std::u16string_view markup, PVInt32 indent) {
        // Existing text goes through pvReformatMarkup, not through the formatter for inserted
        // markup that the wrap and insert commands use.
        return pvReformatMarkup(editor, markup, indent);
      };
      return new PVSourceReformatOperation(id, &editor, &core, &buffer, reformat, command.GetInt() != 0);
    }
    case Kind::kAttribute:
      return createAttributeOperation(editor, controller, command);
    case Kind::kList:
      return createListOperation(editor, controller, id);
    case Kind::kImage:
      return createImageOperation(editor, controller, command);
    case Kind::kTable:
      return createTableOperation(editor, controller, command);
    case Kind::kFind:
      controller.CloseTypingRun();
      return createFindOperation(editor, controller, command);
    case Kind::kSelectAll:
      // Changes the selection only, so there is no operation to record.
      core.SelectAll();
      return pvHandledOperation();
    case Kind::kToggleDisplay:
      controller.ToggleViewSwitch();
      return pvHandledOperation();
    case Kind::kToTree:
      // Creating the operation parses nothing. Its Do asks the document's macros first, then
      // closes the typing run and reads the text, so the run is not closed here.
      return new PVSourceToTreeOperation(id, editor, controller);
    case Kind::kValidate:
      // The text is parsed when the operation runs; a text that does not parse moves the caret to
      // the error but raises nothing.
      return new PVSourceValidateOperation(id, editor, controller);
    case Kind::kReparse:
      return postReparse(editor, controller);
    default:
      return nullptr;
  }
}
