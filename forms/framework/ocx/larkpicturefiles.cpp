/*
 * Loads picture files into memory, each loader checking the extension, reading the whole file and
 * testing its content before answering. The bytes are kept in file form, apart from a placeable
 * metafile's leading header, which is cut off. A refused file gives nullopt, with no reason told.
 */
#include "forms/framework/ocx/larkpicturefiles.h"

#include "forms/framework/bitmaps/larkdib.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kMinPathLength = 5;
constexpr PVUInt32 kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeader = 22;
constexpr std::size_t kMetaHeaderBytes = 18;

// Compares the last four characters in lower case, so extensions are given as a dot and three
// lower-case letters: "a.BMP" has 5 characters and matches ".bmp". The length test also keeps
// size() - 4 from wrapping below zero.
bool endsWithAny(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (path.size() < kMinPathLength) return false;
  std::string tail(path.substr(path.size() - 4));
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return std::find(extensions.begin(), extensions.end(), tail) != extensions.end();
}

// A file that cannot be opened gives nullopt; an empty one gives an empty vector, which the
// metafile and cursor loaders refuse by size.
std::optional<std::vector<PVUInt8>> readWhole(std::string_view path) {
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) return std::nullopt;
  return std::vector<PVUInt8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What the system's loader takes: a standard metafile's header (memory or
// disk type, a header of 9 words, version 1 or 3).
bool isStandardMetafile(const std::vector<PVUInt8>& bytes) {
  if (bytes.size() < kMetaHeaderBytes) return false;
  const PVUInt32 type = LarkDibRead16(bytes, 0), words = LarkDibRead16(bytes, 2), version = LarkDibRead16(bytes, 4);
  return (type == 1 || type == 2) && words == 9 && (version == 0x100 || version == 0x300);
}

}  // namespace

std::optional<LarkPictureFile> LarkLoadBitmapFile(std::string_view path) {
  if (!endsWithAny(path, {".bmp", ".dib"})) return std::nullopt;
  std::optional<std::vector<PVUInt8>> bytes = readWhole(path);
  if (!bytes) return std::nullopt;
  CDib dib;
  LarkColor transparent = -1;
  // CDib reads the file a second time, to show that it decodes and to learn its size; the decoded
  // pixels are then dropped and the raw bytes kept.
  if (!dib.ReadFile(std::string(path), transparent)) return std::nullopt;
  const LarkPixels pixels = dib.GetPixels();
  if (pixels.Empty()) return std::nullopt;
  return LarkPictureFile{1, std::move(*bytes), PVUInt32(pixels.width), PVUInt32(pixels.height)};
}

std::optional<LarkPictureFile> LarkLoadMetafileFile(std::string_view path) {
  if (!endsWithAny(path, {".wmf"})) return std::nullopt;
  std::optional<std::vector<PVUInt8>> bytes = readWhole(path);
  if (!bytes) return std::nullopt;
  if (isStandardMetafile(*bytes)) return LarkPictureFile{2, std::move(*bytes), kLarkMetafileExtent, kLarkMetafileExtent};
  if (bytes->size() < kPlaceableHeader || LarkDibRead32(*bytes, 0) != kPlaceableKey) return std::nullopt;
  std::vector<PVUInt8> standard(bytes->begin() + std::ptrdiff_t(kPlaceableHeader), bytes->end());
  return LarkPictureFile{2, std::move(standard), kLarkMetafileExtent, kLarkMetafileExtent};
}

std::optional<LarkPictureFile> LarkLoadCursorFile(std::string_view path) {
  if (!endsWithAny(path, {".ico", ".cur"})) return std::nullopt;
  std::optional<std::vector<PVUInt8>> bytes = readWhole(path);
  // An icon directory: reserved 0, type 1 (icon) or 2 (cursor), a count, then 16-byte entries.
  constexpr std::size_t kDirectory = 6, kEntry = 16;
  if (!bytes || bytes->size() < kDirectory + kEntry || LarkDibRead16(*bytes, 0) != 0) return std::nullopt;
  const PVUInt32 type = LarkDibRead16(*bytes, 2), count = LarkDibRead16(*bytes, 4);
  // The directory must hold all the entries it counts: 2 images need 6 + 2 * 16 = 38 bytes.
  if ((type != 1 && type != 2) || count == 0 || bytes->size() < kDirectory + count * kEntry) return std::nullopt;
  // The size is the first entry's alone; a byte cannot hold 256, so 0 stands for it.
  const PVUInt32 width = (*bytes)[kDirectory] ? (*bytes)[kDirectory] : 256;
  const PVUInt32 height = (*bytes)[kDirectory + 1] ? (*bytes)[kDirectory + 1] : 256;
  return LarkPictureFile{3, std::move(*bytes), width, height};
}
