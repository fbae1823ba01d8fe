/*
 * Checks a table that gives names small ids, both in memory and stored in a file. Ids stay fixed
 * while the names are kept in sorted order, so the tests look at both: LiveIds walks by name,
 * NameOf reads by id. Removal frees an id for later use, while hiding keeps it taken. The stored
 * tests go through a scratch file and check the layout, an older form and the refusal of damaged
 * data.
 */
#include "base/streams/pvfilestream.h"
#include "base/core/pviofailure.h"
#include "base/memory/pvnametable.h"
#include "base/tests/scratch_file_test.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The ids come in the order of their names: "b", "a", "c" added as 0, 1, 2 are listed as 1, 0, 2.
std::vector<PVUInt16> LiveIds(const PVNameTable& t) {
  std::vector<PVUInt16> ids;
  for (PVUInt16 id = t.FirstId(); id != PVNameTable::kNoId; id = t.NextId(id)) ids.push_back(id);
  return ids;
}

std::u16string Name(const PVNameTable& t, PVUInt16 id) { return t.NameOf(id); }

TEST(NameTable, CaseRules) {
  PVNameTable folded;
  folded.SetCaseSensitive(false);
  const PVUInt16 para = folded.Add(u"Para");
  EXPECT_NE(para, PVNameTable::kNoId);
  // A duplicate is refused with kNoId; the id of the existing name is not returned.
  EXPECT_EQ(folded.Add(u"PARA"), PVNameTable::kNoId);
  EXPECT_EQ(folded.Lookup(u"para"), para);

  PVNameTable exact;
  const PVUInt16 lower = exact.Add(u"para");
  const PVUInt16 upper = exact.Add(u"Para");
  EXPECT_NE(lower, upper);
  // Capitals have lower codes, so "Para" sorts before "para" although it was added later.
  EXPECT_EQ(LiveIds(exact), (std::vector<PVUInt16>{upper, lower}));
  EXPECT_EQ(exact.Lookup(nullptr), PVNameTable::kNoId);
}

TEST(NameTable, IdsStayAcrossRemoval) {
  PVNameTable t(2, 4, 2);
  EXPECT_EQ(t.Add(u"b"), 0);
  EXPECT_EQ(t.Add(u"a"), 1);
  EXPECT_EQ(t.Add(u"c"), 2);
  EXPECT_EQ(LiveIds(t), (std::vector<PVUInt16>{1, 0, 2}));
  // The table was made with two bytes of data for each entry and four for each id; both copies
  // fill their room exactly, terminator included.
  std::memcpy(t.EntryData(2), "E", 2);
  std::memcpy(t.IdData(2), "IDS", 4);
  EXPECT_EQ(t.Remove(1), 1);
  EXPECT_EQ(t.Remove(1), PVNameTable::kNoId);
  // Later strings moved down in the pool and stay readable under their ids.
  EXPECT_EQ(Name(t, 0), u"b");
  EXPECT_EQ(Name(t, 2), u"c");
  EXPECT_STREQ(reinterpret_cast<char*>(t.EntryData(2)), "E");
  EXPECT_STREQ(reinterpret_cast<char*>(t.LiveIdData(2)), "IDS");
  // The freed id is handed out again, though "d" sorts last: the walk then gives 0, 2, 1.
  EXPECT_EQ(t.Add(u"d"), 1);
  EXPECT_EQ(t.Lookup(u"d"), 1);
  EXPECT_EQ(t.Lookup(u"c"), 2);
  EXPECT_EQ(LiveIds(t), (std::vector<PVUInt16>{0, 2, 1}));
}

TEST(NameTable, HidingAndShowing) {
  PVNameTable t;
  for (const char16_t* n : {u"b", u"a", u"c"}) t.Add(n);
  EXPECT_EQ(t.Hide(0), 0);
  EXPECT_EQ(t.Lookup(u"b"), PVNameTable::kNoId);
  EXPECT_EQ(Name(t, 0), u"b");
  EXPECT_TRUE(t.IsHiddenId(0));
  EXPECT_FALSE(t.IsValidId(0));
  EXPECT_EQ(t.LiveIdData(0), nullptr);
  EXPECT_EQ(t.FirstHiddenId(), 0);
  EXPECT_EQ(LiveIds(t), (std::vector<PVUInt16>{1, 2}));
  // The hidden "b" does not block a new one, but its id 0 is still taken, so the new name gets 3.
  const PVUInt16 again = t.Add(u"b");
  EXPECT_EQ(again, 3);
  // Showing the old "b" now would put the same name in the table twice, so it is refused until the
  // new one is removed.
  EXPECT_EQ(t.Unhide(0), PVNameTable::kNoId);
  t.Remove(again);
  EXPECT_EQ(t.Unhide(0), 0);
  EXPECT_EQ(LiveIds(t), (std::vector<PVUInt16>{1, 0, 2}));
  EXPECT_EQ(t.Lookup(u"c"), 2);
  EXPECT_EQ(t.Hide(77), PVNameTable::kNoId);
}

TEST(NameTable, CloneIsDeep) {
  PVNameTable t;
  t.SetCaseSensitive(false);
  t.Add(u"x");
  std::unique_ptr<PVNameTable> copy(t.Clone());
  t.Remove(0);
  EXPECT_EQ(copy->Lookup(u"X"), 0);
  EXPECT_FALSE(copy->IsCaseSensitive());
  // The removal touched only the original: id 0 is still in use in the copy, so the next id is 1.
  EXPECT_EQ(copy->Add(u"y"), 1);
}

using StoredTable = ScratchFileTest;

TEST_F(StoredTable, SaveAndReloadKeepIds) {
  PVNameTable t(2, 2, 4);
  for (const char16_t* n : {u"para", u"b", u"c", u"title"}) t.Add(n);
  t.Remove(1);
  t.Remove(2);
  std::memcpy(t.EntryData(3), "T", 2);
  {
    // The inner block ends the stream before the file is read back.
    PVFileStream out(path_.c_str(), PVStream::kWriteBinary);
    t.WriteTo(out);
    EXPECT_EQ(out.Tell(), PVInt64(t.StreamSize(out)));
  }
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x04\0", 2));  // id limit
  // 0x14 is 20: each element takes eight bytes of its own and two of entry data.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x14\0\0\0", 4));         // two elements of 10 bytes

  PVNameTable back(2, 2, 0);
  PVFileStream in(path_.c_str(), PVStream::kReadBinary);
  back.ReadFrom(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(Name(back, 0), u"para");
  EXPECT_EQ(Name(back, 3), u"title");
  EXPECT_EQ(back.Lookup(u"title"), 3);
  EXPECT_STREQ(reinterpret_cast<char*>(back.EntryData(3)), "T");
  EXPECT_FALSE(back.IsValidId(1));
  // The gaps at 1 and 2 are filled first; only then does the stored limit of 4 give the next id.
  EXPECT_EQ(back.Add(u"new"), 1);
  EXPECT_EQ(back.Add(u"next"), 2);
  EXPECT_EQ(back.Add(u"more"), 4);
}

TEST_F(StoredTable, OldPoolFormWidensBytes) {
  // One element (offset 0, id 0) of an old file: the pool is one byte per character.
  Put(std::string("\x08\0\0\0\0\0\0\0\0\0\0\0\x03\0\0\0\xe9t\0\x01\0", 21));
  PVNameTable t;
  PVFileStream in(path_.c_str(), PVStream::kReadBinary);
  // The version must be set before reading, since it selects the pool form. The pool of three
  // bytes here would be refused as odd in the current form.
  in.SetVersion(3);
  t.ReadFrom(in);
  EXPECT_EQ(Name(t, 0), u"\u00e9t");
  EXPECT_EQ(t.Lookup(u"\u00e9t"), 0);
}

TEST_F(StoredTable, DamagedTablesAreRefused) {
  // Elements of 8 bytes (offset, id, zero) then the pool "a\0" and the id limit.
  const std::string pool = std::string("\x04\0\0\0a\0\0\0", 8);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Ids must lie below the limit, so id 1 with limit 1 is refused, and offset 9 points past a pool
  // of four bytes.
  const Case cases[] = {
      {"id at the limit", std::string("\x08\0\0\0\0\0\0\0\x01\0\0\0", 12) + pool + std::string("\x01\0", 2)},
      {"id used twice",
       std::string("\x10\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) + pool + std::string("\x02\0", 2)},
      {"offset outside the pool", std::string("\x08\0\0\0\x09\0\0\0\0\0\0\0", 12) + pool + std::string("\x01\0", 2)},
      {"unterminated pool", std::string("\x08\0\0\0\0\0\0\0\0\0\0\0\x02\0\0\0a\0", 18) + std::string("\x01\0", 2)},
      {"odd pool length", std::string("\x08\0\0\0\0\0\0\0\0\0\0\0\x03\0\0\0a\0\0", 19) + std::string("\x01\0", 2)},
      {"truncated id limit", std::string("\x08\0\0\0\0\0\0\0\0\0\0\0", 12) + pool + "\x01"},
      {"truncated elements", std::string("\x08\0\0\0\0\0\0", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.bytes);
    PVNameTable t;
    bool refused = false;
    try {
      PVFileStream in(path_.c_str(), PVStream::kReadBinary);
      t.ReadFrom(in);
    } catch (Failure* failure) {
      // Cleared first, so that the current failure does not point at the object deleted below.
      pvSetFailure(nullptr);
      auto* io = dynamic_cast<PVIOFailure*>(failure);
      // Only an I/O failure that carries a detail counts as a refusal.
      refused = io && io->GetDetail() != PVIOFailure::kNoDetail;
      delete failure;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(t.Lookup(u"a"), PVNameTable::kNoId);
    // Ids start at 0 again, so nothing of the damaged data has remained.
    EXPECT_EQ(t.Add(u"z"), 0);  // the table stays usable
    EXPECT_EQ(Bytes(), c.bytes);
  }
}

}  // namespace
