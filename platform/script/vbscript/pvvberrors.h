/*
 * Names the error numbers that the engine's code passes to pvVbFail and pvVbFailNamed, and
 * declares the lookup of their texts. Each constant has a row of the same number in the table
 * behind pvVbErrorText, so a constant added or renumbered here needs its row changed too. The
 * values are visible outside the engine: scripts read them as Err.Number, and pvVbErrorCode builds
 * the dispatch error code from them.
 */
#pragma once

#include <string_view>

// The language's error numbers: the compile errors (1001 and up), found before
// a block runs, and the run-time errors. The texts are the engine's own.
namespace pvvberr {
// Also the number that Err.Raise puts in place of 0.
inline constexpr long kInvalidProcedureCall = 5;
// Raised by the Format functions, among others, when scaling and rounding leave no finite number.
inline constexpr long kOverflow = 6;
inline constexpr long kOutOfMemory = 7;
inline constexpr long kSubscriptOutOfRange = 9;
inline constexpr long kArrayFixed = 10;
inline constexpr long kDivisionByZero = 11;
inline constexpr long kTypeMismatch = 13;
inline constexpr long kOutOfStackSpace = 28;
inline constexpr long kSubNotDefined = 35;
inline constexpr long kObjectVariableNotSet = 91;
inline constexpr long kInvalidUseOfNull = 94;
inline constexpr long kObjectRequired = 424;
inline constexpr long kCannotCreateObject = 429;
inline constexpr long kFileOrClassNotFound = 432;
// Leaves a dispatch call as 0x800A01B6, since 438 is 0x1B6.
inline constexpr long kMemberNotSupported = 438;
inline constexpr long kWrongArguments = 450;
inline constexpr long kVariableUndefined = 500;
inline constexpr long kIllegalAssignment = 501;
inline constexpr long kClassNotDefined = 506;

// From here on the numbers are compile errors. 1001, the out of memory of that range, has a text
// in the table but no constant.
inline constexpr long kSyntaxError = 1002;
inline constexpr long kExpectedColon = 1003;
inline constexpr long kExpectedOpenParen = 1005;
inline constexpr long kExpectedCloseParen = 1006;
inline constexpr long kExpectedIdentifier = 1010;
inline constexpr long kExpectedEquals = 1011;
inline constexpr long kExpectedIf = 1012;
inline constexpr long kExpectedTo = 1013;
inline constexpr long kExpectedEnd = 1014;
inline constexpr long kExpectedFunction = 1015;
inline constexpr long kExpectedSub = 1016;
inline constexpr long kExpectedThen = 1017;
inline constexpr long kExpectedWend = 1018;
inline constexpr long kExpectedLoop = 1019;
inline constexpr long kExpectedNext = 1020;
inline constexpr long kExpectedCase = 1021;
inline constexpr long kExpectedSelect = 1022;
inline constexpr long kExpectedExpression = 1023;
inline constexpr long kExpectedStatement = 1024;
inline constexpr long kExpectedEndOfStatement = 1025;
inline constexpr long kExpectedInteger = 1026;
// Covers only the text that asks for 'While' or 'Until'; the variant that also allows an end of
// statement is 1028.
inline constexpr long kExpectedWhileOrUntil = 1027;
inline constexpr long kExpectedWith = 1029;
inline constexpr long kIdentifierTooLong = 1030;
inline constexpr long kInvalidNumber = 1031;
inline constexpr long kInvalidCharacter = 1032;
inline constexpr long kUnterminatedString = 1033;
inline constexpr long kInvalidExit = 1039;
inline constexpr long kInvalidForVariable = 1040;
inline constexpr long kNameRedefined = 1041;
inline constexpr long kExpectedLiteral = 1045;
inline constexpr long kExpectedIn = 1046;
inline constexpr long kExpectedClass = 1047;
inline constexpr long kExpectedProperty = 1050;
}  // namespace pvvberr

// The text of an error number; empty for a number the language does not know.
std::u16string_view pvVbErrorText(long number);
