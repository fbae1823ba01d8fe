#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PVDocEditor;

// The host of the writing tools (spelling, thesaurus, grammar) for the
// editors. The tools' engine is an outside component that this build does
// not have: the host is never ready, no tool is available, and the
// writing-tool commands stay disabled. The host's own state (the modal
// nesting of its frame and the data block the engine keeps in it) is kept.
class PVProofingHost {
public:
  // Outcome codes, left as the last outcome of the public operations.
  static constexpr std::uint32_t kOk = 0;
  static constexpr std::uint32_t kOutOfMemory = 0x20000001;
  static constexpr std::uint32_t kNotReady = 0x20000002;

  explicit PVProofingHost(void* ownerWindow) : owner_(ownerWindow) {}

  bool IsReady() const { return ready_; }
  void* GetOwner() const { return owner_; }
  bool RunTool(PVDocEditor* editor, int tool);
  bool FocusClient(PVDocEditor* editor);
  bool DetachClient(PVDocEditor* editor);
  void CloseFrame() {}
  void EnableFrame(bool enable);
  int GetModalCount() const { return modalCount_; }

  // The data block that the engine stores in its host (kept in memory only).
  std::size_t StoredSize() const { return stored_.size(); }
  // Copies min(length, stored) bytes; *more tells that the block is longer.
  std::size_t ReadStored(void* buffer, std::size_t length, bool* more) const;
  void Store(const void* bytes, std::size_t length);

private:
  bool Fail(std::uint32_t outcome);

  void* owner_;
  bool ready_ = false;
  int modalCount_ = 0;
  std::vector<std::uint8_t> stored_;
};

void pvCreateProofingHost(void* ownerWindow);
void pvDeleteProofingHost();
PVProofingHost* pvProofingHost();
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
