#pragma once

// The messages of the exceptions the bridge throws to Java; Java code
// compares them, so they stand as they are.
namespace pvjnitext {
inline constexpr char kMemory[] = "Memory allocation exception";
inline constexpr char kJniCall[] = "JNI system call exception";
inline constexpr char kNullVariant[] = "NULL variant exception";
inline constexpr char kNullParameter[] = "NULL parameter exception";
inline constexpr char kNullDispatch[] = "NULL IDispatch exception";
inline constexpr char kNullUnknown[] = "NULL IUnknown exception";
inline constexpr char kArrayType[] = "Array type mismatch";
inline constexpr char kArrayDimension[] = "Array dimension mismatch";
inline constexpr char kNoDescription[] = "No description provided";
}  // namespace pvjnitext
