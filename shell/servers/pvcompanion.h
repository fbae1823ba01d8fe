#pragma once

#include <memory>
#include <string>
#include <string_view>

class PVDocEditor;

// The companion server: an outside program that, when one is running on the
// machine, is told the active document's rules or style sheet and the
// current element. The program relies on nothing but the calls succeeding;
// without a running server every feature that uses it stays silent.

// What the server answers a connection with.
class PVCompanionRequest {
public:
  virtual ~PVCompanionRequest() = default;
  virtual void Request(std::u16string_view text1, std::u16string_view text2) = 0;
};

class PVCompanionObject {
public:
  virtual ~PVCompanionObject() = default;
  // Null when the object does not take requests.
  virtual PVCompanionRequest* GetRequestInterface() = 0;
};

class PVCompanionConnection {
public:
  static constexpr int kConnected = 0;            // with an object
  static constexpr int kConnectedWithoutObject = 1;

  virtual ~PVCompanionConnection() = default;
  // `number` identifies the caller (the process id); any status but the two
  // above is a failure.
  virtual int Connect(long number, std::shared_ptr<PVCompanionObject>* object) = 0;
};

// Finds the server running on this machine. No such server exists for this
// platform, so the program's finder finds none; tests give a fake agent.
class PVCompanionFinder {
public:
  virtual ~PVCompanionFinder() = default;
  virtual std::unique_ptr<PVCompanionConnection> FindRunning() { return nullptr; }
};

class PVCompanionClient {
public:
  static constexpr int kQueryConnected = 0;
  static constexpr int kQueryConnectedWithoutObject = 1;
  static constexpr int kQueryFailed = 2;

  // Start-up: keeps the running server's connection, and marks the server
  // usable when a connection without an object succeeds.
  void Connect(PVCompanionFinder& finder, long processId);
  // Connects with the process id; 0, 1 or 2 (failure, no server).
  int Query(std::shared_ptr<PVCompanionObject>* object);
  bool IsUsable() const { return usable_; }

  // Sends the two texts; nothing happens unless the server connects with an
  // object that takes requests.
  void Send(std::u16string_view text1, std::u16string_view text2);

private:
  std::unique_ptr<PVCompanionConnection> connection_;
  long processId_ = 0;
  bool usable_ = false;
};

// The texts of the two commands for an editor: its rules file or its style
// sheet, and the name of the element at its selection (empty when none).
std::u16string pvCompanionRulesText(const PVDocEditor& editor);
std::u16string pvCompanionStyleSheetText(const PVDocEditor& editor);
std::u16string pvCompanionElementText(const PVDocEditor& editor);
