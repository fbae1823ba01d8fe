#pragma once

#include "platform/com/pvdispatch.h"

#include <string>

// A font as automation sees it (IFontDisp): its properties Name, Size (in
// points, as currency), Bold, Italic, Underline, Strikethrough, Weight and
// Charset, read and written through IDispatch.
class IFontDisp : public IDispatch {
protected:
  ~IFontDisp() = default;
};
inline constexpr IID IID_IFontDisp = pvGuid("BEF6E003-A874-101A-8BBA-00AA00300CAB");

inline constexpr DISPID DISPID_FONT_NAME = 0;
inline constexpr DISPID DISPID_FONT_SIZE = 2;
inline constexpr DISPID DISPID_FONT_BOLD = 3;
inline constexpr DISPID DISPID_FONT_ITALIC = 4;
inline constexpr DISPID DISPID_FONT_UNDER = 5;
inline constexpr DISPID DISPID_FONT_STRIKE = 6;
inline constexpr DISPID DISPID_FONT_WEIGHT = 7;
inline constexpr DISPID DISPID_FONT_CHARSET = 8;

// What a font object is made from and answers.
struct PVFontDescription {
  std::u16string name;
  CY size{0};  // 1/10,000 point
  SHORT weight = 400;
  SHORT charset = 0;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
};

// The description of a font object of ours, for hosts that show it.
class IPVFontDescription : public IUnknown {
public:
  virtual PVFontDescription Description() const = 0;

protected:
  ~IPVFontDescription() = default;
};
inline constexpr IID IID_IPVFontDescription = pvGuid("6B0C9A41-5E2D-4F73-8C1A-2D3E4F506172");

// A new font object of the description. E_POINTER for a null out pointer.
HRESULT pvCreateFontDisp(const PVFontDescription& description, IFontDisp** font);
