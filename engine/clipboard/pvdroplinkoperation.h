#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"

#include <string>
#include <vector>

class PVDocEditor;

// Command 76: files dropped (or pasted as a file list) at a position. Each
// picture file (by the image extensions of img_ext) goes in as an image
// (command 20306) at the nearest place that takes one: the position, else
// out before the containers it stands at the very start of, else out after
// those it stands at the very end of; other files are skipped. One undo
// takes every image out; when none went in, the command is refused and the
// selection stays as it was.
class PVDropLinkOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 76;

  explicit PVDropLinkOperation(PVDocEditor* editor);

  // The value is the drop's record (PVDropFilesRecord) with its position.
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;

private:
  // Runs the insertions in the group; the number of images that went in.
  int InsertImages();
  bool FindImagePlace(PVSpan& place);

  PVDocEditor* editor_;  // not owned
  std::vector<std::u16string> files_;
  PVSpan position_;
};
