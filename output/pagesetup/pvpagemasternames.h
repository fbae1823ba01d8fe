#pragma once

// The names the writer gives and the reader looks for.
inline constexpr char16_t kCoverMasterName[] = u"CoverPage";
