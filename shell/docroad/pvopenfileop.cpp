#include "shell/docroad/pvopenfileop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "base/commands/pvscriptcall.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhostrequests.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrulesregistry.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/input/pvparserstate.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "parser/input/pvxmldecl.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/docroad/pvdocfailure.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdocservices.h"
#include "engine/host/pvdocsite.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvopendocbuilder.h"
#include "shell/docroad/pvopenquestions.h"
#include "shell/docroad/pvopentextop.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvrulesfiledlg.h"
#include "shell/views/pvviewmodes.h"

#include <fstream>
#include <utility>

namespace {

constexpr PVUInt16 kMsgOpening = 3003;
constexpr PVUInt16 kMsgFormatting = 3007;
constexpr PVUInt16 kMsgNoRules = 3001;
constexpr PVUInt16 kMsgUnparsed = 3004;
constexpr PVInt32 kInternalLimit = 198;
constexpr int kAskNoDtd = 24;
constexpr PVInt32 kUtf8 = 4;

void showStatus(PVUInt16 message) { pvUserInterface().ShowStatusText(pvLoadMessage(message)); }

// The reference an open request holds on its rules, taken from the request
// and released when the open ends, whatever its outcome.
class RequestRules {
public:
  explicit RequestRules(PVOpenRequest* request) : rules_(request ? std::exchange(request->rules, nullptr) : nullptr) {}
  RequestRules(const RequestRules&) = delete;
  RequestRules& operator=(const RequestRules&) = delete;
  ~RequestRules() {
    if (rules_) pvRulesRegistry().Release(rules_);
  }
  PVRules* get() const { return rules_; }

private:
  PVRules* rules_;
};

}  // namespace

std::u16string pvFirstParseError(const PVDocument& document) {
  const PVValidationErrors* messages = document.GetValidationErrors();
  if (!messages) return {};
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    const PVValidationError* m = messages->Item(i);
    if (m->IsError()) return m->message.empty() ? m->text : m->message;
  }
  return {};
}

void pvEnsureSystemCatalogs() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  constexpr const char16_t* kSgmlCatalog = u"/etc/sgml/catalog";
  if (pvIsRegularFile(kSgmlCatalog)) pvDefaultCatalog().LoadFiles({kSgmlCatalog}, pvResolverSettings().oasisOverride);
  pvXmlCatalogs().Load({kPVSystemXmlCatalog});
}

PVOpenFileOp::PVOpenFileOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services,
                           PVOpenQuestions& questions)
    : PVOperation(commandId, target), services_(services), questions_(questions) {}

PVOpenFileOp::~PVOpenFileOp() = default;

void PVOpenFileOp::SetTextSource(std::u16string path, std::u16string text, PVOpenRequest* request) {
  path_ = std::move(path);
  input_ = std::move(text);
  request_ = request;
  readsText_ = true;
}

PVUInt16 PVOpenFileOp::OpeningMessage() const { return kMsgOpening; }

void PVOpenFileOp::ExecuteCommand(PVCommand& command) {
  if (GetCommandId() == kCmdOpenString) {
    readsText_ = true;
    // The markup, the edit-as-well-formed flag and the name the document gets.
    PVCommandArgs* args = command.GetArgs();
    if (!args) pvThrowFailure(pvGetFailure());
    args->Rewind();
    if (const PVWChar* text = args->NextString()) input_ = text;
    if (!args->AtEnd() && args->NextBool() && pvGetIniBool(u"enable_edit_as_wellformed", true)) wellFormed_ = true;
    if (!args->AtEnd())
      if (const PVWChar* name = args->NextString()) path_ = name;
  } else if (const PVWChar* text = command.GetString()) {
    path_ = text;
  } else if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    if (const PVWChar* text = args->NextString()) path_ = text;
    request_ = static_cast<PVOpenRequest*>(args->NextObject());
    if (!args->AtEnd() && args->NextBool() && pvGetIniBool(u"enable_edit_as_wellformed", true)) wellFormed_ = true;
  }
  if (path_.empty()) pvThrowFailure(pvGetFailure());
  if (!request_) request_ = services_.GetOpenRequest();
}

PVWChar* PVOpenFileOp::GetScriptText() { return pvScriptCallWithString(GetCommandName(), path_.c_str(), true); }

void PVOpenFileOp::Do() {
  showStatus(OpeningMessage());
  // A string's name is only a name: it is neither read nor fetched.
  const bool remote = !readsText_ && pvIsRemoteUrl(path_.c_str());
  pvEnsureSystemCatalogs();
  const RequestRules given(request_);
  try {
    if (remote) FetchLocalCopy();
    OpenParsed(given.get());
  } catch (...) {
    // A refused or cancelled open leaves no "Opening" behind, and no local copy.
    if (remote) PVRemoteEditMgr::GetInstance().ForgetUrl(path_.c_str());
    pvUserInterface().ShowStatusText(u"");
    throw;
  }
}

// A remote document is read from a fresh local copy; the author is asked
// when it cannot be written back, and told when it cannot be had.
void PVOpenFileOp::FetchLocalCopy() {
  const PVWChar* copy = PVRemoteEditMgr::GetInstance().FetchLocalCopy(path_.c_str(), nullptr, false, true, true);
  if (!copy) pvThrowFailure(pvGetFailure());
  readPath_ = copy;
}

void PVOpenFileOp::OpenParsed(PVRules* givenRules) {
  const bool fromString = readsText_;
  std::unique_ptr<PVDocument> document;
  for (;;) {
    bool complete = false;
    // A retry on the well-formed road finds its own rules.
    document = LoadDocument(wellFormed_ ? nullptr : givenRules, complete);
    if (complete) break;
    const PVInt32 fatal = gLastFatalCode;
    // A string is parsed once, as its caller asked.
    if (fromString) FailUnparsed(*document, fatal);
    if (!wellFormed_ && fatal == PVOpenDocBuilder::kRetryWellFormed) {
      wellFormed_ = true;
      continue;
    }
    if (!wellFormed_ && !document->IsDoctypePresent() && !document->GetSchemaPath() && AskForDocumentType()) {
      wellFormed_ = true;
      generateDtd_ = true;
      continue;
    }
    FailUnparsed(*document, stoppedAtQuestion_ ? PVOpenDocBuilder::kStopped : fatal);
    pvUserInterface().ShowStatusText(u"");
    PVOperation::Do();
    return;
  }
  if (fromString) {
    PVInt32 code = 0;
    pvSniffXmlEncoding(input_, code);
    document->SetOutputEncoding(code != 0 ? code : kUtf8);
  }
  if (generateDtd_) pvSetUpWellFormedDtd(*document, path_, chosenDtd_);
  if (!document->GetRules()) pvThrowDocFailure(kMsgNoRules, path_);
  // After the parse, not inside it: the macro may open documents itself.
  if (rulesReadNow_) services_.OnDtdOpened(*document);
  showStatus(kMsgFormatting);
  HandToEditor(std::move(document));
  pvUserInterface().ShowStatusText(u"");
  PVOperation::Do();
}

std::unique_ptr<PVDocument> PVOpenFileOp::LoadDocument(PVRules* rules, bool& complete) {
  auto document = std::make_unique<PVDocument>();
  if (rules) document->SetRules(rules);
  document->SetWellFormedMode(wellFormed_);
  const auto parse = [this, &document](PVDocBuilder& builder) {
    if (readsText_) {
      const std::u16string text = pvWithoutDeclaredEncoding(input_);
      PVMemStream stream(text.c_str(), text.size());
      return builder.ParseStream(document.get(), stream, path_.c_str());
    }
    PVFileStream stream(ReadPath().c_str(), PVStream::kReadBinary);
    return builder.ParseStream(document.get(), stream, path_.c_str());
  };
  const auto parseOnDocTypeRoad = [&](auto&& builder) {
    parse(builder);
    complete = builder.TreeComplete();
    rulesReadNow_ = builder.RulesReadNow();
    requestFlag_ = builder.GetRequestFlag();
    if constexpr (requires { builder.MarkupChanged(); }) markupChanged_ = builder.MarkupChanged();
    if (builder.ChoseWellFormed()) {
      generateDtd_ = true;
      chosenDtd_ = builder.GetChosenDtd();
    }
  };
  const std::u16string name = pvGetFileNamePart(path_.c_str());
  if (wellFormed_) {
    PVWellFormedOpenBuilder builder(path_, chosenDtd_);
    complete = parse(builder);
  } else if (pvNamesHtmlPage(path_) && pvReadsAsHtmlPage(path_, StartOfText())) {
    parseOnDocTypeRoad(PVOpenHtmlBuilder(questions_, name));
  } else {
    parseOnDocTypeRoad(PVOpenDocBuilder(questions_, name));
  }
  return document;
}

std::u16string PVOpenFileOp::StartOfText() const {
  constexpr std::size_t kLength = 64;
  if (readsText_) return input_.substr(0, kLength);
  std::ifstream in(pvNativePath(ReadPath()), std::ios::binary);
  char bytes[kLength * 2] = {};
  in.read(bytes, sizeof bytes);
  // Enough to tell an XML declaration, whatever the encoding: the zero
  // bytes of a UTF-16 text are left out.
  std::u16string text;
  for (std::streamsize i = 0; i < in.gcount(); ++i)
    if (bytes[i] != 0) text.push_back(static_cast<unsigned char>(bytes[i]));
  return text;
}

bool PVOpenFileOp::AskForDocumentType() {
  const std::u16string name = pvGetFileNamePart(path_.c_str());
  const int answer = questions_.AskRules(kAskNoDtd, name);
  switch (answer) {
    case pvrules::kWellFormed:
      return true;
    case pvrules::kBrowse:
    case pvrules::kWellFormedChecked:
      // The file browsed for is the DTD of the well-formed document.
      if (const std::optional<std::u16string> file = questions_.BrowseForAnswer(name, {}, answer, kAskNoDtd)) {
        chosenDtd_ = *file;
        return true;
      }
      break;
    case pvrules::kStop:
    case pvrules::kStopChecked:
      // Stopped: the file is shown as plain text.
      requestFlag_ = answer == pvrules::kStopChecked;
      stoppedAtQuestion_ = true;
      return false;
    default:
      break;
  }
  // Cancelled, or nothing browsed: the document is not opened.
  pvThrowFailure(&gDefaultFailure);
  return false;
}

void PVOpenFileOp::FailUnparsed(PVDocument& document, PVInt32 fatalCode) {
  // The author cancelled, or the parser met its internal limit: no fallback is offered.
  if (fatalCode == 0 || fatalCode == kInternalLimit) pvThrowFailure(&gDefaultFailure);
  if (!readsText_ && IsPlainTextViewAllowed()) {
    OpenAsText(document);
    return;
  }
  if (fatalCode == PVOpenDocBuilder::kStopped) pvThrowFailure(&gDefaultFailure);
  pvThrowDocFailure(kMsgUnparsed, path_, pvFirstParseError(document));
}

void PVOpenFileOp::OpenAsText(PVDocument& failed) {
  PVCommand command(PVOpenTextOp::kCmdOpenText, nullptr);
  command.AddStringArg(path_.c_str());
  command.AddObjectArg(request_);
  command.AddObjectArg(nullptr);  // no file dialog: the path is the path
  command.AddBoolArg(requestFlag_);
  command.AddObjectArg(&failed);
  if (!services_.DispatchDocumentCommand(command)) pvThrowFailure(&gDefaultFailure);
}

void PVOpenFileOp::HandToEditor(std::unique_ptr<PVDocument> document) {
  // Without a document site there is nothing to hold the editor.
  PVDocSite* site = request_ ? request_->result : nullptr;
  if (!site) pvThrowFailure(&gDefaultFailure);
  auto* editor = new PVShellDocEditor(services_);
  site->SetDocTarget(editor);
  editor->SetFileName(path_.c_str());
  editor->SetHasFile(true);
  editor->SetRemote(!readPath_.empty());
  // A string counts as its named file unless its caller takes it for a template.
  if (GetCommandId() == kCmdOpenString && request_ && request_->treatAsTemplate) editor->SetHasFile(false);
  if (GetCommandId() == kCmdOpenTemplate) {
    // The document is not the template: it is a new one that Save names.
    if (const std::optional<std::u16string> name = editor->NewDocumentName()) editor->SetFileName(name->c_str());
    editor->SetHasFile(false);
  }
  editor->SetDocument(document.release());
  // A page whose markup changed as it was read differs from its file.
  if (markupChanged_) editor->SetChangeCount(1);
}

std::optional<PVDeclaredEncodingPlace> pvFindDeclaredEncoding(std::u16string_view text) {
  if (!text.starts_with(u"<?xml")) return std::nullopt;
  const std::size_t end = text.find(u"?>");
  const std::size_t name = text.substr(0, end).find(u"encoding");
  if (end == std::u16string_view::npos || name == std::u16string_view::npos) return std::nullopt;
  const std::size_t open = text.find_first_of(u"\"'", name);
  const std::size_t close = open < end ? text.find(text[open], open + 1) : std::u16string_view::npos;
  if (close == std::u16string_view::npos || close > end) return std::nullopt;
  return PVDeclaredEncodingPlace{name, open, close};
}

std::u16string pvWithoutDeclaredEncoding(std::u16string text) {
  const std::optional<PVDeclaredEncodingPlace> place = pvFindDeclaredEncoding(text);
  if (!place) return text;
  // The blank before the pseudo-attribute goes with it.
  const std::size_t from = text.find_last_not_of(u" \t\r\n", place->name - 1) + 1;
  return text.erase(from, place->close + 1 - from);
}

bool pvSniffXmlEncoding(std::u16string_view text, PVInt32& code) {
  const std::size_t end = text.find(u'>');
  code = text.starts_with(u"<?xml") && end != std::u16string_view::npos ? declaredEncodingCode(text.substr(0, end)) : 0;
  return code != 0;
}
