#pragma once

#include "engine/host/spelling/pvspeller.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVDocEditor;
class PVProofingHost;
class PVSpellingClient;
class PVSpellingSession;

// The writing tools' frame, a modeless window made by the application.
class PVProofingFrame {
public:
  virtual ~PVProofingFrame() = default;
  // Shows the frame on the client's editor and looks for its first misspelt word.
  virtual void Run(PVSpellingClient& client) = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  virtual bool HasFocus() const = 0;
  virtual void Enable(bool enable) = 0;
};
using PVProofingFrameMaker = std::function<std::unique_ptr<PVProofingFrame>(PVProofingHost& host)>;
// The application's frame maker; without one the tools run with no window.
void pvSetProofingFrameMaker(PVProofingFrameMaker maker);

// The host of the writing tools for the editors. Tool 1 is the spelling
// tool over a Hunspell dictionary; the host is ready when a dictionary was
// found, which is read when the tool first runs (not at start-up). The thesaurus (2) and grammar (3) tools have no engine here and stay
// unavailable. Each editor that used a tool has a client record, detached
// when the editor goes; the frame serves one editor at a time.
class PVProofingHost {
public:
  // Outcome codes, left as the last outcome of the public operations.
  static constexpr std::uint32_t kOk = 0;
  static constexpr std::uint32_t kOutOfMemory = 0x20000001;
  static constexpr std::uint32_t kNotReady = 0x20000002;

  // The dictionary that the setting spelling_dictionary names, else the
  // user's locale's, else en_US, from the system's Hunspell folders.
  explicit PVProofingHost(void* ownerWindow);
  // The given dictionary (none: never ready) and user word list.
  PVProofingHost(void* ownerWindow, const std::optional<PVDictionaryFiles>& dictionary, std::string userWordsPath);
  ~PVProofingHost();
  PVProofingHost(const PVProofingHost&) = delete;
  PVProofingHost& operator=(const PVProofingHost&) = delete;

  bool IsReady() const { return dictionary_.has_value() && !dictionaryRefused_; }
  bool IsToolAvailable(int tool) const { return IsReady() && tool == kSpellingTool; }
  void* GetOwner() const { return owner_; }
  bool RunTool(PVDocEditor* editor, int tool);
  bool FocusClient(PVDocEditor* editor);
  bool DetachClient(PVDocEditor* editor);
  void CloseFrame();
  void EnableFrame(bool enable);
  int GetModalCount() const { return modalCount_; }
  // True when the frame has the keyboard focus while it serves the editor.
  bool HasFocus(const PVDocEditor* editor) const;

  // The spelling session, its dictionary read at the first call; null when
  // the dictionary cannot be read (the host is then no longer ready).
  PVSpellingSession* GetSession();
  PVSpellingClient* GetClient(const PVDocEditor* editor) const;
  PVDocEditor* GetFrameEditor() const { return frameEditor_; }

  // The data block that the engine stores in its host (kept in memory only).
  std::size_t StoredSize() const { return stored_.size(); }
  // Copies min(length, stored) bytes; *more tells that the block is longer.
  std::size_t ReadStored(void* buffer, std::size_t length, bool* more) const;
  void Store(const void* bytes, std::size_t length);

private:
  static constexpr int kSpellingTool = 1;

  bool Fail(std::uint32_t outcome) const;
  PVSpellingClient& AttachClient(PVDocEditor& editor);

  void* owner_;
  int modalCount_ = 0;
  std::optional<PVDictionaryFiles> dictionary_;
  std::string userWordsPath_;
  bool dictionaryRefused_ = false;
  std::unique_ptr<PVSpellingSession> session_;
  std::map<const PVDocEditor*, std::unique_ptr<PVSpellingClient>> clients_;
  std::unique_ptr<PVProofingFrame> frame_;
  PVDocEditor* frameEditor_ = nullptr;
  std::vector<std::uint8_t> stored_;
};

void pvCreateProofingHost(void* ownerWindow);
void pvDeleteProofingHost();
PVProofingHost* pvProofingHost();
// Installs a host made elsewhere (tests), replacing any.
void pvSetProofingHost(std::unique_ptr<PVProofingHost> host);
std::uint32_t pvProofingLastOutcome();
bool pvIsProofingToolAvailable(int tool);
bool pvRunProofingTool(int tool, PVDocEditor* activeEditor);
bool pvProofingFocus(PVDocEditor* editor);
void pvProofingDetach(PVDocEditor* editor);
void pvProofingUpdate(PVDocEditor* activeEditor);
void pvProofingEnable(bool enable);
bool pvProofingPreTranslate(const void* message);
bool pvProofingHasFocus(PVDocEditor* editor);
// The tool a writing-tool command runs (139 and 20818: 1, 20804: 2, 20820:
// 3), 0 for other commands.
int pvProofingToolOfCommand(int commandId);
// Whether a command can run now: the writing-tool commands only when their tool is available.
bool pvProofingCommandEnabled(int commandId);
