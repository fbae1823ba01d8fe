/*
 * Drives PVEntityPane with a real document but a fake face and fake callbacks. The pane asks for
 * its editor through a callback that reads gEditor, hands commands to one that appends to
 * gDispatched, and shows its results through PaneFace, which keeps the last values it received.
 * The tests prepare the entity table before Show(true), which fills the rows, and then compare
 * what the face holds. Both globals are set anew before each test, and gEditor can be changed in
 * the middle of one because the callback reads it at every call.
 */
#include "panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "panes/entitypane/pventitypane.h"

#include <gtest/gtest.h>

namespace entitypanetest {

// The two vectors run in parallel: entry i of both belongs to the same command.
struct Dispatched {
  std::vector<PVInt32> commands;
  std::vector<std::u16string> texts;
};
Dispatched gDispatched;
PVDocEditor* gEditor = nullptr;

class PaneFace : public PVEntityListFace {
public:
  void ShowFilter(const std::vector<std::u16string>& items, int sel) override {
    filter = items;
    filterSelected = sel;
  }
  // The rows and widths are copied, so they can be checked after the pane's call has returned.
  void ShowRows(const std::vector<PVEntityPaneRow>& r, int sel, const int (&w)[3]) override {
    rows = r;
    selected = sel;
    std::copy(std::begin(w), std::end(w), widths);
  }
  void EnableInsert(bool enable) override { insertEnabled = enable; }
  void ShowPane(bool show) override { shown = show; }
  bool IsPaneShown() const override { return shown; }

  std::vector<std::u16string> filter;
  std::vector<PVEntityPaneRow> rows;
  // The selections start at -2, which is neither a row nor the -1 for no row, so a test can tell
  // that the pane has really set them.
  int filterSelected = -2, selected = -2, widths[3] = {};
  bool insertEnabled = false, shown = false;
};

class EntityPaneTest : public testing::Test {
protected:
  void SetUp() override {
    panestest::open(editor, "notes.xml");
    gEditor = &editor;
    gDispatched = {};
    pane.SetFace(&face);
  }
  void TearDown() override {
    // These globals outlive the fixture, whose editor is destroyed right after this, so none may
    // go on pointing at it.
    gEditor = nullptr;
    gActiveEditor = nullptr;
    pvSetSourceViewService(nullptr);
  }
  PVEntityTable& Table() { return editor.GetDocument()->GetEntityTable(); }
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (const auto& row : face.rows) names.push_back(row.name);
    return names;
  }
  // The pointer leads into face.rows and is good only until the pane shows rows again. Null means
  // that no row has the name.
  const PVEntityPaneRow* Row(const std::u16string& name) const {
    for (const auto& row : face.rows)
      if (row.name == name) return &row;
    return nullptr;
  }

  PVDocEditor editor;
  PaneFace face;
  // Declared last, so the pane is destroyed before the editor and the face it works with.
  PVEntityPane pane{{[] { return gEditor; },
                     [](PVDocEditor&, PVCommand& command) {
                       gDispatched.commands.push_back(command.GetCommandId());
                       // A command without a string is recorded as an empty text, which avoids
                       // building a string from null and keeps texts in step with commands.
                       gDispatched.texts.push_back(command.GetString() ? command.GetString() : u"");
                     }}};
};

TEST_F(EntityPaneTest, ListsTheGeneralEntitiesWithTheirTypeTextsButNoDataEntity) {
  PVEntityTable& table = Table();
  table.DeclareInternal(table.AddEntity(u"prod"), PVEntityTable::kInternalText, nullptr, u"Quenta");
  table.DeclareInternal(table.AddEntity(u"raw"), PVEntityTable::kInternalCData, nullptr, u"<x>");
  table.DeclareInternal(table.AddEntity(u"sym"), PVEntityTable::kInternalSData, nullptr, u"[alpha]");
  table.DeclareInternal(table.AddEntity(u"pi"), PVEntityTable::kInternalPI, nullptr, u"target data");
  table.AddEntity(u"ghost");  // referenced, declared nowhere
  pane.Show(true);
  EXPECT_TRUE(face.shown);
  ASSERT_FALSE(face.filter.empty());
  EXPECT_EQ(face.filter[0], u"(All entities)");
  EXPECT_EQ(face.filterSelected, 0);
  EXPECT_EQ(Row(u"logo"), nullptr);
  for (const auto& row : face.rows) {
    // Type texts are padded with spaces to nine characters, the length of "UNDEFINED" and "EXT.
    // TEXT"; "TEXT" gets five spaces.
    EXPECT_EQ(row.type.size(), 9u) << "type text of " << row.name.size();
    EXPECT_NE(row.name, u"#DEFAULT");
  }
  struct Expect {
    const char16_t* name;
    const char16_t* type;
    const char16_t* value;
  };
  for (const Expect& e : {Expect{u"prod", u"TEXT     ", u"Quenta"}, Expect{u"raw", u"CDATA    ", u"<x>"},
                          Expect{u"sym", u"SDATA    ", u"[alpha]"}, Expect{u"pi", u"PI       ", u"target data"},
                          Expect{u"ghost", u"UNDEFINED", u""}}) {
    const PVEntityPaneRow* row = Row(e.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, e.type);
    EXPECT_EQ(row->value, e.value);
  }
  const PVEntityPaneRow* chapter = Row(u"chapter");
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(chapter->type, u"EXT. TEXT");
  // The first 12 characters are the file name and the colon; what follows them is not compared.
  EXPECT_EQ(chapter->value.substr(0, 12), u"chapter.xml:");
  EXPECT_TRUE(face.insertEnabled);
  EXPECT_EQ(face.selected, 0);
  EXPECT_EQ(face.widths[1], 96);
}

TEST_F(EntityPaneTest, TheFilterListsTheLinkedSetsAndTheSameChoiceRebuildsNothing) {
  auto sets = std::make_shared<PVEntitySetList>();
  PVEntityDefSet latin(u"ISOlat1");
  // The entities are added out of alphabetical order on purpose for the checks below: the rows
  // must come sorted, while the id must still be the position in the set. The third is a data
  // entity and must get no row.
  latin.Add({u"eacute", PVEntityTable::kInternalSData, u"[eacute]", u"", u""});
  latin.Add({u"aacute", PVEntityTable::kInternalText, u"\u00E1", u"", u""});
  latin.Add({u"pic", PVEntityTable::kNData, u"pic.gif", u"", u"gif"});
  sets->push_back(std::move(latin));
  Table().LinkDocTypeSets(sets);
  pane.Show(true);
  ASSERT_EQ(face.filter.size(), 2u);
  EXPECT_EQ(face.filter[1], u"ISOlat1");
  const int listed = pane.GetListingCount();
  pane.ChooseFilter(0);
  // Show(true) has already listed entry 0, so choosing it again must not raise the count. Entry 1
  // raises it once, and choosing it a second time leaves it at listed + 1.
  EXPECT_EQ(pane.GetListingCount(), listed);
  pane.ChooseFilter(1);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"aacute", u"eacute"}));
  pane.ChooseFilter(1);
  EXPECT_EQ(pane.GetListingCount(), listed + 1);
  // Row 1 is eacute, because the sorted rows are aacute and eacute. Filter entry 1 stands for set
  // 0, since entry 0 is taken by "(All entities)".
  pane.SelectRow(1);
  const PVEntityRefEntry ref = pane.GetSelectedEntity();
  EXPECT_EQ(ref.kind, PVEntityTable::kSourceLinkedSet);
  EXPECT_EQ(ref.set, 0);
  EXPECT_EQ(ref.id, 0);  // eacute is first in the set
}

TEST_F(EntityPaneTest, InsertDispatchesTheNameAndHidesThePane) {
  pane.Show(true);
  ASSERT_FALSE(face.rows.empty());
  pane.SelectRow(0);
  // Copied before Insert, so the expected name does not depend on what the pane does to the rows.
  const std::u16string name = face.rows[0].name;
  pane.Insert();
  EXPECT_EQ(gDispatched.commands, std::vector<PVInt32>{20314});
  EXPECT_EQ(gDispatched.texts, std::vector<std::u16string>{name});
  EXPECT_FALSE(face.shown);

  pane.Show(true);
  pane.SelectRow(-1);
  pane.Insert();
  // With no row selected nothing is dispatched, so the count stays at the one command from the
  // first Insert.
  EXPECT_EQ(gDispatched.commands.size(), 1u);
  EXPECT_EQ(pane.GetSelectedEntity().kind, 0u);
}

TEST_F(EntityPaneTest, WithoutADocumentTheListIsEmptyAndDirtinessCountsOnlyWhileInUse) {
  // The pane has not been shown yet, so the mark is not kept. After Show(true) the same call
  // counts until a refresh clears it.
  pane.MarkDirty();
  EXPECT_FALSE(pane.IsDirty());
  pane.Show(true);
  pane.MarkDirty();
  EXPECT_TRUE(pane.IsDirty());
  pane.Refresh(false);
  EXPECT_FALSE(pane.IsDirty());
  gEditor = nullptr;
  // The dirty mark was cleared just before, yet an unforced refresh must still notice that the
  // editor is gone and empty both lists.
  pane.Refresh(false);
  EXPECT_TRUE(face.rows.empty());
  EXPECT_TRUE(face.filter.empty());
  EXPECT_FALSE(face.insertEnabled);
}

}  // namespace entitypanetest
