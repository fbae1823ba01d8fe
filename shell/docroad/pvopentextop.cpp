/*
 * Opens a file into the plain-text view without parsing the file itself: its bytes are read and
 * decoded, a new document gets rules but no parsed content, and a new editor on the request's site
 * receives the document and the source text. ExecuteCommand must run before Do, as it sets the
 * path and the request and tells a direct open from the fallback after a stopped parse. Failures
 * up to the choice of rules are thrown before the site is touched.
 */
#include "shell/docroad/pvopentextop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/urls/pvpath.h"
#include "base/commands/pvscriptcall.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "engine/host/pvhostrequests.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/input/pvfirsterror.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocfailure.h"
#include "shell/docroad/pvdocservices.h"
#include "engine/host/pvdocsite.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvopenruleschoice.h"
#include "shell/docroad/pvplaintextsource.h"
#include "shell/views/pvviewmodes.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr PVUInt16 kMsgUnreadable = 3004;

}  // namespace

PVOpenTextOp::PVOpenTextOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services,
                           PVOpenQuestions& questions)
    : PVOperation(commandId, target), services_(services), questions_(questions) {}

void PVOpenTextOp::ExecuteCommand(PVCommand& command) {
  if (!IsPlainTextViewAllowed()) pvThrowFailure(pvGetFailure());
  if (const PVWChar* text = command.GetString()) {
    path_ = text;
  } else if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    if (const PVWChar* text = args->NextString()) path_ = text;
    request_ = static_cast<PVOpenRequest*>(args->NextObject());
    if (!args->AtEnd()) {
      // Arguments are read by position, so this one is stepped over to reach the flag and the
      // failed document. That further arguments exist at all is what marks the open as a fallback.
      args->NextObject();  // the file dialog: its path is the path
      browseForRules_ = args->NextBool();
      failed_ = static_cast<PVDocument*>(args->NextObject());
      fallback_ = true;
    }
  }
  if (path_.empty()) pvThrowFailure(pvGetFailure());
  if (!request_) request_ = services_.GetOpenRequest();
}

// A remote document is read from its local copy: the one a failed parse
// just read, else a fresh one.
std::u16string PVOpenTextOp::ReadPath() const {
  if (!pvIsRemoteUrl(path_.c_str())) return path_;
  PVRemoteEditMgr& copies = PVRemoteEditMgr::GetInstance();
  const PVWChar* copy = copies.GetLocalCopy(path_.c_str());
  // An empty name counts as no copy, just like null.
  if (!copy || !*copy) copy = copies.FetchLocalCopy(path_.c_str(), nullptr, false, true, true);
  if (!copy) pvThrowFailure(pvGetFailure());
  return copy;
}

PVWChar* PVOpenTextOp::GetScriptText() { return pvScriptCallWithString(GetCommandName(), path_.c_str(), true); }

void PVOpenTextOp::Do() {
  PVDocSite* site = request_ ? request_->result : nullptr;
  if (!site) pvThrowFailure(&gDefaultFailure);
  std::ifstream in(pvNativePath(ReadPath()), std::ios::binary);
  if (!in) pvThrowDocFailure(kMsgUnreadable, path_);
  PVPlainTextSource source;
  source.bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) pvThrowDocFailure(kMsgUnreadable, path_);
  source.text = pvPlainTextOf(source.bytes);
  source.browseForRules = browseForRules_;
  // The parse that failed just ended: its first error's place is still known.
  if (fallback_) {
    // Taken before ChooseRules, which may parse a prolog of its own and could overwrite these
    // globals.
    source.errorLine = gFirstErrorLine;
    source.errorColumn = gFirstErrorColumn;
  }

  auto document = std::make_unique<PVDocument>();
  // Text written from the plain-text view breaks its lines as the file did.
  document->SetPrologMode(pvLineEndOfText(source.text));
  // The messages of the parse that failed stay visible.
  if (failed_) document->SwapValidationErrors(*failed_);
  // Without rules a direct open ends here (the choice said why, or the
  // author cancelled); the fallback still shows the file's text.
  if (!ChooseRules(*document, source.text) && !fallback_) pvThrowFailure(&gDefaultFailure);

  auto* editor = new PVShellDocEditor(services_);
  site->SetDocTarget(editor);
  editor->SetFileName(path_.c_str());
  editor->SetHasFile(true);
  // Up to here a throw destroys the document through the unique_ptr; after release that guard is
  // gone.
  editor->SetDocument(document.release());
  editor->SetPlainTextSource(std::move(source));
  PVOperation::Do();
}

bool PVOpenTextOp::ChooseRules(PVDocument& document, const std::u16string& text) {
  // Rules that come with the request win over the text's own declaration, and no question is
  // asked. The request's reference is not released here.
  if (PVRules* rules = request_ ? request_->rules : nullptr) {
    document.SetRules(rules);
    return true;
  }
  PVOpenRulesChoice choice(pvScanDocType(text), path_, fallback_, browseForRules_, questions_);
  return choice.Decide(document);
}

std::u16string pvPlainTextOf(const std::string& bytes) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // The mark decides the byte order: FF FE 41 00 and FE FF 00 41 both give "A". An odd byte at the
  // end is dropped.
  if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    const bool little = byte(0) == 0xFF;
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1));
    return text;
  }
  const bool utf8Mark = bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
  // Without a UTF-16 mark the bytes are read as UTF-8, whatever encoding an XML declaration in
  // them names.
  return pvFromUtf8(std::string_view(bytes).substr(utf8Mark ? 3 : 0));
}

PVInt32 pvLineEndOfText(std::u16string_view text) {
  // The first break speaks for the whole text: a CR LF followed later by single LFs gives
  // kLineEndCRLF. A CR as the last character gives kLineEndCR.
  const std::size_t at = text.find_first_of(u"\r\n");
  if (at == std::u16string_view::npos) return PVDocument::kLineEndNone;
  if (text[at] == u'\n') return PVDocument::kLineEndLF;
  return at + 1 < text.size() && text[at + 1] == u'\n' ? PVDocument::kLineEndCRLF : PVDocument::kLineEndCR;
}
