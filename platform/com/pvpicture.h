#pragma once

#include "platform/com/pvdispatch.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture as automation sees it: its properties Handle, Type, Width and
// Height (in HIMETRIC units) read through IDispatch.
class IPictureDisp : public IDispatch {
protected:
  ~IPictureDisp() = default;
};

inline constexpr IID IID_IPictureDisp = pvGuid("7BF80981-BF32-101A-8BBB-00AA00300CAB");
inline constexpr DISPID DISPID_PICT_HANDLE = 0;
inline constexpr DISPID DISPID_PICT_WIDTH = 3;
inline constexpr DISPID DISPID_PICT_HEIGHT = 4;
inline constexpr DISPID DISPID_PICT_TYPE = 5;
inline constexpr SHORT PICTYPE_NONE = 0;
inline constexpr SHORT PICTYPE_BITMAP = 1;
inline constexpr SHORT PICTYPE_METAFILE = 2;
inline constexpr SHORT PICTYPE_ICON = 3;
inline constexpr SHORT PICTYPE_ENHMETAFILE = 4;

// The image file a picture object shows, for the code that draws it (the
// toolkit decodes it: PNG, BMP, icon and cursor files; a metafile's records
// are kept but not drawn).
class IPVPictureImage : public IUnknown {
public:
  virtual const std::vector<std::uint8_t>& ImageBytes() const = 0;

protected:
  ~IPVPictureImage() = default;
};
inline constexpr IID IID_IPVPictureImage = pvGuid("5A1C0E2B-71C7-4E4B-9B55-3F1C2A7D0B01");

// A new icon picture of a PNG file. E_POINTER for a null out pointer; the
// failure of reading the file (from errno) when it cannot be read or is no PNG image.
HRESULT pvCreateIconPicture(const std::string& pngPath, IPictureDisp** picture);
// A new picture of the type holding the file's bytes, width x height pixels
// at 96 an inch; a type of none holds no bytes. E_POINTER for a null out pointer.
HRESULT pvCreatePicture(SHORT type, std::vector<std::uint8_t> bytes, std::uint32_t width, std::uint32_t height,
                        IPictureDisp** picture);
