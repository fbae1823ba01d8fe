/*
 * Finds the name a DTD's customization goes by, walking from the DTD down through the DTDs it is
 * layered on. At each step the file's stem is tried; failing that, the file is read, a scan picks
 * its first reference to an external parameter entity, and the resolver turns that into the path
 * of the next layer. The scan works on raw bytes and expands no entities, so references inside an
 * entity's replacement text are not followed.
 */
#include "parser/dtd/pvdtdlayers.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "model/customization/pvcustomizationfolders.h"
#include "parser/catalogs/pventityresolver.h"
#include "platform/text/pvutf.h"

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// Counts the layers below the starting DTD, so up to nine names are tried. It also ends a chain
// that loops, such as A to B to A.
constexpr int kMaxLayers = 8;

// A scan of DTD text at declaration level: comments, processing
// instructions and literals are passed over; marked sections are entered.
class DtdScan {
public:
  // Only a view is kept: the text must outlive the scan.
  explicit DtdScan(std::string_view text) : text_(text) {}

  std::optional<PVDtdLayerRef> FirstExternalReference() {
    while (pos_ < text_.size()) {
      // The longer openings are tested before the bare "<!", which would match them too.
      if (Starts("<!--")) SkipPast("-->");
      else if (Starts("<?")) SkipPast("?>");
      else if (Starts("<![")) SkipPast("[", 3);  // the status keyword; the content is scanned
      else if (Starts("]]>")) pos_ += 3;
      else if (Starts("<!ENTITY")) ReadEntityDeclaration();
      else if (Starts("<!")) SkipDeclaration();
      else if (text_[pos_] == '%' && pos_ + 1 < text_.size() && IsNameChar(text_[pos_ + 1])) {
        ++pos_;
        const std::string name = Name();
        if (pos_ < text_.size() && text_[pos_] == ';') ++pos_;
        // An internal or undeclared name is passed over and the scan goes on, so "%local; %base;"
        // can still yield base.
        if (const auto found = external_.find(name); found != external_.end()) return found->second;
      } else {
        ++pos_;
      }
    }
    return std::nullopt;
  }

private:
  // Bytes from 0x80 up count as name characters, which keeps multi-byte UTF-8 names whole.
  static bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  bool Starts(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }
  // Goes to the end of the text when nothing closes. `from` steps over the opening where it could
  // pass for the closing: in "-- x -->" a search from 0 would find the opening itself, while from
  // 2 it finds offset 5 and stops at 7, on the ">".
  void SkipPast(std::string_view end, std::size_t from = 0) {
    const std::size_t found = text_.find(end, pos_ + from);
    pos_ = found == std::string_view::npos ? text_.size() : found + end.size();
  }
  void SkipSpace() {
    while (pos_ < text_.size()) {
      if (std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      else if (Starts("--")) SkipPast("--", 2);  // an SGML comment inside a declaration
      else break;
    }
  }
  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  // An empty literal gives an empty string, a missing one gives no value; callers tell the two
  // apart. An unclosed literal runs to the end of the text.
  std::optional<std::string> Literal() {
    SkipSpace();
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return std::nullopt;
    const char quote = text_[pos_++];
    const std::size_t end = text_.find(quote, pos_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string value(text_.substr(pos_, stop - pos_));
    pos_ = stop == text_.size() ? stop : stop + 1;
    return value;
  }
  // To the declaration's closing ">", passing over its literals.
  void SkipDeclaration() {
    pos_ += 2;
    while (pos_ < text_.size() && text_[pos_] != '>') {
      if (text_[pos_] == '"' || text_[pos_] == '\'') Literal();
      else if (Starts("--")) SkipPast("--", 2);
      else ++pos_;
    }
    if (pos_ < text_.size()) ++pos_;
  }
  void ReadEntityDeclaration() {
    const std::size_t start = pos_;
    pos_ += 8;
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '%') {
      ++pos_;
      SkipSpace();
      const std::string name = Name();
      SkipSpace();
      const std::string keyword = Name();
      PVDtdLayerRef ref;
      bool external = false;
      if (keyword == "PUBLIC" || keyword == "public") {
        // Each call moves the position, so the public identifier has to be read first. The system
        // identifier may be absent and is then left empty.
        const auto publicId = Literal();
        const auto systemId = Literal();
        external = publicId.has_value();
        ref = {pvFromUtf8(publicId.value_or("")), pvFromUtf8(systemId.value_or(""))};
      } else if (keyword == "SYSTEM" || keyword == "system") {
        const auto systemId = Literal();
        external = systemId.has_value();
        ref.systemId = pvFromUtf8(systemId.value_or(""));
      }
      // The first declaration of an entity is the one that holds.
      if (!name.empty() && declared_.insert(name).second && external) external_.emplace(name, std::move(ref));
    }
    // Back to the start, so that the declaration's end is found the same way however much of it
    // was understood.
    pos_ = start;
    SkipDeclaration();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  // Holds internal parameter entities as well: an internal declaration of a name keeps a later
  // external one out of external_.
  std::set<std::string> declared_;
  std::map<std::string, PVDtdLayerRef> external_;
};

std::optional<std::u16string> layerBelow(const std::u16string& dtdPath, bool xml) {
  std::vector<PVUInt8> bytes;
  if (!pvReadFileBytes(dtdPath.c_str(), bytes)) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::optional<PVDtdLayerRef> ref = pvFirstExternalParamRef(text);
  if (!ref) return std::nullopt;
  // The layer's own path is the base for its relative system identifiers, and an empty identifier
  // is passed as null.
  const std::unique_ptr<PVWChar, PVFreeDeleter> file(pvResolveExternalEntityFile(
      kResolveEntity, nullptr, ref->publicId.empty() ? nullptr : ref->publicId.c_str(),
      ref->systemId.empty() ? nullptr : ref->systemId.c_str(), dtdPath.c_str(), nullptr, xml));
  if (!file) return std::nullopt;
  return std::u16string(file.get());
}

}  // namespace

std::optional<PVDtdLayerRef> pvFirstExternalParamRef(std::string_view dtdText) {
  return DtdScan(dtdText).FirstExternalReference();
}

std::u16string pvCustomizationNameOfDtd(std::u16string_view dtdPath, bool xml) {
  const std::u16string own = pvFileStem(dtdPath);
  std::u16string layer(dtdPath);
  for (int depth = 0; depth <= kMaxLayers; ++depth) {
    const std::u16string name = pvFileStem(layer);
    if (pvHasShippedCustomization(name)) return name;
    const std::optional<std::u16string> below = layerBelow(layer, xml);
    // A DTD that resolves to itself ends the walk at once; longer loops run until the depth limit.
    if (!below || *below == layer) break;
    layer = *below;
  }
  return own;
}
