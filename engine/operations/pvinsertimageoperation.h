#pragma once

#include "model/editing/pvinsertoperation.h"

#include <memory>
#include <string>

class PVDocEditor;
class PVNode;

// Command 20306 with a picture's file path or URL: the document type's image
// element that may stand at the caret goes in with its source set to the
// reference (resolved against the document's location) and, when the file
// is at hand and readable, its width and height in pixels. The image ends
// up selected. Insertion happens where the element may stand: the caller
// finds the place (dropped files do).
class PVInsertImageOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 20306;

  explicit PVInsertImageOperation(PVDocEditor* editor);
  ~PVInsertImageOperation() override;

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  void Do() override;
  PVWChar* GetScriptText() override;

private:
  void SelectInserted();


  PVDocEditor* editor_;  // not owned
  PVInt16 elementId_ = -1;
  std::unique_ptr<PVNode> node_;  // until it goes into the fragment
  std::u16string source_;  // as the image element holds it
};
