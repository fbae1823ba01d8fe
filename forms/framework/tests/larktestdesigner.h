/*
 * Answers the layer code's calls on top of a LarkTestView of its own. Selection calls change the
 * view's selection list, window and drawing calls bump counters, and the begin, add, end and
 * freeze calls also leave words in log, so their order can be checked. Undo steps are built over
 * the view's objects and are kept whole once they are recorded.
 */
#pragma once

#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayerdesigner.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/tests/larktestview.h"

#include <memory>
#include <string>
#include <vector>

// A design view over the test view, recording what the layer code asks of it.
class LarkTestDesigner : public ILarkLayerDesigner {
public:
  // Layers() goes through view.viewOb, which stays null until CreateScriptObjects has run.
  LarkTestDesigner() {
    view.designMode = true;
    view.CreateScriptObjects();
  }
  ILarkView& View() override { return view; }
  CLayerFmt& Layers() override { return *view.viewOb->GetLayerList(); }
  void ClearSelection() override {
    view.selection.clear();
    ++selectionClears;
  }
  void BeginSelectionChange() override { log.push_back("begin"); }
  // An object named Text1 logs "primary Text1" or "add Text1"; both go to the back of the
  // selection.
  void AddToSelection(CLarkOb& object, bool primary) override {
    view.selection.push_back(&object);
    log.push_back((primary ? "primary " : "add ") + object.m_strName);
  }
  bool EndSelectionChange() override { return log.push_back("end"), true; }
  bool HasPropertyWindow() const override { return true; }
  bool IsPropertyWindowFrozen() const override { return frozen; }
  void FreezePropertyWindow(bool freeze) override {
    frozen = freeze;
    log.push_back(freeze ? "freeze" : "thaw");
  }
  void ShowVisibleWindows() override { ++windowsShown; }
  void ReapplyScrollPosition() override { ++scrollsApplied; }
  void ChooseSelectTool() override { ++selectTools; }
  void Redraw() override { ++redraws; }
  std::unique_ptr<CLarkUndoStep> PrepareUndoStep(PVUInt32 description) override {
    prepared.push_back(description);
    return std::make_unique<CLarkUndoStep>(view, view.Objects(), PVInt32(description));
  }
  void RecordUndoStep(std::unique_ptr<CLarkUndoStep> step) override { recorded.push_back(std::move(step)); }

  CLarkOb* AddOn(PVInt32 layer) {
    CLarkOb* object = view.Add("Text");
    object->m_nLayerID = layer;
    return object;
  }

  LarkTestView view;
  bool frozen = false;
  int selectionClears = 0, windowsShown = 0, scrollsApplied = 0, selectTools = 0, redraws = 0;
  std::vector<std::string> log;
  std::vector<PVUInt32> prepared;
  // Declared after view, so the steps built over it are destroyed first.
  std::vector<std::unique_ptr<CLarkUndoStep>> recorded;
};
