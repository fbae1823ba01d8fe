#pragma once

#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"
#include "script/engine/slengine.h"

#include <map>
#include <memory>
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
  bool IsScaled() const override { return false; }
  LarkRect LogicalToDevice(const LarkRect& rect) const override { return rect; }
  LarkRect DeviceToLogical(const LarkRect& rect) const override { return rect; }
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
  CLarkBaseOb* GetViewOb() const override { return nullptr; }
  CLarkBaseOb* GetFrameOb() const override { return nullptr; }
  CLarkServer* GetServer() const override { return nullptr; }
  ILarkView* SetUpdateLock(bool locked) override {
    updateLocked_ = locked;
    return this;
  }
  bool IsUpdateLocked() const override { return updateLocked_; }
  const LarkDesignSettings& GetDesignSettings() const override { return settings; }

  bool designMode = false;
  LarkDesignSettings settings;
  std::map<const CLarkOb*, int> changes;  // redraws asked for, per object
  std::vector<std::string> handlersRun;   // in order

private:
  CLarkObArray objects_;
  std::vector<CLarkOb*> names_;  // the name table
  std::unique_ptr<CSLEngine> engine_;
  std::vector<std::pair<std::u16string, IDispatch*>> hosts_;
  std::vector<PVInt32> releasedWindows_;
  std::vector<PVInt32> releasedControls_;
  bool updateLocked_ = false;
};
