#pragma once

#include <string>
#include <vector>

class CLarkOb;
class CLarkRunView;
class wxDataObjectComposite;

// A picture of objects of a running form: an SVG drawing whose width and
// height are the picture's frame in millimetres, and the same picture as
// pixels.
struct LarkWxPicture {
  std::string svg;
  std::vector<unsigned char> png;
};
// Empty for no objects.
LarkWxPicture LarkWxDrawObjectsPicture(CLarkRunView& view, const std::vector<CLarkOb*>& objects);
// The picture's formats, SVG and PNG, join the data object.
void LarkWxAddPicture(wxDataObjectComposite& data, const LarkWxPicture& picture);
// Puts the picture on the clipboard, as SVG and as PNG together; false when
// there is nothing to put or the clipboard cannot be opened.
bool LarkWxCopyObjectsAsPicture(CLarkRunView& view, const std::vector<CLarkOb*>& objects);
