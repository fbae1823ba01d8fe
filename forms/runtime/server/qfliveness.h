#pragma once

#include "base/core/pvtypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The liveness registry of one form: the control, its form dialog and its
// run view each keep a record under their key, so that none calls into
// another whose destruction has begun. Every participant holds the registry;
// it goes with the last of them.
class QFLiveness {
public:
  static constexpr PVInt32 kAlive = 1;
  static constexpr PVInt32 kDestroying = 2;
  static constexpr PVInt32 kMissing = -1;

  // A participant's record with state 1; a key already present keeps its state.
  void Register(std::string_view key);
  // kMissing for a key that has no record.
  PVInt32 StateOf(std::string_view key) const;
  bool IsAlive(std::string_view key) const { return StateOf(key) == kAlive; }
  // Only a present record changes.
  void SetState(std::string_view key, PVInt32 state);
  void Remove(std::string_view key);
  // No record with a non-zero state is left.
  bool IsSpent() const;

private:
  std::map<std::string, PVInt32, std::less<>> records_;
};

using QFLivenessPtr = std::shared_ptr<QFLiveness>;

// The keys of the three participants of a form.
inline constexpr char kQFLiveControl[] = "CQFTForm";
inline constexpr char kQFLiveDialog[] = "CQftModalDialog";
inline constexpr char kQFLiveRunView[] = "CQftRunView";

// A participant's part: registers on construction; Begin marks its
// destruction, and the record goes with the part.
class QFLivenessEntry {
public:
  QFLivenessEntry(QFLivenessPtr registry, std::string_view key);
  QFLivenessEntry(const QFLivenessEntry&) = delete;
  QFLivenessEntry& operator=(const QFLivenessEntry&) = delete;
  ~QFLivenessEntry();

  void BeginDestruction() { registry_->SetState(key_, QFLiveness::kDestroying); }
  // Whether the other participant may be called now.
  bool MayCall(std::string_view other) const { return registry_->IsAlive(other); }
  const QFLivenessPtr& Registry() const { return registry_; }

private:
  QFLivenessPtr registry_;
  std::string key_;
};
