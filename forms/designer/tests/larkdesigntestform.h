#pragma once

#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/tracker/larkcapturedrag.h"
#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/kinds/shapes/larkline.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A box that offers the formatting's property items: alignment, line
// width (under 27174, or 27211 when it names it so), line style and ends,
// fill pattern and the five-valued style.
class LarkFormatBox : public LarkTestBox {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkFormatBox; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 id, bool fillChoices) override {
    switch (id) {
      case 27160: return std::make_unique<CPropInt>(id, &m_nAlign);
      case 27174: return widthNamed27211 ? nullptr : std::make_unique<CPropLong>(id, &m_nPenWidth);
      case 27211: return widthNamed27211 ? std::make_unique<CPropInt>(id, &m_nPenWidth) : nullptr;
      case 27168: return std::make_unique<CPropInt>(id, &m_nPenStyle);
      case 27179: return std::make_unique<CPropInt>(id, &m_nEnds);
      case 27042: return std::make_unique<CPropInt>(id, &m_nHatchStyle);
      case 27050: return std::make_unique<CPropInt>(id, &m_nStyle);
      default: return LarkTestBox::CreatePropItem(id, fillChoices);
    }
  }
  void CopyFrom(const CLarkBaseOb& other) override {
    LarkTestBox::CopyFrom(other);
    if (const auto* box = dynamic_cast<const LarkFormatBox*>(&other)) {
      m_nAlign = box->m_nAlign, m_nEnds = box->m_nEnds, m_nStyle = box->m_nStyle;
      widthNamed27211 = box->widthNamed27211;
    }
  }
  PVInt32 m_nAlign = 0;
  PVInt32 m_nEnds = 0;
  PVInt32 m_nStyle = 0;
  bool widthNamed27211 = false;
};
inline const LarkFormClass LarkFormatBox::kClass = {"LarkFormatBox", 1, &LarkTestBox::kClass, &LarkFormatBox::CreateObject};

// An object's rectangle, as the tests compare it.
inline LarkRect LarkRectOf(const CLarkOb* object) {
  LarkRect rect;
  object->GetRect(rect);
  return rect;
}

// The undo steps the view holds: the top one and those below it.
inline std::size_t LarkUndoSteps(const CLarkView& view) {
  return view.GetUndoListSize() + (view.GetUndoTop() ? 1 : 0);
}

// The frame of the tests' design view: the commands it was sent and posted.
class LarkTestDesignFrame : public ILarkDesignFrame {
public:
  PVUInt32 GetCurrentTool() const override { return tool; }
  void SendCommand(PVUInt32 id) override {
    sent.push_back(id);
    if (id == kCmdSelectTool) tool = id;
  }
  void PostCommand(PVUInt32 id) override {
    posted.push_back(id);
    if (id == kCmdSelectTool) tool = id;
  }
  void PostClose() override { ++closes; }
  void OnViewReady(CLarkView&) override { ++ready; }
  void RefreshSelectionDisplay() override { ++selectionDisplays; }
  void InvalidateRulers() override { ++rulers; }
  CLarkFrameOb* GetFrameOb() const override { return frameOb; }
  bool IsActiveView(const CLarkView&) const override { return true; }
  bool IsModified() const override { return modified; }
  bool HasScriptEditor() const override { return scriptEditor; }
  bool HoldsFurtherViews() const override { return furtherViews; }
  std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string&,
                                            const std::string& extension) override {
    offeredSave = name + "|" + extension;
    return saveAs;
  }

  PVUInt32 tool = kCmdSelectTool;
  std::vector<PVUInt32> sent, posted;
  int closes = 0, ready = 0, selectionDisplays = 0, rulers = 0;
  bool modified = false, scriptEditor = false, furtherViews = false;
  std::optional<std::string> saveAs;  // what the save dialog answers
  std::string offeredSave;
  CLarkFrameOb* frameOb = nullptr;  // the frame's object; not owned
};

class LarkTestPropertyWindow : public ILarkPropertyWindow {
public:
  void Refresh() override { ++refreshes; }
  void DropPendingEdits() override { ++drops; }
  void LockUpdates(bool lock) override {
    locked = lock;
    locks.push_back(lock);
  }
  bool AreUpdatesLocked() const override { return locked; }
  bool ListsOwnItems() const override { return ownItems; }

  int refreshes = 0, drops = 0;
  bool locked = false, ownItems = false;
  std::vector<bool> locks;
};

// The design window of the tests: the capture, the cursor and the scroll position.
class LarkTestDesignWindow : public ILarkDesignWindow {
public:
  bool IsMouseCaptured() const override { return capturedElsewhere || captured; }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  void RedrawNow() override { ++redraws; }
  void ShowCursor(PVInt32 id) override { cursor = id; }
  LarkPoint GetScrollPosition() const override { return scroll; }
  void SetScrollPosition(LarkPoint position) override { scroll = position; }
  void ScrollContents(PVInt32 dx, PVInt32 dy) override { scrolledBy = {dx, dy}; }
  void PutChildWindowOnTop(void* childWindow) override { raised.push_back(childWindow); }
  // The user's hand during a drag: a tracker's is fed by `drag`, any other by `feedDrag`.
  void RunCaptureDrag(ILarkCaptureDrag& captured) override {
    ++drags;
    if (auto* tracker = dynamic_cast<CLarkTracker*>(&captured); tracker && drag) drag(*tracker);
    else if (feedDrag) feedDrag(captured);
  }
  void ShowTrackingTip(LarkPoint, LarkSize, const std::u16string& text) override { tips.push_back(text); }
  void HideTrackingTip() override { ++tipsHidden; }
  // The tests call the sampler themselves, with the mouse they want.
  void SampleMouse(MouseSampler given) override { sampler = std::move(given); }

  MouseSampler sampler;
  std::function<void(ILarkCaptureDrag&)> feedDrag;
  std::vector<std::u16string> tips;
  int tipsHidden = 0;
  std::function<void(CLarkTracker&)> drag;
  int drags = 0;
  bool capturedElsewhere = false, captured = false;
  int redraws = 0;
  PVInt32 cursor = 0;
  LarkPoint scroll, scrolledBy;
  std::vector<void*> raised;
};

// The most derived design view, counting how often it refills the property
// window and recording the event editors it opens.
class LarkDesignTestView : public CLarkFmtView {
public:
  using CLarkRunView::SetLoading;  // the load flag, as a form file's reading sets it
  void RefreshProperties() override { ++propertyRefreshes; }
  bool OpenEventEditor(CLarkOb* object, PVUInt32 eventId, int line) override {
    openedEditors.push_back(object->m_strName + " " + std::to_string(eventId) + " " + std::to_string(line));
    return true;
  }
  void PostFormMessage(const LarkFormMessage& message) override {
    toHost.push_back(message.message);
    CLarkFmtView::PostFormMessage(message);
  }
  void OnRotationAngleTyped(double degrees, bool relative) override {
    typedAngles.push_back(degrees);
    CLarkFmtView::OnRotationAngleTyped(degrees, relative);
  }
  int propertyRefreshes = 0;
  std::vector<std::string> openedEditors;
  std::vector<double> typedAngles;
  std::vector<PVUInt32> toHost;
};

// A design view with its frame, window and property window, the test
// kinds, a Freehand kind, and the settings record put back afterwards.
class DesignViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    LarkRegisterFormClass(LarkFormatBox::kClass);
    saved_ = Undo();
    Attach(view_);
    view_.RegisterKind(CFreeHandView::kFreehandTool, LarkTestBox::kClass);
  }
  void TearDown() override {
    view_.Shutdown();
    LarkSetKeyStateReader(nullptr);
    LarkGetSettings()->m_bMultiLevelUndo = saved_.multiLevel;
    LarkGetSettings()->m_nUndoLimit = saved_.limit;
    LarkGetSettings()->m_bTogglingBand = 0;
  }
  void Attach(CLarkView& view) {
    view.CreateViewOb();
    view.SetDesignFrame(&frame_);
    view.SetPropertyWindow(&properties_);
    view.SetDesignWindow(&window_);
  }
  template <class Kind = LarkTestBox>
  Kind* Add(const char* name, LarkRect rect = {10, 10, 60, 30}) {
    auto* object = static_cast<Kind*>(Kind::CreateObject());
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  // Selects the objects as a user action: the first as the current object, the others with it.
  void Select(std::vector<CLarkOb*> objects) {
    view_.CLarkView::BeginSelectionChange(false);
    view_.CLarkView::ClearSelection(false);
    for (std::size_t i = 0; i < objects.size(); ++i) view_.AddToSelection(*objects[i], i == 0);
    view_.CLarkView::EndSelectionChange();
  }
  // The hand during the next drag pressed at the point: through the points, then
  // the button goes up at the last one (none: a click at the press).
  void FeedDrag(LarkPoint press, std::vector<LarkPoint> through = {}) {
    window_.drag = [press, through = std::move(through)](CLarkTracker& tracker) {
      for (const LarkPoint& point : through) tracker.OnMouseMove(point);
      tracker.OnButtonUp(through.empty() ? press : through.back());
    };
  }
  // The keys read as held down from now on.
  void HoldKeys(std::set<PVUInt32> keys) {
    LarkSetKeyStateReader([keys](PVUInt32 key) { return keys.count(key) > 0; });
  }
  // A line named "Line" from the first point to the second.
  CLineOb* AddLine(PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2) {
    auto* line = static_cast<CLineOb*>(CLineOb::CreateObject());
    line->m_strName = "Line";
    view_.AddObject(line);
    line->Create(&view_, nullptr, false);
    line->SetEndPoints(x1, y1, x2, y2);
    return line;
  }
  std::size_t UndoSteps() const { return LarkUndoSteps(view_); }
  // The form has a size of its own.
  void GiveSize(PVInt32 width, PVInt32 height) {
    CLarkViewOb* form = view_.GetViewObject();
    form->m_nScrollBars = 1;
    form->m_nScrollWidth = width;
    form->m_nScrollHeight = height;
  }
  // The object's place in the view's list; -1 when it is not there.
  PVInt32 IndexOf(const CLarkOb* object) const {
    for (std::size_t i = 0; i < view_.Objects().GetCount(); ++i)
      if (view_.Objects()[i] == object) return PVInt32(i);
    return -1;
  }
  struct Undo {
    PVInt32 multiLevel = LarkGetSettings()->m_bMultiLevelUndo;
    PVInt32 limit = LarkGetSettings()->m_nUndoLimit;
  };

  Undo saved_;
  LarkTestDesignFrame frame_;
  LarkTestPropertyWindow properties_;
  LarkTestDesignWindow window_;
  LarkDesignTestView view_;
};
