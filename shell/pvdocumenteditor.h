#pragma once

#include "engine/pvdoceditor.h"

class PVDocEvents;
class PVDocServices;

// The editor of a document the shell opened: the document editor, whose
// factory also makes the save operations, and which carries the event
// callbacks its document registered.
class PVShellDocEditor : public PVDocEditor {
public:
  static constexpr PVInt32 kCmdSaveAs = 57604;

  explicit PVShellDocEditor(PVDocServices& services) : services_(services) {}

  PVOperation* CreateOperation(PVCommand& command) override;

  // The document's event callbacks; null until it registers them.
  void SetListeners(PVDocEvents* events) { events_ = events; }
  PVDocEvents* GetListeners() const { return events_; }
  PVDocServices& GetServices() const { return services_; }

private:
  PVDocServices& services_;
  PVDocEvents* events_ = nullptr;  // not owned
};
