#pragma once

#include <string_view>

// Field kinds as the object model numbers them.
inline constexpr int kPVWordFieldEmpty = -1;
inline constexpr int kPVWordFieldRef = 3;
inline constexpr int kPVWordFieldTOC = 13;
inline constexpr int kPVWordFieldPage = 33;
inline constexpr int kPVWordFieldTOA = 73;
inline constexpr int kPVWordFieldTOAEntry = 74;
inline constexpr int kPVWordFieldHyperlink = 88;

// The kind of a field from its instruction's first word (case ignored);
// kPVWordFieldEmpty for an instruction without one or a word not known.
int pvWordFieldType(std::u16string_view instruction);
