#pragma once

#include "forms/framework/larkbaseob.h"
#include "forms/framework/lists/larklocalfmt.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/variables/larkserver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

// A form's frame object: its local declarations and the local base.
class LarkTestFrame : public CLarkBaseOb {
public:
  int GetObjectKind() const override { return 2; }
  PVInt32 GetDataContext() const override { return m_nLocalBase; }
  void SetDataContext(PVInt32 base) override { m_nLocalBase = base; }
  CLocalFmt* GetLocals() override { return &m_locals; }
  const CLocalFmt* GetLocals() const override { return &m_locals; }

  CLocalFmt m_locals;
  PVInt32 m_nLocalBase = 0;
};

struct LarkObjectRelease {
  void operator()(CLarkVBPSOb* object) const { object->Discard(); }
};
template <class T>
using LarkOwned = std::unique_ptr<T, LarkObjectRelease>;

// A declaration of a local variable.
inline CLocalItem LarkLocal(int index, int type, std::string name, std::string initial = {}, bool keep = false) {
  CLocalItem item;
  item.m_nIndex = index;
  item.m_nType = type;
  item.m_strName = std::move(name);
  item.m_strInitial = std::move(initial);
  item.m_bKeep = keep;
  return item;
}

// A run view with a data server and a frame object.
class LarkServerTest : public ::testing::Test {
protected:
  LarkServerTest() {
    view_.SetServer(&server_);
    view_.frameOb = frame_.get();
  }
  ~LarkServerTest() override {
    frame_->m_locals.DetachLocals();
    for (PVInt32 id : lent_) server_.RemoveVariable(id);
  }

  // Registers the variable under the id; the test's end removes it again.
  template <class T>
  T* Lend(T* variable, PVInt32 id, PVInt32 group = 1) {
    server_.AddVariable(variable, id, group, -1, nullptr);
    lent_.push_back(id);
    return variable;
  }

  // Declares the locals and attaches them for the view's run.
  void AttachLocals(std::initializer_list<CLocalItem> items) {
    frame_->m_locals.m_items = items;
    ASSERT_TRUE(frame_->m_locals.AttachLocals(&view_, false));
  }

  CLarkServer server_;
  LarkTestView view_;
  LarkOwned<LarkTestFrame> frame_{new LarkTestFrame};
  std::vector<PVInt32> lent_;
};
