#pragma once

#include "engine/operations/pvinsertelementop.h"

#include <functional>
#include <memory>
#include <string>

class PVDocEditor;
class PVElement;

// The six values of an image in the order command 20306 takes them.
struct PVImageValues {
  std::u16string source, alternative, align, width, height, border;
};

// Command 20306 ("Selection.InsertImage"): an image element goes in at the
// selection, splitting the enclosing elements where it may not stand, and
// ends up selected. Its values come as
//   - an argument list of up to six strings (source, alternative text,
//     alignment, width, height, border) for an "img" element;
//   - a PVImageValues record (the image dialog's), for "img", or without
//     one for the document type's image element around the selection;
//   - a string: a picture's path or URL for the document type's image
//     element, resolved against the document, with the picture's size when
//     the file is at hand;
//   - nothing: on an HTML page the image dialog asks for the values,
//     elsewhere the author picks the picture.
// Empty values set nothing. A selection that is the first character of a
// table cell holding the "nbsp" reference is replaced by the image.
class PVInsertImageOperation : public PVInsertElementOp {
public:
  static constexpr PVInt32 kCommandId = 20306;

  explicit PVInsertImageOperation(PVDocEditor* editor);

  PVWChar* GetScriptText() override;

protected:
  std::unique_ptr<PVNode> BuildNode(PVCommand& command) override;
  void SelectInserted() override;
  PVSpan InsertionPosition(const PVCaretPos& selection) override;

private:
  std::unique_ptr<PVNode> ImageFromValues(const PVImageValues& values);
  std::unique_ptr<PVNode> DescribedImage(const PVImageValues& values);
  std::unique_ptr<PVNode> ImageFromReference(const std::u16string& reference);
  std::unique_ptr<PVNode> ImageFromDialog();

  PVImageValues recorded_;  // what the statement replays
};

// The image dialog run on a new "img" element of the editor's page: true
// when the author accepted (the element then holds the values). The program
// installs its dialog; without one the command is refused.
using PVImageElementDialog = std::function<bool(PVDocEditor& editor, PVElement& image)>;
void pvSetImageElementDialog(PVImageElementDialog dialog);
