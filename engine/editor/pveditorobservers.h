#pragma once

#include "base/core/pvtypes.h"
#include "engine/host/pvlistenerlist.h"

// The observers the shell's document registers with its editor: it adds one
// of each when the document opens and removes them when it goes. The editor
// owns none of them.

// Hears that the view mode of the main display's view changed.
class PVViewModeObserver {
public:
  virtual ~PVViewModeObserver() = default;
  virtual void OnViewModeChanged(PVInt32 newMode, PVInt32 oldMode) = 0;
};

// What a drag over the document carries. An observer that takes the drag
// sets taken and the effect, which is then used as it is.
struct PVDragRecord {
  void* window = nullptr;
  const void* dataObject = nullptr;
  PVUInt32 keyState = 0;
  PVInt32 x = 0, y = 0;
  PVUInt32 effect = 0;
  bool taken = false;
};

class PVDragObserver {
public:
  virtual ~PVDragObserver() = default;
  virtual void OnDragOver(PVDragRecord& record) = 0;
};

// Hears the operation code of an edit, before or after it, as done or undone.
class PVViewEventObserver {
public:
  virtual ~PVViewEventObserver() = default;
  virtual void OnBeforeDo(PVInt32 code) = 0;
  virtual void OnAfterDo(PVInt32 code) = 0;
  virtual void OnBeforeUndo(PVInt32 code) = 0;
  virtual void OnAfterUndo(PVInt32 code) = 0;
};

// Answers the displays; the last observer's answer counts.
class PVDisplayObserver {
public:
  virtual ~PVDisplayObserver() = default;
  virtual long OnDisplayEvent(long value) = 0;
};

struct PVEditorObservers {
  PVListenerList<PVViewModeObserver> viewMode;
  PVListenerList<PVDragObserver> drag;
  PVListenerList<PVViewEventObserver> viewEvent;
  PVListenerList<PVDisplayObserver> display;
};
