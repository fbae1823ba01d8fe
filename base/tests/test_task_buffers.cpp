/*
 * Checks the task allocator, some small value records, the buffers that own or borrow a block of
 * data, and the list that pairs such buffers with numbers. Buffers and lists take their memory
 * from one current task allocator, a global setting. FailingAllocator and NoAllocator replace it
 * while they live and then put the old one back, so their scope decides which allocations fail.
 * Buffers that a test needs intact are built before such a scope begins.
 */
#include "base/memory/pvheap.h"
#include "base/memory/pvtaskalloc.h"
#include "base/memory/pvtaskbuffer.h"
#include "base/memory/pvvaluerecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

const PVShortPair kTextTag(20037, 0);

// The heap task allocator, failing the allocations it is told to (counted from 1).
class FailingAllocator : public PVTaskAllocator {
public:
  // Allocations failFrom to failTo fail, both ends included, counted from this object's
  // construction. (3, 3) fails just the third, and leaving out failTo fails the rest as well.
  explicit FailingAllocator(int failFrom, int failTo = INT_MAX)
      : real_(pvGetTaskAllocator()), failFrom_(failFrom), failTo_(failTo) {
    // Has to follow the saving of the old allocator above, or real_ would point to this object and
    // Alloc would call itself.
    pvSetTaskAllocator(this);
  }
  ~FailingAllocator() override { pvSetTaskAllocator(real_); }

  void* Alloc(std::size_t size) override {
    // Failed requests count too, so the numbers follow the order of the calls and not of the
    // blocks obtained.
    ++count_;
    return count_ >= failFrom_ && count_ <= failTo_ ? nullptr : real_->Alloc(size);
  }
  // Passed on so that blocks made before this allocator was installed are still recognised and can
  // be freed through it.
  bool DidAlloc(const void* block) const override { return real_->DidAlloc(block); }
  void Free(void* block) override { real_->Free(block); }

private:
  PVTaskAllocator* real_;
  int failFrom_, failTo_;
  int count_ = 0;
};

class NoAllocator {
public:
  // Setting an allocator returns the one before it. Null means there is none at all, which is a
  // different case from one that fails.
  NoAllocator() : real_(pvSetTaskAllocator(nullptr)) {}
  ~NoAllocator() { pvSetTaskAllocator(real_); }

private:
  PVTaskAllocator* real_;
};

// The 0 asks for a block of the buffer's own; a 1 there makes it use the caller's memory. The
// object is built in place by the return, so no copy adds an allocation to those being counted.
PVTaskBuffer ownedText(const char* text, PVInt32 capacity) {
  return PVTaskBuffer(text, 0, capacity, static_cast<PVInt32>(std::strlen(text)), 4, kTextTag);
}

std::string bytesOf(const PVTaskBuffer& buffer) {
  // Uses the stored length, because a block filled to its capacity has no terminator.
  return buffer.Data() ? std::string(static_cast<const char*>(buffer.Data()), buffer.Length()) : "";
}

}  // namespace

// Whole seconds are carried out of the milliseconds: 4294967295 gives 4294967 seconds, added to
// the 7, and leaves 295.
TEST(EventTime, NormalizesMilliseconds) {
  struct Case {
    PVInt32 seconds;
    PVUInt32 milliseconds;
    PVInt32 wantSeconds;
    PVUInt32 wantMilliseconds;
  } cases[] = {
      {0, 2500, 2, 500},
      {0, 999, 0, 999},
      {0, 1000, 1, 0},
      {7, 4294967295u, 7 + 4294967, 295},
      {INT32_MAX, 1000, INT32_MIN, 0},  // wraps as a 32-bit clock, without overflow
  };
  for (const Case& c : cases) {
    const PVEventTime time(c.seconds, c.milliseconds);
    EXPECT_EQ(time.seconds, c.wantSeconds);
    EXPECT_EQ(time.milliseconds, c.wantMilliseconds);
  }
  const PVEventTime fromClock = PVEventTime::FromMessageTime(86400123u);
  EXPECT_EQ(fromClock.seconds, 86400);
  EXPECT_EQ(fromClock.milliseconds, 123u);
}

TEST(ValueRecords, PairsAndResets) {
  PVShortPair pair(20037);
  EXPECT_EQ(pair.second, 0);
  PVShortPair other(1, 2);
  pair.Assign(other);
  EXPECT_EQ(pair, other);
  EXPECT_EQ(pair.Clear(), PVShortPair());

  PVToolRequest request;
  // The fields get values other than their defaults so that Reset has something to undo. The
  // address is merely a handy non-null pointer.
  request.window = &request;
  request.flag = 0;
  request.words[3] = 9;
  request.Reset();
  EXPECT_EQ(request.window, nullptr);
  EXPECT_EQ(request.rectangle, nullptr);
  // This field resets to 1, not to zero like the words.
  EXPECT_EQ(request.flag, 1);
  EXPECT_EQ(request.words[3], 0);

  PVVecHeader header{&request, 3, 4};
  header.Reset();
  EXPECT_EQ(header.items, nullptr);
  EXPECT_EQ(header.count, 0);
  EXPECT_EQ(header.capacity, 0);
}

TEST(TaskAllocator, FreesOnlyItsOwnBlocks) {
  void* block = pvTaskAllocZeroed(16);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(pvGetTaskAllocator()->DidAlloc(block));
  EXPECT_EQ(static_cast<unsigned char*>(block)[15], 0);
  pvTaskFree(block);
  EXPECT_FALSE(pvGetTaskAllocator()->DidAlloc(block));

  pvTaskFree(nullptr);
  void* foreign = pvMalloc(8);
  // pvTaskFree passes over a block the allocator does not know, so the pvFree after it is the
  // first and only release.
  pvTaskFree(foreign);  // not the task allocator's: left alone
  pvFree(foreign);
  char onStack[4];
  pvTaskFree(onStack);

  // Stays in force to the end of the test, so it comes after the checks that need an allocator.
  NoAllocator none;
  EXPECT_EQ(pvTaskAllocZeroed(4), nullptr);
}

TEST(TaskBuffer, ConstructionFromFields) {
  // Capacity 0 gives no block, even though three bytes of text are passed.
  const PVTaskBuffer noRoom("abc", 0, 0, 3, 4, kTextTag);
  EXPECT_EQ(noRoom.Data(), nullptr);
  EXPECT_EQ(noRoom.Capacity(), 0);

  // One byte more than the text: the copy ends in a zero.
  const PVTaskBuffer text = ownedText("hello", 6);
  EXPECT_EQ(text.Length(), 5);
  EXPECT_EQ(text.Capacity(), 6);
  EXPECT_STREQ(static_cast<const char*>(text.Data()), "hello");
  EXPECT_EQ(text.Kind(), 4);
  EXPECT_EQ(text.Tag(), kTextTag);

  // Data longer than the capacity grows the block to fit it.
  const PVTaskBuffer longer = ownedText("hello", 2);
  EXPECT_EQ(bytesOf(longer), "hello");

  char callers[4] = {'w', 'x', 'y', 'z'};
  // Borrowed memory is used where it lies: the data pointer is the caller's array and nothing is
  // copied.
  const PVTaskBuffer external(callers, 1, 4, 2, 4, kTextTag);
  EXPECT_EQ(external.Data(), callers);
  EXPECT_EQ(external.Length(), 2);

  // When the block cannot be had, capacity and length drop to 0 as well, so the buffer does not
  // claim bytes it lacks.
  FailingAllocator failing(1);
  const PVTaskBuffer failed = ownedText("abc", 8);
  EXPECT_EQ(failed.Data(), nullptr);
  EXPECT_EQ(failed.Capacity(), 0);
  EXPECT_EQ(failed.Length(), 0);
}

// An owned buffer keeps its block while the data fits and takes a bigger one when it does not. A
// borrowed block cannot grow, so the data is cut to its capacity and the call still reports
// success: 10 bytes into 4 leaves "0123".
TEST(TaskBuffer, SetData) {
  PVTaskBuffer buffer(nullptr, 0, 8, 0, 4, kTextTag);
  const void* block = buffer.Data();
  EXPECT_EQ(buffer.SetData("12345", 5), kPVTaskOk);
  EXPECT_EQ(buffer.Data(), block);  // it fitted: same block
  EXPECT_EQ(buffer.Length(), 5);
  EXPECT_EQ(buffer.Capacity(), 8);
  EXPECT_EQ(static_cast<const char*>(buffer.Data())[5], 0);

  // Ten bytes do not fit in 8. The new block is exactly 10 bytes long, with no room for a zero
  // after the text.
  EXPECT_EQ(buffer.SetDataAndTag("0123456789", 10, PVShortPair(1, 2)), kPVTaskOk);
  EXPECT_EQ(buffer.Capacity(), 10);
  EXPECT_EQ(bytesOf(buffer), "0123456789");
  EXPECT_EQ(buffer.Tag(), PVShortPair(1, 2));

  // Overlapping regions within the block.
  EXPECT_EQ(buffer.SetData(static_cast<const char*>(buffer.Data()) + 2, 8), kPVTaskOk);
  EXPECT_EQ(bytesOf(buffer), "23456789");

  char callers[4] = {};
  PVTaskBuffer external(callers, 1, 4, 0, 4, kTextTag);
  EXPECT_EQ(external.SetData("0123456789", 10), kPVTaskOk);
  EXPECT_EQ(external.Length(), 4);
  EXPECT_EQ(std::memcmp(callers, "0123", 4), 0);
  external.Release();  // the caller's block is never freed
  EXPECT_EQ(external.Data(), callers);

  FailingAllocator failing(1);
  // 13 bytes need a new block. When that fails the old content is gone too: the buffer ends up
  // empty, not unchanged.
  EXPECT_EQ(buffer.SetData("a longer text", 13), kPVTaskNoMemory);
  EXPECT_EQ(buffer.Data(), nullptr);
  EXPECT_EQ(buffer.Length(), 0);
}

// Release clears the pointer, so a second call finds nothing to free. The capacity still reads 4,
// so a fit cannot be judged by it alone: "xy" would seem to fit in a block that is gone.
TEST(TaskBuffer, ReleaseTwiceAndUseAfterRelease) {
  PVTaskBuffer buffer = ownedText("abc", 4);
  buffer.Release();
  EXPECT_EQ(buffer.Data(), nullptr);
  EXPECT_EQ(buffer.Capacity(), 4);  // kept, as a released buffer reports
  buffer.Release();
  // A released buffer holds nothing: new data gets a new block instead of being dropped.
  EXPECT_EQ(buffer.SetData("xy", 2), kPVTaskOk);
  EXPECT_EQ(bytesOf(buffer), "xy");
}

TEST(TaskBuffer, Copies) {
  const PVTaskBuffer source = ownedText("text", 5);
  const PVTaskBuffer copy(source);
  EXPECT_NE(copy.Data(), source.Data());
  EXPECT_EQ(bytesOf(copy), "text");
  EXPECT_EQ(copy.Capacity(), 5);
  EXPECT_EQ(copy.Kind(), 4);
  EXPECT_EQ(copy.Tag(), kTextTag);

  // Copying a buffer without data gives a default one: kind and tag are not carried over, and the
  // reserved 8 bytes are not repeated.
  const PVTaskBuffer empty(nullptr, 0, 8, 0, 4, kTextTag);
  const PVTaskBuffer emptyCopy(empty);
  EXPECT_EQ(emptyCopy.Data(), nullptr);
  EXPECT_EQ(emptyCopy.Kind(), 0);
  EXPECT_EQ(emptyCopy.Tag(), PVShortPair());

  char callers[3] = {};
  PVTaskBuffer external(callers, 1, 3, 0, 4, PVShortPair());
  // Assigning to a borrowed block copies into it and cuts to its size, so "text" becomes "tex".
  external = source;
  EXPECT_EQ(external.Length(), 3);
  EXPECT_EQ(std::memcmp(callers, "tex", 3), 0);

  PVTaskBuffer owned = ownedText("a", 2);
  owned = source;
  EXPECT_EQ(bytesOf(owned), "text");
  // Assigning a buffer to itself must not release the block before it has been read.
  owned = owned;
  EXPECT_EQ(bytesOf(owned), "text");
}

// A list made for 4 entries has room for 5, while one made for 0 has none. A full list grows by a
// single entry, so the capacity follows the count from then on. Index -1 appends.
TEST(TaskBufferList, GrowsByOneEntryWhenFull) {
  PVTaskBufferList none(0);
  EXPECT_EQ(none.Capacity(), 0);
  const PVTaskBuffer buffer = ownedText("x", 2);
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(none.Insert(i, buffer, -1), kPVTaskOk);
    EXPECT_EQ(none.Capacity(), i);
  }

  PVTaskBufferList four(4);
  EXPECT_EQ(four.Capacity(), 5);
  for (int i = 0; i < 5; ++i) four.Insert(i, buffer, -1);
  EXPECT_EQ(four.Capacity(), 5);
  four.Insert(5, buffer, -1);
  EXPECT_EQ(four.Capacity(), 6);
  EXPECT_EQ(four.Count(), 6);
}

TEST(TaskBufferList, InsertsAtAnIndex) {
  PVTaskBufferList list(2);
  for (PVInt32 value : {10, 20, 30}) list.Insert(value, ownedText("v", 2), -1);
  EXPECT_EQ(list.Insert(5, ownedText("first", 6), 0), kPVTaskOk);
  const PVInt32 want[] = {5, 10, 20, 30};
  for (PVInt32 i = 0; i < 4; ++i) EXPECT_EQ(list.Value(i), want[i]);
  EXPECT_EQ(bytesOf(*list.Item(0)), "first");

  // A refused index leaves the list as it was. For reading, -1 is out of range and does not mean
  // the last entry.
  for (PVInt32 bad : {6, -2}) EXPECT_EQ(list.Insert(1, ownedText("v", 2), bad), kPVTaskBadIndex);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Item(4), nullptr);
  EXPECT_EQ(list.Value(-1), std::nullopt);
}

TEST(TaskBufferList, ToolHostOrder) {
  // The host inserts four texts at index 0, so the last inserted comes first.
  PVTaskBufferList list(4);
  const struct {
    const char* text;
    PVInt32 value;
  } texts[] = {{"8854", 1}, {"8855", 4}, {"8857", 8}, {"8856", 5}};
  // Capacity 5 holds four digits and a zero, which lets the data be compared as a C string below.
  // Value and buffer move together when later inserts push them back.
  for (const auto& t : texts) ASSERT_EQ(list.Insert(t.value, ownedText(t.text, 5), 0), kPVTaskOk);
  const char* order[] = {"8856", "8857", "8855", "8854"};
  for (PVInt32 i = 0; i < 4; ++i) {
    EXPECT_STREQ(static_cast<const char*>(list.Item(i)->Data()), order[i]);
    EXPECT_EQ(list.Item(i)->Tag(), kTextTag);
  }
  EXPECT_EQ(list.Value(0), 5);
}

TEST(TaskBufferList, AllocationFailures) {
  {
    // The list needs two arrays. If the second cannot be had, the list starts with capacity 0 and
    // not with half its storage.
    FailingAllocator failing(2);  // the second array
    PVTaskBufferList list(3);
    EXPECT_EQ(list.Capacity(), 0);
  }
  // Built before the failing allocators, so that just the list's own allocations are counted.
  const PVTaskBuffer buffer = ownedText("x", 2);
  PVTaskBufferList list(0);
  {
    // Growth fails at its first array, so nothing is inserted and the list stays as it was.
    FailingAllocator failing(1, 1);  // the first new array
    EXPECT_EQ(list.Insert(1, buffer, -1), kPVTaskNoMemory);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
  }
  {
    // Here the list has already grown and the entry is in place when copying the buffer fails. The
    // error therefore does not mean that nothing was inserted: the value 7 can be read, but its
    // item is null.
    FailingAllocator failing(3, 3);  // after both arrays: the buffer's block
    EXPECT_EQ(list.Insert(7, buffer, -1), kPVTaskNoMemory);
    EXPECT_EQ(list.Count(), 1);  // the entry counts, without a buffer
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Value(0), 7);
  }
  {
    // The list is full with its one entry, so the insert has to grow it and fails before the count
    // changes.
    NoAllocator none;
    EXPECT_EQ(list.Insert(8, buffer, -1), kPVTaskNoMemory);
    EXPECT_EQ(list.Count(), 1);
  }
}
