#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A descriptions page: an HTML file of UTF-16 little-endian text without a
// byte-order mark that keeps the long descriptions of images, applets and
// objects, one section per described file in front of "</BODY>":
//   <P><A NAME="file"></A></P><H3>heading</H3><P>description</P>
// The descriptions are kept on one line each and escaped as element content.

enum class PVDescribedKind : PVInt32 { kImage = 1, kApplet = 2, kObject = 3 };

// Message numbers of what can go wrong with a page; each is shown with 4652.
inline constexpr PVUInt16 kDescriptionCannotWrite = 4651;
inline constexpr PVUInt16 kDescriptionProblemDetail = 4652;
inline constexpr PVUInt16 kDescriptionCannotRead = 4653;
inline constexpr PVUInt16 kDescriptionNotAPage = 4654;
inline constexpr PVUInt16 kDescriptionWriteFailed = 4655;

// The name a section goes by: the text after the last "/" or "\".
std::u16string_view pvDescribedFileName(std::u16string_view file);
// The page a description goes to first: the page already linked, else the
// configured one, else the file without its extension plus "-desc.htm".
std::u16string pvProposedDescriptionPage(std::u16string_view elementFile, std::u16string_view linkedPage,
                                         std::u16string_view configuredPage);

class PVDescriptionPage {
public:
  // The section of the file on the page at the path. 0 when it was read (or
  // the file is missing or empty and a new page is begun), else the message
  // number of the problem; then there is no page.
  PVUInt16 Read(std::u16string_view path, std::u16string_view elementFile, PVDescribedKind kind);
  bool HasPage() const { return page_.has_value(); }
  // The section's description, empty for a new one.
  const std::u16string& GetDescription() const { return description_; }
  // Writes the page with the section's description (line breaks dropped)
  // by replacing the file whole: 0, else the message number of the failure.
  // Without a page nothing is written and the answer is 4651.
  PVUInt16 Write(std::u16string_view path, std::u16string_view description) const;
  // The text the page would be written with.
  std::u16string Compose(std::u16string_view description) const;

private:
  PVUInt16 FindSection(std::u16string_view elementFile, PVDescribedKind kind);

  std::optional<std::u16string> page_;
  std::u16string description_;
  std::u16string newSectionHeader_;  // empty when the page has the file's section
  std::size_t sectionEnd_ = 0;       // just after the section's "</H3>", or at "</BODY>"
  std::size_t rest_ = 0;             // where the text after the section begins
};
