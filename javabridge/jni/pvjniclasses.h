#pragma once

// The Java classes the natives belong to, and their handle fields.
namespace pvjniclass {
inline constexpr char kVariant[] = "com/pv/types/PVVariant";
inline constexpr char kDispatch[] = "com/pv/types/PVDispatch";
inline constexpr char kUnknown[] = "com/pv/types/PVUnknown";
inline constexpr char kException[] = "com/pv/types/PVException";
inline constexpr char kString[] = "java/lang/String";

inline constexpr char kVariantField[] = "_variantRef";
inline constexpr char kDispatchField[] = "_dispatchRef";
inline constexpr char kUnknownField[] = "_unknownRef";
}  // namespace pvjniclass
