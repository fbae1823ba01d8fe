#pragma once

#include "forms/runtime/hosted/ole/larkoletransfer.h"

#include <optional>
#include <span>
#include <vector>

class wxDataFormat;
class wxDataObjectComposite;
class wxImage;

// The form views' exchange formats as the toolkit offers and takes them:
// the private format under its registered name, text, and pictures as PNG
// (the toolkit's bitmap format) and as BMP files.
const wxDataFormat& LarkWxPrivateFormat();
const wxDataFormat& LarkWxBmpFormat();

// A data object of what the record holds, the private format preferred,
// then the picture, then the text.
wxDataObjectComposite* LarkWxMakeDataObject(const LarkTransferData& data);
// The record's formats that the data object was given, as the object
// holds them; other formats and unreadable pictures are left out.
LarkTransferData LarkWxReadDataObject(wxDataObjectComposite& object, const wxDataFormat& format);
// What the clipboard holds in those formats (with `contents` false only
// which of them it offers); nothing when it cannot be opened.
LarkTransferData LarkWxReadClipboard(bool contents);

// Pictures between the toolkit and the form views: a packed 24-bit DIB of
// the image (none for an image of no or too many pixels), and the image of
// a packed DIB or a BMP file image (not Ok when it cannot be read).
std::optional<std::vector<PVUInt8>> LarkWxPackedDibOf(const wxImage& image);
wxImage LarkWxImageOfPackedDib(std::span<const PVUInt8> packed);
std::optional<std::vector<PVUInt8>> LarkWxPackedDibOfBmpFile(std::span<const PVUInt8> file);
