#pragma once

#include "engine/html/pvimagemaprecord.h"
#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"

class PVDocEditor;
class PVNode;

// Command 93, sent by the image-map editor with its record: the record's
// MAP goes into the page in place of the MAP of that name, or just after
// the image when there is none, and the image's USEMAP names it ("#name").
// For a server-side map (a map file and no name) the link around the image
// (a new one when the image has none) takes the file as its HREF and the
// image gets ISMAP. One undo step;
// nothing is recorded.
class PVImageMapOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 93;

  explicit PVImageMapOperation(PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;

  // The image the map belongs to: the one at the selection, else the one
  // whose USEMAP names the map; null when none.
  static PVNode* FindImage(PVDocEditor& editor, const PVImageMapRecord& record);

private:
  void Body();
  void PutMap();
  PVNode* WrapImageInLink();
  void SetAttribute(PVNode* element, const char16_t* name, const std::u16string& value);

  PVDocEditor* editor_;  // not owned
  PVImageMapRecord record_;
  PVNode* image_ = nullptr;  // in the document
};
