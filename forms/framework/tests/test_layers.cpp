// Layer lists: the list's queries and record, the layer dialog's logic over a
// design view, the current-layer message and the Layers command.
#include "base/core/pvfailure.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayercommands.h"
#include "forms/framework/layers/larklayerfmtdlg.h"
#include "forms/framework/tests/larktestdesigner.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers each message box with the answer it is given.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // The base call keeps the box in shown(), where tests read its text and style; its own answer
    // is dropped in favour of the one set by the test.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer;
  }
  int answer = pvid::kOk;
};

class Layers : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  // Both pointers are process-wide, and ui is a member of this fixture, so they must be reset
  // before it is destroyed.
  void TearDown() override {
    LarkSetLayerDialogRunner(nullptr);
    pvSetUserInterface(nullptr);
  }
  CLayerFmt& layers() { return designer.Layers(); }
  // Three layers after "Default", made in the dialog and kept with OK.
  void AddThreeLayers() {
    // The dialog works on copies, and OK writes them to the list. Each new layer becomes the
    // selected one, so the list ends with ids 0 to 3 and the last layer, index 3, as the current
    // one. Many tests below start from this state.
    CLayerFmtDlg dialog(layers(), designer);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(dialog.OnNew());
    ASSERT_TRUE(dialog.OnOK());
  }

  AnsweringUi ui;
  LarkTestDesigner designer;
};

CLarkLayerItem layer(PVInt32 id, std::string name, bool visible = true, bool locked = false) {
  return {id, std::move(name), visible, locked};
}

TEST_F(Layers, ANewViewObjectHasTheDefaultLayerAndItsRecord) {
  const CLayerFmt& list = layers();
  ASSERT_EQ(list.GetCount(), 1u);
  EXPECT_EQ(list.m_items[0].m_nID, 0);
  EXPECT_EQ(list.m_items[0].m_strName, "Default");
  EXPECT_TRUE(list.m_items[0].m_bVisible);
  EXPECT_FALSE(list.m_items[0].m_bLocked);
  EXPECT_EQ(list.m_nNextID, 1);
  EXPECT_EQ(list.m_nCurrentIndex, 0);
  EXPECT_FALSE(list.m_bCurrentOnly);

  // Comparing the raw bytes pins the stored format: a field added, moved or widened would make
  // existing records unreadable, even if writing and reading still agreed with each other.
  CSLArchiveWriter writer;
  list.Serialize(writer);
  const std::vector<PVUInt8> expected{0x01, 0xCD, 0xCD, 0xBA, 0, 0, 1, 0, 0, 1, 0, 0, 0,
                                      7,    'D',  'e',  'f',  'a', 'u', 'l', 't', 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(writer.Bytes(), expected);
}

TEST_F(Layers, ReadingClampsTheCurrentIndexAndKeepsNewIdsAboveTheStoredOnes) {
  CLayerFmt stored;
  stored.m_items = {layer(0, "Default"), layer(9, "Top")};
  // Both numbers are deliberately out of step with the layers: index 5 with two layers, and a next
  // id of 2 although id 9 is in use. Reading has to mend them, to index 0 and id 9 + 1 = 10.
  stored.m_nCurrentIndex = 5;
  stored.m_nNextID = 2;
  CSLArchiveWriter writer;
  stored.Serialize(writer);
  CLayerFmt read;
  read.m_items = {layer(3, "Old")};
  CSLArchiveReader reader(writer.Bytes());
  read.Serialize(reader);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(read.GetCount(), 2u) << "reading replaces the layers";
  EXPECT_EQ(read.m_nCurrentIndex, 0) << "an index past the layers";
  EXPECT_EQ(read.m_nNextID, 10);
  EXPECT_EQ(read.MakeNewLayer().m_nID, 10);

  // Data that ends inside the record fails with the archive's error.
  std::vector<PVUInt8> cut = writer.Bytes();
  // Three bytes less leaves the record ending in the middle of its last fields.
  cut.resize(cut.size() - 3);
  CSLArchiveReader short_(cut);
  bool failed = false;
  try {
    CLayerFmt().Serialize(short_);
  } catch (Failure* failure) {
    // The failure is thrown as a pointer, so the handler that catches it also has to dispose of
    // it.
    pvDiscardFailure(failure);
    failed = true;
  }
  EXPECT_TRUE(failed);
}

TEST_F(Layers, GetLayerVisibilityAndLocks) {
  CLayerFmt list;
  // The first layer has id 5 so that no layer has id 0; that way the special meaning of 0 can be
  // told from an ordinary match.
  list.m_items = {layer(5, "Base"), layer(1, "Hidden", false), layer(2, "Locked", true, true)};
  list.m_nCurrentIndex = 1;
  EXPECT_EQ(list.GetLayer(0), &list.m_items[0]) << "0 is the first layer whatever its id";
  EXPECT_EQ(list.GetLayer(-1), &list.m_items[1]) << "a negative id is the current layer";
  EXPECT_EQ(list.GetLayer(2), &list.m_items[2]);
  EXPECT_EQ(list.GetLayer(7), nullptr);
  EXPECT_EQ(list.FindLayerIndex(2), 2);
  // Unlike GetLayer, this search takes 0 as a plain id and finds none.
  EXPECT_EQ(list.FindLayerIndex(0), -1);
  EXPECT_EQ(list.GetCurrentLayerId(), 1);

  EXPECT_TRUE(list.IsLayerVisible(0));
  EXPECT_FALSE(list.IsLayerVisible(1));
  EXPECT_FALSE(list.IsLayerVisible(7)) << "no such layer";
  EXPECT_FALSE(list.IsLayerLocked(5));
  EXPECT_TRUE(list.IsLayerLocked(2));
  EXPECT_FALSE(list.IsLayerLocked(7));

  // In this mode each layer but the current one counts as locked, whatever its own flag says, and
  // so does the unknown id 7, which was not locked before.
  list.m_bCurrentOnly = true;
  for (PVInt32 id : {0, 2, 5, 7}) EXPECT_TRUE(list.IsLayerLocked(id)) << id;
  EXPECT_FALSE(list.IsLayerLocked(1)) << "the current layer";
  EXPECT_TRUE(list.IsItemLocked(list.m_items[0]));
  EXPECT_FALSE(list.IsItemLocked(list.m_items[1]));
  list.m_bCurrentOnly = false;
  EXPECT_FALSE(list.IsItemLocked(list.m_items[0]));
  // Editing needs a current layer that is visible as well as unlocked; this one fails just for
  // being hidden.
  EXPECT_FALSE(list.CanEditCurrentLayer()) << "the current layer is hidden";
  list.m_nCurrentIndex = 0;
  EXPECT_TRUE(list.CanEditCurrentLayer());
}

TEST_F(Layers, ObjectsOnHiddenOrUnknownLayersAreNotVisibleInEitherMode) {
  AddThreeLayers();
  CLarkOb* shown = designer.AddOn(1);
  CLarkOb* hidden = designer.AddOn(2);
  // No layer has id 42. The object must be treated as hidden rather than fall back to the first
  // layer.
  CLarkOb* lost = designer.AddOn(42);
  layers().GetLayer(2)->m_bVisible = false;
  for (bool design : {true, false}) {
    designer.view.designMode = design;
    EXPECT_TRUE(shown->IsVisible()) << design;
    EXPECT_FALSE(hidden->IsVisible()) << design;
    EXPECT_FALSE(lost->IsVisible()) << design;
  }
  EXPECT_EQ(hidden->GetLayerName(), "Layer2");

  LarkTestBox* box = designer.view.AddBox({10, 10, 60, 40});
  for (bool design : {true, false}) {
    designer.view.designMode = design;
    // The same box is moved between a visible and a hidden layer, so the layer is the one thing
    // that differs between the two drawings.
    for (PVInt32 id : {1, 2}) {
      box->m_nLayerID = id;
      LarkRecordingDC dc;
      box->Draw(dc);
      EXPECT_EQ(dc.calls.empty(), id == 2) << "only the hidden layer's box draws nothing; design " << design;
    }
  }
  EXPECT_EQ(lost->GetLayerName(), "");
}

TEST_F(Layers, NewLayersTakeIdsThatAreNeverReused) {
  AddThreeLayers();
  ASSERT_EQ(layers().GetCount(), 4u);
  for (PVInt32 id : {1, 2, 3}) {
    // Index and id agree here because the three layers were appended in order after "Default" with
    // id 0. After a deletion or a move they no longer do.
    EXPECT_EQ(layers().m_items[std::size_t(id)].m_nID, id);
    EXPECT_EQ(layers().m_items[std::size_t(id)].m_strName, "Layer" + std::to_string(id));
    EXPECT_TRUE(layers().m_items[std::size_t(id)].m_bVisible);
  }
  EXPECT_EQ(layers().m_nCurrentIndex, 3) << "the selected layer becomes the current one";
  CLayerFmtDlg dialog(layers(), designer);
  // Takes an index and not an id. Here it is the layer with id 2; the layer made after its
  // deletion gets 4, so an object still carrying the id 2 can't land on a new layer by accident.
  ASSERT_TRUE(dialog.OnSelect(2));
  ASSERT_TRUE(dialog.OnDelete());
  ASSERT_TRUE(dialog.OnNew());
  ASSERT_TRUE(dialog.OnOK());
  std::vector<PVInt32> ids;
  for (const CLarkLayerItem& item : layers().m_items) ids.push_back(item.m_nID);
  EXPECT_EQ(ids, (std::vector<PVInt32>{0, 1, 3, 4}));
  EXPECT_EQ(layers().m_nNextID, 5);
}

TEST_F(Layers, TheDefaultLayerKeepsItsNameAndPlace) {
  AddThreeLayers();
  CLayerFmtDlg dialog(layers(), designer);
  ASSERT_TRUE(dialog.OnSelect(0));
  EXPECT_FALSE(dialog.IsNameEnabled());
  EXPECT_FALSE(dialog.IsDeleteEnabled());
  EXPECT_FALSE(dialog.IsUpEnabled());
  EXPECT_FALSE(dialog.IsDownEnabled());
  EXPECT_TRUE(dialog.AreSwitchesEnabled());
  // The call is ignored for the default layer, as are the next two: they return true, since the
  // dialog stays usable, but nothing is renamed, moved or deleted.
  dialog.SetName("Renamed");
  ASSERT_TRUE(dialog.OnDown());
  ASSERT_TRUE(dialog.OnDelete());
  ASSERT_TRUE(dialog.OnSelect(1));
  EXPECT_FALSE(dialog.IsUpEnabled()) << "nothing moves above the first layer";
  EXPECT_TRUE(dialog.IsDownEnabled());
  ASSERT_TRUE(dialog.OnUp());
  EXPECT_EQ(dialog.GetSelection(), 1);
  ASSERT_TRUE(dialog.OnSelect(3));
  ASSERT_TRUE(dialog.OnDown()) << "down on the last layer does nothing";
  EXPECT_EQ(dialog.GetSelection(), 3);
  // Layer 3 changes places with layer 2, which makes the order of ids 0, 1, 3, 2 after OK.
  ASSERT_TRUE(dialog.OnUp());
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(layers().m_items[0].m_strName, "Default");
  EXPECT_EQ(layers().m_items[2].m_nID, 3);
  EXPECT_EQ(layers().m_items[3].m_nID, 2);
}

TEST_F(Layers, ANameLongerThanFortyCharactersKeepsTheDialogOpen) {
  AddThreeLayers();
  CLayerFmtDlg dialog(layers(), designer);
  // The dialog opens with the current layer selected, which is index 3, so that is the layer
  // renamed.
  dialog.SetName(std::string(41, 'x'));
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(dialog.GetFailure(), CLayerFmtDlg::kMsgTooLong);
  dialog.SetName(std::string(40, 'y'));
  // The refused OK left the dialog open, and the same dialog accepts the shorter name. Forty
  // characters is the longest name allowed.
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(layers().m_items[3].m_strName, std::string(40, 'y'));
}

TEST_F(Layers, DeletingALayerWithObjectsAsksAndMovesThemToTheLayerAboveAtOK) {
  AddThreeLayers();
  CLarkOb* a = designer.AddOn(2);
  CLarkOb* b = designer.AddOn(3);
  {
    // The block ends the first dialog, which is cancelled, before a second one is opened over the
    // same list.
    CLayerFmtDlg dialog(layers(), designer);
    ui.answer = pvid::kCancel;
    ASSERT_TRUE(dialog.OnSelect(2));
    ASSERT_TRUE(dialog.OnDelete());
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text,
              u"The layer \"Layer2\" holds objects. Delete it and move its objects to the layer \"Layer1\"?");
    EXPECT_EQ(ui.shown()[0].style, pvmb::kOkCancel | pvmb::kIconQuestion);
    EXPECT_EQ(dialog.GetEntries().size(), 4u) << "Cancel keeps the layer";

    ui.answer = pvid::kOk;
    ASSERT_TRUE(dialog.OnDelete());
    EXPECT_EQ(dialog.GetEntries().size(), 3u);
    EXPECT_EQ(a->m_nLayerID, 2) << "objects move only at OK";
    // Deleting the layer that took them asks again, for what will be on it.
    ASSERT_TRUE(dialog.OnSelect(1));
    ASSERT_TRUE(dialog.OnDelete());
    EXPECT_EQ(ui.shown().size(), 3u);
    dialog.OnCancel();
  }
  EXPECT_EQ(a->m_nLayerID, 2) << "Cancel leaves every object where it was";
  EXPECT_EQ(layers().GetCount(), 4u);

  CLayerFmtDlg dialog(layers(), designer);
  ASSERT_TRUE(dialog.OnSelect(2));
  ASSERT_TRUE(dialog.OnDelete());
  ASSERT_TRUE(dialog.OnSelect(1));
  ASSERT_TRUE(dialog.OnDelete());
  ASSERT_TRUE(dialog.OnOK());
  // Layer 2 hands its object to layer 1, and layer 1, deleted next, hands it to layer 0. OK has to
  // follow the whole chain; stopping after one step would leave the object on the deleted layer 1.
  EXPECT_EQ(a->m_nLayerID, 0) << "through the deleted layer above to the first";
  EXPECT_EQ(b->m_nLayerID, 3);
}

TEST_F(Layers, DeletingAnEmptyLayerAsksNothing) {
  AddThreeLayers();
  // An object on another layer, to show that the question depends on the layer being deleted and
  // not on the form having objects.
  designer.AddOn(1);
  CLayerFmtDlg dialog(layers(), designer);
  ASSERT_TRUE(dialog.OnSelect(2));
  ASSERT_TRUE(dialog.OnDelete());
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(dialog.GetSelection(), 2) << "the next layer is selected";
}

TEST_F(Layers, SelectingTheLayersObjectsVisitsThemLastToFirst) {
  AddThreeLayers();
  CLarkOb* first = designer.AddOn(1);
  designer.AddOn(2);
  CLarkOb* last = designer.AddOn(1);
  CLayerFmtDlg dialog(layers(), designer);
  ASSERT_TRUE(dialog.OnSelect(1));
  EXPECT_TRUE(dialog.IsSelectObjectsEnabled());
  ASSERT_TRUE(dialog.OnSelectObjects());
  // The object added last becomes the primary selection and the earlier one is added to it. Freeze
  // and thaw enclose the whole change, so the view is not redrawn for each object.
  EXPECT_EQ(designer.log, (std::vector<std::string>{"freeze", "begin", "primary " + last->m_strName,
                                                    "add " + first->m_strName, "end", "thaw"}));
  EXPECT_EQ(designer.view.selection, (std::vector<CLarkOb*>{last, first}));

  designer.log.clear();
  dialog.SetLocked(true);
  EXPECT_FALSE(dialog.IsSelectObjectsEnabled());
  // The call still succeeds on the locked layer, but it leaves an empty selection in place of the
  // former one.
  ASSERT_TRUE(dialog.OnSelectObjects());
  EXPECT_TRUE(designer.view.selection.empty()) << "a locked layer's objects are not selected";
  dialog.OnCancel();
}

TEST_F(Layers, MarksNamesAndDoubleClicks) {
  AddThreeLayers();
  layers().m_items[2].m_bLocked = true;
  layers().m_items[3].m_bVisible = false;
  CLayerFmtDlg dialog(layers(), designer);
  dialog.SetMarkSizes({12, 10}, {14, 8});
  const LarkRect rect{0, 20, 200, 36};
  // The row is 16 high and starts at 20, so a mark 10 high sits at 20 + (16 - 10) / 2 = 23 and one
  // 8 high at 24. Across, there are gaps of 4: the lock starts at 4 + 12 + 4 = 20 and the name at
  // 20 + 14 + 4 = 38.
  const CLayerFmtDlg::EntryLayout locked = dialog.LayoutEntry(2, rect);
  EXPECT_TRUE(locked.showVisibleMark);
  EXPECT_EQ(locked.visibleMark, (LarkPoint{4, 23}));
  EXPECT_TRUE(locked.showLockedMark);
  EXPECT_EQ(locked.lockedMark, (LarkPoint{20, 24}));
  EXPECT_EQ(locked.name, (LarkPoint{38, 20}));
  EXPECT_FALSE(dialog.LayoutEntry(3, rect).showVisibleMark);
  EXPECT_FALSE(dialog.LayoutEntry(3, rect).showLockedMark);

  designer.selectionClears = 0;
  ASSERT_TRUE(dialog.OnSelect(1));
  // Clicks use the same columns as the layout: up to 19 toggles visibility, 20 to 37 the lock, and
  // 38 and beyond is the name. The tested positions lie on both sides of each border.
  EXPECT_EQ(dialog.OnListDoubleClick(19), CLayerFmtDlg::ListClick::kVisible);
  EXPECT_FALSE(dialog.GetEntries()[1]->m_bVisible) << "toggled and saved";
  EXPECT_EQ(dialog.OnListDoubleClick(20), CLayerFmtDlg::ListClick::kLocked);
  EXPECT_EQ(dialog.OnListDoubleClick(37), CLayerFmtDlg::ListClick::kLocked);
  EXPECT_FALSE(dialog.GetEntries()[1]->m_bLocked) << "toggled twice";
  EXPECT_EQ(dialog.OnListDoubleClick(38), CLayerFmtDlg::ListClick::kName);

  dialog.ApplyVisibleToAll();
  for (const auto& entry : dialog.GetEntries()) EXPECT_TRUE(entry->m_bVisible);
  EXPECT_EQ(designer.view.windowInvalidations.size(), 1u);
  dialog.ApplyLockedToAll();
  for (const auto& entry : dialog.GetEntries()) EXPECT_TRUE(entry->m_bLocked);
  EXPECT_EQ(designer.selectionClears, 2);
  dialog.OnCancel();
  // The entries were all locked in the dialog, but they are copies, and Cancel drops them.
  EXPECT_FALSE(layers().m_items[1].m_bLocked);
}

TEST_F(Layers, OKWithTheSelectedLayerHiddenChoosesTheSelectTool) {
  AddThreeLayers();
  // The OK inside AddThreeLayers also ran this check, with a visible layer selected, and must not
  // have changed the tool.
  EXPECT_EQ(designer.selectTools, 0);
  CLayerFmtDlg dialog(layers(), designer);
  dialog.SetVisible(false);
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(designer.selectTools, 1);
}

TEST_F(Layers, TheCurrentLayerMessage) {
  // Leaves layer 3 current, so the first message below asks for what is already in force.
  AddThreeLayers();
  designer.redraws = 0;
  LarkOnCurrentLayerMessage(designer, 3);
  EXPECT_EQ(designer.redraws, 0) << "already current";
  LarkOnCurrentLayerMessage(designer, 99);
  EXPECT_EQ(layers().m_nCurrentIndex, 3) << "no such layer";

  layers().GetLayer(1)->m_bLocked = true;
  designer.view.settings.zoom = 150;
  // The message carries a layer id, which is turned into an index. The locked layer can't be drawn
  // on, hence the change to the select tool.
  LarkOnCurrentLayerMessage(designer, 1);
  EXPECT_EQ(layers().m_nCurrentIndex, 1);
  EXPECT_EQ(designer.scrollsApplied, 1);
  EXPECT_EQ(designer.selectTools, 1) << "a locked layer";
  EXPECT_EQ(designer.redraws, 1);

  designer.view.settings.zoom = 100;
  LarkOnCurrentLayerMessage(designer, 2);
  EXPECT_EQ(designer.selectTools, 1);
  // From here on the select tool is chosen even for a layer that is neither hidden nor locked.
  layers().m_bCurrentOnly = true;
  LarkOnCurrentLayerMessage(designer, 0);
  EXPECT_EQ(designer.selectTools, 2) << "current-only";
  // One redraw for each real change, to layers 1, 2 and 0; the repeated and the unknown id caused
  // none.
  EXPECT_EQ(designer.redraws, 3);
}

TEST_F(Layers, TheLayersCommandRecordsItsUndoStepOnlyForOK) {
  AddThreeLayers();
  CLarkOb* moved = designer.AddOn(2);
  // The runner takes the place of the dialog window. This one deletes a layer with an object on it
  // and then cancels, so an undo step recorded too early or an object moved too early would be
  // seen.
  LarkSetLayerDialogRunner([](CLayerFmt& layers, ILarkLayerDesigner& designer) {
    CLayerFmtDlg dialog(layers, designer);
    dialog.OnSelect(2);
    dialog.OnDelete();
    dialog.OnCancel();
    return false;
  });
  EXPECT_FALSE(LarkOnLayersCommand(designer));
  EXPECT_TRUE(designer.recorded.empty());
  EXPECT_EQ(moved->m_nLayerID, 2);
  EXPECT_EQ(layers().GetCount(), 4u);

  LarkSetLayerDialogRunner([](CLayerFmt& layers, ILarkLayerDesigner& designer) {
    CLayerFmtDlg dialog(layers, designer);
    dialog.OnSelect(2);
    dialog.OnDelete();
    return dialog.OnOK();
  });
  EXPECT_TRUE(LarkOnLayersCommand(designer));
  // The step is prepared on both runs, the cancelled one included, because the old state has to be
  // captured before the dialog can change it. It is recorded just when the runner returns true.
  EXPECT_EQ(designer.prepared, (std::vector<PVUInt32>{26678, 26678}));
  ASSERT_EQ(designer.recorded.size(), 1u);
  EXPECT_EQ(designer.recorded[0]->GetObjectCount(), 1u) << "the objects as they were before";
  EXPECT_EQ(moved->m_nLayerID, 1);
  EXPECT_EQ(layers().GetCount(), 3u);
  EXPECT_EQ(designer.windowsShown, 1);

  LarkSetLayerDialogRunner(nullptr);
  EXPECT_FALSE(LarkOnLayersCommand(designer)) << "no dialog window";
}

}  // namespace
