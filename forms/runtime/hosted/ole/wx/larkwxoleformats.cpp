/*
 * Converts between LarkTransferData and the toolkit's data objects, clipboard and images. Pictures
 * are held as packed DIBs on the form side, and go out both as a toolkit bitmap and as a BMP file.
 * On reading, the bitmap or the BMP file becomes a packed DIB again, and a picture that cannot be
 * converted leaves its field unset. Asking the clipboard for formats alone sets empty values as
 * marks.
 */
#include "forms/runtime/hosted/ole/wx/larkwxoleformats.h"

#include "base/images/pvimageheader.h"
#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/wx/larkwxdc.h"
#include "platform/wx/pvwxtext.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

namespace {

// Copies the bytes out, because the buffer belongs to the data object and goes with it.
std::vector<PVUInt8> bytesOf(const wxCustomDataObject& object) {
  const auto* data = static_cast<const PVUInt8*>(object.GetData());
  return std::vector<PVUInt8>(data, data + object.GetSize());
}

wxCustomDataObject* customObject(const wxDataFormat& format, std::span<const PVUInt8> bytes) {
  auto* object = new wxCustomDataObject(format);
  // SetData makes its own copy, so the bytes need not outlive this call.
  object->SetData(bytes.size(), bytes.data());
  return object;
}

// The colours of the image, pixels that let the page show through laid over white.
LarkPixels colorsOverWhite(const wxImage& image) {
  LarkPixels pixels = LarkWxImageColors(image);
  if (!image.HasAlpha()) return pixels;
  const unsigned char* alpha = image.GetAlpha();
  // Mixes one 8-bit channel with white; adding 127 before the division rounds to the nearest
  // value. A channel of 0 at opacity 128 gives (0 + 255 * 127 + 127) / 255 = 127. Opacity 255
  // keeps the channel and opacity 0 gives 255.
  const auto blend = [](LarkColor colour, int shift, unsigned opacity) {
    const unsigned channel = (colour >> shift) & 0xFF;
    return LarkColor((channel * opacity + 255 * (255 - opacity) + 127) / 255) << shift;
  };
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    const LarkColor colour = pixels.colors[i];
    // The alpha values are matched to the colours by index, so both must list the pixels in the
    // same order.
    pixels.colors[i] = blend(colour, 0, alpha[i]) | blend(colour, 8, alpha[i]) | blend(colour, 16, alpha[i]);
  }
  return pixels;
}

}  // namespace

const wxDataFormat& LarkWxPrivateFormat() {
  // Made at the first call and not at program start, then shared by later calls.
  static const wxDataFormat format(wxString::FromUTF8(kLarkPrivateFormatName.data(), kLarkPrivateFormatName.size()));
  return format;
}

const wxDataFormat& LarkWxBmpFormat() {
  static const wxDataFormat format("image/bmp");
  return format;
}

std::optional<std::vector<PVUInt8>> LarkWxPackedDibOf(const wxImage& image) {
  // IsOk comes first because an invalid image has no size to ask for. The size is checked before
  // the pixels are copied and converted.
  if (!image.IsOk() || !pvIsSaneImageSize(PVUInt32(image.GetWidth()), PVUInt32(image.GetHeight())))
    return std::nullopt;
  CDib dib;
  if (!dib.CreateFromPixels(colorsOverWhite(image), 24)) return std::nullopt;
  return dib.CopyToPackedDib();
}

wxImage LarkWxImageOfPackedDib(std::span<const PVUInt8> packed) {
  CDib dib;
  // Failure is told by an image that is not Ok, so callers must test it before making a bitmap.
  if (!dib.CreateFromPackedDib(packed)) return wxImage();
  const LarkPixels pixels = dib.GetPixels();
  return pixels.Empty() ? wxImage() : LarkWxImageOf(pixels);
}

std::optional<std::vector<PVUInt8>> LarkWxPackedDibOfBmpFile(std::span<const PVUInt8> file) {
  CDib dib;
  if (!dib.SetFileImage(std::vector<PVUInt8>(file.begin(), file.end()))) return std::nullopt;
  return dib.CopyToPackedDib();
}

// The caller owns the result until it passes it on. A record with nothing set gives a composite
// without formats.
wxDataObjectComposite* LarkWxMakeDataObject(const LarkTransferData& data) {
  auto* composite = new wxDataObjectComposite;  // the first object added is the preferred one
  if (data.objects) composite->Add(customObject(LarkWxPrivateFormat(), *data.objects));
  if (data.dib) {
    const wxImage image = LarkWxImageOfPackedDib(*data.dib);
    // The two picture forms are tried separately: a DIB that cannot be turned into an image may
    // still go out as a BMP file.
    if (image.IsOk()) composite->Add(new wxBitmapDataObject(wxBitmap(image)));
    const std::vector<PVUInt8> file = LarkDibFileImage(*data.dib);
    if (!file.empty()) composite->Add(customObject(LarkWxBmpFormat(), file));
  }
  if (data.text) composite->Add(new wxTextDataObject(pvToWx(*data.text)));
  return composite;
}

LarkTransferData LarkWxReadDataObject(wxDataObjectComposite& object, const wxDataFormat& format) {
  LarkTransferData data;
  wxDataObjectSimple* simple = object.GetObject(format);
  if (!simple) return data;
  // The private format and the BMP file both arrive in a wxCustomDataObject, so the format must
  // tell them apart; bitmaps and text are known by their class.
  if (format == LarkWxPrivateFormat()) {
    if (auto* custom = dynamic_cast<wxCustomDataObject*>(simple)) data.objects = bytesOf(*custom);
  } else if (format == LarkWxBmpFormat()) {
    if (auto* custom = dynamic_cast<wxCustomDataObject*>(simple)) data.dib = LarkWxPackedDibOfBmpFile(bytesOf(*custom));
  } else if (auto* bitmap = dynamic_cast<wxBitmapDataObject*>(simple)) {
    if (bitmap->GetBitmap().IsOk()) data.dib = LarkWxPackedDibOf(bitmap->GetBitmap().ConvertToImage());
  } else if (auto* text = dynamic_cast<wxTextDataObject*>(simple)) {
    data.text = pvFromWx(text->GetText());
  }
  return data;
}

LarkTransferData LarkWxReadClipboard(bool contents) {
  LarkTransferData data;
  // The locker opens the clipboard and closes it again on every return.
  wxClipboardLocker locker;
  if (!locker) return data;
  if (wxTheClipboard->IsSupported(LarkWxPrivateFormat())) {
    wxCustomDataObject own(LarkWxPrivateFormat());
    if (!contents)
      data.objects.emplace();
    else if (wxTheClipboard->GetData(own))
      data.objects = bytesOf(own);
  }
  const bool png = wxTheClipboard->IsSupported(wxDataFormat(wxDF_BITMAP));
  const bool bmp = wxTheClipboard->IsSupported(LarkWxBmpFormat());
  // Either picture format is enough for the offer. A later read can still find no picture, if
  // neither can be converted.
  if (!contents && (png || bmp)) data.dib.emplace();
  if (contents && png) {
    wxBitmapDataObject bitmap;
    if (wxTheClipboard->GetData(bitmap) && bitmap.GetBitmap().IsOk())
      data.dib = LarkWxPackedDibOf(bitmap.GetBitmap().ConvertToImage());
  }
  // The BMP file is only the second choice, read when the bitmap was missing or gave no picture.
  if (contents && bmp && !data.dib) {
    wxCustomDataObject file(LarkWxBmpFormat());
    if (wxTheClipboard->GetData(file)) data.dib = LarkWxPackedDibOfBmpFile(bytesOf(file));
  }
  if (wxTheClipboard->IsSupported(wxDataFormat(wxDF_UNICODETEXT)) || wxTheClipboard->IsSupported(wxDataFormat(wxDF_TEXT))) {
    wxTextDataObject text;
    if (!contents)
      data.text.emplace();
    else if (wxTheClipboard->GetData(text))
      data.text = pvFromWx(text.GetText());
  }
  return data;
}
