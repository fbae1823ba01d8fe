#include "cmdbars/pvcmdbarids.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::function<bool(PVCmdId)> boundIn(const std::set<PVCmdId>& bound) {
  return [&bound](PVCmdId id) { return bound.count(id) != 0; };
}

}  // namespace

TEST(CmdIdRange, HandsOutFromTheFirstIdThenScansForTheLowestUnboundBelowTheLast) {
  PVCmdIdRanges app = PVCmdIdRanges::Application();
  PVCmdIdRanges docType = PVCmdIdRanges::DocType();
  std::set<PVCmdId> bound;
  EXPECT_EQ(app.button.Allocate(boundIn(bound)), 3000u);
  EXPECT_EQ(app.button.Allocate(boundIn(bound)), 3001u);
  EXPECT_EQ(docType.button.Allocate(boundIn(bound)), 4000u);
  EXPECT_EQ(docType.button.Allocate(boundIn(bound)), 4001u);

  // The cursor may hand out the last id itself; after it, the scan finds
  // the lowest id no longer bound and never the last one.
  app.button.SetCursor(3699);
  EXPECT_EQ(app.button.Allocate(boundIn(bound)), 3699u);
  for (PVCmdId id = 3000; id <= 3010; ++id) bound.insert(id);
  EXPECT_EQ(app.button.Allocate(boundIn(bound)), 3011u);
  for (PVCmdId id = 3000; id < 3699; ++id) bound.insert(id);
  EXPECT_EQ(app.button.Allocate(boundIn(bound)), std::nullopt);

  app.Reset();
  EXPECT_EQ(app.button.GetCursor(), 3000u);
}

TEST(CmdIdRange, EachKindHasItsOwnRange) {
  struct Case {
    PVCmdIdRange PVCmdIdRanges::*kind;
    PVCmdId appFirst, appLast, docFirst, docLast;
  };
  const Case cases[] = {
      {&PVCmdIdRanges::button, 3000, 3699, 4000, 4699},
      {&PVCmdIdRanges::comboBox, 3700, 3799, 4700, 4799},
      {&PVCmdIdRanges::edit, 3800, 3899, 4800, 4899},
      {&PVCmdIdRanges::popup, 0x88000001, 0x88000080, 0x48000001, 0x48000080},
  };
  const PVCmdIdRanges app = PVCmdIdRanges::Application();
  const PVCmdIdRanges docType = PVCmdIdRanges::DocType();
  for (const Case& c : cases) {
    EXPECT_EQ((app.*c.kind).First(), c.appFirst);
    EXPECT_EQ((app.*c.kind).Last(), c.appLast);
    EXPECT_EQ((docType.*c.kind).First(), c.docFirst);
    EXPECT_EQ((docType.*c.kind).Last(), c.docLast);
  }
}

TEST(CmdIds, UserAndDynamicIds) {
  struct Case {
    PVCmdId id;
    bool user, dynamic;
  };
  const Case cases[] = {
      {2999, false, false},       {3000, true, true},        {4999, true, true},        {5000, false, false},
      {0x48000000, false, false}, {0x48000001, true, true},  {0x48000080, true, true},  {0x48000081, false, false},
      {0x88000001, true, true},   {0x80000001, true, false}, {0x80000080, true, false}, {0x80000081, false, false},
      {57600, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pvIsUserCommandId(c.id), c.user) << std::hex << c.id;
    EXPECT_EQ(pvIsDynamicCommandId(c.id), c.dynamic) << std::hex << c.id;
  }
}

TEST(CmdIds, UidsOfBuiltInAndUserControls) {
  const auto free = [](PVUid) { return false; };
  constexpr std::uint32_t now = 0x12345678;
  EXPECT_EQ(pvAllocateUid(0, false, now, free), 0u);
  EXPECT_EQ(pvAllocateUid(57603, true, now, free), 57603u);
  // The time in seconds fills the high word, wrapping at 32 bits.
  EXPECT_EQ(pvAllocateUid(3000, false, now, free), 3000u + (now << 16));

  // Two user controls of one id made in the same second differ in the high word.
  std::set<PVUid> taken;
  const auto isTaken = [&taken](PVUid uid) { return taken.count(uid) != 0; };
  const PVUid first = pvAllocateUid(3000, false, now, isTaken);
  taken.insert(first);
  const PVUid second = pvAllocateUid(3000, false, now, isTaken);
  EXPECT_NE(first >> 16, second >> 16);
  EXPECT_EQ(first & 0xFFFF, second & 0xFFFF);

  // When every candidate is taken the last one is given unchecked.
  EXPECT_EQ(pvAllocateUid(5, true, now, [](PVUid) { return true; }), 5u | (65534u << 16));
}

TEST(CmdIds, UidsFromCaptions) {
  EXPECT_EQ(pvCaptionUidBase(u"abc"), 0xFFFF005Fu);  // +97, -(98+1), +(99-2)
  EXPECT_EQ(pvCaptionUidBase(u""), 0u);
  const auto free = [](PVUid) { return false; };
  EXPECT_EQ(pvAllocateUidFromCaption(u"abc", true, 7, free), 0xFFFF005Fu);
  EXPECT_EQ(pvAllocateUidFromCaption(u"abc", false, 1, free), 0xFFFF005Fu + 0x10000u);
  EXPECT_EQ(pvAllocateUidFromCaption(u"", false, 1, free), 0u);
}

TEST(CmdIds, FixedAndHiddenCommands) {
  const std::vector<PVCommandBlock> modules = {{21000, 50}};
  struct Case {
    int id;
    bool fixed, hidden;
  };
  const Case cases[] = {
      {30000, false, false}, {30001, true, false},  {30016, true, false},  {30017, false, false}, {43031, true, false},
      {43032, false, true},  {43038, false, true},  {43039, false, false}, {57616, true, false},  {57617, false, true},
      {57631, false, true},  {57632, false, false}, {65279, false, false}, {65280, false, true},  {65535, false, true},
      {21000, true, false},  {21001, false, true},  {21050, false, true},  {21051, false, false}, {20999, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pvIsFixedCommand(c.id, modules), c.fixed) << c.id;
    EXPECT_EQ(pvIsHiddenCommand(c.id, modules), c.hidden) << c.id;
  }
}

TEST(CmdIds, PromptAndTipOfACommandText) {
  struct Case {
    std::u16string_view text;
    std::optional<std::u16string> prompt, tip;
  };
  const Case cases[] = {
      {u"prompt\ntip", u"prompt", u"tip"},
      {u"prompt\n", u"prompt", u""},
      {u"prompt\ntip\nmore", u"prompt", u"tip\nmore"},
      {u"\ntip", std::nullopt, std::nullopt},
      {u"no newline", std::nullopt, std::nullopt},
      {u"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pvPromptPart(c.text), c.prompt);
    EXPECT_EQ(pvToolTipPart(c.text), c.tip);
  }
}
