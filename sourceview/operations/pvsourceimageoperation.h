#pragma once

#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <string>
#include <utility>

// The image element of a document type as the plain-text view writes it:
// its name, whether its declared content is EMPTY, and the names of the
// attributes it declares for each value (empty when it has none).
struct PVSourceImageElement {
  std::u16string name;
  bool empty = true;
  std::u16string source, altText, width, height, alignment, border;
};

// The six values of an image in the order of the recorded statement.
struct PVSourceImageValues {
  std::u16string source, altText, alignment, width, height, border;
};

// The image's start tag, with each declared attribute whose value is not
// empty (escaped as attribute text), closed by "/>" for an empty element;
// else the start tag and the end tag.
std::pair<std::u16string, std::u16string> pvSourceImageTags(const PVSourceImageElement& element,
                                                           const PVSourceImageValues& values);

// An image tag in the plain-text view (20306): an empty element's tag takes
// the selection's place, with the caret after it; a non-empty one's start
// and end tags go around the selection, which stays selected between them.
class PVSourceImageOperation : public PVSourceReplaceOperation {
public:
  PVSourceImageOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                         const PVSourceImageElement& element, PVSourceImageValues values);

  // Selection.InsertImage with the six values as literals of the macro language.
  PVWChar* GetScriptText() override;

private:
  PVSourceImageValues values_;
};
