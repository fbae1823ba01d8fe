/*
 * Writes bytes as a resource-script block and reads the toolkit's own files. CopyResource relies
 * on LarkReadToolkitResource, which checks the name, has LarkToolkitFile build an absolute path
 * and reads it with LarkReadRegularFile. A path that cannot be built is passed on as empty text
 * and ends as no value, which stays distinct from an empty file.
 */
#include "forms/framework/util/larkrcdata.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/streams/pvtextfile.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kWordsPerLine = 5;
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string CLarkRcData::WriteBytes(std::span<const PVUInt8> bytes, std::string_view name) {
  if (bytes.empty()) return {};
  std::string block(name);
  block += " RCDATA";
  block += kLineEnd;
  block += "BEGIN";
  for (std::size_t at = 0, word = 0; at < bytes.size(); at += 2, ++word) {
    if (word % kWordsPerLine == 0) (block += kLineEnd) += '\t';
    // The low byte comes first: 0x34, 0x12 become 0x1234, and a lone last 0x34 becomes 0x0034.
    const unsigned value = bytes[at] | (at + 1 < bytes.size() ? unsigned(bytes[at + 1]) << 8 : 0u);
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x, ", value);
    block += text;
  }
  block += kLineEnd;
  block += "END";
  block += kLineEnd;
  return block;
}

std::string LarkResourceIdentifier(std::string_view path) {
  // Without a slash the search gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  // Only the last extension goes: "my.form.qft" ends as "IDU_MY.FORM".
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string identifier = "IDU_";
  // The cast matters because toupper is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (const char c : name) identifier += char(std::toupper(static_cast<unsigned char>(c)));
  return identifier;
}

std::string LarkToolkitFile(std::string_view name) {
  if (!rcIsInitialised()) return {};
  const std::u16string relative = u"QFT/" + pvFromUtf8(name);
  PVWChar* path = pvPrependPvdir(relative.c_str());
  std::string result = path ? pvToUtf8(path) : std::string();
  pvFree(path);
  // Without a data folder the name would be looked up in the current folder.
  return result.starts_with('/') ? result : std::string();
}

std::optional<std::string> LarkReadRegularFile(const std::string& path) {
  std::vector<PVUInt8> bytes;
  if (path.empty() || !pvReadFileBytes(pvFromUtf8(path).c_str(), bytes)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> LarkReadToolkitResource(std::string_view name) {
  // A resource is named, never reached by a path.
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  return LarkReadRegularFile(LarkToolkitFile(name));
}

bool CLarkRcData::CopyResource(std::string_view name, const Sink* sink, int* lineFeeds) {
  const std::optional<std::string> bytes = LarkReadToolkitResource(name);
  if (!bytes) return false;
  // The sink is tested twice because the pointer may be null and the function it points to may be
  // empty; calling an empty one would throw.
  for (std::size_t at = 0; sink && *sink && at < bytes->size(); at += 2) (*sink)(std::string_view(*bytes).substr(at, 2));
  // Adds to the counter, so the caller sets its starting value and can total several resources.
  if (lineFeeds) *lineFeeds += int(std::count(bytes->begin(), bytes->end(), '\n'));
  return true;
}
