/*
 * Tests the registry through which the parts of a form learn whether another part may still be
 * called. Each part registers under a key, marks itself as being destroyed, and drops its record
 * at the end. The second test destroys three such parts in different orders and compares the calls
 * they make to each other. The parts share ownership of the registry, so it must vanish with the
 * last of them.
 */
#include "forms/runtime/server/qfliveness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Liveness, RecordsKeepTheirStateAndMissingKeysAnswerMinusOne) {
  QFLiveness registry;
  EXPECT_EQ(registry.StateOf(kQFLiveControl), QFLiveness::kMissing);
  registry.Register(kQFLiveControl);
  EXPECT_EQ(registry.StateOf(kQFLiveControl), QFLiveness::kAlive);
  registry.SetState(kQFLiveControl, QFLiveness::kDestroying);
  // Registering is not a way back to life: a part whose destruction has begun stays in that state.
  registry.Register(kQFLiveControl);
  EXPECT_EQ(registry.StateOf(kQFLiveControl), QFLiveness::kDestroying) << "registering again keeps the state";
  EXPECT_FALSE(registry.IsAlive(kQFLiveControl));
  registry.SetState(kQFLiveDialog, QFLiveness::kAlive);
  EXPECT_EQ(registry.StateOf(kQFLiveDialog), QFLiveness::kMissing) << "only present records change";
  EXPECT_FALSE(registry.IsSpent());
  // The record is still present but holds 0. The registry counts as spent once no state is
  // non-zero, whether or not records remain.
  registry.SetState(kQFLiveControl, 0);
  EXPECT_TRUE(registry.IsSpent()) << "no record with a non-zero state";
  registry.Remove(kQFLiveControl);
  // Removing a key that is already gone has no effect.
  registry.Remove(kQFLiveControl);
  EXPECT_TRUE(registry.IsSpent());
}

// A participant of a form that, while it is destroyed, calls the others it
// may call, and records every call and whether its target was alive.
class Participant {
public:
  // Members are initialized in the order they are declared, so entry_ reads key before key_ moves
  // it away. Swapping the two declarations would hand entry_ an emptied string.
  Participant(QFLivenessPtr registry, std::string key, std::vector<std::string>& calls)
      : entry_(std::move(registry), key), key_(std::move(key)), calls_(calls) {}
  ~Participant() {
    // Comes first, so that the others are already told not to call back while this one makes its
    // last calls.
    entry_.BeginDestruction();
    for (const char* other : {kQFLiveControl, kQFLiveDialog, kQFLiveRunView}) {
      if (other == key_ || !entry_.MayCall(other)) continue;
      const bool alive = entry_.Registry()->StateOf(other) == QFLiveness::kAlive;
      calls_.push_back(key_ + ">" + other + (alive ? "" : " (not alive)"));
    }
  }

private:
  QFLivenessEntry entry_;
  std::string key_;
  std::vector<std::string>& calls_;
};

TEST(Liveness, NoParticipantCallsAnotherWhoseDestructionHasBegunWhateverTheOrder) {
  struct Case {
    std::vector<const char*> order;
    std::vector<std::string> calls;
  };
  // Each part calls those that have not yet gone, so the calls fall from two to one to none. With
  // the control first, it calls both others, the dialog then calls the run view, and the run view
  // calls nobody.
  const Case cases[] = {
      {{kQFLiveControl, kQFLiveDialog, kQFLiveRunView},
       {"CQFTForm>CQftModalDialog", "CQFTForm>CQftRunView", "CQftModalDialog>CQftRunView"}},
      {{kQFLiveDialog, kQFLiveControl, kQFLiveRunView},
       {"CQftModalDialog>CQFTForm", "CQftModalDialog>CQftRunView", "CQFTForm>CQftRunView"}},
      {{kQFLiveRunView, kQFLiveDialog, kQFLiveControl},
       {"CQftRunView>CQFTForm", "CQftRunView>CQftModalDialog", "CQftModalDialog>CQFTForm"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> calls;
    std::weak_ptr<QFLiveness> watched;
    {
      auto registry = std::make_shared<QFLiveness>();
      watched = registry;
      std::map<std::string, std::unique_ptr<Participant>> participants;
      for (const char* key : {kQFLiveControl, kQFLiveDialog, kQFLiveRunView})
        participants[key] = std::make_unique<Participant>(registry, key, calls);
      // From here on the participants alone keep the registry alive; the weak pointer watches it
      // without owning it.
      registry.reset();
      for (const char* key : c.order) {
        participants[key].reset();
        // Lives for one round only. Held any longer, it would itself keep the registry from going
        // with the last participant.
        const QFLivenessPtr held = watched.lock();
        // Compares addresses, which is enough because key is itself an element of c.order.
        if (key == c.order.back()) {
          EXPECT_FALSE(held) << "the registry goes with its last participant";
          continue;
        }
        ASSERT_TRUE(held);
        EXPECT_EQ(held->StateOf(key), QFLiveness::kMissing) << key << " removed its record";
      }
    }
    EXPECT_EQ(calls, c.calls) << c.order.front() << " first";
  }
}

}  // namespace
