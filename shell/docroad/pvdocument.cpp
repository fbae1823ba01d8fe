/*
 * Turns opening, saving and closing into commands and macro calls, and keeps path, title and
 * modified state in step with them. An open dispatches a command and judges success by whether
 * SetDocTarget has supplied an editor; a save is dispatched to that editor. The save commands, the
 * site interface and the question before closing lead to DoSave, which settles the name, calls
 * OnSaveDocument and runs the macros that follow a save. The editor is owned here but also
 * reachable through gActiveEditor, which is cleared before that editor is destroyed. Closing ends
 * in onClosed, after which the object may be gone.
 */
#include "shell/docroad/pvdocument.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/inplace/pvelementforms.h"
#include "base/commands/pvcommand.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhostrequests.h"
#include "engine/qftforms/pvformrefresh.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "base/urls/pvnameresolve.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdocservices.h"
#include "shell/docroad/pvdoctemplate.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvdocwindow.h"
#include "shell/views/pvviewmodes.h"

namespace {

constexpr PVUInt16 kMsgSaveAsTitle = 61441;
constexpr PVUInt16 kMsgUntitled = 61443;
constexpr PVUInt16 kMsgSaveCopyTitle = 61444;
constexpr PVUInt16 kMsgAskToSave = 61699;
constexpr PVUInt16 kMsgReadOnly = 8701;
constexpr PVUInt16 kMsgForceUpdateFailed = 63930;
constexpr std::size_t kMaxPath = 260;

// The file title of a URL: the part after its last "/" when the URL is long,
// else the whole URL, at most 256 characters.
std::u16string urlTitle(std::u16string_view url) {
  std::u16string_view name = url;
  // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole URL is kept.
  if (url.size() >= kMaxPath) name = url.substr(url.rfind(u'/') + 1);
  return std::u16string(name.substr(0, 256));
}

}  // namespace

PVDoc::PVDoc(PVDocServices& services, PVDocTemplate docTemplate)
    : services_(services), template_(std::move(docTemplate)), events_(services) {}

PVDoc::~PVDoc() {
  if (!editor_) return;
  if (gActiveEditor == editor_.get()) gActiveEditor = nullptr;
  editor_->SetListeners(nullptr);
  editor_.reset();
}

// ---- Opening ----

void PVDoc::EnsureOpenRequest() {
  // OnOpenDocument and OnNewDocument call this before LoadDocument does; the request they fetched
  // is kept.
  if (request_) return;
  request_ = services_.GetOpenRequest();
  if (request_) request_->result = this;
}

bool PVDoc::LoadDocument(int command, const std::u16string& argument) {
  const PVFormRefreshPause formRefresh;
  EnsureOpenRequest();
  constexpr int kPlainText = 0, kNormal = 2;
  initialView_ = pvGetIniInt(u"view_for_open", pvSettings().view_for_open, kPlainText, kNormal);
  // The setting is overridden in two cases: 0 falls back to 2 when plain text is not allowed, and
  // a document made from a template starts in 2 whatever the setting says.
  if ((initialView_ == kPlainText && !IsPlainTextViewAllowed()) || (request_ && request_->fromTemplate))
    initialView_ = kNormal;
  PVCommand message(command, nullptr);
  // The arguments are positional: text, well-formed flag and file name for a string; path and
  // request for the others. A new document without a template path carries none.
  if (command == kCmdOpenString && request_) {
    message.AddStringArg(request_->inputString.c_str());
    message.AddBoolArg(request_->editAsWellFormed);
    message.AddStringArg(request_->stringFileName.c_str());
  } else if (!argument.empty()) {
    message.AddStringArg(argument.c_str());
    message.AddObjectArg(request_);
  }
  // The result is not looked at; what counts is whether editor_ is set afterwards.
  services_.DispatchDocumentCommand(message);
  const std::u16string givenName = command == kCmdOpenString && request_ ? request_->stringFileName : argument;
  // The request is only borrowed, so it is dropped before the first return; the name needed below
  // has been copied out of it.
  request_ = nullptr;
  if (!editor_) return false;
  // A name given by the caller becomes the path, without an entry in the recent files. A
  // template's path is not taken over, since the new document is not that file.
  if ((command == kCmdOpen || command == kCmdOpenString) && !givenName.empty()) {
    SetPathName(givenName, false);
  } else if (!editor_->HasFile() && editor_->GetFileName()) {
    // A new document is known by the name the engine gave it until it is saved.
    SetTitle(editor_->GetFileName());
  }
  // Both are set before the macros run, so that these find this document's editor active and its
  // events connected.
  gActiveEditor = editor_.get();
  editor_->SetListeners(&events_);
  services_.FireEventMacro(u"On_Application_Document_Open_Complete");
  services_.RunNamedMacro(u"On_Document_Open_Complete");
  return true;
}

bool PVDoc::OnOpenDocument(std::u16string_view path) {
  EnsureOpenRequest();
  int command = kCmdOpen;
  if (request_ && request_->fromString) {
    modified_ = false;
    command = kCmdOpenString;
  } else if (pvIsRemoteUrl(std::u16string(path).c_str())) {
    modified_ = false;
  }
  if (!LoadDocument(command, std::u16string(path))) return false;
  sinks_.Fire(PVDocEventId::kOpen);
  return true;
}

bool PVDoc::OnNewDocument() {
  EnsureOpenRequest();
  int command = kCmdNew;
  std::u16string argument;
  // The order decides when several flags are set: text from a string wins over a template, and a
  // template over a new page.
  if (request_ && request_->fromString) {
    command = kCmdOpenString;
  } else if (request_ && (request_->fromTemplate || !request_->templatePath.empty())) {
    command = kCmdOpenTemplate;
    argument = request_->templatePath;
  } else if (request_ && request_->newPage) {
    command = kCmdNewPage;
  }
  if (!LoadDocument(command, argument)) return false;
  sinks_.Fire(PVDocEventId::kNew);
  return true;
}

// ---- Saving ----

bool PVDoc::OnSaveDocument(std::u16string_view path) {
  if (!editor_) return false;
  const std::u16string oldPath = path_;
  const std::u16string oldTitle = title_;
  const std::u16string target(path);
  const bool nameChanges = !pvSameDocumentPath(target, path_);
  // Nothing to write counts as a successful save; under another name the save goes ahead even with
  // no changes.
  if (!nameChanges && editor_->GetChangeCount() == 0) return true;

  PVCommand command(nameChanges ? kCmdSaveAs : kCmdSave, nullptr);
  if (nameChanges) command.SetString(target.c_str());
  bool renamedEarly = false;
  if (nameChanges && services_.HasMacro(u"On_Before_Document_SaveAs")) {
    // The macro the save runs sees the document under its new name.
    SetPathName(target, false);
    renamedEarly = true;
    Activate();
  } else if (!nameChanges && services_.HasMacro(u"On_Before_Document_Save")) {
    Activate();
  }
  // Only a save that succeeded moves the start folder of the next dialog, and only for a local
  // target.
  if (pvDispatchCommand(*editor_, command)) {
    if (!pvIsUrlLike(target.c_str())) {
      const std::u16string folder = pvFolderOf(target);
      if (!folder.empty()) services_.SetSavePath(folder);
    }
    return true;
  }
  // The save failed after the early rename, so the old name comes back. An untitled document is
  // restored by hand, because SetPathName would derive a title from the empty path and lose the
  // old one.
  if (renamedEarly) {
    if (!oldPath.empty()) {
      SetPathName(oldPath, false);
    } else {
      path_.clear();
      title_ = oldTitle;
      UpdateTitle();
    }
  }
  return false;
}

bool PVDoc::DoSave(std::optional<std::u16string> path, bool replace, bool addToRecent) {
  std::u16string name = path.value_or(std::u16string());
  if (!path) {
    name = path_;
    if (replace && name.empty()) {
      // The proposed name stops at the first character of the set: the title "Letter 2" with
      // default extension ".xml" gives "Letter.xml". A title without such characters is used
      // whole.
      name = title_.substr(0, title_.find_first_of(u" #%;/\\"));
      name += template_.GetDefaultExtension();
    }
    const std::optional<std::u16string> chosen =
        services_.PromptFileName(replace ? kMsgSaveAsTitle : kMsgSaveCopyTitle, name);
    if (!chosen) return false;
    name = *chosen;
  }
  // Both values are taken before the save: OnSaveDocument may already set path_ to the new name,
  // and a comparison made afterwards would then see no change.
  const bool nameChanged = !pvSameDocumentPath(name, path_);
  const long changes = editor_ ? editor_->GetChangeCount() : 0;
  if (!OnSaveDocument(name)) return false;
  if (replace) SetPathName(name, addToRecent);
  // A save under the same name with no changes wrote nothing, so neither pair of macros runs.
  if (nameChanged) {
    services_.FireEventMacro(u"On_Application_Document_SaveAs");
    services_.RunNamedMacro(u"On_Document_SaveAs");
  } else if (changes != 0) {
    services_.FireEventMacro(u"On_Application_Document_Save");
    services_.RunNamedMacro(u"On_Document_Save");
  }
  if (window_) window_->ShowContent();
  return true;
}

bool PVDoc::DoFileSave() {
  // What the author typed into the active in-document form is saved too.
  if (PVDocEditor* editor = GetEditor()) pvRefreshDocFormHost(*editor);
  if (path_.empty()) return DoSave(std::nullopt, true, true);
  const bool local = !pvIsUrlLike(path_.c_str());
  // Only an existing local file is tested; a path whose file is gone goes straight to the save. OK
  // in the warning leads to the name prompt, any other answer gives up the save.
  if (local && pvIsRegularFile(path_.c_str()) && !pvFileIsWritable(path_.c_str())) {
    std::u16string text;
    pvFormatMessageString(text, kMsgReadOnly, path_.c_str());
    if (pvMessageBox(text.c_str(), pvmb::kOkCancel | pvmb::kIconWarning, nullptr) != pvid::kOk) return false;
    return DoSave(std::nullopt, true, true);
  }
  return DoSave(path_, true, true);
}

bool PVDoc::SaveModified() {
  if (!IsModified()) return true;
  std::u16string name = title_;
  if (!path_.empty()) name = pvIsUrlLike(path_.c_str()) ? urlTitle(path_) : pvGetFileNamePart(path_.c_str());
  if (name.empty()) name = pvLoadMessage(kMsgUntitled);
  std::u16string text;
  pvFormatMessageString(text, kMsgAskToSave, name.c_str());
  // False keeps the document open. That is the answer for Cancel, and also for Yes when the save
  // fails or its name prompt is cancelled; No lets the changes go.
  switch (pvMessageBox(text.c_str(), pvmb::kYesNoCancel | pvmb::kIconQuestion, nullptr)) {
    case pvid::kCancel: return false;
    case pvid::kYes: return DoFileSave();
    default: return true;
  }
}

// ---- Closing ----

bool PVDoc::CanCloseFrame() {
  // A close macro closes the window itself.
  if (services_.RunNamedMacro(u"File_Close")) return false;
  return SaveModified();
}

void PVDoc::OnCloseDocument() {
  // Sinks and macros run while the editor still exists and is active; a document that never got an
  // editor closes without them.
  if (editor_) {
    sinks_.Fire(PVDocEventId::kClose);
    Activate();
    services_.FireEventMacro(u"On_Application_Document_Close");
    services_.RunNamedMacro(u"On_Document_Close");
  }
  // Its local copy goes, and the lock it held on the server.
  if (pvIsRemoteUrl(path_.c_str())) PVRemoteEditMgr::GetInstance().ForgetUrl(path_.c_str());
  // Must stay the last step: the owner destroys this object in the call, so neither this method
  // nor its callers may touch a member afterwards.
  if (onClosed) onClosed(*this);
}

bool PVDoc::Close() {
  OnCloseDocument();
  return true;
}

bool PVDoc::OnCommand(int id) {
  switch (id) {
    case kCmdSave:
      // A macro of this name replaces the built-in save. The command counts as taken in either
      // case, even when the author cancels.
      if (!services_.RunNamedMacro(u"File_Save")) DoFileSave();
      return true;
    case kCmdSaveAs:
      if (!services_.RunNamedMacro(u"File_SaveAs")) DoSave(std::nullopt, true, true);
      return true;
    case kCmdClose:
      if (!services_.RunNamedMacro(u"File_Close") && SaveModified()) OnCloseDocument();
      return true;
    default: return window_ && window_->OnCommand(id);
  }
}

bool PVDoc::OnUpdateCommand(int id, PVCommandState& state) {
  return window_ && window_->OnUpdateCommand(id, state);
}

// ---- Names ----

void PVDoc::SetPathName(std::u16string_view path, bool addToRecent) {
  const std::u16string text(path);
  if (pvIsRemoteUrl(text.c_str())) {
    path_ = text;
    title_ = urlTitle(text);
  } else {
    path_ = pvNormalDocumentPath(text);
    title_ = pvGetFileNamePart(path_.c_str());
  }
  // Paths of 260 characters or more are left out of the recent files.
  if (addToRecent && path_.size() < kMaxPath) services_.AddToRecentFiles(path_);
  UpdateTitle();
}

void PVDoc::SetTitle(std::u16string_view title) {
  title_ = title;
  UpdateTitle();
}

void PVDoc::UpdateTitle() {
  if (window_) window_->UpdateTitle();
}

bool PVDoc::IsModified() {
  // The editor's answer is remembered, so that the last known state remains when there is no
  // editor.
  if (editor_) modified_ = editor_->IsModified();
  return modified_;
}

// ---- PVDocSite ----

PVDocEditor* PVDoc::GetDocTarget() const { return editor_.get(); }

void PVDoc::SetDocTarget(PVDocEditor* editor) {
  // Setting the same editor again must do nothing, since the reset below would delete the object
  // it is about to keep.
  if (editor_.get() == editor) return;
  if (editor_) {
    // The editor shown until now goes: nothing may keep it.
    if (window_) window_->ReleaseEditor();
    if (gActiveEditor == editor_.get()) gActiveEditor = nullptr;
    editor_->SetListeners(nullptr);
  }
  // Takes ownership; the cast is unchecked, so the caller must pass a PVShellDocEditor or null.
  // The window has let go of the old editor by now, because this line destroys it.
  editor_.reset(static_cast<PVShellDocEditor*>(editor));
  PVDocumentObj* object = GetDocumentObject();
  if (editor_) editor_->SetCustomProperties(object ? &object->CustomProperties() : nullptr);
}

// False without a window, as there is then no queue to post to.
bool PVDoc::PostReparse(std::u16string text) {
  // The command that asks runs inside the editor that the reading replaces.
  return window_ && window_->Post([this, text = std::move(text)] { Reparse(text); });
}

bool PVDoc::Reparse(const std::u16string& text) {
  if (!editor_) return false;
  const PVFormRefreshPause formRefresh;
  PVOpenRequest request;
  request.result = this;
  PVCommand command(PVDoc::kCmdReparse, nullptr);
  command.AddStringArg(text.c_str());
  // A document not yet stored in a file passes an empty name instead of its path.
  command.AddStringArg(editor_->HasFile() ? path_.c_str() : u"");
  command.AddObjectArg(&request);
  command.AddBoolArg(editor_->IsModified());
  const PVShellDocEditor* old = editor_.get();
  services_.DispatchDocumentCommand(command);
  // A successful reading puts a new editor in place through SetDocTarget; the same pointer means
  // that the old one stayed. The old pointer is only compared, as its object may be destroyed.
  if (editor_.get() == old) return false;
  gActiveEditor = editor_.get();
  editor_->SetListeners(&events_);
  if (window_) window_->ShowContent();
  return true;
}

bool PVDoc::SaveAs(std::u16string_view path, bool replace, bool addToRecent) {
  // An empty path becomes no path, which makes DoSave ask for a name.
  return DoSave(path.empty() ? std::nullopt : std::optional<std::u16string>(path), replace, addToRecent);
}

void PVDoc::Activate() {
  if (editor_) gActiveEditor = editor_.get();
  if (window_) window_->Activate();
}

bool PVDoc::ShouldCreate(PVDocEditor* target, PVNode* element, PVReplacement* declaration) {
  return declaration && pvShouldCreateForElement(target, element, *declaration);
}

HRESULT PVDoc::BindForm(PVDocEditor*, PVNode* element, IQFTForm* form) {
  PVDocumentObj* document = GetDocumentObject();
  if (!document || !form) return E_FAIL;
  return pvBindFormToElement(*document, element, *form);
}

bool PVDoc::CommitFormData(PVDocEditor*, PVNode* element, IQFTForm* form, IQFTMapper* mapper) {
  PVDocumentObj* document = GetDocumentObject();
  // With no document object, form or mapper there is nothing to commit, and that counts as
  // success.
  return !document || !form || !mapper || pvCommitFormToElement(*document, element, *form, *mapper);
}

// Without a mapper the exchange does nothing and shows nothing.
HRESULT PVDoc::FormForceUpdate(PVDocEditor*, PVNode* element, IQFTForm* form, IQFTMapper* mapper,
                               bool documentToForm) {
  if (!form) return E_NOINTERFACE;
  if (!mapper) return S_FALSE;
  PVDocumentObj* document = GetDocumentObject();
  const HRESULT hr = document ? pvForceUpdateElementForm(*document, element, *form, *mapper, documentToForm) : E_FAIL;
  // Only failures, which are negative, show the message; a missing document object is one of them,
  // a missing form has returned earlier without it.
  if (hr < 0) pvMessageBox(pvLoadMessage(kMsgForceUpdateFailed), pvmb::kIconWarning, nullptr);
  return hr;
}
