#pragma once

#include "engine/clipboard/pvformatenumerator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Formats of dragged data on this desktop.
inline constexpr char16_t kFileListFormat[] = u"text/uri-list";
inline constexpr char16_t kUnicodeTextFormat[] = u"text/plain;charset=utf-8";
inline constexpr char16_t kTextFormat[] = u"text/plain";

// What a drag of the selection offers other programs: the file list first
// when the drag carries a file, then the text in Unicode and in the older
// 8-bit form.
class PVDragOffer {
public:
  enum class Answer { kOk, kBadFormat, kBadAspect };

  PVDragOffer(std::u16string text, std::u16string fileName = {});

  const std::vector<std::u16string>& Formats() const { return formats_; }
  // Whether the data can be had in the format (for the content aspect only).
  Answer QueryGetData(std::u16string_view format, bool contentAspect = true) const;
  // The bytes of a format: UTF-8 text, Latin-1 text with '?' for what it
  // cannot hold, or the file's URI line. None for a format not offered or
  // without text.
  std::optional<std::string> GetData(std::u16string_view format) const;
  // Formats to read; other directions have none.
  std::unique_ptr<PVFormatEnumerator> EnumFormats(bool forReading) const;

  const std::u16string& Text() const { return text_; }

private:
  std::u16string text_;
  std::u16string fileName_;
  std::vector<std::u16string> formats_;
};
