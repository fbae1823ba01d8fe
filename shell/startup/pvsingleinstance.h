#pragma once

#include "platform/instance/pvhandover.h"
#include "platform/instance/pvinstancechannel.h"
#include "platform/instance/pvstartupgate.h"
#include "shell/startup/pvcommandlineinfo.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// One editor process per user. Every start waits for the start-up gate and
// offers its command line to the running instance; a start that finds none
// is the first instance: it keeps the gate until its main window and script
// host exist, listens for later starts and only then lets the next one in.
class PVSingleInstance {
public:
  // Gets each handed-over command line, on the listener's own thread.
  using Deliver = std::function<void(const PVCommandLineInfo&)>;
  enum class Outcome {
    kFirstInstance,  // start-up goes on
    kHandedOver,     // the running instance took the command line: this start ends
    kStopped,        // the gate could not be had: this start ends
  };

  // `runtimeDir` empty: the user's runtime folder.
  explicit PVSingleInstance(Deliver deliver, std::string runtimeDir = {},
                            std::chrono::milliseconds gateWait = kStartupGateWait);
  PVSingleInstance(const PVSingleInstance&) = delete;
  PVSingleInstance& operator=(const PVSingleInstance&) = delete;

  // Waits for the gate and hands the command line to a running instance.
  Outcome BeginStartup(const PVCommandLineInfo& commandLine);
  // The first instance listens for later starts, then opens the gate. False
  // (the reason in GetError) when it cannot listen: the program goes on alone.
  bool FinishStartup();
  // Stops listening (before the receiver of the deliveries goes).
  void Stop() { server_.Stop(); }
  const std::string& GetError() const { return error_; }

private:
  Deliver deliver_;
  std::string runtimeDir_;
  std::chrono::milliseconds gateWait_;
  std::optional<PVStartupGate> gate_;
  PVInstanceServer server_;
  std::string error_;
};

// The record a start hands over: its file name as a full path, since the
// running instance has another current folder.
PVHandOverRecord pvHandOverRecordOf(const PVCommandLineInfo& commandLine);
// The command line the running instance carries out for a record.
PVCommandLineInfo pvCommandLineOf(const PVHandOverRecord& record);
