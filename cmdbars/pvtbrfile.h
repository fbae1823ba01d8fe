#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PVCmdBars;
class PVTbrWriter;
struct PVMenuBuildRules;

// The command-bar file (".tbr"): one set of bars as XML the program writes
// itself. For built-in bars and controls it records only what differs from
// the built-in definition; for the user's it records everything. Buttons,
// edit fields, combo boxes and pop-up menus with their submenus and items
// are read and written; other control elements are passed over when read.
namespace pvtbr {

inline constexpr std::uint32_t kQuentaVersion = 0x00020003;
inline constexpr std::uint32_t kWendamarVersion = 0x10020001;
inline constexpr std::uint32_t kFamilyMask = 0xF0000000;
inline constexpr int kOtherFamilyMessage = 7080;
inline constexpr int kNewerFileMessage = 7081;
inline constexpr int kFileErrorMessage = 7078;
inline constexpr int kUpgradeFailedMessage = 7082;
inline constexpr int kDefaultUpgradeFailedMessage = 7083;

// The version files of the product carry; none for an unknown product.
std::optional<std::uint32_t> CurrentVersion(int productCode);
// "0X" and eight upper-case hexadecimal digits; ten zeros for 0.
std::u16string FormatNumber(std::uint32_t value);
// The first word as hexadecimal with an optional 0x prefix, up to the first
// other character; none without a digit.
std::optional<std::uint32_t> ParseNumber(std::u16string_view text);

// Writes the file's text for the set; false after a failure, which the
// level it happened at has shown (message 7079 for an unknown product).
bool WriteDocument(PVTbrWriter& writer, const PVCmdBars& set, std::u16string_view key, int productCode);
// The file's text for the set; the key names the document type ("default"
// when empty). Menu items of the commands the rules hide are left out.
// None after a failure.
std::optional<std::u16string> Write(const PVCmdBars& set, std::u16string_view key, int productCode,
                                    const PVMenuBuildRules* rules = nullptr);
// Writes the file whole or not at all: single bytes when every character
// fits, else UTF-16 little endian with its mark; nothing when the text
// could not be put together. False when it failed.
bool WriteFile(const PVCmdBars& set, std::u16string_view key, int productCode, const std::u16string& path,
               const PVMenuBuildRules* rules = nullptr);

// What reading found besides the bars.
struct ReadResult {
  bool ok = false;
  std::uint32_t version = 0;
  bool olderVersion = false;  // the set was upgraded

  int shownMessage = 0;       // 7080 or 7081 when one was shown, else 0
};
// Reads the bars of the text into the set. A file of another product
// family is refused with message 7080, a newer one read as far as its
// elements are known after message 7081; both name the path. An older
// one is upgraded; a failed upgrade says so (7082 with the file's key,
// 7083 for the application's) and the read fails. The first
// recent-file item 57616 is left out when the rules say there is no
// recent-file list. A control without a PVUID gets one from its id (a
// submenu from its caption), a user control from the set's id source.
ReadResult ReadText(std::u16string_view text, PVCmdBars& set, int productCode, std::u16string_view path,
                    const PVMenuBuildRules* rules = nullptr);
// As ReadText over the file; not ok when it cannot be read.
ReadResult ReadFile(const std::u16string& path, PVCmdBars& set, int productCode,
                    const PVMenuBuildRules* rules = nullptr);

}  // namespace pvtbr
