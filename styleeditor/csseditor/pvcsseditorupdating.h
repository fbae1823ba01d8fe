#pragma once

#include "styleeditor/csseditor/pvcsseditorwnd.h"

// Raises the editor's updating flag for a scope and puts the old value back.
class PVCssEditorWnd::UpdatingScope {
public:
  explicit UpdatingScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~UpdatingScope() { flag_ = saved_; }
  UpdatingScope(const UpdatingScope&) = delete;
  UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
  bool& flag_;
  bool saved_;
};
