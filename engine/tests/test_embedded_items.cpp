/*
 * Checks embedded items from four sides: where an item sits on the page, how its record is written
 * to bytes and read back, how a type description becomes a list of events, and what the item does
 * with keys and messages from a form. The first three compare plain values. The form events go
 * through FakeForms, a host that writes down the requests it receives, so the tests compare whole
 * logs and thereby fix the order of the calls as well as their arguments.
 */
#include "engine/editor/pvembeddeditems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EmbeddedItems, PlacementKeepsControlsOutOfSightAndInPlace) {
  PVOleClientItem item;
  // A new item has a size of 100 by 100 and lies far outside the visible area until it is active
  // and has a position.
  EXPECT_EQ(item.OnGetItemPosition(), (PVItemRect{-20100, -20100, -20000, -20000}));
  item.SetPixelExtent(50, 20);
  item.SetInPlaceActive(true);
  item.SetPosition(10, 30, false);
  // The right and bottom edges come from the extent: 10 + 50 = 60 and 30 + 20 = 50.
  EXPECT_EQ(item.OnGetItemPosition(), (PVItemRect{10, 30, 60, 50}));
  EXPECT_EQ(item.GetItemRects(), (PVItemRect{10, 30, 60, 50}));

  // Moving itself (no edge kept, or just one) is refused.
  EXPECT_FALSE(item.OnChangeItemPosition({100, 100, 150, 120}, true, true));
  // Only the left edge stays at 10 here. One kept edge is not enough, even though the size changes
  // by a pixel each way.
  EXPECT_FALSE(item.OnChangeItemPosition({10, 100, 61, 121}, true, true));
  EXPECT_EQ(item.OnGetItemPosition(), (PVItemRect{10, 30, 60, 50}));
  // Growing from its top-left corner is accepted.
  EXPECT_TRUE(item.OnChangeItemPosition({10, 30, 90, 70}, true, false));
  EXPECT_EQ(item.OnGetItemPosition(), (PVItemRect{10, 30, 90, 70}));
  // The top-left corner is kept again, but the first flag is now false, and that alone gets the
  // change refused. The item stays at its last accepted rectangle.
  EXPECT_FALSE(item.OnChangeItemPosition({10, 30, 95, 75}, false, false));
  EXPECT_EQ(item.OnGetItemPosition(), (PVItemRect{10, 30, 90, 70}));
}

TEST(EmbeddedItems, ArchiveRecordRoundTripsAndRejectsOtherTags) {
  PVOleItemRecord record;
  record.itemNumber = 7;
  record.moniker = true;
  record.storage = {1, 2, 3};
  const std::vector<std::uint8_t> bytes = pvWriteOleItemRecord(record);
  // A record opens with these four bytes. Changing the first of them is enough for the reader to
  // refuse it further down.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{0, 1, 0, 0}));
  PVOleItemRecord read;
  PVUInt32 next = 3;
  ASSERT_TRUE(pvReadOleItemRecord(bytes, &read, &next));
  EXPECT_EQ(read.itemNumber, 7u);
  EXPECT_TRUE(read.moniker);
  EXPECT_EQ(read.storage, record.storage);
  // Reading moves the counter past the item number it found, from 3 to 7 + 1 = 8, so that a new
  // item cannot get a number already in use.
  EXPECT_EQ(next, 8u);
  // A counter that is already higher stays where it is, so reading never lowers it.
  next = 20;
  pvReadOleItemRecord(bytes, &read, &next);
  EXPECT_EQ(next, 20u);

  std::vector<std::uint8_t> wrong = bytes;
  wrong[0] = 1;
  EXPECT_FALSE(pvReadOleItemRecord(wrong, &read, &next));
  // Empty input, a cut inside the record and a record one byte short must all fail rather than
  // give a partly read item.
  for (std::size_t cut : {std::size_t(0), std::size_t(10), bytes.size() - 1})
    EXPECT_FALSE(pvReadOleItemRecord(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)),
                                     &read, &next))
        << cut;
}

TEST(EmbeddedItems, EventInterfaceDescription) {
  PVEventTypeDescription type;
  // The fourth number of a function holds its flags: 4 marks Click as bindable, and 1 keeps Hidden
  // out of the result. The empty parameter name of Change comes out as "(Property Value)".
  type.functions = {{1, 1, 4, 4, {u"Click", u"button"}, {3}},
                    {2, 1, 4, 1, {u"Hidden"}, {}},
                    {3, 1, 4, 0, {u"Change", u""}, {8}}};
  // The third number decides what a variable turns into. With 0, Value gets two entries, kind 2 to
  // read and kind 4 to write; with 1, Count gets the reading entry alone; with 0x80, Secret gets
  // none.
  type.variables = {{10, 3, 0, u"Value", 8}, {11, 3, 1, u"Count", 3}, {12, 3, 0x80, u"Secret", 3}};
  const PVEventInterfaceInfo info = pvBuildEventInfo(type);
  std::vector<std::string> entries;
  for (const PVEventEntry& e : info.entries) {
    // Flattens an entry to name/id/kind, "/b" if bindable, then name:type for its parameters. The
    // names here are plain ASCII, so narrowing them character by character loses nothing.
    std::string line(e.name.begin(), e.name.end());
    line += "/" + std::to_string(e.memberId) + "/" + std::to_string(e.invokeKind) + (e.bindable ? "/b" : "");
    for (const PVEventParam& p : e.params) line += " " + std::string(p.name.begin(), p.name.end()) + ":" + std::to_string(p.variantType);
    entries.push_back(line);
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"Click/1/1/b button:3", "Change/3/1 (Property Value):8", "Value/10/2",
                                               "Value/10/4 (Property Value):8", "Count/11/2"}));
  EXPECT_EQ(info.Find(11)->name, u"Count");
  EXPECT_EQ(info.Find(99), nullptr);
}

// Forms of a document by index; records what the item asks for.
class FakeForms : public PVFormEventHost {
public:
  bool IsShiftDown() override { return shift; }
  bool RunMacro(std::u16string_view name) override {
    // The question is logged before it is answered, so "macro?" means that a macro was looked for,
    // not that one ran.
    log.push_back("macro? " + std::string(name.begin(), name.end()));
    return std::u16string_view(macro) == name;
  }
  int FormCount() override { return count; }
  int HostFormIndex() override { return host; }
  int CurrentFormIndex() override { return current; }
  void SelectFormStart(int form) override {
    log.push_back("select " + std::to_string(form));
    // Selecting a form also makes it the current one, so later questions from the item get a
    // consistent answer.
    current = form;
  }
  void SelectEndOfHostContent() override { log.push_back("select end"); }
  void TypeCharacter(PVWChar c) override { log.push_back("type " + std::to_string(int(c))); }
  void ShowFocusRect(int form, int position) override {
    log.push_back("focus " + std::to_string(form) + " " + std::to_string(position));
  }
  void ShowMessage(std::u16string_view) override { log.push_back("message"); }
  void ShowHelp(PVInt32 id) override { log.push_back("help " + std::to_string(id)); }

  bool shift = false;
  std::u16string macro;
  // The item starts out in form 2, the last of three, so moving forward has to wrap round.
  int count = 3, host = 2, current = 2;
  std::vector<std::string> log;
};

TEST(EmbeddedItems, TabEnterAndOtherFormEvents) {
  const PVOleClientItem item;
  FakeForms forms;  // Tab in the last field of the last form goes to the first form
  EXPECT_EQ(item.OnTab(PVOleClientItem::kTabFromLast, forms), PVOleClientItem::kHandled);
  EXPECT_EQ(forms.log, (std::vector<std::string>{"macro? Tab", "select 0", "focus 0 1"}));

  FakeForms backwards;
  backwards.shift = true;
  backwards.host = backwards.current = 0;
  EXPECT_EQ(item.OnTab(PVOleClientItem::kTabFromFirst, backwards), PVOleClientItem::kHandled);
  // Backwards from form 0 wraps to form 2. The focus position is -1 when going back, 1 when going
  // forward and 0 when staying.
  EXPECT_EQ(backwards.log, (std::vector<std::string>{"macro? Shift+Tab", "select 2", "focus 2 -1"}));

  FakeForms single;
  single.count = 1;
  single.host = single.current = 0;
  // With a single form the next one is the form itself, so the item reports the key as not
  // handled.
  EXPECT_EQ(item.OnTab(PVOleClientItem::kTabFromLast, single), 0);  // back to itself

  FakeForms staying;
  // Without Shift, Tab in the first field does not leave the form, so no macro is looked up and
  // the focus is shown where it is.
  EXPECT_EQ(item.OnTab(PVOleClientItem::kTabFromFirst, staying), 0);
  EXPECT_EQ(staying.log, std::vector<std::string>{"focus 2 0"});

  FakeForms macro;
  macro.macro = u"Tab";
  EXPECT_EQ(item.OnTab(PVOleClientItem::kTabFromLast, macro), PVOleClientItem::kHandled);
  // A macro named after the key replaces the move: nothing follows the question in the log.
  EXPECT_EQ(macro.log.size(), 1u);

  FakeForms enter;
  EXPECT_EQ(item.OnEnter(enter), PVOleClientItem::kHandled);
  // Enter puts a line feed, character 10, at the end of the host content.
  EXPECT_EQ(enter.log, (std::vector<std::string>{"macro? Enter", "select end", "type 10"}));
  FakeForms enterMacro;
  enterMacro.macro = u"Enter";
  item.OnEnter(enterMacro);
  EXPECT_EQ(enterMacro.log, std::vector<std::string>{"macro? Enter"});  // no line feed

  FakeForms other;
  EXPECT_EQ(item.OnError(u"bad", other), PVOleClientItem::kHandled);
  EXPECT_EQ(item.OnHelp(42, other), PVOleClientItem::kHandled);
  EXPECT_EQ(other.log, (std::vector<std::string>{"message", "help 42"}));
}

}  // namespace
