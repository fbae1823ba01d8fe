#pragma once

// Control numbers of the style sheet editor that several of its parts use.
namespace pvcsseditor {
inline constexpr int kElementList = 5080;
inline constexpr int kRuleList = 5095;
inline constexpr int kOtherProperties = 5069;
inline constexpr int kOtherValue = 5071;
inline constexpr int kPropertyNames = 5075;
inline constexpr int kMoreLess = 57671;
inline constexpr int kSave = 5002;
inline constexpr int kUndo = 5138;
inline constexpr int kRedo = 5139;
inline constexpr int kAutomaticPreview = 5253;
inline constexpr int kPathField = 5010;
}  // namespace pvcsseditor
