/*
 * Checks the failure objects and the numbered message texts they draw on. The fixture installs a
 * headless interface that collects what Report shows, and clears both the interface and the
 * current failure after a test, since they outlive it. Failures are raised as pointers, so whoever
 * catches or creates one on the heap also deletes it, apart from a shared object. The two tests on
 * message texts use only the loader and its cache.
 */
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

namespace {

class FailureTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui_); }
  void TearDown() override {
    // The interface is a member of the fixture, and the current failure may point at a local of
    // the test body, so neither pointer may stay set for the next test.
    pvSetUserInterface(nullptr);
    pvSetFailure(nullptr);
  }
  PVHeadlessUserInterface ui_{false};
};

// Sets errno right before the constructor runs, so that no call in between can change it. The
// caller owns the result.
Failure* makeSystemFailure(int savedErrno) {
  errno = savedErrno;
  return new Failure(Failure::kSystemError);
}

std::u16string text(const PVWChar* t) { return std::u16string(pvU16View(t)); }

}  // namespace

TEST_F(FailureTest, CurrentFailureDefaultsToTheSilentOne) {
  // With nothing set the getter yields a shared object instead of null, so its result can be used
  // without a check.
  EXPECT_EQ(pvGetFailure(), &gDefaultFailure);
  EXPECT_EQ(pvGetFailure()->GetKind(), Failure::kSilent);
  pvGetFailure()->Report();
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(FailureTest, ThrowSetsTheCurrentFailureAndRaisesThePointer) {
  Failure* f = new Failure(Failure::kSpecific);
  try {
    pvThrowFailure(f);
    FAIL() << "not raised";
  } catch (Failure* caught) {
    EXPECT_EQ(caught, f);
    EXPECT_EQ(pvGetFailure(), f);
  }
  // The handler above has ended, so this raise rests on the current failure alone and not on an
  // exception in flight.
  EXPECT_THROW(pvRethrowFailure(), Failure*);
  pvThrowFailure(nullptr);  // clears and returns
  EXPECT_EQ(gCurrentFailure, nullptr);
  pvRethrowFailure();  // nothing to raise
  // Only the pointer travelled through the raise; the object stays the test's to delete.
  delete f;
}

TEST_F(FailureTest, CheckAllocRaisesOutOfMemoryForNull) {
  int value = 0;
  EXPECT_EQ(pvCheckAlloc(&value), &value);
  try {
    pvCheckAlloc(static_cast<int*>(nullptr));
    FAIL() << "not raised";
  } catch (Failure* f) {
    EXPECT_EQ(f->GetKind(), Failure::kOutOfMemory);
    EXPECT_EQ(gCurrentFailure, f);
    // The failure may be the shared object, which must not be deleted.
    if (f != &gOutOfMemoryFailure) delete f;
  }
}

TEST_F(FailureTest, SystemFailureWithoutErrnoUsesTheSystemTemplate) {
  Failure* f = makeSystemFailure(0);
  EXPECT_EQ(text(f->GetDescription()), text(pvLoadMessage(4949)));
  const std::u16string report = text(f->FormatReport());
  EXPECT_NE(report.find(u"A system error occurred"), std::u16string::npos) << pvToUtf8(report);
  delete f;
}

TEST_F(FailureTest, SystemFailureBeyondTheErrnoTableKeepsThePlainTemplate) {
  // No text exists for this errno, so the description falls back to message 4947 and the report
  // leaves out the system sentence.
  Failure* f = makeSystemFailure(99999);
  EXPECT_EQ(text(f->GetDescription()), text(pvLoadMessage(4947)));
  const std::u16string report = text(f->FormatReport());
  EXPECT_EQ(report.find(u"A system error occurred"), std::u16string::npos);
  EXPECT_NE(report.find(text(pvLoadMessage(4947))), std::u16string::npos);
  delete f;
}

TEST_F(FailureTest, SystemFailureDescribesErrnoWithTheLibraryText) {
  Failure* f = makeSystemFailure(ENOENT);
  EXPECT_EQ(pvToUtf8(text(f->GetDescription())), "No such file or directory");
  delete f;
}

TEST_F(FailureTest, ReportShowsTheTextsAndKeepsTheCurrentFailure) {
  Failure f(Failure::kOutOfMemory);
  pvSetFailure(&f);
  f.Report();
  ASSERT_EQ(ui_.shown().size(), 1u);
  const std::u16string& shown = ui_.shown()[0].text;
  for (PVUInt16 n : {4937, 4938, 4939})
    EXPECT_NE(shown.find(text(pvLoadMessage(n))), std::u16string::npos) << n;
  EXPECT_EQ(gCurrentFailure, &f);
}

TEST_F(FailureTest, KindTextsAndClone) {
  struct Case {
    PVInt32 kind;
    const char16_t* cause;
  } cases[] = {
      {Failure::kDebugger, u"It's you're own darn fault."},
      {42, u"It really shouldn't have happened."},
  };
  for (const Case& c : cases) {
    Failure f(c.kind);
    EXPECT_EQ(text(f.GetCause()), c.cause);
    // The copy is a separate heap object with the same kind and errno, and the caller deletes it.
    Failure* copy = f.Clone();
    EXPECT_EQ(copy->GetKind(), c.kind);
    EXPECT_EQ(copy->GetErrno(), f.GetErrno());
    delete copy;
  }
}

TEST(MessageTexts, UnknownNumberIsEmptyAndNotCached) {
  // Other tests may have filled the cache already, so the count is compared with its value here
  // and not with zero.
  const std::size_t before = pvCachedMessageCount();
  EXPECT_EQ(text(pvLoadMessage(65000)), u"");
  EXPECT_EQ(text(pvLoadMessage(65000)), u"");
  EXPECT_EQ(pvCachedMessageCount(), before);
  const PVWChar* first = pvLoadMessage(4938);
  EXPECT_NE(*first, 0);
  EXPECT_EQ(pvLoadMessage(4938), first);  // cached: the same text
}

// Threads loading the same and different messages at once get one text
// each, the one a single thread gets.
TEST(MessageTexts, ThreadsLoadingAtOnceShareOneTextPerNumber) {
  constexpr PVUInt16 kFirst = 3000, kCount = 800;
  std::vector<std::vector<const PVWChar*>> seen(4);
  std::vector<std::thread> threads;
  // Each thread appends to its own list, and the outer vector already has its four elements, so no
  // lock is needed.
  for (auto& list : seen)
    threads.emplace_back([&list] {
      for (PVUInt16 n = kFirst; n < kFirst + kCount; ++n) list.push_back(pvLoadMessage(n));
    });
  for (std::thread& t : threads) t.join();
  // This compares addresses, not characters: the threads must have got the same stored text for a
  // number.
  for (const auto& list : seen) EXPECT_EQ(list, seen.front());
}
