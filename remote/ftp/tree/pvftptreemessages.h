#pragma once

#include <cstdint>

// The numbers of the ZAR Uzevuvidevoz pane's own message texts.
namespace ftptreemsg {
inline constexpr std::uint16_t kFolderNotMade = 63890;  // %1 the folder, %2 the server's answer
}  // namespace ftptreemsg
