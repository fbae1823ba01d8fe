/*
 * Checks the growable byte buffer, the element array, the id table and the id list, first in
 * memory and then in their stored form. The in-memory tests run as sequences in which each
 * expectation depends on the edits before it, so a step cannot be moved alone. The stored tests
 * write an object to a scratch file, compare the raw bytes, and read them into a second object.
 * Damaged bytes are put in the same file and must make the read fail.
 */
#include "base/memory/pvbuffer.h"
#include "base/memory/pvelemarray.h"
#include "base/streams/pvfilestream.h"
#include "base/memory/pvidlist.h"
#include "base/memory/pvidtable.h"
#include "base/core/pviofailure.h"
#include "base/tests/scratch_file_test.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes objects to a scratch file and reads them back.
class Stored : public ScratchFileTest {
protected:
  void Write(const PVObject& object) const {
    PVFileStream out(path_.c_str(), PVStream::kWriteBinary);
    out.WriteObject(object);
    // The size an object reports for itself must equal the bytes it really wrote, or a container
    // that adds up sizes would be wrong.
    EXPECT_EQ(out.Tell(), PVInt64(object.StreamSize(out)));
  }
  void Read(PVObject& object) const {
    PVFileStream in(path_.c_str(), PVStream::kReadBinary);
    in.ReadObject(object);
  }
  // True when reading raised damaged or truncated data.
  bool ReadRefused(PVObject& object) const {
    try {
      Read(object);
    } catch (Failure* failure) {
      // The current failure is cleared before the object is deleted, so that it is not left
      // pointing at freed memory.
      pvSetFailure(nullptr);
      auto* io = dynamic_cast<PVIOFailure*>(failure);
      // A failure of another type, or one without a detail, gives false, the same answer as a read
      // that succeeds.
      const bool refused = io && io->GetDetail() != PVIOFailure::kNoDetail;
      delete failure;
      return refused;
    }
    return false;
  }
};

std::vector<PVUInt8> ElemBytes(const PVElemArray& a) {
  // The end pointer is DataAt of the length itself, so DataAt has to accept the offset one past
  // the last byte.
  return std::vector<PVUInt8>(a.DataAt(0), a.DataAt(a.GetLength()));
}

TEST(ElemArray, SizesAndGrowth) {
  EXPECT_EQ(PVElemArray(0).ElemSize(), 1);
  PVElemArray a(4, 10);
  // 44 is ten elements of 4 bytes plus 4 bytes more; the eleventh element below adds another 4 and
  // gives 48.
  EXPECT_EQ(a.AllocSize(), 44u);
  a.AppendElems(10);
  EXPECT_EQ(a.AllocSize(), 44u);  // room for 10 without growing
  a.AppendElem();
  EXPECT_EQ(a.AllocSize(), 48u);  // the eleventh grows by exactly one element
  EXPECT_EQ(a.GetCount(), 11u);
  EXPECT_EQ(a.ElemAt(11), nullptr);
  EXPECT_NE(a.ElemAt(10), nullptr);
}

TEST(ElemArray, MoveElemRotates) {
  struct Case {
    std::vector<PVUInt8> start;
    PVUInt32 from, to;
    std::vector<PVUInt8> result;
  };
  // The target is the index the element has after the move. From 5 to 2, the 15 lands at index 2
  // and 12, 13, 14 shift up; from 1 to 4, the 11 lands at index 4 and 12, 13, 14 shift down.
  const Case cases[] = {
      {{10, 11, 12, 13, 14, 15}, 5, 2, {10, 11, 15, 12, 13, 14}},
      {{10, 11, 12, 13, 14}, 1, 4, {10, 12, 13, 14, 11}},
      {{10, 11, 12}, 1, 1, {10, 11, 12}},
  };
  for (const Case& c : cases) {
    PVElemArray a(1);
    for (PVUInt8 v : c.start) a.AppendElemData(&v);
    EXPECT_EQ(a.MoveElem(c.from, c.to), c.to);
    EXPECT_EQ(ElemBytes(a), c.result);
  }
  PVElemArray wide(2);  // multi-byte elements move whole
  for (PVUInt16 v : {1, 2, 3}) wide.AppendElemData(&v);
  wide.MoveElem(0, 2);
  PVUInt16 first;
  std::memcpy(&first, wide.Elem(0), 2);
  EXPECT_EQ(first, 2);
}

TEST(Buffer, EditingOperations) {
  PVBuffer b;
  EXPECT_EQ(b.GetLength(), 0u);
  EXPECT_EQ(b.AllocSize(), 0u);
  b.AppendBytes(PVDataSpan("abcdef", 6));
  // The two numbers are a start and an end offset, not a count: 1 to 2 covers only "b", and 1 to 4
  // below covers "XYZ".
  b.Replace(PVDataSpan("XYZ", 3), 1, 2);  // longer: overwrite and insert the rest
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.DataAt(0)), b.GetLength()), "aXYZcdef");
  b.Replace(PVDataSpan("-", 1), 1, 4);  // shorter: overwrite and remove the excess
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.DataAt(0)), b.GetLength()), "a-cdef");
  b.RemoveBytes(4, 100);  // past the end truncates to the offset
  EXPECT_EQ(b.GetLength(), 4u);
  // The inserted bytes are those from before the insertion, although the tail of the same block
  // has to move: "a-" + "a-cd" + "cd".
  b.InsertBytes(PVDataSpan(b.DataAt(0), 4), 2);  // a span over its own bytes
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.DataAt(0)), b.GetLength()), "a-a-cdcd");
  // Takes out offsets 1 and 2, the end being exclusive, and returns the start offset.
  EXPECT_EQ(b.RemoveRange(1, 3), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.DataAt(0)), b.GetLength()), "a-cdcd");
  b.Truncate(0);
  EXPECT_EQ(b.GetLength(), 0u);
  EXPECT_TRUE(b.HasBlock());  // truncating keeps the block
  PVBuffer copy(b);
  EXPECT_EQ(copy.GetLength(), 0u);
  // A span over a literal counts its terminator: three characters of 2 bytes make 6. A null
  // pointer gives an empty span.
  EXPECT_EQ(PVDataSpan(u"ab").Length(), 6u);
  EXPECT_EQ(PVStringSpan(u"ab").Count(), 3u);
  EXPECT_EQ(PVDataSpan(static_cast<const PVWChar*>(nullptr)).Length(), 0u);
}

TEST(IdTable, AllocationAndFreeList) {
  PVIdTable t(3);
  // A payload of 3 makes an 8-byte entry, while the stored table further down shows 6 bytes for a
  // payload of 2.
  EXPECT_EQ(t.ElemSize(), 8);
  EXPECT_EQ(t.AllocId(), 0);
  EXPECT_EQ(t.AllocId(), 1);
  EXPECT_EQ(t.AllocId(), 2);
  t.FreeId(1);
  EXPECT_EQ(t.UsedPayload(1), nullptr);
  EXPECT_EQ(t.AllocId(), 1);
  t.FreeId(0);
  t.FreeId(2);
  t.FreeId(2);  // freeing twice does not corrupt the list
  EXPECT_EQ(t.UsedCount(), 1);
  // The limit is one past the highest used id. Only 1 is in use here, so it is 2 although the
  // table has held id 2.
  EXPECT_EQ(t.IdLimit(), 2);
  // Freed ids come back last freed first: 2, then 0. A new id, 3, is made only when none is free.
  EXPECT_EQ(t.AllocId(), 2);
  EXPECT_EQ(t.AllocId(), 0);
  EXPECT_EQ(t.AllocId(), 3);
  t.FreeId(3);
  EXPECT_EQ(t.IdLimit(), 3);
  EXPECT_EQ(t.FirstId(), 0);
  EXPECT_EQ(t.NextId(2), PVIdTable::kNoId);
}

TEST(IdTable, ResetAndRebuild) {
  PVIdTable t(2);
  t.Reset(5);
  EXPECT_EQ(t.GetCount(), 5u);
  EXPECT_EQ(t.FirstId(), PVIdTable::kNoId);
  t.MarkUsed(3);
  // Rebuilding links the unused entries in ascending order, so the ids handed out are 0, 1, 2 and
  // 4, passing over the used 3.
  t.RebuildFreeList();
  EXPECT_EQ(t.UsedCount(), 1);
  std::vector<PVUInt16> chain;
  for (int i = 0; i < 4; ++i) chain.push_back(t.AllocId());
  EXPECT_EQ(chain, (std::vector<PVUInt16>{0, 1, 2, 4}));
}

TEST(IdList, InlineAndHeapModes) {
  PVIdList list(3);
  for (PVUInt16 i = 0; i < 3; ++i) list[i] = PVUInt16(10 + i);
  EXPECT_TRUE(list.IsInline());
  list.Resize(6);
  EXPECT_FALSE(list.IsInline());
  list[5] = 99;
  PVIdList copy(list);
  EXPECT_EQ(copy[5], 99);
  EXPECT_EQ(copy[2], 12);
  // Shrinking to a size that fits inline brings the surviving values back from the heap: index 1
  // still holds 11.
  list.Resize(2);
  EXPECT_TRUE(list.IsInline());
  EXPECT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list[1], 11);
  list.Resize(0);
  EXPECT_EQ(list.GetModeWord(), PVIdList::kInlineBit);
}

TEST_F(Stored, PersistentForms) {
  PVBuffer empty;
  Write(empty);
  EXPECT_EQ(Bytes(), std::string(4, '\0'));

  PVIdList list(6);
  for (PVUInt16 i = 0; i < 6; ++i) list[i] = PVUInt16(i + 1);
  list.SetOwnerBits(0x100);
  Write(list);
  // A 2-byte mode word with the owner bits, a 4-byte count of 6, then six 2-byte ids, low byte
  // first: 18 bytes in all.
  EXPECT_EQ(Bytes(), std::string("\x00\x01\x06\0\0\0\x01\0\x02\0\x03\0\x04\0\x05\0\x06\0", 18));
  PVIdList read;
  Read(read);
  EXPECT_EQ(read.GetCount(), 6u);
  EXPECT_EQ(read[5], 6);
  EXPECT_EQ(read.GetModeWord() & 0xFF00, 0x100);

  PVIdTable table(2);
  table.AllocId();
  table.AllocId();
  table.FreeId(0);
  Write(table);
  // Free list head 0, used count 1, then a byte length of 12 for two entries. The head is stored,
  // so the table read back reuses id 0 before it makes id 2.
  EXPECT_EQ(Bytes().substr(0, 8), std::string("\0\0\x01\0\x0c\0\0\0", 8));
  PVIdTable back(2);
  Read(back);
  EXPECT_EQ(back.AllocId(), 0);
  EXPECT_EQ(back.AllocId(), 2);
}

TEST_F(Stored, DamagedOrTruncatedFormsAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    int kind;  // 0 buffer, 1 element array of 4, 2 id table of payload 2, 3 id list
  };
  // Each id table row breaks one header field or link: head 5 with a single entry, used count 2
  // with a single entry, and entry 0 leading to 1 and back to 0, which would never end if followed
  // unchecked.
  const Case cases[] = {
      {"length past the end", std::string("\x10\0\0\0ab", 6), 0},
      {"negative length", std::string("\xff\xff\xff\xff", 4), 0},
      {"truncated length", std::string("\x02\0", 2), 0},
      {"partial element", std::string("\x03\0\0\0abc", 7), 1},
      {"free head outside", std::string("\x05\0\0\0\x06\0\0\0\xff\xff\0\0\0\0", 14), 2},
      {"wrong used count", std::string("\xff\xff\x02\0\x06\0\0\0\0\0\0\0\0\0", 14), 2},
      {"free chain loops", std::string("\0\0\0\0\x0c\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0", 20), 2},
      {"count past the end", std::string("\x08\0\x40\0\0\0\x01\0", 8), 3},
      {"negative count", std::string("\x08\0\xff\xff\xff\xff", 6), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.bytes);
    PVBuffer buffer;
    PVElemArray array(4);
    PVIdTable table(2);
    PVIdList list;
    PVObject* objects[] = {&buffer, &array, &table, &list};
    EXPECT_TRUE(ReadRefused(*objects[c.kind]));
    // A refused read must leave the file's bytes as they were.
    EXPECT_EQ(Bytes(), c.bytes);
  }
}

}  // namespace
