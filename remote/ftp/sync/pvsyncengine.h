#pragma once

#include "remote/ftp/session/pvftpnotify.h"
#include "remote/ftp/sync/pvsyncplan.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PVFtpSession;

// What a synchronisation run shows and asks; the run dialog implements it.
// Every call comes on the owner's thread.
class PVSyncView {
public:
  virtual ~PVSyncView() = default;
  virtual void ShowAction(std::u16string_view text) = 0;
  // The byte line: headings and each line of the FTP conversation.
  virtual void ShowBytes(std::u16string_view text) = 0;
  // "Copied %s of %s (%d%% complete)", with a final full stop as a copy starts.
  virtual void ShowCopied(std::uint64_t copied, std::uint64_t total, int percent, bool starting) = 0;
  // "%d of %d files/folders synchronized."
  virtual void ShowCount(std::size_t started, std::size_t count) = 0;
  virtual void SetOverall(std::size_t value, std::size_t range) = 0;
  virtual void SetFilePercent(int percent) = 0;
  // The error text with the question whether to go on; true goes on.
  virtual bool AskContinue(std::u16string_view errorText) = 0;
  // Shows the plan; the author may shorten the lists. True carries them out;
  // `log` gets what the confirmation removed.
  virtual bool Confirm(PVSyncActions& actions, std::u16string& log) = 0;
  // The run is over: 0 finished, 1 cancelled, 2 stopped after an error.
  virtual void End(int result) = 0;
};

// The run of a remote synchronisation: a state machine driven by the
// completions of its own FTP session. Made with std::make_shared.
class PVSyncEngine : public PVFtpNotifyTarget, public std::enable_shared_from_this<PVSyncEngine> {
public:
  enum Message {
    kBasePathMade = 1128,
    kProbeStored = 1138,
    kProbeListed = 1139,
    kProbeRemoved = 1140,
    kRemoteTreeListed = 1126,
    kCopyStepDone = 1137,
    kDeletionStepDone = 1134,
  };
  enum Result { kFinished = 0, kCancelled = 1, kStopped = 2 };

  PVSyncEngine(PVSyncOptions options, PVSyncView& view);
  ~PVSyncEngine() override;

  void Start();
  // The Cancel button: the running request ends and the next step ends the run.
  void Cancel();
  std::u16string Log() const;
  std::int64_t TimeDifferential() const { return differential_; }

  void OnFtpCompletion(const PVFtpCompletion& completion) override;

private:
  void Handle(int message, int code, const std::u16string& text, PVFtpListParser* parser);
  bool StepFailed(int code, std::u16string errorText);
  void PostToSelf(int message, int code);
  void AppendLog(std::u16string_view text);
  void EndRun(int result);

  void OnBasePathMade();
  void OnProbeStored();
  void OnProbeListed(PVFtpListParser* parser, bool succeeded);
  void OnProbeRemoved();
  void OnRemoteTreeListed(bool whole);
  void CopyStep();
  void DeletionStep();
  void ShowStepStart();
  void RemoveLocalProbe();

  static void OnConversation(std::u16string_view text, void* context);
  static void OnProgress(std::uint64_t total, void* context);

  PVSyncOptions options_;
  PVSyncView& view_;
  std::unique_ptr<PVFtpSession> session_;
  std::unique_ptr<PVSyncSides> sides_;
  std::vector<PVFtpItem> remoteEntries_;
  std::map<std::u16string, const PVFtpItem*> remoteMap_;
  PVSyncActions actions_;
  std::size_t actionCount_ = 0, startedCount_ = 0;
  std::uint64_t bytesTotal_ = 0;
  bool transferring_ = false;
  bool cancelled_ = false;
  bool ended_ = false;
  std::int64_t differential_ = 0;
  std::u16string remoteProbe_, localProbe_;
  std::u16string lastDownload_;
  std::time_t lastDownloadTime_ = 0;

  mutable std::mutex logMutex_;
  std::u16string log_;
};
