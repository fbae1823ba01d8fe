/*
 * Keeps one proofing host for the process and passes the editors' requests to it, treating a
 * missing host as no tool available. The host joins a spelling session opened on demand, a client
 * record for each editor that used a tool, and a single frame. Running a tool opens the session,
 * attaches the client, then makes the frame if needed and runs it. The last outcome is a variable
 * beside the host, shared by the free functions and the host's methods.
 */
#include "engine/host/pvwritingtoolshost.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/spelling/pvspellingclient.h"
#include "engine/host/spelling/pvspellingsession.h"
#include "engine/host/spelling/pvuserwords.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

std::unique_ptr<PVProofingHost> host;
PVProofingFrameMaker frameMaker;
// Lives outside the host so that it can be read when no host exists and written from the const
// method Fail.
std::uint32_t lastOutcome = PVProofingHost::kOk;

// The order is the POSIX precedence, where LC_ALL overrides LC_MESSAGES and that overrides LANG. A
// variable set to nothing counts as not set.
std::string userLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

std::string dictionarySetting() {
  // The value is converted into an own string before pvFree releases it. Without an initialised
  // configuration the name stays empty.
  PVWChar* value = rcIsInitialised() ? pvGetConfigVar(u"spelling_dictionary", nullptr) : nullptr;
  std::string name = value ? pvToUtf8(value) : std::string();
  pvFree(value);
  return name;
}

std::unique_ptr<PVSpellingSession> openSession(const PVDictionaryFiles& dictionary, std::string userWordsPath) {
  std::unique_ptr<PVSpeller> speller = PVSpeller::Open(dictionary);
  if (!speller) return nullptr;
  return std::make_unique<PVSpellingSession>(std::move(speller), PVUserWords(std::move(userWordsPath)));
}

}  // namespace

void pvSetProofingFrameMaker(PVProofingFrameMaker maker) { frameMaker = std::move(maker); }

PVProofingHost::PVProofingHost(void* ownerWindow)
    : PVProofingHost(ownerWindow, pvFindSpellingDictionary(dictionarySetting(), userLocale(), pvSystemDictionaryFolders()),
                     pvUserWordsPath()) {}

PVProofingHost::PVProofingHost(void* ownerWindow, const std::optional<PVDictionaryFiles>& dictionary,
                               std::string userWordsPath)
    : owner_(ownerWindow), dictionary_(dictionary), userWordsPath_(std::move(userWordsPath)) {}

PVSpellingSession* PVProofingHost::GetSession() {
  if (!session_ && IsReady()) {
    session_ = openSession(*dictionary_, userWordsPath_);
    // A failed opening makes IsReady false for good, so the dictionary is not tried again and
    // later runs answer kNotReady.
    dictionaryRefused_ = !session_;
  }
  return session_.get();
}

// Defined here because destroying the unique_ptr members needs the complete client and session
// types, which the header only declares.
PVProofingHost::~PVProofingHost() {
  // The frame goes first: it may still show a client's word.
  frame_.reset();
}

// Serves success as well as failure: it records the outcome and returns true just for kOk.
bool PVProofingHost::Fail(std::uint32_t outcome) const {
  lastOutcome = outcome;
  return outcome == kOk;
}

PVSpellingClient* PVProofingHost::GetClient(const PVDocEditor* editor) const {
  const auto found = clients_.find(editor);
  return found == clients_.end() ? nullptr : found->second.get();
}

PVSpellingClient& PVProofingHost::AttachClient(PVDocEditor& editor) {
  // The lookup inserts an empty entry for a new editor, which the next line fills. The client is
  // on the heap, so the returned reference holds until DetachClient erases the entry or the host
  // goes.
  std::unique_ptr<PVSpellingClient>& client = clients_[&editor];
  if (!client) client = std::make_unique<PVSpellingClient>(editor, pvSpellingSkippedElements(editor));
  return *client;
}

bool PVProofingHost::RunTool(PVDocEditor* editor, int tool) {
  // GetSession stands last because it may read the dictionary; a request for tool 2 or 3 ends
  // before that.
  if (!editor || !IsToolAvailable(tool) || !GetSession()) return Fail(kNotReady);
  PVSpellingClient& client = AttachClient(*editor);
  frameEditor_ = editor;
  // The frame is made once and reused. With no frame maker the client is still attached and the
  // run counts as kOk.
  if (!frame_ && frameMaker) frame_ = frameMaker(*this);
  if (frame_) frame_->Run(client);
  return Fail(kOk);
}

bool PVProofingHost::FocusClient(PVDocEditor* editor) {
  if (!IsReady()) return Fail(kNotReady);
  if (editor && editor == frameEditor_) return Fail(kOk);
  // Only a frame already on show moves to another editor. Otherwise the answer is false and the
  // last outcome stays as it was.
  if (!editor || !frame_ || !frame_->IsShown()) return false;
  frameEditor_ = editor;
  frame_->Run(AttachClient(*editor));
  return Fail(kOk);
}

bool PVProofingHost::DetachClient(PVDocEditor* editor) {
  if (!IsReady()) return Fail(kNotReady);
  // The frame is hidden and the session ended before the client is erased, since the frame may
  // still refer to that client.
  if (editor == frameEditor_) CloseFrame();
  clients_.erase(editor);
  return Fail(kOk);
}

// Hides the frame but keeps both it and the loaded session, so a later run needs no new dictionary
// read.
void PVProofingHost::CloseFrame() {
  if (frame_) frame_->Hide();
  frameEditor_ = nullptr;
  if (session_) session_->EndSession();
}

bool PVProofingHost::HasFocus(const PVDocEditor* editor) const {
  return frame_ && editor && editor == frameEditor_ && frame_->HasFocus();
}

void PVProofingHost::EnableFrame(bool enable) {
  if (enable) {
    // Disabling nests: after two disable calls the first enable only lowers the count to 1, and
    // the second brings the frame back. An enable call at count 0 changes nothing.
    if (modalCount_ > 0 && --modalCount_ == 0 && frame_) frame_->Enable(true);
  } else if (++modalCount_ == 1 && frame_) {
    frame_->Enable(false);
  }
}

std::size_t PVProofingHost::ReadStored(void* buffer, std::size_t length, bool* more) const {
  const std::size_t count = std::min(length, stored_.size());
  // With 10 bytes stored and a length of 4, four are copied and *more becomes true. An empty block
  // skips the memcpy, whose pointers must be valid even for a size of 0.
  if (count) std::memcpy(buffer, stored_.data(), count);
  if (more) *more = stored_.size() > length;
  return count;
}

void PVProofingHost::Store(const void* bytes, std::size_t length) {
  const auto* begin = static_cast<const std::uint8_t*>(bytes);
  // Null bytes empty the block, whatever the length says.
  stored_.assign(begin, begin + (bytes ? length : 0));
}

void pvCreateProofingHost(void* ownerWindow) {
  // An existing host is kept and the new owner window ignored; just the outcome is set afresh.
  // Ready means here that a dictionary was found, not that it could be read.
  if (!host) host = std::make_unique<PVProofingHost>(ownerWindow);
  lastOutcome = host->IsReady() ? PVProofingHost::kOk : PVProofingHost::kNotReady;
}

void pvDeleteProofingHost() {
  host.reset();
  lastOutcome = PVProofingHost::kOk;
}

void pvSetProofingHost(std::unique_ptr<PVProofingHost> made) { host = std::move(made); }

PVProofingHost* pvProofingHost() { return host.get(); }

std::uint32_t pvProofingLastOutcome() { return lastOutcome; }

bool pvIsProofingToolAvailable(int tool) { return host && host->IsToolAvailable(tool); }

bool pvRunProofingTool(int tool, PVDocEditor* activeEditor) {
  // The outcome is recorded here because without a host no method would do it.
  if (!host || !activeEditor || !pvIsProofingToolAvailable(tool)) {
    lastOutcome = PVProofingHost::kNotReady;
    return false;
  }
  return host->RunTool(activeEditor, tool);
}

bool pvProofingFocus(PVDocEditor* editor) { return host && host->FocusClient(editor); }

void pvProofingDetach(PVDocEditor* editor) {
  if (host) host->DetachClient(editor);
}

// Another document became active: the frame, which serves one editor, closes.
void pvProofingUpdate(PVDocEditor* activeEditor) {
  // A null active editor closes the frame too, as it differs from the one served.
  if (host && host->GetFrameEditor() && host->GetFrameEditor() != activeEditor) host->CloseFrame();
}

void pvProofingEnable(bool enable) {
  if (host) host->EnableFrame(enable);
}

// The frame is an ordinary window of the toolkit: no message of the main
// frame is its to take.
bool pvProofingPreTranslate(const void*) { return false; }

bool pvProofingHasFocus(PVDocEditor* editor) { return host && host->HasFocus(editor); }

int pvProofingToolOfCommand(int commandId) {
  switch (commandId) {
    case 139: case 20818: return 1;
    case 20804: return 2;
    case 20820: return 3;
    default: return 0;
  }
}

bool pvProofingCommandEnabled(int commandId) {
  const int tool = pvProofingToolOfCommand(commandId);
  // Commands that belong to no tool count as enabled, so this can be asked about any command id.
  return tool == 0 || pvIsProofingToolAvailable(tool);
}
