#pragma once

#include "proofing/lexicon/svlexicon.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sv {

// A sound key: the first sound class plus 176, later classes plus 198, 253
// for a run of vowels, and a last byte 250, 251 or 252.
using SVSoundKey = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kFirstClassBase = 176;
inline constexpr std::uint8_t kInnerClassBase = 198;
inline constexpr std::uint8_t kVowelRunAtEndA = 250;
inline constexpr std::uint8_t kFinalE = 251;
inline constexpr std::uint8_t kOptionalVowels = 252;
inline constexpr std::uint8_t kVowelRun = 253;

SVSoundKey svSoundKey(const SVLexicon& lexicon, std::u16string_view word);

// The codes the key-fit test reads of a word: its letter codes lowered,
// without capital markers and hyphens.
Coded svFitCodes(const SVLexicon& lexicon, std::u16string_view word);

// Whether the word's codes fit the key. The first key byte's alternatives
// start at firstAlternative; furthest receives the furthest word position
// the test reached. Backtracking points are kept on a stack of 256 bytes;
// a point beyond it makes the word not fit.
bool svKeyFits(const SVLexicon& lexicon, const Coded& word, const SVSoundKey& key, std::size_t firstAlternative,
               std::size_t* furthest = nullptr);

}  // namespace sv
