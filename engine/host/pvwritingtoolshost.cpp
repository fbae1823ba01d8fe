#include "engine/host/pvwritingtoolshost.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<PVProofingHost> host;
std::uint32_t lastOutcome = PVProofingHost::kOk;

}  // namespace

bool PVProofingHost::Fail(std::uint32_t outcome) {
  lastOutcome = outcome;
  return outcome == kOk;
}

bool PVProofingHost::RunTool(PVDocEditor*, int) { return Fail(kNotReady); }

bool PVProofingHost::FocusClient(PVDocEditor*) { return Fail(kNotReady); }

bool PVProofingHost::DetachClient(PVDocEditor*) { return Fail(kNotReady); }

void PVProofingHost::EnableFrame(bool enable) {
  if (enable) {
    if (modalCount_ > 0) --modalCount_;
  } else {
    ++modalCount_;
  }
}

std::size_t PVProofingHost::ReadStored(void* buffer, std::size_t length, bool* more) const {
  const std::size_t count = std::min(length, stored_.size());
  if (count) std::memcpy(buffer, stored_.data(), count);
  if (more) *more = stored_.size() > length;
  return count;
}

void PVProofingHost::Store(const void* bytes, std::size_t length) {
  const auto* begin = static_cast<const std::uint8_t*>(bytes);
  stored_.assign(begin, begin + (bytes ? length : 0));
}

void pvCreateProofingHost(void* ownerWindow) {
  if (!host) host = std::make_unique<PVProofingHost>(ownerWindow);
  lastOutcome = PVProofingHost::kNotReady;
}

void pvDeleteProofingHost() {
  host.reset();
  lastOutcome = PVProofingHost::kOk;
}

PVProofingHost* pvProofingHost() { return host.get(); }

std::uint32_t pvProofingLastOutcome() { return lastOutcome; }

bool pvIsProofingToolAvailable(int) { return host && host->IsReady(); }

bool pvRunProofingTool(int tool, PVDocEditor* activeEditor) {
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

void pvProofingUpdate(PVDocEditor*) {
  if (host) host->CloseFrame();
}

void pvProofingEnable(bool enable) {
  if (host) host->EnableFrame(enable);
}

bool pvProofingPreTranslate(const void*) { return false; }

bool pvProofingHasFocus(PVDocEditor*) { return false; }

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
  return tool == 0 || pvIsProofingToolAvailable(tool);
}
