#include "forms/framework/larkob.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> namesOf(const LarkTestView& view) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i) names.push_back(view.GetObjectAt(i)->m_strName);
  return names;
}

struct UndoFixture {
  UndoFixture() {
    view.designMode = true;
    for (int i = 0; i < 5; ++i) view.AddBox({i * 50, 0, i * 50 + 40, 40});
    for (std::size_t i : {3u, 1u}) {
      CLarkOb* object = view.GetObjectAt(i);
      view.selection.push_back(object);
      object->OnSelect(i == 3);
    }
  }
  LarkTestView view;
};

TEST(UndoStep, RestoresTheObjectsAndTheSelectionTwice) {
  UndoFixture f;
  f.view.settings.currentLayer = 2;
  CLarkUndoStep step(f.view, f.view.Objects(), 77);
  EXPECT_EQ(step.GetObjectCount(), 5u);
  EXPECT_EQ(step.GetCommandId(), 77);

  const std::vector<std::string> before = namesOf(f.view);
  for (int round = 0; round < 2; ++round) {
    f.view.GetObjectAt(0)->SetRect({300, 300, 320, 320});
    f.view.Delete(f.view.GetObjectAt(4));
    PVInt32 layer = -5;
    step.Restore(nullptr, nullptr, f.view.Objects(), f.view.selection, &layer);
    EXPECT_EQ(namesOf(f.view), before) << "round " << round;
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(f.view.GetObjectAt(0)->GetGeometry()->m_rect, (LarkRect{0, 0, 40, 40}));
    ASSERT_EQ(f.view.selection.size(), 2u);
    EXPECT_EQ(f.view.selection[0], f.view.GetObjectAt(3)) << "in selection order";
    EXPECT_EQ(f.view.selection[1], f.view.GetObjectAt(1));
    EXPECT_EQ(f.view.GetObjectAt(3)->GetView(), &f.view);
    EXPECT_EQ(f.view.FindObject(before[2]), f.view.GetObjectAt(2)) << "restored objects are known by name";
  }
}

TEST(UndoStep, AStaleMarkIsNotCarriedIntoTheSelection) {
  UndoFixture f;
  f.view.GetObjectAt(0)->OnSelect(false);  // marked, not in the selection
  CLarkUndoStep step(f.view, f.view.Objects(), -1);
  step.Restore(nullptr, nullptr, f.view.Objects(), f.view.selection, nullptr);
  EXPECT_FALSE(f.view.GetObjectAt(0)->IsMarkedSelected());
  EXPECT_EQ(f.view.selection.size(), 2u);
}

TEST(UndoStep, AStepTakenWithSnapshotsOffLeavesTheFormsObjects) {
  UndoFixture f;
  f.view.settings.undoSnapshots = false;
  CLarkUndoStep step(f.view, f.view.Objects(), 5);
  EXPECT_FALSE(step.HoldsObjects());
  EXPECT_EQ(step.GetLayer(), -1);
  EXPECT_EQ(step.GetCommandId(), -1);
  PVInt32 layer = 8;
  step.Restore(nullptr, nullptr, f.view.Objects(), f.view.selection, &layer);
  EXPECT_EQ(f.view.GetObjectCount(), 5u) << "restoring it does not empty the form";
  EXPECT_EQ(f.view.selection.size(), 2u);
  EXPECT_EQ(layer, 8);
}

TEST(UndoStep, SameAsComparesTheLayerAndTheSelectionCount) {
  UndoFixture f;
  CLarkUndoStep first(f.view, f.view.Objects(), 1);
  CLarkUndoStep second(f.view, f.view.Objects(), 2);
  EXPECT_TRUE(first.IsSameAs(second));
  f.view.settings.currentLayer = 1;
  CLarkUndoStep otherLayer(f.view, f.view.Objects(), 1);
  EXPECT_FALSE(first.IsSameAs(otherLayer));
  f.view.settings.currentLayer = 0;
  f.view.GetObjectAt(1)->OnDeselect(false);
  f.view.selection.pop_back();
  CLarkUndoStep fewer(f.view, f.view.Objects(), 1);
  EXPECT_FALSE(first.IsSameAs(fewer));
}

}  // namespace
