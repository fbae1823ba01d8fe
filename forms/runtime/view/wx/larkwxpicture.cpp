/*
 * Draws objects of a form twice, once into an SVG file and once into a bitmap that is stored as
 * PNG, and offers both through a data object or the clipboard. Both drawings share one rectangle
 * and one drawing routine, so they show the same picture. An empty SVG text is the sign for no
 * picture, and the later steps stop on it.
 */
#include "forms/runtime/view/wx/larkwxpicture.h"

#include "forms/framework/wx/larkwxdc.h"
#include "forms/runtime/view/larkrunview.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/mstream.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// The picture's frame, from the screen's millimetres per pixel.
LarkSize frameOf(LarkSize size) {
  const wxSize millimetres = wxGetDisplaySizeMM();
  const wxSize pixels = wxGetDisplaySize();
  return LarkPictureFrame(size, {millimetres.x, millimetres.y}, {pixels.x, pixels.y});
}

// wxSVGFileDC states its size in its own unit: the header says millimetres instead.
std::string withSizeInMillimetres(std::string svg, LarkSize frame) {
  // Only the attributes of the opening svg tag are rewritten; a match after its closing bracket
  // belongs to a drawn shape and is passed over.
  const std::size_t open = svg.find("<svg");
  if (open == std::string::npos) return svg;
  const std::size_t close = svg.find('>', open);
  for (const char* attribute : {" width=\"", " height=\""}) {
    const std::size_t at = svg.find(attribute, open);
    if (at == std::string::npos || at > close) continue;
    const std::size_t value = at + std::char_traits<char>::length(attribute);
    const std::size_t end = svg.find('"', value);
    const PVInt32 hundredths = attribute[1] == 'w' ? frame.cx : frame.cy;
    char text[32];
    // The frame counts hundredths of a millimetre, so 1234 is written as 12.34mm.
    std::snprintf(text, sizeof text, "%d.%02dmm", hundredths / 100, hundredths % 100);
    svg.replace(value, end - value, text);
  }
  return svg;
}

void drawInto(wxDC& dc, CLarkRunView& view, const std::vector<CLarkOb*>& objects, const LarkRect& rect) {
  // Moving the origin to the rectangle's corner lets the objects draw at their form coordinates
  // while the picture starts at its own top left.
  dc.SetLogicalOrigin(rect.left, rect.top);
  LarkWxDC surface(dc, true);
  view.DrawObjectsForPicture(surface, objects, rect);
}

}  // namespace

LarkWxPicture LarkWxDrawObjectsPicture(CLarkRunView& view, const std::vector<CLarkOb*>& objects) {
  LarkWxPicture picture;
  if (objects.empty()) return picture;
  const LarkRect rect = CLarkRunView::PictureRect(objects);
  // A flat or empty rectangle still gets one pixel each way, as a bitmap cannot have a side of 0.
  const wxSize size(std::max(rect.Width(), 1), std::max(rect.Height(), 1));
  const LarkSize frame = frameOf({size.x, size.y});
  const wxString path = wxFileName::CreateTempFileName("qn-picture");
  {
    // The inner block ends the device context before the file is read, since the SVG text is
    // complete only once it is destroyed.
    wxSVGFileDC svg(path, size.x, size.y, 72, "SelectionMeta");
    drawInto(svg, view, objects, rect);
  }
  std::ifstream in(path.fn_str(), std::ios::binary);
  picture.svg = withSizeInMillimetres({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, frame);
  wxRemoveFile(path);

  wxBitmap bitmap(size.x, size.y, 24);
  {
    // The bitmap must be released by the memory device context before it is converted, hence the
    // block here too.
    wxMemoryDC memory(bitmap);
    drawInto(memory, view, objects, rect);
  }
  wxMemoryOutputStream png;
  // Needs wxWidgets' PNG image handler to be registered. If saving fails, png stays empty and the
  // SVG is still returned.
  if (bitmap.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
    picture.png.resize(png.GetSize());
    png.CopyTo(picture.png.data(), picture.png.size());
  }
  return picture;
}

void LarkWxAddPicture(wxDataObjectComposite& data, const LarkWxPicture& picture) {
  if (picture.svg.empty()) return;
  auto* svg = new wxCustomDataObject(wxDataFormat("image/svg+xml"));
  svg->SetData(picture.svg.size(), picture.svg.data());
  // The composite owns what is added to it, so nothing is deleted here.
  data.Add(svg);
  wxImage image;
  wxMemoryInputStream png(picture.png.data(), picture.png.size());
  // Pixels that cannot be decoded leave the SVG as the only format.
  if (image.LoadFile(png, wxBITMAP_TYPE_PNG)) data.Add(new wxBitmapDataObject(wxBitmap(image)));
}

bool LarkWxCopyObjectsAsPicture(CLarkRunView& view, const std::vector<CLarkOb*>& objects) {
  const LarkWxPicture picture = LarkWxDrawObjectsPicture(view, objects);
  if (picture.svg.empty()) return false;
  // The locker holds the clipboard open until the function returns, so it must outlive the SetData
  // call.
  wxClipboardLocker locker;
  if (!locker) return false;
  auto* both = new wxDataObjectComposite;
  LarkWxAddPicture(*both, picture);
  // The clipboard takes ownership of the data object, so it must not be deleted or used
  // afterwards.
  return wxTheClipboard->SetData(both);
}
