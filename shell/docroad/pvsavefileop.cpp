#include "shell/docroad/pvsavefileop.h"

#include "base/streams/pvbytestream.h"
#include "base/streams/pvencodedfilestream.h"
#include "base/commands/pvcommand.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "base/streams/pvreplacingfile.h"
#include "base/commands/pvscriptcall.h"
#include "base/encoding/pvtextencoder.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/docroad/pvdocfailure.h"
#include "base/urls/pvnameresolve.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdocservices.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvopenfileop.h"
#include "shell/docroad/pvsaveencodingdialog.h"
#include "engine/editor/pveditorsave.h"
#include "remote/webdav/locking/pvwebdavopen.h"
#include "sourceview/controller/pvsourcecontroller.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr PVUInt16 kMsgDocumentWord = 3399;
constexpr PVUInt16 kMsgStopCaption = 3712;
constexpr PVUInt16 kMsgInvalid = 6340;
constexpr PVUInt16 kMsgSaveAnyway = 6342;

// A reference without a scheme and without a leading separator.
bool isRelativeReference(const std::u16string& text) {
  if (text.empty() || pvIsLocalPath(text.c_str())) return false;
  const std::size_t colon = text.find(u':');
  const std::size_t slash = text.find_first_of(u"/?#");
  return colon == std::u16string::npos || (slash != std::u16string::npos && slash < colon);
}

// The relative form of a relative reference written for a document that
// moves from oldPath to newPath: the same file named from the new folder.
// None when the reference names no existing regular file (it then stays).
std::optional<std::u16string> relativeForNewPlace(std::u16string_view reference, std::u16string_view oldPath,
                                                  std::u16string_view newPath) {
  const std::u16string text(reference);
  if (!isRelativeReference(text)) return std::nullopt;
  namespace fs = std::filesystem;
  const std::u16string oldFolder = pvFolderOf(pvNormalDocumentPath(oldPath));
  const fs::path target = fs::path(pvToUtf8(oldFolder)) / pvToUtf8(pvNormalizeSeparators(text));
  if (!pvIsRegularFile(pvFromUtf8(target.string()).c_str())) return std::nullopt;
  const fs::path newFolder = pvToUtf8(pvFolderOf(pvNormalDocumentPath(newPath)));
  const fs::path relative = target.lexically_normal().lexically_relative(newFolder);
  if (relative.empty()) return std::nullopt;
  return pvFromUtf8(relative.generic_string());
}

// Rewrites the system identifier and the style-sheet references of the
// prolog for the new place while the markup is written, and puts the old
// values back afterwards: the tree keeps its references as they were.
class PVRelativeReferences {
public:
  PVRelativeReferences(PVDocument& document, std::u16string_view oldPath, std::u16string_view newPath)
      : document_(document) {
    if (oldPath.empty() || pvSameDocumentPath(pvFolderOf(pvNormalDocumentPath(oldPath)),
                                              pvFolderOf(pvNormalDocumentPath(newPath))))
      return;
    if (pvGetIniBool(u"fix_sysid_url_on_export", true)) {
      const PVWChar* sysid = document.GetSystemId();
      if (sysid && *sysid)
        if (auto relative = relativeForNewPlace(sysid, oldPath, newPath)) {
          oldSystemId_ = sysid;
          document.SetSystemId(relative->c_str());
        }
    }
    PVPrologItems& prolog = document.GetPrologItems();
    for (PVInt32 pi = prolog.FindNextPI(u"xml-stylesheet", -1); pi >= 0;
         pi = prolog.FindNextPI(u"xml-stylesheet", pi)) {
      const PVWChar* href = prolog.GetPseudoAttributeValue(pi, u"href");
      if (!href) continue;
      const std::u16string old = href;
      if (auto relative = relativeForNewPlace(old, oldPath, newPath)) {
        hrefs_.push_back({pi, old});
        prolog.SetPseudoAttribute(pi, u"href", relative->c_str());
      }
    }
  }
  PVRelativeReferences(const PVRelativeReferences&) = delete;
  PVRelativeReferences& operator=(const PVRelativeReferences&) = delete;
  ~PVRelativeReferences() {
    if (oldSystemId_) document_.SetSystemId(oldSystemId_->c_str());
    for (const auto& [pi, href] : hrefs_) document_.GetPrologItems().SetPseudoAttribute(pi, u"href", href.c_str());
  }

private:
  PVDocument& document_;
  std::optional<std::u16string> oldSystemId_;
  std::vector<std::pair<PVInt32, std::u16string>> hrefs_;
};

const char16_t* lineEndOf(PVInt32 mode) {
  switch (mode) {
    case PVDocument::kLineEndCR: return u"\r";
    case PVDocument::kLineEndCRLF: return u"\r\n";
    default: return u"\n";
  }
}

// An external entity opened as a document of its own (it came with its
// referring document's rules and has no document type declaration) is
// written back as it was read: without the XML declaration a document would
// get, which is no well-formed text declaration (it lacks the encoding).
bool isBareEntity(const PVDocument& document) {
  return document.GetRules() && !document.IsDoctypePresent() && !document.IsWellFormedMode() &&
         document.GetPrologItems().GetCount() == 0;
}

bool endsWithLineBreak(PVWChar last) { return last == u'\n' || last == u'\r'; }

// The bytes of a document's markup in an output encoding, with a byte-order
// mark for UTF-16 always and for UTF-8 when the document was read with one,
// and the document's line end appended when the markup does not end with a
// line break.
std::string encodedText(const PVDocument& document, PVInt32 code, std::u16string_view markup) {
  PVByteStream bytes;
  PVTextEncoder encoder(code, bytes);
  if (pvWritesByteOrderMark(document, code)) encoder.WriteBOM();
  encoder.WriteChars(markup.data(), markup.size());
  if (!endsWithLineBreak(markup.empty() ? 0 : markup.back())) {
    const std::u16string_view end = lineEndOf(document.GetPrologMode());
    encoder.WriteChars(end.data(), end.size());
  }
  return std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
}

// The source buffer's line-end kind for the document's.
PVInt32 sourceLineEndOf(PVInt32 mode) {
  switch (mode) {
    case PVDocument::kLineEndCR: return kLineEndCr;
    case PVDocument::kLineEndCRLF: return kLineEndCrLf;
    default: return kLineEndLf;
  }
}

// The output encoding an XML declaration's name stands for, ignoring case:
// the current one when the name is its own (UTF-16 names both byte orders).
std::optional<PVInt32> encodingCodeNamed(std::u16string_view name, PVInt32 current) {
  const auto lower = [](std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded)
      if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return folded;
  };
  if (const PVWChar* own = pvDeclaredEncodingName(current); own && lower(own) == lower(name)) return current;
  for (PVInt32 code = 1; code <= 6; ++code)
    if (const PVWChar* known = pvDeclaredEncodingName(code); known && lower(known) == lower(name)) return code;
  return std::nullopt;
}

// The text with its XML declaration's encoding name replaced; as it stands
// when the declaration names none.
std::u16string withDeclaredEncoding(std::u16string markup, std::u16string_view name) {
  const std::optional<PVDeclaredEncodingPlace> place = pvFindDeclaredEncoding(markup);
  if (!place) return markup;
  return markup.replace(place->open + 1, place->close - place->open - 1, name);
}

}  // namespace

bool pvWriteSavedDocument(PVDocument& document, std::u16string_view oldPath, std::u16string_view newPath,
                          int* error) {
  pvSettleOutputEncoding(document);
  const PVInt32 code = document.GetOutputEncoding();
  PVEncodedFileStream file(pvNativePath(newPath), code);
  if (!file.IsOpen()) {
    *error = file.Error();
    return false;
  }
  if (pvWritesByteOrderMark(document, code)) file.WriteBOM();
  {
    const PVRelativeReferences references(document, oldPath, newPath);
    PVDocWriter writer(document);
    if (isBareEntity(document)) writer.SetOptions(PVMarkupOutput::kNoProlog);
    // The tracked changes go with the file, to be reviewed when it is next opened.
    writer.WriteDocument(file, false, true);
  }
  if (!endsWithLineBreak(file.LastChar())) {
    const std::u16string_view end = lineEndOf(document.GetPrologMode());
    file.WriteArray(end.data(), end.size());
  }
  if (file.Commit()) return true;
  *error = file.Error();
  return false;
}

std::string pvSavedSourceBytes(PVDocument& document, PVSourceController& source) {
  pvSettleOutputEncoding(document);
  SrcEditMarkupBuffer& buffer = source.Buffer();
  PVWChar* text = buffer.GetText(buffer.FirstPos(), buffer.LastPos(), sourceLineEndOf(document.GetPrologMode()));
  if (!text) pvThrowOutOfMemory();
  const std::u16string markup(text);
  pvFree(text);
  // The text's own declaration says how it is written, when it names an
  // encoding the program writes.
  PVInt32 code = document.GetOutputEncoding();
  if (const std::optional<std::u16string> declared = buffer.GetDeclaredEncoding())
    if (const std::optional<PVInt32> named = encodingCodeNamed(*declared, code)) code = *named;
  // Characters the encoding cannot hold would be lost: the author picks one
  // that holds them, or the save stops with nothing changed.
  if (!pvEncodingHolds(code, markup)) {
    if (!pvAskSaveEncoding(&code, markup)) pvThrowFailure(&gDefaultFailure);
    pvSetOutputEncoding(document, code);
    return encodedText(document, code, withDeclaredEncoding(markup, pvDeclaredEncodingName(code)));
  }
  return encodedText(document, code, markup);
}

PVSaveFileOp::PVSaveFileOp(PVInt32 commandId, PVShellDocEditor* editor)
    : PVSaveOperation(commandId, *editor), editor_(editor) {}

void PVSaveFileOp::ExecuteCommand(PVCommand& command) {
  if (const PVWChar* text = command.GetString()) SetTargetPath(text);
  else if (GetCommandId() == kCmdSave) SetTargetPath(editor_->GetDocumentPath());
  Check();
}

void PVSaveFileOp::Check() {
  PVSaveOperation::Check();
  ValidateBeforeSave();
}

PVWChar* PVSaveFileOp::GetScriptText() {
  if (GetCommandId() == kCmdSave) return pvScriptCallWithString(GetCommandName(), nullptr, false);
  return pvScriptCallWithString(GetCommandName(), GetTargetPath().c_str(), true);
}

void PVSaveFileOp::ValidateBeforeSave() {
  // A document shown only as plain text has no markup to check, and the
  // text of the plain-text view is checked when it goes back to the tree.
  if (editor_->GetPlainTextSource() || editor_->IsSourceMode()) return;
  if (!pvGetIniBool(u"validate_before_export", true) || !pvMessageBoxMode().interfaceOn) return;
  PVValidationFlags& flags = pvValidationFlags();
  flags = PVValidationFlags{};
  PVDocEvents* events = editor_->GetListeners();
  if (events) events->BeforeDocumentValidate();
  if (flags.goOn) {
    PVDocument& document = *editor_->GetDocument();
    flags.valid = document.Validate(GetTargetPath().c_str(), false, nullptr, nullptr, true);
    if (events) events->AfterDocumentValidate();
  }
  if (flags.valid) return;
  std::u16string text;
  pvFormatMessageString(text, kMsgInvalid, pvLoadMessage(kMsgDocumentWord));
  if (pvConfirmRefused(text.c_str(), pvLoadMessage(kMsgStopCaption), pvLoadMessage(kMsgSaveAnyway)))
    pvThrowFailure(&gDefaultFailure);
}

void PVSaveFileOp::RunBeforeSaveMacros() {
  PVDocServices& services = editor_->GetServices();
  const bool save = GetCommandId() == kCmdSave;
  services.FireEventMacro(save ? u"On_Application_Before_Document_Save" : u"On_Application_Before_Document_SaveAs");
  services.RunNamedMacro(save ? u"On_Before_Document_Save" : u"On_Before_Document_SaveAs");
}

void PVSaveFileOp::WriteFile(const std::u16string& path, bool keepReferences) {
  // A document shown only as plain text is written as it was read until
  // its text is edited: its tree holds none of it.
  const std::optional<PVPlainTextSource>& plainText = editor_->GetPlainTextSource();
  // In the plain-text view the text shown is the document.
  PVSourceController* source = editor_->IsSourceMode() ? editor_->GetSourceController() : nullptr;
  const bool asRead = plainText && (!source || !source->IsTextEdited());
  int error = 0;
  if (plainText || source) {
    const std::string bytes = asRead ? plainText->bytes : pvSavedSourceBytes(*editor_->GetDocument(), *source);
    PVReplacingFile file(pvNativePath(path));
    if (file.IsOpen() && file.Write(bytes.data(), bytes.size()) && file.Commit()) return;
    error = file.Error();
  } else if (pvWriteSavedDocument(*editor_->GetDocument(), keepReferences ? u"" : editor_->GetDocumentPath(), path,
                                  &error)) {
    return;
  }
  errno = error;
  gIOFailure.Set(PVIOFailure::kWrite, path.c_str(), PVIOFailure::kNoDetail);
  pvThrowFailure(&gIOFailure);
}

// The local copy a remote target is written into before it goes to its
// server: the copy the document was read from, else a fresh copy of a
// document that exists there, else a new one for a document the save makes.
std::u16string PVSaveFileOp::LocalCopyForRemote(const std::u16string& url) {
  PVRemoteEditMgr& copies = PVRemoteEditMgr::GetInstance();
  if (const PVWChar* copy = copies.GetLocalCopy(url.c_str())) return copy;
  try {
    // Only to learn whether the document is there: the resource goes at once.
    PVWebDavOpenResource(url, false, false);
    if (const PVWChar* copy = copies.FetchLocalCopy(url.c_str(), nullptr, false, true, true)) return copy;
    pvThrowFailure(pvGetFailure());
  } catch (const IOException&) {
    try {
      if (const PVWChar* fresh = copies.PrepareNewRemoteFile(url.c_str(), nullptr)) return fresh;
    } catch (const XException& failure) {
      pvErrorBox(failure.GetMessage().c_str());
    }
  }
  pvThrowFailure(&gDefaultFailure);
  return {};
}

void PVSaveFileOp::Save() {
  const std::u16string path = GetTargetPath();
  const std::u16string oldPath = editor_->GetDocumentPath();
  const bool remote = pvIsRemoteUrl(path.c_str());
  const std::u16string target = remote ? LocalCopyForRemote(path) : path;
  BackUp();
  RunBeforeSaveMacros();
  // A before-save macro may have marked the selection: no marker is written.
  PVSelectionMarkers::RemoveAll(*editor_->GetDocument());
  // References of a document on a server stay as they are written: the
  // local copy's folder is not their place.
  WriteFile(target, remote);
  // The server refused: the local copy stays, and the document counts as changed.
  if (remote && !PVRemoteEditMgr::GetInstance().SaveToRemote(path.c_str())) {
    editor_->SetChangeCount(1);
    pvThrowFailure(&gDefaultFailure);
  }
  if (pvIsRemoteUrl(oldPath.c_str()) && !pvEqualNoCase(oldPath, path))
    PVRemoteEditMgr::GetInstance().ForgetUrl(oldPath.c_str());
  // Saved: only now the document takes its new name and counts as unchanged.
  editor_->SetChangeCount(0);
  editor_->SetFileName(path.c_str());
  editor_->SetHasFile(true);
  editor_->SetRemote(remote);
  editor_->ResetAutoSaveCounters();
}
