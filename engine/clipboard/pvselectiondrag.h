#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>

class PVDocEditor;
class PVNode;
class PVSpan;

// A drag of a document's selection that the program started: the editor,
// the range as it was when the drag began (the drop caret moves the
// selection meanwhile) and the range's markup, made on its first request
// and kept to the end of the drag.
class PVSelectionDrag {
public:
  // False, and nothing remembered, when the selection is a caret.
  bool Begin(PVDocEditor& editor);
  // Empty when no drag runs or the markup could not be made.
  const std::u16string& GetText();
  void End();

  PVDocEditor* GetSource() const { return source_; }
  PVNode* GetContainer() const { return container_; }
  PVUInt32 GetStart() const { return start_; }
  PVUInt32 GetEnd() const { return end_; }
  PVSpan GetRange() const;

private:
  PVDocEditor* source_ = nullptr;  // not owned
  PVNode* container_ = nullptr;    // not owned
  PVUInt32 start_ = 0, end_ = 0;
  std::optional<std::u16string> text_;
};
