#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PVFtpItem;

// Remote paths ("/"-separated, relative to a server's root directory) and
// the two ftp:// URL forms: the Neighborhood URL "ftp://" + server name +
// remote path, and the host URL "ftp://" + host + root directory + remote path.

// The text before the last "/"; "/" when there is none or it is empty.
std::u16string pvFtpParentPath(std::u16string_view path);
// The text after the last "/"; the whole text without one.
std::u16string pvFtpLastComponent(std::u16string_view pathOrUrl);
// The base with one "/" before the part, the final separator dropped; "/" for nothing.
std::u16string pvFtpJoinPath(std::u16string_view base, std::u16string_view part);
std::u16string pvFtpChildPath(const PVFtpItem& item, std::u16string_view name);
// With a second item, the URL of that item's path below the first; servers
// and directories end in "/".
std::u16string pvFtpItemUrl(const PVFtpItem& item, const PVFtpItem* below = nullptr);
std::u16string pvFtpMakeUrl(std::u16string_view host, std::u16string_view path);
// Empty when the server is neither a site nor in FtpConfig.xml.
std::u16string pvFtpItemHostUrl(const PVFtpItem& item, const PVFtpItem* below = nullptr);
std::u16string pvFtpHostUrl(std::u16string_view serverName, std::u16string_view path);
std::u16string pvFtpHostUrlOfUrl(std::u16string_view serverName, std::u16string_view url);
// The path part of a URL, "/" when it has none.
std::u16string pvFtpUrlPath(std::u16string_view url);
// The "/"-separated path with "." and ".." worked out and empty components
// dropped, without a leading "/". A ".." that would climb above where the
// path starts makes it none, or with clampAtStart is passed over (as a
// server does above its root).
std::optional<std::u16string> pvFtpResolveDots(std::u16string_view path, bool clampAtStart = false);

// Appends every file and folder below the local folder, breadth first, each
// folder before its contents. Symbolic links are listed, never followed.
void pvListLocalTree(std::u16string_view folder, std::vector<std::u16string>& paths);

std::u16string pvReplaceChar(std::u16string_view text, char16_t from, char16_t to);
// Less one final "\" or "/"; an empty text and a drive root such as "C:\" stay.
std::u16string pvStripTrailingSeparator(std::u16string_view text);
