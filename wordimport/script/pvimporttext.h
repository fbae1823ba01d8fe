#pragma once

#include <string>
#include <string_view>

// The text services import scripts get from their globals.

// A word-processor range's text without its paragraph and cell marks: a
// final cell mark (CR, 7) goes with its CR, else a final CR goes (a lone CR
// or form feed, or a form feed before the final CR, gives nothing); every
// other cell mark becomes a tab.
std::u16string pvCleanWordText(std::u16string_view text);

// Points as pixels at a screen resolution: the product first, the division
// truncating toward zero.
long pvPointsToPixels(long points, long pixelsPerInch);

// The file a metafile picture is written to: ".bmp" (any case) becomes the
// metafile's extension, which is otherwise appended (always to a name of
// fewer than five characters). `extension` comes without its dot.
std::u16string pvMetafileName(std::u16string_view name, std::u16string_view extension);
