#pragma once

#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// A run view that counts the value changes its objects report.
class KindTestView : public LarkTestView {
public:
  void NotifyObjectChanged(CLarkOb& object) override {
    ++valueChanges[&object];
    LarkTestView::NotifyObjectChanged(object);
  }
  PVInt32 AllocControlId(CLarkOb&) override { return nextId++; }
  void RegisterAccelerator(PVInt32 character, CLarkOb* object) override { accelerators[character] = object; }
  bool Uses3DLook() const override { return look3D; }
  void HoldControlId(CLarkOb& object, PVInt32 id) override { held[id] = &object; }
  void TrackerFollowsObject(CLarkOb& object) override { trackerFollowed.push_back(&object); }
  // The form's recording as the run view does it: a change marks the form
  // modified (or is recorded), then every windowed object hears of it.
  PVInt32 GetAutoRecord() const override { return autoRecord; }
  bool IsModified() const override { return modified; }
  bool RecordValues(bool) override {
    ++recordings;
    if (recordSucceeds) modified = false;
    return recordSucceeds;
  }
  void ChangeValue() {
    if (autoRecord == 1 ? !RecordValues(false) : !(modified = true)) return;
    for (std::size_t i = 0; i < GetObjectCount(); ++i)
      if (auto* ctrl = dynamic_cast<CLarkCtrl*>(GetObjectAt(i))) ctrl->OnFormChanged();
  }

  std::map<const CLarkOb*, int> valueChanges;
  std::map<PVInt32, CLarkOb*> held;  // the control map
  std::map<PVInt32, CLarkOb*> accelerators;
  std::vector<CLarkOb*> trackerFollowed;  // the objects the resize tracker was asked to follow
  PVInt32 nextId = 0x6F00;
  bool look3D = true;
  PVInt32 autoRecord = 2;
  bool modified = false;
  bool recordSucceeds = true;
  int recordings = 0;
};

// The view with in-memory controls, a data server and the headless user interface.
class KindTest : public ::testing::Test {
protected:
  KindTest() {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
  }
  ~KindTest() override {
    pvSetUserInterface(nullptr);
    for (PVInt32 id : lent_) server_.RemoveVariable(id);
  }

  // A new object of the kind on the view, registered (its window made).
  template <class T>
  T* Place(const LarkRect& rect = {10, 10, 130, 34}) {
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
    made->ReleaseBindings(false);
    return made;
  }
  LarkMemoryChildWindow& WindowOf(CLarkCtrl& ctrl) { return *static_cast<LarkMemoryChildWindow*>(ctrl.GetChildWindow()); }

  // A variable the form's controls may change.
  template <class T>
  T* Lend(T* variable, PVInt32 id, PVInt32 group = 1) {
    server_.AddVariable(variable, id, group, -1, [](CLarkServer&) { return 1; });
    lent_.push_back(id);
    return variable;
  }

  PVHeadlessUserInterface ui_{false};
  LarkMemoryWindowFactory windows_;
  CLarkServer server_;
  KindTestView view_;
  std::vector<PVInt32> lent_;
};

inline std::vector<PVUInt8> StoredRecord(CLarkBaseOb& object) {
  CSLArchiveWriter writer;
  object.Serialize(writer);
  return writer.Bytes();
}

// Reads the bytes into the object; true when every byte was taken.
inline bool LoadRecord(CLarkBaseOb& object, const std::vector<PVUInt8>& bytes) {
  CSLArchiveReader reader(bytes);
  object.Serialize(reader);
  return reader.AtEnd();
}
