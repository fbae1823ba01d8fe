/*
 * Opens a ZIP package and hands out its parts as raw bytes or as parsed XML, with helpers for
 * finding elements and attributes in the result. Load goes through Bytes, so both report a
 * missing, oversized or damaged part in the same way. Functions that can fail fill the caller's
 * failure with a message number and a detail; on success they leave it untouched.
 */
#include "wordimport/readers/pvwordpackage.h"

#include "platform/text/pvutf.h"
#include "wordimport/readers/pvwordreadmessages.h"

std::unique_ptr<PVWordPackage> PVWordPackage::Open(const std::string& path, PVWordReadFailure& failure) {
  std::unique_ptr<PVZipArchive> archive = PVZipArchive::Open(path);
  if (!archive) {
    failure = {kPVWordMsgNotAnArchive, u""};
    return nullptr;
  }
  return std::unique_ptr<PVWordPackage>(new PVWordPackage(std::move(archive)));
}

std::optional<std::string> PVWordPackage::Bytes(std::string_view part, PVWordReadFailure& failure) {
  std::string bytes;
  // The archive delivers the part in chunks, gathered here; after a failed read whatever was
  // gathered is dropped with the local string.
  const PVZipReadResult result = archive_->Read(part, [&bytes](std::span<const char> chunk) {
    bytes.append(chunk.data(), chunk.size());
    return true;
  });
  switch (result) {
    case PVZipReadResult::kRead:
      return bytes;
    case PVZipReadResult::kTooLarge:
      failure = {kPVWordMsgPartTooLarge, pvFromUtf8(part)};
      break;
    case PVZipReadResult::kNotFound:
      failure = {kPVWordMsgPartMissing, pvFromUtf8(part)};
      break;
    default:
      failure = {kPVWordMsgArchiveDamaged, pvFromUtf8(part)};
      break;
  }
  return std::nullopt;
}

bool PVWordPackage::Load(std::string_view part, PVXmlDomDocument& document, PVWordReadFailure& failure) {
  // Bytes has already filled the failure when it returns nothing, so it is passed on unchanged.
  const std::optional<std::string> bytes = Bytes(part, failure);
  if (!bytes) return false;
  // The part is decoded as UTF-8 before the parser sees it, whatever encoding its XML declaration
  // names.
  if (document.loadXML(pvFromUtf8(*bytes))) return true;
  failure = {kPVWordMsgPartNotXml, pvFromUtf8(part) + u": " + document.parseError().reason};
  return false;
}

std::u16string pvWordAttribute(const PVXmlDomNode& node, std::u16string_view name) {
  // A missing attribute and one with an empty value look the same to the caller.
  std::optional<std::u16string> value = node.getAttribute(name);
  return value ? std::move(*value) : std::u16string();
}

bool pvWordIs(const PVXmlDomNode& node, std::u16string_view prefix, std::u16string_view local) {
  // This compares the prefix as written in the document, not the namespace it is bound to.
  return node.nodeType() == kPVXmlDomElement && node.prefix() == prefix && node.baseName() == local;
}

PVXmlDomNode pvWordChild(const PVXmlDomNode& node, std::u16string_view prefix, std::u16string_view local) {
  const PVXmlDomNodeList children = node.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i)
    if (pvWordIs(children.item(i), prefix, local)) return children.item(i);
  return PVXmlDomNode();
}
