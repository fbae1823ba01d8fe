// The Document object's own members over its file, kind, views, settings
// and history. Members that change the document dispatch the same command
// a key or menu sends to the document's editor; reads go to the editor and
// the model directly. Without a document most members answer "Error:
// Invalid document object"; the others answer empty.
#include "automation/document/pvdocumentmembers.h"

#include "automation/application/pvappmembers.h"
#include "automation/document/pvdocumentkind.h"
#include "automation/document/pvdocumentpropertiesobj.h"
#include "automation/dom/pvautomationbase.h"
#include "automation/dom/pvdoclink.h"
#include "automation/check/pvcheckdataobj.h"
#include "automation/css/pvcssobjects.h"
#include "automation/customization/pvcustomizationobjs.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/host/pvdocumenthostobj.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangeobj.h"
#include "automation/resources/pvresourcesetobj.h"
#include "automation/validation/pvvalidationerrorobjs.h"
#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvmemstream.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorsave.h"
#include "engine/host/pvengineservices.h"
#include "engine/macros/pvmacroset.h"
#include "engine/operations/pvnodepropertyoperations.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdochistory.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidator.h"
#include "model/nodes/pvdocroot.h"
#include "model/rules/pvrules.h"
#include "model/writer/pvdocwriter.h"
#include "platform/com/pvbstr.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "style/pvdoctypesheet.h"

#include <optional>
#include <string>

namespace {

using Member = PVMember<PVDocumentObj>;

constexpr PVInt32 kCmdReload = 320;
constexpr PVInt32 kCmdReformatText = 444;
constexpr PVInt32 kCmdPreviewInBrowser = 20000;
constexpr PVInt32 kCmdScrollToSelection = 20113;
constexpr PVInt32 kCmdRefreshStyles = 20421;
constexpr PVInt32 kCmdValidate = 20801;
constexpr PVInt32 kCmdUndo = 57643;
constexpr PVInt32 kCmdRedo = 57644;

// The save choices of Close.
constexpr LONG kPromptToSaveChanges = 0;
// With any choice other than these two, close() neither prompts nor saves before it closes the
// link.
constexpr LONG kSaveChanges = 1;

PVDocLink* linkOf(const PVDocumentObj& self) { return self.GetDocument(); }

// Does not check that the editor has a document. Members that need the model must test
// GetDocument() themselves or go through modelOf.
PVDocEditor* editorOf(const PVDocumentObj& self) {
  PVDocLink* link = linkOf(self);
  return link ? link->GetDocEditor() : nullptr;
}

PVDocument* modelOf(const PVDocumentObj& self) {
  PVDocEditor* editor = editorOf(self);
  return editor ? editor->GetDocument() : nullptr;
}

HRESULT invalidObject() { return pvReportAutomationError(u"Error: Invalid document object"); }

HRESULT giveText(PVInvokeArgs& args, std::u16string_view text) { return args.GiveString(S_OK, pvAllocBstr(text)); }

// Automation's true is -1, not 1, so a C++ bool has to be translated before it is handed to a
// script.
HRESULT giveBool(PVInvokeArgs& args, bool value) { return args.GiveBool(S_OK, value ? VARIANT_TRUE : VARIANT_FALSE); }

// The part of a path up to its last separator; empty without one.
std::u16string folderOf(const std::u16string& path) {
  // Both kinds of slash count, whichever comes last: "a/b\c.xml" gives "a/b". The separator itself
  // is left out, so "/c.xml" gives an empty text.
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

std::u16string fileNameOf(const std::u16string& path) {
  // The counterpart of folderOf: "a/b\c.xml" gives "c.xml". A path without a separator is returned
  // whole, and one that ends in a separator gives an empty name.
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// The local file of the document: its own path when it is one.
std::u16string localFileOf(const PVDocumentObj& self) {
  PVDocLink* link = linkOf(self);
  PVDocEditor* editor = editorOf(self);
  // A remote document has no local file, so it gets an empty path just as a missing document does.
  if (!link || !editor || editor->IsRemote()) return {};
  return link->GetPath();
}

// Whether the editor ran a command of that id (with a count above 1 as its
// value).
bool runCounted(PVDocEditor& editor, PVInt32 id, LONG times) {
  PVCommand command(id, nullptr);
  // A count of 3 travels as the command's value 3. Counts of 1, 0 or below leave the command
  // without a value, so it is sent like a plain one.
  if (times > 1) command.SetInt(times);
  return pvDispatchCommand(editor, command);
}

bool runCommand(PVDocEditor& editor, PVInt32 id) { return runCounted(editor, id, 1); }

// A member that only dispatches a command, "Error: Invalid document
// object" without a document.
template <PVInt32 Id>
HRESULT commandMember(PVDocumentObj& self, PVInvokeArgs&) {
  // The command id is a template argument, so each use in the table below is a separate function
  // with the plain handler signature.
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  return pvAutomationDispatchId(editor, Id);
}

// The change-tracking navigation: S_OK when the command ran, else S_FALSE.
template <PVInt32 Id>
HRESULT changeMember(PVDocumentObj& self, PVInvokeArgs&) {
  // A missing editor and a command that did not run give the same S_FALSE. That is a success code,
  // so no error is raised here.
  PVDocEditor* editor = editorOf(self);
  return editor && runCommand(*editor, Id) ? S_OK : S_FALSE;
}

// Undo and redo differ only in the command id. The script gets back whether the command ran: a
// call with 3 sends the command with value 3 and answers the dispatch result as a boolean.
template <PVInt32 Id>
HRESULT historyMember(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  return giveBool(args, runCounted(*editor, Id, args.Long(0)));
}

// The view modes of the editor (plain text 0, tags on 1, normal 2) as the
// automation view types, and the types' commands.
constexpr LONG kViewNormal = 0;
constexpr LONG kViewTagsOn = 1;
constexpr LONG kViewPlainText = 2;
constexpr LONG kViewBrowse = 3;
// The answer when no view can be named: no editor, no previous view, or a number the mappings do
// not know.
constexpr LONG kViewUnspecified = -1;

// The two numberings run in opposite directions: editor mode 0 is view type 2, mode 1 is type 1
// and mode 2 is type 0. Browse has no editor mode here, so getViewType does not report it.
LONG viewTypeOfMode(PVInt32 mode) {
  switch (mode) {
    case 0: return kViewPlainText;
    case 1: return kViewTagsOn;
    case 2: return kViewNormal;
    default: return kViewUnspecified;
  }
}

// The way back goes through commands and not through modes, which is why browse can be asked for
// here. A type outside the four gives id 0.
PVInt32 commandOfViewType(LONG type) {
  switch (type) {
    case kViewNormal: return 20207;
    case kViewTagsOn: return 20206;
    case kViewPlainText: return 20204;
    case kViewBrowse: return 20202;
    default: return 0;
  }
}

HRESULT getViewType(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return args.GiveLong(S_OK, kViewUnspecified);
  // An editor without a document has no view of its own yet, so the answer is the view that the
  // settings name for opening documents.
  if (!editor->GetDocument()) return args.GiveLong(S_OK, viewTypeOfMode(pvSettings().view_for_open));
  return args.GiveLong(S_OK, viewTypeOfMode(editor->GetViewMode()));
}

// The window's view types (1 plain text, 2 tags on, 3 normal, 4 browse) as
// the automation view types.
LONG viewTypeOfWindow(int type) {
  // A third numbering, used by the window and counted from 1, so 0 is free to mean that there was
  // no earlier view.
  switch (type) {
    case 1: return kViewPlainText;
    case 2: return kViewTagsOn;
    case 3: return kViewNormal;
    case 4: return kViewBrowse;
    default: return kViewUnspecified;
  }
}

HRESULT getPreviousViewType(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  // Without a link, 0 is passed on purpose: it falls to the default case and comes out as -1.
  return args.GiveLong(S_OK, viewTypeOfWindow(link ? link->GetPreviousViewType() : 0));
}

// Reading without a document is an error, while the put below does nothing in that case and
// answers S_OK. Other get and put pairs here split the same way.
HRESULT getStructureViewVisible(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  return giveBool(args, link->IsStructureViewVisible());
}

HRESULT putStructureViewVisible(PVDocumentObj& self, PVInvokeArgs& args) {
  // Only VARIANT_TRUE (-1) shows the view; any other value, 1 included, hides it.
  if (PVDocLink* link = linkOf(self)) link->SetStructureViewVisible(args.Bool(0) == VARIANT_TRUE);
  return S_OK;
}

// The browser preview's address and program, which a preview macro reads
// and may change (the editor keeps them).
template <const std::u16string& (PVDocEditor::*Get)() const>
HRESULT getPreviewValue(PVDocumentObj& self, PVInvokeArgs& args) {
  // The getter is a template argument, so one body serves both preview values in the table.
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  return giveText(args, (editor->*Get)());
}

template <void (PVDocEditor::*Set)(std::u16string)>
HRESULT putPreviewValue(PVDocumentObj& self, PVInvokeArgs& args) {
  // The text is copied out of the argument and moved into the editor, which keeps it after the
  // call.
  if (PVDocEditor* editor = editorOf(self)) (editor->*Set)(std::u16string(pvBstrView(args.String(0))));
  return S_OK;
}

// Sends the command of the view instead of setting the mode directly. Without a document there is
// no view to switch, and the put is ignored.
HRESULT putViewType(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor || !editor->GetDocument()) return S_OK;
  return pvAutomationDispatchId(editor, commandOfViewType(args.Long(0)));
}

// The check-only run over the whole tree: nothing is shown and the
// document keeps its content.
bool isValid(PVDocEditor& editor) {
  PVDocument* document = editor.GetDocument();
  if (!document) return false;
  // In well-formed mode the validator is not run at all, and the answer is true.
  if (document->IsWellFormedMode()) return true;
  PVValidator& validator = document->GetValidator();
  const PVInt32 level = validator.GetMessageLevel();
  // The validator belongs to the document and is used beyond this call, so its level is saved
  // first, changed for this run alone and put back below.
  validator.SetMessageLevel(-1);
  bool valid = false;
  try {
    // A null result means the validator found nothing to stop at. The flag starts as false, so a
    // run that ends in a failure counts as not valid.
    valid = validator.ValidateDocument(document->GetRoot(), 0) == nullptr;
  } catch (Failure* failure) {
    // The failure is caught and ended here so that control reaches the line that restores the
    // message level; letting it pass would leave the validator at -1.
    pvDiscardFailure(failure);
  }
  validator.SetMessageLevel(level);
  return valid;
}

// The document as markup: in the plain-text view its source text, else the
// tree written; empty when writing fails.
std::u16string markupOf(PVDocEditor& editor) {
  PVDocument* document = editor.GetDocument();
  if (!document) return {};
  try {
    // In the plain-text view the text comes from the source controller, in the other views from
    // the document tree, so the result follows what the user is editing.
    if (editor.IsSourceMode()) {
      std::u16string text;
      PVSourceController* source = editor.GetSourceController();
      if (!source) return {};
      // The walk has to be started before the first piece is asked for. NextTextPiece then returns
      // one piece after another, sets its length, and ends the loop with null.
      source->BeginTextWalk(true);
      std::size_t length = 0;
      while (const PVWChar* piece = source->NextTextPiece(length)) text.append(piece, length);
      return text;
    }
    // Writes the whole tree into a memory stream, so no file is touched.
    PVDocWriter writer(*document);
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return out.GetText();
  } catch (Failure* failure) {
    // Text gathered before the failure is dropped, not returned in part. An empty result can
    // therefore mean a failure as well as a missing document or source controller.
    pvDiscardFailure(failure);
    return {};
  }
}

// ---- File and identity ----

HRESULT getName(PVDocumentObj& self, PVInvokeArgs& args) {
  // Without a link the name is an empty text and not an error; the full name and the path behave
  // the same.
  PVDocLink* link = linkOf(self);
  return giveText(args, link ? fileNameOf(link->GetPath()) : u"");
}

HRESULT getFullName(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  return giveText(args, link ? link->GetPath() : u"");
}

HRESULT getPath(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  return giveText(args, link ? folderOf(link->GetPath()) : u"");
}

// The title is held by the link and is separate from the file name, so reading it does not go
// through the path.
HRESULT getTitle(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  return giveText(args, link->GetTitle());
}

HRESULT putTitle(PVDocumentObj& self, PVInvokeArgs& args) {
  if (PVDocLink* link = linkOf(self)) link->SetTitle(pvBstrView(args.String(0)));
  return S_OK;
}

HRESULT getSaved(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // The document counts as saved when its change count is 0 or negative. Without an editor the
  // answer is false.
  return giveBool(args, editor && editor->GetChangeCount() <= 0);
}

HRESULT putSaved(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return S_OK;
  // The count is touched only when the saved state really changes. At 3, True sets it to 0 and
  // False leaves the 3; at 0, False sets it to 1. An existing count of changes is thus not lost by
  // saying again that the document is unsaved.
  const PVInt32 count = editor->GetChangeCount();
  if (args.Bool(0) == VARIANT_TRUE) {
    if (count >= 1) editor->SetChangeCount(0);
  } else if (count <= 0) {
    editor->SetChangeCount(1);
  }
  return S_OK;
}

// The result of Save is not passed on to the script; close() is the member that acts on it.
HRESULT save(PVDocumentObj& self, PVInvokeArgs&) {
  if (PVDocLink* link = linkOf(self)) link->Save();
  return S_OK;
}

HRESULT saveAs(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  std::optional<std::u16string> name;
  // The name is optional: when it is left out, SaveAs receives null. A name that is given must be
  // a string, and other types are refused before anything is saved.
  if (IsOptionalArgPresent(args[0])) {
    if (args[0].vt != VT_BSTR) return E_INVALIDARG;
    name = std::u16string(pvBstrView(args[0].bstrVal));
  }
  LONG addToRecent = 0;
  if (FAILED(pvVariantToLong(args[1], addToRecent))) return E_INVALIDARG;
  // Only -1, the value of a script's True, asks for the recent list; 1 does not. The pointer
  // refers to the local copy of the name, which lives until the call has returned.
  link->SaveAs(name ? &*name : nullptr, addToRecent == -1);
  return S_OK;
}

// Settles the question of saving first and closes afterwards, so that a save that is refused can
// still stop the closing.
HRESULT close(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  LONG choice = kPromptToSaveChanges;
  if (FAILED(pvVariantToLong(args[0], choice))) return E_INVALIDARG;
  // When SaveModified answers false, the document stays open and the script still gets S_OK. The
  // same holds on the next line for a save that does not succeed, so S_OK does not prove that the
  // document was closed.
  if (choice == kPromptToSaveChanges && !link->SaveModified()) return S_OK;
  if (choice == kSaveChanges && !link->Save()) return S_OK;
  self.AddRef();  // closing detaches the object; the caller still holds it
  link->Close();
  // This may be the last reference, so nothing of the object may be used after it.
  self.Release();
  return S_OK;
}

HRESULT activate(PVDocumentObj& self, PVInvokeArgs&) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  link->Activate();
  return S_OK;
}

HRESULT inCurrentProject(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  return giveBool(args, link->InCurrentProject());
}

// Without a local file the text is empty and no error is raised. The local path below inherits
// this, since the folder of an empty path is empty too.
HRESULT getLocalFullName(PVDocumentObj& self, PVInvokeArgs& args) { return giveText(args, localFileOf(self)); }

HRESULT getLocalPath(PVDocumentObj& self, PVInvokeArgs& args) { return giveText(args, folderOf(localFileOf(self))); }

// An editor is required, but markupOf handles an editor without a document and answers empty.
HRESULT getXml(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  return giveText(args, markupOf(*editor));
}

// The editor's preview copy, written again; it goes with the editor.
HRESULT createPreviewFile(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  // The path is given out only after the copy has been written; if writing fails, the text is
  // empty, so a script does not open an outdated copy.
  return giveText(args, pvRefreshPreviewFile(*editor) ? editor->GetPreviewPath() : u"");
}

HRESULT getRulesFile(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  PVRules* rules = editor->GetRules();
  // An editor without rules and rules without a path both end as an empty text.
  const PVWChar* path = rules ? rules->GetRulesPath() : nullptr;
  return giveText(args, path ? path : u"");
}

HRESULT getDisplayStylesFile(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  PVDocument* document = editor->GetDocument();
  // An editor without a document gives an empty text; only a missing editor is an error.
  return giveText(args, document ? pvDocTypeStyleSheet(*document) : std::u16string());
}

// The macro files of the document's customization (the all-users file
// first, then the current user's); empty without them.
template <bool CurrentUser>
HRESULT getMacroFile(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // The macro sets are reached through the engine services. The cast gives null when the global
  // engine is null or of another type, and the result is then an empty text.
  auto* engine = dynamic_cast<PVEngineServices*>(gEngine);
  const PVMacroSet* set = editor && engine ? engine->GetMacros().GetDocMacroSet(editor) : nullptr;
  if (!set) return giveText(args, u"");
  // The first path is the all-users file and the second the current user's, chosen at compile time
  // by the template argument.
  return giveText(args, CurrentUser ? set->GetSecondFilePath() : set->GetFirstFilePath());
}

// ---- Kind and validity ----

template <bool (*Test)(PVDocumentKind)>
HRESULT kindMember(PVDocumentObj& self, PVInvokeArgs& args) {
  // The test is a template argument, so the three kind members share one body and one
  // classification by pvDocumentKindOf.
  PVDocument* document = modelOf(self);
  if (!document) return invalidObject();
  return giveBool(args, Test(pvDocumentKindOf(*document)));
}

bool isXmlKind(PVDocumentKind kind) { return kind == PVDocumentKind::kXml; }
// Covers HTML as well, so an HTML document answers true to both the SGML and the HTML member.
// Exactly one of the XML and SGML members is true for a document.
bool isSgmlKind(PVDocumentKind kind) { return kind != PVDocumentKind::kXml; }
bool isHtmlKind(PVDocumentKind kind) { return kind == PVDocumentKind::kHtml; }

HRESULT getIsValid(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  return giveBool(args, isValid(*editor));
}

HRESULT getWellFormedMode(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocument* document = modelOf(self);
  if (!document) return invalidObject();
  return giveBool(args, document->IsWellFormedMode());
}

// ---- Views and display ----

HRESULT layout(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  // The short circuit keeps the command from being sent outside the plain-text view; the script
  // gets False there, as it does when the command does not run.
  return giveBool(args, editor->IsSourceMode() && runCommand(*editor, kCmdReformatText));
}

HRESULT previewInBrowser(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  PVCommand command(kCmdPreviewInBrowser, nullptr);
  // The copy provides a terminated string that lives until the dispatch below has returned.
  const std::u16string browser(pvBstrView(args.String(0)));
  command.SetString(browser.c_str());
  return pvAutomationDispatch(editor, command);
}

// Displays follow the edits while none is held and no layout waits.
HRESULT getFormattingUpdating(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // Reads the editor's actual state, so it can answer False because of a hold or a waiting layout
  // that this object did not cause.
  return giveBool(args, editor && !editor->IsDisplayHeld() && !editor->IsLayoutDeferred());
}

// Puts come in pairs: anything but true takes one level of freeze, true
// releases one.
HRESULT putFormattingUpdating(PVDocumentObj& self, PVInvokeArgs& args) {
  // Because the levels add up, a script that puts False twice has to put True twice before
  // displays follow the edits again.
  if (args.Bool(0) != VARIANT_TRUE)
    self.TakeFormattingFreeze();
  else
    self.ReleaseFormattingFreeze();
  return S_OK;
}

HRESULT getMinimizeTagIcons(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  return giveBool(args, editor && editor->GetViewOptions().minimizeTagIcons);
}

HRESULT putMinimizeTagIcons(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return S_OK;
  // The options are changed in place through the reference, and the displays are told afterwards,
  // so that they find the new value.
  editor->GetViewOptions().minimizeTagIcons = args.Bool(0) == VARIANT_TRUE;
  editor->NotifyDisplaysOfSelection();
  return S_OK;
}

HRESULT styleSheets(PVDocumentObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // The editor is handed on as it is, so this member itself does not refuse a missing document.
  const HRESULT hr = PVStyleSheetListObj::Create(editorOf(self), &out);
  return args.GiveDispatch(hr, out);
}

// The object is made without reference to the document, so it is available even when there is
// none.
HRESULT checkData(PVDocumentObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVCheckDataObj>(IID_CheckData, reinterpret_cast<void**>(&out));
  return args.GiveDispatch(hr, out);
}

HRESULT customizations(PVDocumentObj& self, PVInvokeArgs& args) {
  // Tests for an editor but hands on the link: the editor's presence is what makes the document
  // count as valid.
  if (!editorOf(self)) return pvReportAutomationError(u"Error: Invalid document object");
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateCustomizations(linkOf(self), &out);
  return args.GiveDispatch(hr, out);
}

// Independent of the document, like checkData.
HRESULT documentHost(PVDocumentObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = PVDocumentHostObj::Create(&out);
  return args.GiveDispatch(hr, out);
}

// A new Range over the user's selection in this document.
HRESULT range(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object.");
  IDispatch* out = nullptr;
  // The selection is read at the time of the call, so each call starts from where the user's
  // selection is then.
  const HRESULT hr = CreateRangeObj(editor->GetSelection(), &out);
  return args.GiveDispatch(hr, out);
}

// Without an editor the text ends in a full stop, unlike the other members'.
HRESULT validationErrorList(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object.");
  IDispatch* out = nullptr;
  const HRESULT hr = CreateValidationErrorList(&out, editor);
  return args.GiveDispatch(hr, out);
}

// ---- Editing settings and history ----

HRESULT getRulesChecking(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // Rules checking reads as False in the plain-text view even when the setting is on. A script
  // that puts True there still reads False until the view changes.
  return giveBool(args, editor && !editor->IsSourceMode() && editor->IsRulesCheckingOn());
}

HRESULT putRulesChecking(PVDocumentObj& self, PVInvokeArgs& args) {
  // The editor's setter works the other way round: it is told whether checking is off. Putting
  // True passes false, and anything else passes true.
  if (PVDocEditor* editor = editorOf(self)) editor->SetRulesCheckingOff(args.Bool(0) != VARIANT_TRUE);
  return S_OK;
}

// The flag is kept on this object and not in the editor, so it can be read and set without a
// document.
HRESULT getEnforceValid(PVDocumentObj& self, PVInvokeArgs& args) { return giveBool(args, self.GetEnforceValid()); }

HRESULT putEnforceValid(PVDocumentObj& self, PVInvokeArgs& args) {
  self.SetEnforceValid(args.Bool(0) == VARIANT_TRUE);
  return S_OK;
}

HRESULT getTrackRevisions(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  return giveBool(args, editor && editor->IsTrackingChanges());
}

HRESULT putTrackRevisions(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return S_OK;
  editor->SetTrackChanges(args.Bool(0) == VARIANT_TRUE);
  // Repaints after the switch so that the displays show the document under the new setting.
  editor->RepaintAll();
  return S_OK;
}

HRESULT undoClear(PVDocumentObj& self, PVInvokeArgs&) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  // An editor may have no history; there is then nothing to drop, and the call still succeeds.
  if (PVDocHistory* history = editor->GetHistory()) history->DropAll();
  return S_OK;
}

HRESULT canAcceptOrRejectChange(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // True means that an editor, a main display and a selection all exist.
  return giveBool(args, editor && editor->GetMainDisplay() && editor->GetSelection());
}

// Hide and show share one body, chosen at compile time. The first argument is the attribute and
// the second the element, and both are copied to give terminated strings for the call.
template <bool Hide>
HRESULT inspectorMember(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  if (!editor) return invalidObject();
  const std::u16string attribute(pvBstrView(args.String(0)));
  const std::u16string element(pvBstrView(args.String(1)));
  if (Hide)
    editor->HideInAttributeInspector(attribute.c_str(), element.c_str());
  else
    editor->ShowInAttributeInspector(attribute.c_str(), element.c_str());
  return S_OK;
}

// The model node of a node argument of this document; null when it is none.
PVNode* nodeArgument(PVDocumentObj& self, IDispatch* node) {
  // Passes this document's link along with the node, so the argument is resolved against this
  // document.
  return PVAutomationBase::NodeOfInterface(linkOf(self), node, nullptr);
}

HRESULT getRenderedContent(PVDocumentObj& self, PVInvokeArgs& args) {
  PVNode* node = nodeArgument(self, args.Object(0));
  const PVWChar* content = node ? pvGetRenderedContent(node) : nullptr;
  // An argument that is no node of this document and a node without rendered content both give a
  // null string, not an error.
  return args.GiveString(S_OK, content ? pvAllocBstr(content) : nullptr);
}

// An empty text takes the property away.
HRESULT setRenderedContent(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = editorOf(self);
  // The editor is checked before the argument is resolved. Either one missing makes the call do
  // nothing and succeed.
  PVNode* node = editor ? nodeArgument(self, args.Object(0)) : nullptr;
  if (!node) return S_OK;
  const std::u16string content(pvBstrView(args.String(1)));
  // The record points to the local text and the command points to the record, so both must outlive
  // the dispatch below. Null instead of a pointer is what takes the property away.
  PVNodeTextRecord record{node, content.empty() ? nullptr : content.c_str()};
  PVCommand command(PVRenderedContentOperation::kCommandId, &record, nullptr);
  return pvAutomationDispatch(editor, command);
}

HRESULT customDocumentProperties(PVDocumentObj& self, PVInvokeArgs& args) {
  // The properties object is built from the link alone, so an editor is not required.
  PVDocLink* link = linkOf(self);
  if (!link) return invalidObject();
  IDispatch* out = nullptr;
  const HRESULT hr = PVDocumentPropertiesObj::Create(link, &out);
  return args.GiveDispatch(hr, out);
}

// ---- Drag and drop: the application's drop state, with or without document ----

template <HRESULT (*Shared)(PVInvokeArgs&)>
HRESULT sharedDropMember(PVDocumentObj&, PVInvokeArgs& args) {
  // Adapts functions that know nothing of the Document object to the handler signature of this
  // table; the object itself is left out.
  return Shared(args);
}

HRESULT dropNotAllowed(PVDocumentObj&, PVInvokeArgs&) {
  pvRefuseDrop();
  return S_OK;
}

// Drops on the documents read one list of accepted formats: the program's.
HRESULT acceptDropFormat(PVDocumentObj& self, PVInvokeArgs& args) {
  // The editor is only tested for, not used: the format goes to the shared list and not to this
  // document.
  if (!editorOf(self)) return pvReportAutomationError(u"Error: Invalid document.");
  return giveBool(args, pvAcceptDropFormat(args[0], args.String(1)));
}

// The document's package, looked up anew by every member of the set.
HRESULT resourceSet(PVDocumentObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // The empty reference names no particular set, so the object starts from the document's link.
  const HRESULT hr = PVResourceSetObj::Create(linkOf(self), PVResourceSetRef{}, &out);
  return args.GiveDispatch(hr, out);
}

// Maps a member id and kind of access to its handler. Ids 14 and 15 are listed with null handlers,
// so code that walks the table must expect null. Ids 24 and 65 lead to the same macro file. The
// rows are not strictly in id order: 68, for instance, comes after 83.
constexpr Member kMembers[] = {
    {0, kGet, getName},
    {1, kGet, getFullName},
    {2, kGet, getTitle},
    {2, kPut, putTitle},
    {3, kGet, getSaved},
    {3, kPut, putSaved},
    {4, kMethod, save},
    {5, kMethod, saveAs},
    {6, kMethod, close},
    {7, kMethod, historyMember<kCmdUndo>},
    {8, kMethod, historyMember<kCmdRedo>},
    {9, kMethod, activate},
    {10, kMethod, commandMember<kCmdScrollToSelection>},
    {12, kGet, inCurrentProject},
    {13, kGet, getPath},
    {14, kGet, nullptr},
    {14, kPut, nullptr},
    {15, kGet, nullptr},
    {15, kPut, nullptr},
    {17, kMethod, commandMember<kCmdValidate>},
    {18, kGet, range},
    {19, kGet, kindMember<isXmlKind>},
    {20, kGet, kindMember<isSgmlKind>},
    {21, kGet, kindMember<isHtmlKind>},
    {22, kGet, getViewType},
    {22, kPut, putViewType},
    {23, kGet, customDocumentProperties},
    {24, kGet, getMacroFile<false>},
    {25, kGet, getIsValid},
    {26, kMethod, commandMember<kCmdReload>},
    {27, kMethod, commandMember<kCmdRefreshStyles>},
    {28, kMethod, layout},
    {29, kGet, getLocalPath},
    {30, kGet, getLocalFullName},
    {40, kMethod, inspectorMember<true>},
    {41, kMethod, inspectorMember<false>},
    {42, kGet, getPreviewValue<&PVDocEditor::GetPreviewAddress>},
    {42, kPut, putPreviewValue<&PVDocEditor::SetPreviewAddress>},
    {43, kGet, getPreviewValue<&PVDocEditor::GetPreviewSecondValue>},
    {43, kPut, putPreviewValue<&PVDocEditor::SetPreviewSecondValue>},
    {44, kMethod, previewInBrowser},
    {45, kGet, getRulesChecking},
    {45, kPut, putRulesChecking},
    {46, kMethod, undoClear},
    {47, kMethod, getRenderedContent},
    {48, kMethod, setRenderedContent},
    {51, kGet, getPreviousViewType},
    {52, kGet, getRulesFile},
    {53, kGet, getEnforceValid},
    {53, kPut, putEnforceValid},
    {54, kGet, getDisplayStylesFile},
    {55, kMethod, acceptDropFormat},
    {56, kGet, getStructureViewVisible},
    {56, kPut, putStructureViewVisible},
    {57, kMethod, createPreviewFile},
    {59, kGet, styleSheets},
    {60, kGet, getWellFormedMode},
    {65, kGet, getMacroFile<false>},
    {66, kGet, getMacroFile<true>},
    {67, kGet, getXml},
    {69, kGet, getTrackRevisions},
    {69, kPut, putTrackRevisions},
    {70, kGet, getMinimizeTagIcons},
    {70, kPut, putMinimizeTagIcons},
    {71, kGet, resourceSet},
    {72, kGet, sharedDropMember<pvGiveDropText>},
    {72, kPut, sharedDropMember<pvPutDropText>},
    {73, kGet, sharedDropMember<pvGiveDropDataObject>},
    {74, kMethod, dropNotAllowed},
    {75, kGet, sharedDropMember<pvGiveDropPoint>},
    {76, kGet, getFormattingUpdating},
    {76, kPut, putFormattingUpdating},
    {77, kMethod, changeMember<20850>},
    {78, kMethod, changeMember<20849>},
    {79, kMethod, canAcceptOrRejectChange},
    {80, kMethod, changeMember<20851>},
    {81, kMethod, changeMember<20852>},
    {82, kMethod, changeMember<20853>},
    {83, kMethod, changeMember<20854>},
    {68, kGet, customizations},
    {84, kGet, validationErrorList},
    {85, kGet, checkData},
    {86, kGet, sharedDropMember<pvGiveMouseOverNode>},
    {87, kGet, documentHost},
    {88, kMethod, sharedDropMember<pvMoveDropPoint>},
    {89, kGet, sharedDropMember<pvGiveDropRange>},
};

}  // namespace

// The array is static, so the span stays valid after the call. Its rows are separate from those
// that the node and entity member functions return.
std::span<const PVMember<PVDocumentObj>> pvDocumentFileMembers() { return kMembers; }
