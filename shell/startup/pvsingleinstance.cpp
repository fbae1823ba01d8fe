/*
 * Lets one process per runtime folder carry on and passes later command lines to it over a socket.
 * BeginStartup takes the gate, then offers the command line; if it is not taken, the gate stays
 * held until FinishStartup has tried to start the server. The two must be called in that order on
 * one object. Command lines travel as records, with one conversion for each direction.
 */
#include "shell/startup/pvsingleinstance.h"

#include "platform/instance/pvruntimedir.h"
#include "shell/docroad/pvdocpaths.h"

namespace {

// How long a start waits for the running instance at each step of a hand-over.
constexpr std::chrono::milliseconds kHandOverTimeout{1500};

}  // namespace

PVSingleInstance::PVSingleInstance(Deliver deliver, std::string runtimeDir, std::chrono::milliseconds gateWait)
    : deliver_(std::move(deliver)), runtimeDir_(std::move(runtimeDir)), gateWait_(gateWait) {}

PVSingleInstance::Outcome PVSingleInstance::BeginStartup(const PVCommandLineInfo& commandLine) {
  if (runtimeDir_.empty()) runtimeDir_ = pvInstanceRuntimeDir(&error_);
  else if (!pvEnsurePrivateDir(runtimeDir_, &error_)) runtimeDir_.clear();
  // Either branch above leaves the folder name empty when it fails, so one test catches both.
  if (runtimeDir_.empty()) return Outcome::kStopped;
  gate_ = PVStartupGate::Acquire(runtimeDir_ + "/" + kStartupGateFile, gateWait_);
  if (!gate_) {
    error_ = "the start-up gate was not opened in time";
    return Outcome::kStopped;
  }
  const PVHandOverResult result = pvHandOverToRunningInstance(runtimeDir_ + "/" + kInstanceSocketFile,
                                                              pvHandOverRecordOf(commandLine), kHandOverTimeout);
  // Any result but kHandedOver counts as finding no instance, and the gate stays held.
  if (result != PVHandOverResult::kHandedOver) return Outcome::kFirstInstance;
  gate_.reset();  // the next waiting start passes
  return Outcome::kHandedOver;
}

bool PVSingleInstance::FinishStartup() {
  if (!gate_) return false;
  // The server must listen before the gate goes: a start let in earlier would find no one to take
  // its command line and become a first instance too.
  const bool listening = server_.Start(
      runtimeDir_ + "/" + kInstanceSocketFile,
      [this](const PVHandOverRecord& record) {
        deliver_(pvCommandLineOf(record));
        return true;
      },
      &error_);
  gate_.reset();
  return listening;
}

PVHandOverRecord pvHandOverRecordOf(const PVCommandLineInfo& commandLine) {
  PVHandOverRecord record;
  record.showSplash = commandLine.showSplash;
  record.runEmbedded = commandLine.runEmbedded;
  record.runAutomated = commandLine.runAutomated;
  // Apart from kFileNothing, the command travels as its enum number, so sender and receiver must
  // number ShellCommand alike.
  record.shellCommand = commandLine.shellCommand == PVCommandLineInfo::kFileNothing
                            ? PVHandOverRecord::kNothing
                            : static_cast<std::int32_t>(commandLine.shellCommand);
  record.fileName = pvNormalDocumentPath(commandLine.fileName);
  record.printerName = commandLine.printerName;
  record.driverName = commandLine.driverName;
  record.portName = commandLine.portName;
  return record;
}

// A field added to the record must be copied here and in pvHandOverRecordOf, or its value is lost
// on the way.
PVCommandLineInfo pvCommandLineOf(const PVHandOverRecord& record) {
  PVCommandLineInfo info;
  info.showSplash = record.showSplash;
  info.runEmbedded = record.runEmbedded;
  info.runAutomated = record.runAutomated;
  const std::int32_t command = pvHandedOverShellCommand(record.shellCommand);
  info.shellCommand = command == PVHandOverRecord::kNothing ? PVCommandLineInfo::kFileNothing
                                                            : static_cast<PVCommandLineInfo::ShellCommand>(command);
  info.fileName = record.fileName;
  info.printerName = record.printerName;
  info.driverName = record.driverName;
  info.portName = record.portName;
  return info;
}
