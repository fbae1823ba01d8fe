/*
 * Picks a reader by looking at a file's first bytes, its package contents and its extension, then
 * fills the story through that reader. Formats without a reader here are converted to .docx first
 * and then follow the .docx path.
 */
#include "wordimport/readers/pvwordopen.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "wordimport/readers/pvdocxreader.h"
#include "wordimport/readers/pvodtreader.h"
#include "wordimport/readers/pvwordconverter.h"
#include "wordimport/readers/pvwordreadmessages.h"

#include <fstream>

namespace {

enum class Kind { kDocx, kOdt, kConverted, kUnknown };

std::string lowerExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "/a.b/file" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return extension;
}

// Package contents are tested before the extension, so a .docx package named report.doc is still
// read directly. If the package cannot be opened, the later tests decide.
Kind kindOf(const std::string& path) {
  char head[4] = {};
  std::ifstream file(path, std::ios::binary);
  file.read(head, sizeof head);
  const std::string extension = lowerExtension(path);
  if (file.gcount() == 4 && head[0] == 'P' && head[1] == 'K') {
    PVWordReadFailure ignored;
    if (std::unique_ptr<PVWordPackage> package = PVWordPackage::Open(path, ignored)) {
      if (package->Has("content.xml") && !package->Has("word/document.xml")) return Kind::kOdt;
      return Kind::kDocx;
    }
  }
  if (extension == "doc" || extension == "rtf" || extension == "dot" || extension == "wpd") return Kind::kConverted;
  if (file.gcount() == 4 && static_cast<unsigned char>(head[0]) == 0xD0 && static_cast<unsigned char>(head[1]) == 0xCF)
    return Kind::kConverted;  // a compound file: the older binary format
  if (file.gcount() >= 4 && std::string(head, 4) == "{\\rt") return Kind::kConverted;
  // Reached without a usable package; the named reader is still chosen, so the failure comes from
  // it and not as an unknown kind.
  if (extension == "docx" || extension == "odt") return extension == "odt" ? Kind::kOdt : Kind::kDocx;
  return Kind::kUnknown;
}

}  // namespace

bool pvOpenWordFile(const std::string& path, PVWordStory& story, PVWordReadFailure& failure) {
  switch (kindOf(path)) {
    case Kind::kDocx:
      return pvReadDocx(path, story, failure);
    case Kind::kOdt:
      return pvReadOdt(path, story, failure);
    case Kind::kConverted:
      // Capturing by reference works because the callback runs before pvConvertToDocx returns.
      return pvConvertToDocx(path, [&](const std::string& converted) { return pvReadDocx(converted, story, failure); },
                             failure);
    case Kind::kUnknown:
      break;
  }
  failure = {kPVWordMsgUnknownKind, u""};
  return false;
}

std::u16string pvWordFailureText(const PVWordReadFailure& failure, const std::u16string& path) {
  return pvMessageWith(static_cast<std::uint16_t>(failure.message), path, failure.detail);
}
