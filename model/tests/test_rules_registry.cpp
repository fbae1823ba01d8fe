#include "base/streams/pvfilestream.h"
#include "base/memory/pvheap.h"
#include "base/tests/temp_folder.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesheader.h"
#include "model/rules/pvrulesregistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utime.h>
#include <vector>

namespace {

struct Source {
  std::string name;  // a file of the folder; "" for a name that never existed
  PVUInt32 recorded;
};

void SetTime(const std::string& path, long seconds) {
  utimbuf times{seconds, seconds};
  ::utime(path.c_str(), &times);
}

// A header and a source list (pool, count, then time and offset per entry),
// written to a file; the header's slot 7 points at the list unless noList.
std::u16string WriteList(const TempFolder& folder, const std::vector<Source>& sources, PVInt32 count,
                         bool noList = false) {
  const std::u16string path = folder.Wide("list.rlx");
  PVFileStream out(path.c_str(), PVStream::kCreateUpdateBinary);
  PVRulesHeader header{};
  header[kPVSourceListSlot] = noList ? 0 : 64;
  out.WriteArray(header.data(), header.size());
  std::u16string pool;
  std::vector<PVUInt32> offsets;
  for (const Source& s : sources) {
    offsets.push_back(PVUInt32(pool.size()));
    pool += s.name.empty() ? folder.Wide("gone.dtd") : folder.Wide(s.name);
    pool.push_back(0);
  }
  out.WriteValue(PVInt32(2 * pool.size()));
  out.WriteArray(pool.data(), pool.size());
  out.WriteValue(count);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    out.WriteValue(sources[i].recorded);
    out.WriteValue(offsets[i]);
  }
  return path;
}

bool Stale(const std::u16string& path) {
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  const auto header = pvReadRulesHeader(in, false);
  EXPECT_TRUE(header);
  return header && pvRulesAreStale(in, *header);
}

TEST(RulesStaleness, SourcesDecide) {
  TempFolder folder;
  folder.Write("old.dtd", "x");
  folder.Write("new.dtd", "x");
  SetTime(folder.Native("old.dtd"), 1000);
  SetTime(folder.Native("new.dtd"), 5000);
  struct Case {
    const char* what;
    std::vector<Source> sources;
    bool stale;
  };
  const Case cases[] = {
      {"all older", {{"old.dtd", 2000}}, false},
      {"one newer", {{"old.dtd", 2000}, {"new.dtd", 2000}}, true},
      {"gone only", {{"", 2000}}, false},
      // A source that has gone does not make stale rules current.
      {"newer then gone", {{"new.dtd", 2000}, {"", 2000}}, true},
      {"gone then newer", {{"", 2000}, {"new.dtd", 2000}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stale(WriteList(folder, c.sources, PVInt32(c.sources.size()))), c.stale) << c.what;
  }
}

TEST(RulesStaleness, NoOrDamagedListIsStale) {
  TempFolder folder;
  folder.Write("old.dtd", "x");
  SetTime(folder.Native("old.dtd"), 1000);
  EXPECT_TRUE(Stale(WriteList(folder, {{"old.dtd", 2000}}, 1, true)));
  EXPECT_TRUE(Stale(WriteList(folder, {{"old.dtd", 2000}}, 1000000)));  // count past the end
  EXPECT_TRUE(Stale(WriteList(folder, {{"old.dtd", 2000}}, -1)));
}

TEST(RulesStaleness, WrittenSourceListIsCurrent) {
  TempFolder folder;
  folder.Write("a.dtd", "x");
  SetTime(folder.Native("a.dtd"), 1000);
  const std::u16string path = folder.Wide("one.rlx");
  {
    PVFileStream out(path.c_str(), PVStream::kCreateUpdateBinary);
    PVRulesHeader header{};
    out.WriteArray(header.data(), header.size());
    header[kPVSourceListSlot] = pvWriteSourceList(folder.Wide("a.dtd").c_str(), out);
    EXPECT_EQ(header[kPVSourceListSlot], 64u);
    out.SeekTo(0);
    out.WriteArray(header.data(), header.size());
  }
  EXPECT_FALSE(Stale(path));
  SetTime(folder.Native("a.dtd"), 0x7FFFFFF0);
  EXPECT_TRUE(Stale(path));
}

TEST(RulesHeader, BadSlotsRefusedWithoutReport) {
  TempFolder folder;
  const std::u16string path = folder.Wide("bad.rlx");
  for (int slot : {3, 12}) {
    {
      PVFileStream out(path.c_str(), PVStream::kCreateUpdateBinary);
      PVRulesHeader header{};
      header[std::size_t(slot)] = slot < 8 ? 0x10000000u : 1u;
      out.WriteArray(header.data(), header.size());
    }
    PVFileStream in(path.c_str(), PVStream::kReadBinary);
    EXPECT_FALSE(pvReadRulesHeader(in, false)) << slot;
  }
  folder.Write("short.rlx", "abc");
  const std::u16string shortPath = folder.Wide("short.rlx");
  PVFileStream in(shortPath.c_str(), PVStream::kReadBinary);
  EXPECT_FALSE(pvReadRulesHeader(in, false));
}

TEST(RulesRegistry, CompiledNames) {
  PVRulesRegistry registry;
  TempFolder folder;
  const std::u16string base = pvFromUtf8(folder.Path());
  std::filesystem::create_directory(folder.Native("v1.2"));
  // A '.' in a folder name never cuts the path; a name without suffix gains one.
  EXPECT_EQ(std::u16string(registry.CompiledName((base + u"/v1.2/book").c_str(), u"rlx")), base + u"/v1.2/book.rlx");
  EXPECT_EQ(std::u16string(registry.CompiledName((base + u"/book.dtd").c_str(), pvRulesSuffix(false, false))),
            base + u"/book.rls");
  PVWChar* name = pvCompiledRulesName((base + u"/x.XSD").c_str(), true);
  EXPECT_EQ(std::u16string(name), base + u"/x.rld");
  pvFree(name);
  // Both builders agree, also for DTDs of the system folders.
  for (const char16_t* dtd : {u"/usr/share/xml/a.dtd", u"/tmp/b.dtd"}) {
    PVWChar* compiled = pvCompiledRulesName(dtd, true);
    EXPECT_EQ(std::u16string(registry.CompiledName(dtd, u"rlx")), std::u16string(compiled));
    pvFree(compiled);
  }
}

TEST(RulesRegistry, EmptyRulesSharedUnderOneKey) {
  PVRulesRegistry registry;
  PVRules* first = registry.GetEmptyRules(u"/docs/a.xml", u"/dtd/a.dtd", 1);
  PVRules* second = registry.GetEmptyRules(u"/docs/a.xml", u"/dtd/a.dtd", 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(registry.GetUseCount(first), 2);
  EXPECT_NE(registry.GetEmptyRules(u"/docs/b.xml", u"/dtd/a.dtd", 1), first);
  registry.Release(first);
  EXPECT_EQ(registry.IndexOf(first), 0);
  registry.Release(first);
  EXPECT_EQ(registry.IndexOf(first), -1);
}

TEST(RulesRegistry, MissingCompiledFileGivesNull) {
  TempFolder folder;
  PVRulesRegistry registry;
  const std::u16string dtd = folder.Wide("none.dtd");
  EXPECT_EQ(registry.Load(dtd.c_str(), nullptr, true, false, true), nullptr);
  EXPECT_FALSE(registry.CheckRulesFile(dtd.c_str(), true, false));
  folder.Write("none.rlx", "not a rules file");
  EXPECT_FALSE(registry.CheckRulesFile(dtd.c_str(), true, false));
  EXPECT_EQ(registry.Load(dtd.c_str(), nullptr, true, false, true), nullptr);
}

}  // namespace
