/*
 * Holds the form's objects in objects_, which the geometry, group and script code walk, while
 * lookups by name go through the separate table names_. StartScript builds one engine from the
 * host objects, the script objects and the form's objects, and gathers the code of their bindings
 * into one text. Call and RunBinding then run procedures in that engine until StopScript drops it.
 * Objects have to be on the view, and CreateScriptObjects called if its objects are wanted, before
 * StartScript, because the names are handed over only there.
 */
#include "forms/framework/tests/larktestview.h"

#include "forms/framework/larkscript.h"
#include "forms/framework/larkeventargs.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/util/larknotsupported.h"
#include "platform/text/pvcase.h"
#include "script/cmdtarget/sleventargs.h"
#include "script/engine/sllanguageengines.h"

#include <algorithm>
#include <cstdlib>

LarkTestView::LarkTestView() = default;

LarkTestView::~LarkTestView() {
  // The form's objects go first, while the engine and the script objects still exist. The frame
  // object is discarded through madeFrameOb_ and not frameOb, so a frame that a test put into
  // frameOb and owns itself is left alone.
  objects_.RemoveAll();
  StopScript();
  DiscardViewOb();
  if (madeFrameOb_) madeFrameOb_->Discard();
}

void LarkTestView::CreateScriptObjects() {
  viewOb = static_cast<CLarkViewOb*>(CLarkViewOb::CreateObject());
  viewOb->SetView(this);
  madeViewOb_ = viewOb;
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->SetView(this);
  frameOb = frame;
  madeFrameOb_ = frame;
}

// Both pointers are cleared, so the destructor finds nothing left to discard when a test has
// called this earlier.
void LarkTestView::DiscardViewOb() {
  if (madeViewOb_) madeViewOb_->Discard();
  madeViewOb_ = nullptr;
  viewOb = nullptr;
}

CLarkOb* LarkTestView::Add(std::string_view base, const LarkRect* rect) {
  auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  object->Create(this, rect, true);
  object->MakeName(base, 1);
  objects_.Add(object);
  return object;
}

void LarkTestView::Delete(CLarkOb* object) {
  // The selection and current hold plain pointers, so they must forget the object before the array
  // lets it go.
  std::erase(selection, object);
  if (current == object) current = nullptr;
  objects_.Remove(object);
}

CLarkOb* LarkTestView::Adopt(CLarkOb* object, std::string_view base, const LarkRect& rect) {
  object->Create(this, &rect, true);
  object->MakeName(base, 1);
  object->RecalcBounds();
  object->SaveBounds();
  objects_.Add(object);
  return object;
}

LarkTestBox* LarkTestView::AddBox(const LarkRect& rect, PVUInt32 anchorMask, double angle) {
  auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
  Adopt(box, "Box", rect);
  if (anchorMask) box->m_anchors.SetStandardAnchors(anchorMask);
  if (angle != 0) {
    box->SetRotation(angle);
    // Adopt worked out the bounds before the angle was set, so they are worked out again for the
    // turned box.
    box->RecalcBounds();
  }
  return box;
}

LarkTestConnector* LarkTestView::AddConnector(const LarkRect& rect) {
  auto* connector = static_cast<LarkTestConnector*>(LarkTestConnector::CreateObject());
  Adopt(connector, "Line", rect);
  connector->m_connection.UpdateOrientation(true);
  return connector;
}

LarkRect LarkTestView::GetPageRect(bool scaled) const {
  // The scaled flag matters only when the zoom is not 100. At zoom 200 with the default sizes and
  // margins, true gives 10, 10, 390, 290 from the form size, and false gives 10, 10, 190, 140 from
  // the client size halved.
  LarkRect page = scaled && IsScaled() ? LarkRect{0, 0, formSize.cx, formSize.cy}
                                       : DeviceToLogical({0, 0, clientSize.cx, clientSize.cy});
  page.left += margins.left;
  page.top += margins.top;
  page.right -= margins.right;
  page.bottom -= margins.bottom;
  return page;
}

// Takes charge of the object either way: after false it has been discarded and the caller must not
// touch it.
bool LarkTestView::TakePlacedObject(CLarkOb& object) {
  LarkRect rect;
  object.GetRect(rect);
  // The absolute values let a rectangle drawn backwards count by its extent. Both sides must be
  // under 2 to be refused, so 1 by 1 goes and a line of 1 by 50 stays.
  if (std::abs(rect.Width()) < 2 && std::abs(rect.Height()) < 2) {
    object.Discard();
    return false;
  }
  if (object.m_strName.empty()) object.MakeName("Ob", 1);
  objects_.Add(&object);
  return true;
}

LarkPoint LarkTestView::TrackVertex(const LarkVertexDrag& drag) {
  vertexDrags.push_back(drag);
  return vertexAnswer.value_or(drag.point);
}

std::unique_ptr<CLarkUndoStep> LarkTestView::PrepareUndoStep(PVUInt32 description) {
  undoPrepared.push_back(description);
  return std::make_unique<CLarkUndoStep>(*this, objects_, PVInt32(description));
}

void LarkTestView::RecordUndoStep(std::unique_ptr<CLarkUndoStep> step) {
  // Only the command id outlives the call, as the step itself is destroyed on return. A null step
  // leaves no record.
  if (step) undoRecorded.push_back(step->GetCommandId());
}

LarkRect LarkTestView::LogicalToDevice(const LarkRect& rect) const {
  // The product is taken in 64 bits so that large coordinates do not overflow, and the division
  // drops the fraction. At zoom 150, 15 becomes 22, and DeviceToLogical turns 22 into 14, so a
  // round trip can lose a unit.
  const auto scale = [this](PVInt32 v) { return PVInt32((long long)v * settings.zoom / 100); };
  return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

LarkRect LarkTestView::DeviceToLogical(const LarkRect& rect) const {
  // The zoom is the divisor here and must not be zero.
  const auto scale = [this](PVInt32 v) { return PVInt32((long long)v * 100 / settings.zoom); };
  return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

void LarkTestView::GetObjectsInRect(const LarkRect& rect, std::vector<CLarkOb*>& out) const {
  for (std::size_t i = 0; i < objects_.GetCount(); ++i)
    if (objects_[i]->IntersectsRect(rect)) out.push_back(objects_[i]);
}

void LarkTestView::GetObjectsInGroup(PVInt32 groupId, std::vector<CLarkOb*>& out) const {
  for (std::size_t i = 0; i < objects_.GetCount(); ++i)
    if (objects_[i]->m_nGroupID == groupId) out.push_back(objects_[i]);
}

CLarkOb* LarkTestView::FindObject(std::string_view name) const {
  // Names match without regard to case, and of several equal names the one registered first wins.
  const auto found =
      std::find_if(names_.begin(), names_.end(), [&](CLarkOb* object) { return LarkEqualNoCase(object->m_strName, name); });
  return found == names_.end() ? nullptr : *found;
}

void LarkTestView::RegisterName(CLarkOb& object) {
  // Compares addresses and not names: registering one object twice keeps one entry, while two
  // objects with the same name both stay.
  if (std::find(names_.begin(), names_.end(), &object) == names_.end()) names_.push_back(&object);
}

void LarkTestView::UnregisterName(CLarkOb& object) { std::erase(names_, &object); }

bool LarkTestView::StartScript(const char16_t* language, std::u16string_view text) {
  // Any language other than JScript gets the VBScript engine.
  if (pvEqualNoCase(language, u"JScript")) engine_ = std::make_unique<CSLJScriptEngine>();
  else engine_ = std::make_unique<CSLVBScriptEngine>();
  if (FAILED(engine_->CreateLanguageEngine(nullptr, nullptr, nullptr, 0))) return false;
  // Named items are added before ParseText, so the script can refer to them by name as soon as it
  // runs.
  for (const auto& [name, host] : hosts_) engine_->AddNamedObject(name.c_str(), host, SCRIPTITEM_ISVISIBLE, 0, 1);
  std::u16string code(text);
  std::vector<CLarkBaseOb*> scriptables;
  // A view or frame object that was not made is left out.
  for (CLarkBaseOb* scriptObject : {static_cast<CLarkBaseOb*>(viewOb), static_cast<CLarkBaseOb*>(frameOb)})
    if (scriptObject) scriptables.push_back(scriptObject);
  for (std::size_t i = 0; i < objects_.GetCount(); ++i) scriptables.push_back(objects_[i]);
  for (CLarkBaseOb* object : scriptables) {
    engine_->AddNamedObject(LarkToUtf16(object->m_strName).c_str(), static_cast<IDispatch*>(object), SCRIPTITEM_ISVISIBLE,
                            0, 1);
    // Bindings are resolved before they are collected, since the loop below relies on their kind
    // and text.
    object->ResolveBindings();
    CLarkBindingList bindings;
    object->GetBindings(bindings);
    // The line break keeps a binding's code from running into the last line of the text before it.
    for (const LarkBindingEntry& entry : bindings)
      if (entry.binding->IsScript() && !entry.binding->IsEmpty()) code += u"\n" + LarkToUtf16(entry.binding->m_strText);
  }
  if (FAILED(engine_->ParseText(code, nullptr, nullptr, 1, 0))) return false;
  return SUCCEEDED(engine_->Run(0));
}

// Runs the procedure without arguments; E_UNEXPECTED means that no engine has been started.
HRESULT LarkTestView::Call(std::string_view procedure, VARIANT* result) {
  if (!engine_) return E_UNEXPECTED;
  return LarkRunProcedure(*engine_, procedure, nullptr, result);
}

// Does nothing without an engine, so a test may stop the script before the destructor does. The
// engine is closed and its items removed before it is freed.
void LarkTestView::StopScript() {
  if (!engine_) return;
  engine_->CloseEngine();
  engine_->RemoveAllNamedItems();
  engine_.reset();
}

// Answers 1 when there was nothing to run or the handler ran, and 0 when the engine does not know
// the procedure. Other failures go to LarkThrowNotSupported.
int LarkTestView::RunBinding(CLarkBinding& binding, SLEventArgs* args) {
  if (!engine_ || !binding.IsScript() || binding.IsEmpty()) return 1;
  // Noted before the call, so a handler that turns out to be missing is listed too.
  handlersRun.push_back(binding.m_strHandler);
  const HRESULT hr = LarkRunProcedure(*engine_, binding.m_strHandler, args, nullptr);
  if (hr == E_NOTIMPL || hr == DISP_E_MEMBERNOTFOUND) return 0;
  if (FAILED(hr)) LarkThrowNotSupported();
  return 1;
}

std::unique_ptr<SLEventArgs> LarkTestView::MakeMouseArgs(CLarkOb* object, int button, int keyState, LarkPoint point) {
  return LarkMouseEventArgs(object, button, keyState, point);
}

std::unique_ptr<SLEventArgs> LarkTestView::MakeDragArgs(CLarkOb* object, IDataObject*, int keyState, LarkPoint point,
                                                        LONG* effect) {
  // The data object is not part of the arguments; the effect pointer is handed on as it came.
  return LarkDragEventArgs(object, keyState, point, effect);
}

std::unique_ptr<SLEventArgs> LarkTestView::MakeVariantArgs(const VARIANT& value) { return LarkVariantEventArgs(value); }

std::unique_ptr<SLEventArgs> LarkTestView::MakeDispatchArgs(IDispatch* object) { return LarkDispatchEventArgs(object); }
