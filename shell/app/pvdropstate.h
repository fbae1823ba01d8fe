#pragma once

#include <string>
#include <string_view>
#include <vector>

class IDataObject;

// What the main frame's drops share with automation: the data formats that
// macros asked to receive, and, only while a drop's macro runs, the dropped
// data object or the dropped files.
struct PVDropState {
  // Registers a format name once; drops try the names in registration order.
  void AcceptFormat(std::u16string_view name);
  // The drop's macro has run: its data goes.
  void EndDrop();

  std::vector<std::u16string> formats;
  bool inProgress = false;
  IDataObject* dataObject = nullptr;  // what the drop brought (not owned)
  std::vector<std::u16string> files;  // full paths, in the order of the drop
};
