#pragma once

#include <vector>

class ILarkView;

// An open run frame of the forms runtime as the frame objects walk them
// (the settings record lists them): its own hooks and its views.
class CLarkRunFrame {
public:
  virtual ~CLarkRunFrame() = default;
  virtual void OnGUIEvent() = 0;
  virtual void OnClearData() = 0;
  // The frame is being closed: its views keep their data.
  virtual bool IsClosing() const = 0;
  virtual std::vector<ILarkView*> GetViews() const = 0;
};

// Over every open run frame: the frame's hook, then each view's GUI events,
// or its data cleared (not while the frame closes), or its objects updated.
void LarkGUIEventAll();
void LarkClearDataAll();
void LarkUpdateAll();
