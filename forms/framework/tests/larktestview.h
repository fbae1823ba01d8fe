#pragma once

#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "script/engine/slengine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A form's view for the tests: objects, a name table, a script engine of
// one language with the objects (and any host objects) as named items, and
// records of what the objects asked of it.
class LarkTestView : public ILarkView {
public:
  LarkTestView();
  ~LarkTestView() override;

  // A new object of the class on this view, named base + the first free number.
  CLarkOb* Add(std::string_view base = "Text", const LarkRect* rect = nullptr);
  // The view deletes the object.
  void Delete(CLarkOb* object);

  // Makes the engine of the language (VBScript or JScript) with the objects
  // and host objects as named items, resolves the objects' bindings and
  // parses the text and the script code of every binding; false when the
  // engine or the text failed.
  bool StartScript(const char16_t* language, std::u16string_view text);
  void AddHostObject(const char16_t* name, IDispatch* object) { hosts_.emplace_back(name, object); }
  // Runs a procedure of the script; its answer.
  HRESULT Call(std::string_view procedure, VARIANT* result = nullptr);
  void StopScript();

  std::size_t GetObjectCount() const override { return objects_.GetCount(); }
  CLarkOb* GetObjectAt(std::size_t index) const override { return objects_[index]; }
  CLarkOb* FindObject(std::string_view name) const override;
  void RegisterName(CLarkOb& object) override;
  void UnregisterName(CLarkOb& object) override;
  void ObjectChanged(CLarkOb& object) override { ++changes[&object]; }
  bool IsDesignMode() const override { return designMode; }
  bool IsScaled() const override { return settings.zoom != 100; }
  LarkRect LogicalToDevice(const LarkRect& rect) const override;
  LarkRect DeviceToLogical(const LarkRect& rect) const override;
  LarkPoint GetScrollPosition() const override { return {}; }
  int RunBinding(CLarkBinding& binding, SLEventArgs* args) override;
  CSLEngine* GetScriptEngine() override { return engine_.get(); }
  std::unique_ptr<SLEventArgs> MakeMouseArgs(CLarkOb* object, int button, int keyState, LarkPoint point) override;
  std::unique_ptr<SLEventArgs> MakeDragArgs(CLarkOb* object, IDataObject* data, int keyState, LarkPoint point,
                                            LONG* effect) override;
  std::unique_ptr<SLEventArgs> MakeVariantArgs(const VARIANT& value) override;
  std::unique_ptr<SLEventArgs> MakeDispatchArgs(IDispatch* object) override;
  std::vector<PVInt32>& ReleasedWindows() override { return releasedWindows_; }
  std::vector<PVInt32>& ReleasedControls() override { return releasedControls_; }
  CLarkBaseOb* GetViewOb() const override { return viewOb; }
  CLarkBaseOb* GetFrameOb() const override { return frameOb; }
  CLarkServer* GetServer() const override { return server_; }
  // The view does not own the server.
  void SetServer(CLarkServer* server) { server_ = server; }
  ILarkView* SetUpdateLock(bool locked) override {
    updateLocked_ = locked;
    return this;
  }
  bool IsUpdateLocked() const override { return updateLocked_; }
  const LarkDesignSettings& GetDesignSettings() const override { return settings; }
  PVInt32 GetGridOptions() const override { return gridOptions; }
  PVUInt32 GetGridStep() const override { return gridStep; }
  const LarkRect& GetMargins() const override { return margins; }
  // The form's size as the page when scaled, else the client size in logical units.
  LarkRect GetPageRect(bool scaled) const override;

  bool HasWindow() const override { return hasWindow; }
  bool IsLoading() const override { return loading; }
  LarkSize GetFormSize() const override { return formSize; }
  void ObjectMoved(CLarkOb& object) override { ++moves[&object]; }
  void ObjectResized(CLarkOb& object) override { ++resizes[&object]; }
  void InvalidateDevice(const LarkRect& device, bool) override { invalidated.push_back(device); }
  bool DrawsWithoutErase() const override { return false; }
  bool RedrawNow(const LarkRect&) override { return false; }
  void SetUpdating(bool updating) override { updating_ = updating; }
  void OnUpdateHint(int hint) override { hints.push_back(hint); }
  void GetObjectsInRect(const LarkRect& rect, std::vector<CLarkOb*>& out) const override;
  void GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>& out) const override;
  void RegisterResizeRules(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical) override {
    resizeRules[&object] = {horizontal, vertical};
  }
  void PostMessage(PVUInt32 message, CLarkOb* object) override { posted.emplace_back(message, object); }
  void SendStatusMessage(PVUInt32 message, PVUInt32, const LarkRect& rect) override {
    statusMessages.emplace_back(message, rect);
  }
  void SetCursor(PVInt32 cursorId) override { cursor = cursorId; }
  LarkPoint GetScreenOrigin() const override { return screenOrigin; }
  bool CanPickObjects() const override { return canPick; }
  bool IsDragCaptured() const override { return false; }
  PVInt32 GetCurrentGroup() const override { return currentGroup; }
  std::vector<CLarkOb*>& GetSelection() override { return selection; }
  CLarkOb* GetCurrentObject() const override { return current; }
  void SetCurrentObject(CLarkOb* object) override { current = object; }
  void SelectionChanged() override { ++selectionChanges; }
  void ObjectSelected(CLarkOb&, bool) override {}
  void RecalcFrameLayout() override {}
  void SuspendRouting(bool suspended) override { routingSuspended = suspended; }
  // Takes the object as the designer does (refused and discarded when smaller than 2 units both ways).
  bool TakePlacedObject(CLarkOb& object) override;
  // The test's stand-in of the designer's tracker; without one no drag completes.
  bool TrackHandle(CLarkOb& object, LarkPoint device) override {
    trackedHandles.push_back(device);
    return handleTracker && handleTracker(object, device);
  }
  void ConnectorAttached(CLarkOb& connector, int end, CLarkOb& object) override {
    connectorNotices.push_back("attach " + connector.m_strName + " " + std::to_string(end) + " " + object.m_strName);
  }
  void ConnectorDetached(CLarkOb& connector, int end, CLarkOb& object) override {
    connectorNotices.push_back("detach " + connector.m_strName + " " + std::to_string(end) + " " + object.m_strName);
  }
  bool SaveModified() override { return mayClose; }
  void RememberFramePosition(bool remember) override { framePositions.push_back(remember); }
  void PostFormMessage(const LarkFormMessage& message) override { formMessages.push_back(message); }
  void UpdateObjects(int hint) override { objectUpdates.push_back(hint); }
  void ProcessGUIEvent(int) override { ++guiEvents; }
  void ClearData() override { ++dataCleared; }
  void RecordChanges(bool) override { ++recorded; }
  int GetDropEffect(IDataObject* data, int keyState) override { return !data ? 0 : keyState & 0x0008 ? 1 : 2; }
  LarkPoint GetPointerPosition() const override { return pointer; }
  void InvalidateWindow(bool erase) override { windowInvalidations.push_back(erase); }
  void RefreshAll() override { ++wholeRefreshes; }
  void SelectLayer(PVInt32 index) override { selectedLayers.push_back(index); }
  void RefreshLayerBar() override { ++layerBarRefreshes; }
  void DocumentChanged() override { ++documentChanges; }
  ILarkFrameWnd* GetParentFrame() const override { return parentFrame; }
  void SetLiveDrawing(bool live) override { liveDrawing.push_back(live); }
  bool IsLiveDrawing() const override { return liveDrawing.empty() || liveDrawing.back(); }
  int RefreshObjects(bool pump) override {
    refreshes.push_back({pump, liveDrawing.empty() || liveDrawing.back()});
    return 1;
  }
  bool PostCommandToParent(PVUInt32 commandId) override {
    parentCommands.push_back(commandId);
    return true;
  }
  void SetWaitCursor(bool wait) override { waitCursor = wait; }
  bool IsCtrlDown() const override { return ctrlDown; }
  // Records the drag and answers vertexAnswer when set, else the point.
  LarkPoint TrackVertex(const LarkVertexDrag& drag) override;
  std::unique_ptr<CLarkUndoStep> PrepareUndoStep(PVUInt32 description) override;
  void RecordUndoStep(std::unique_ptr<CLarkUndoStep> step) override;

  // Makes the view's and the frame's script objects (discarded with the view).
  void CreateScriptObjects();
  // The view lets its script object go before its own end.
  void DiscardViewOb();
  CLarkFrameOb* FrameObject() const { return dynamic_cast<CLarkFrameOb*>(frameOb); }

  // A test box (anchors at the positions of the mask's bits, turned by the angle) or connector of the view.
  LarkTestBox* AddBox(const LarkRect& rect, PVUInt32 anchorMask = 0, double angle = 0);
  LarkTestConnector* AddConnector(const LarkRect& rect);
  // Takes the object made elsewhere (a test kind) as the view's, named base + the first free number.
  CLarkOb* Adopt(CLarkOb* object, std::string_view base, const LarkRect& rect);
  CLarkObArray& Objects() { return objects_; }

  CLarkViewOb* viewOb = nullptr;   // not owned
  CLarkBaseOb* frameOb = nullptr;  // not owned
  ILarkFrameWnd* parentFrame = nullptr;
  bool mayClose = true;
  std::vector<bool> framePositions;
  std::vector<LarkFormMessage> formMessages;
  std::vector<int> objectUpdates;
  int guiEvents = 0;
  int dataCleared = 0;
  int recorded = 0;
  LarkPoint pointer{0, 0};
  std::vector<bool> windowInvalidations;
  int wholeRefreshes = 0;
  std::vector<PVInt32> selectedLayers;
  int layerBarRefreshes = 0;
  int documentChanges = 0;
  bool designMode = false;
  bool hasWindow = true;
  bool loading = false;
  bool canPick = true;
  LarkSize formSize{400, 300};
  LarkPoint screenOrigin{0, 0};
  PVInt32 currentGroup = -1;
  std::vector<CLarkOb*> selection;
  CLarkOb* current = nullptr;
  int selectionChanges = 0;
  bool routingSuspended = false;
  PVInt32 cursor = 0;
  std::map<const CLarkOb*, int> moves;
  std::map<const CLarkOb*, int> resizes;
  std::vector<LarkRect> invalidated;
  std::vector<int> hints;
  std::map<const CLarkOb*, std::pair<LarkResizeRule, LarkResizeRule>> resizeRules;
  std::vector<std::pair<PVUInt32, CLarkOb*>> posted;
  std::vector<std::pair<PVUInt32, LarkRect>> statusMessages;
  std::vector<std::string> connectorNotices;
  LarkDesignSettings settings;
  PVInt32 gridOptions = 6;
  PVUInt32 gridStep = 10 | (10 << 16);
  LarkRect margins{10, 10, 10, 10};
  LarkSize clientSize{400, 300};  // device units
  std::function<bool(CLarkOb&, LarkPoint)> handleTracker;
  std::vector<LarkPoint> trackedHandles;  // where each handle drag began
  std::map<const CLarkOb*, int> changes;  // redraws asked for, per object
  std::vector<std::string> handlersRun;   // in order
  std::vector<bool> liveDrawing;          // each switch in order
  std::vector<std::pair<bool, bool>> refreshes;  // the pump flag, live drawing at the time
  std::vector<PVUInt32> parentCommands;
  bool waitCursor = false;
  bool ctrlDown = false;
  std::optional<LarkPoint> vertexAnswer;
  std::vector<LarkVertexDrag> vertexDrags;
  std::vector<PVUInt32> undoPrepared;  // descriptions, in order
  std::vector<PVInt32> undoRecorded;   // the recorded steps' command ids

private:
  CLarkObArray objects_;
  std::vector<CLarkOb*> names_;  // the name table
  std::unique_ptr<CSLEngine> engine_;
  CLarkServer* server_ = nullptr;
  std::vector<std::pair<std::u16string, IDispatch*>> hosts_;
  std::vector<PVInt32> releasedWindows_;
  std::vector<PVInt32> releasedControls_;
  bool updateLocked_ = false;
  CLarkVBPSOb* madeViewOb_ = nullptr;   // made by CreateScriptObjects
  CLarkVBPSOb* madeFrameOb_ = nullptr;
  bool updating_ = false;
};
