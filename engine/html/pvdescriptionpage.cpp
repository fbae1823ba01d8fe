/*
 * Reads a descriptions page, finds the section of one file in it and writes the page back with a
 * new description. Read loads the text and calls FindSection, which records two offsets: where the
 * kept front part ends and where the kept rest begins. Compose puts the new paragraph between
 * them, and Write stores the result. The offsets mean something only while page_ holds a text, so
 * a failed Read drops the page and Write then refuses.
 */
#include "engine/html/pvdescriptionpage.h"

#include "base/core/pvmessages.h"
#include "base/streams/pvreplacingfile.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvpath.h"
#include "engine/html/pvmarkuptext.h"

#include <unistd.h>

#include <vector>

namespace {

constexpr std::u16string_view kNewPage =
    u"<HTML><HEAD><META CONTENT=\"ACCESSIBILITY DESCRIPTIONS\"><TITLE></TITLE></HEAD><BODY></BODY></HTML>";
// Has no closing quote, so content that goes on after these words is accepted as well. kNewPage
// contains this text, so a page begun here is recognised when it is read again.
constexpr std::u16string_view kRecognition = u"META CONTENT=\"ACCESSIBILITY DESCRIPTIONS";
constexpr std::u16string_view kSectionStart = u"<P><A NAME=\"";
constexpr std::u16string_view kHeadingEnd = u"</H3>";
constexpr std::u16string_view kBodyEnd = u"</BODY>";
constexpr std::u16string_view kParagraphStart = u"<P>";
constexpr std::u16string_view kParagraphEnd = u"</P>";

PVUInt16 labelMessageOf(PVDescribedKind kind) {
  switch (kind) {
    case PVDescribedKind::kImage: return 4645;
    case PVDescribedKind::kApplet: return 4646;
    case PVDescribedKind::kObject: return 4647;
  }
  return 4648;
}

// Joins byte pairs with the low byte first: 0x3C 0x00 becomes "<". An odd last byte is dropped and
// a zero character becomes a blank.
std::u16string fromUtf16le(const std::vector<PVUInt8>& bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t c = char16_t(bytes[i] | (bytes[i + 1] << 8));
    text += c == 0 ? u' ' : c;
  }
  return text;
}

std::vector<PVUInt8> toUtf16le(std::u16string_view text) {
  std::vector<PVUInt8> bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t c : text) {
    bytes.push_back(PVUInt8(c & 0xFF));
    bytes.push_back(PVUInt8(c >> 8));
  }
  return bytes;
}

// Keeps the description on one line; the breaks vanish without a blank in their place, so "a",
// line feed, "b" becomes "ab".
std::u16string withoutLineBreaks(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text)
    if (c != u'\n' && c != u'\r') out += c;
  return out;
}

}  // namespace

std::u16string_view pvDescribedFileName(std::u16string_view file) {
  const std::size_t slash = file.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? file : file.substr(slash + 1);
}

std::u16string pvProposedDescriptionPage(std::u16string_view elementFile, std::u16string_view linkedPage,
                                         std::u16string_view configuredPage) {
  if (!linkedPage.empty()) return std::u16string(linkedPage);
  if (!configuredPage.empty()) return std::u16string(configuredPage);
  std::u16string_view stem = elementFile;
  const std::size_t slash = stem.find_last_of(u"/\\");
  const std::size_t dot = stem.rfind(u'.');
  // A dot counts as the start of an extension only after the last slash: "img/cat.gif" gives
  // "img/cat-desc.htm", but "v1.2/cat" gives "v1.2/cat-desc.htm".
  if (dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash))
    stem = stem.substr(0, dot);
  return std::u16string(stem) + u"-desc.htm";
}

PVUInt16 PVDescriptionPage::Read(std::u16string_view path, std::u16string_view elementFile, PVDescribedKind kind) {
  // Clears what an earlier Read left, so one object can be used for several files in turn.
  description_.clear();
  page_.reset();
  newSectionHeader_.clear();
  const std::string native = pvNativePath(path);
  std::vector<PVUInt8> bytes;
  const bool exists = ::access(native.c_str(), F_OK) == 0;
  if (exists && !pvReadFileBytes(std::u16string(path).c_str(), bytes)) return kDescriptionCannotRead;
  // Fewer than two bytes cannot hold one character, so a missing file, an empty one and a single
  // byte all begin a new page. Write access is not tested on this way; a failure shows up in
  // Write.
  if (bytes.size() < 2) {
    page_ = std::u16string(kNewPage);
    return FindSection(elementFile, kind);
  }
  page_ = fromUtf16le(bytes);
  if (page_->find(kRecognition) == std::u16string::npos) {
    page_.reset();
    return kDescriptionNotAPage;
  }
  if (const PVUInt16 problem = FindSection(elementFile, kind)) return problem;
  // Tells the user before any editing that the page could not be saved.
  if (::access(native.c_str(), R_OK | W_OK) != 0) {
    page_.reset();
    return kDescriptionCannotWrite;
  }
  return 0;
}

// Needs page_ to be set. On a problem it drops the page itself, so Read can pass the number
// straight on.
PVUInt16 PVDescriptionPage::FindSection(std::u16string_view elementFile, PVDescribedKind kind) {
  const std::u16string& page = *page_;
  const std::u16string name = pvEscapeAttributeValue(pvDescribedFileName(elementFile));
  // The closing quote belongs to the search text, so a section named "cat.gif.old" is not taken
  // for "cat.gif". The name is escaped the way it is written into the header, or names with
  // special characters would not be found.
  const std::size_t section = page.find(std::u16string(kSectionStart) + name + u"\"");
  const std::size_t body = page.find(kBodyEnd);
  if (section == std::u16string::npos) {
    if (body == std::u16string::npos) {
      page_.reset();
      return kDescriptionNotAPage;
    }
    // Both offsets at "</BODY>" mean that nothing is replaced: the new section is inserted there,
    // after the existing ones.
    sectionEnd_ = rest_ = body;
    const std::u16string heading =
        pvEscapeContentText(std::u16string(pvLoadMessage(labelMessageOf(kind))) + std::u16string(pvDescribedFileName(elementFile)));
    // The name is escaped as an attribute value in the anchor and as element content in the
    // heading.
    newSectionHeader_ = std::u16string(kSectionStart) + name + u"\"></A></P><H3>" + heading + u"</H3>";
    return 0;
  }
  const std::size_t headingEnd = page.find(kHeadingEnd, section);
  if (headingEnd == std::u16string::npos) {
    page_.reset();
    return kDescriptionNotAPage;
  }
  sectionEnd_ = headingEnd + kHeadingEnd.size();
  rest_ = page.find(kSectionStart, sectionEnd_);
  // The last section has no other behind it, so it ends at "</BODY>".
  if (rest_ == std::u16string::npos) rest_ = page.find(kBodyEnd, sectionEnd_);
  if (rest_ == std::u16string::npos) {
    page_.reset();
    return kDescriptionNotAPage;
  }
  // The section's text lies between its "<P>" and "</P>".
  const std::size_t from = sectionEnd_ + kParagraphStart.size();
  // With sectionEnd_ 200 and rest_ 215, the text runs from 203 to 211, 8 characters. For an empty
  // "<P></P>" rest_ is 207, both ends are 203 and the description stays empty.
  const std::size_t to = rest_ >= kParagraphEnd.size() ? rest_ - kParagraphEnd.size() : 0;
  if (to > from) description_ = pvUnescapeContentText(std::u16string_view(page).substr(from, to - from));
  return 0;
}

std::u16string PVDescriptionPage::Compose(std::u16string_view description) const {
  if (!page_) return {};
  const std::u16string_view page = *page_;
  // Everything between sectionEnd_ and rest_ is replaced. newSectionHeader_ is empty for an
  // existing section, whose header is already part of the front.
  return std::u16string(page.substr(0, sectionEnd_)) + newSectionHeader_ + std::u16string(kParagraphStart) +
         pvEscapeContentText(withoutLineBreaks(description)) + std::u16string(kParagraphEnd) +
         std::u16string(page.substr(rest_));
}

// Leaves page_ and the offsets as Read set them, so a second Write composes from the text that was
// read, not from the first result.
PVUInt16 PVDescriptionPage::Write(std::u16string_view path, std::u16string_view description) const {
  if (!page_) return kDescriptionCannotWrite;
  PVReplacingFile file(pvNativePath(path));
  if (!file.IsOpen()) return kDescriptionCannotWrite;
  const std::vector<PVUInt8> bytes = toUtf16le(Compose(description));
  if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) return kDescriptionWriteFailed;
  return 0;
}
