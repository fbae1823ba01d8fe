#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The tree of a parsed VBScript block. Every node keeps where it begins, for
// the errors of its run.

struct PVVbPosition {
  std::size_t offset = 0;  // UTF-16 units from the start of the block
  unsigned long line = 0;  // from 0, in the block
  long column = 0;
};

enum class PVVbExprKind : std::uint8_t {
  kEmpty, kNull, kNothing, kBoolean, kInteger, kLong, kDouble, kString, kDate,
  kName,        // name
  kWithObject,  // the object of the enclosing With (a leading '.')
  kMe,
  kMember,      // children[0].name
  kCall,        // children[0](children[1..]): a call or an index
  kMissing,     // an argument left out: f(1, , 3)
  kNew,         // New name
  kUnary,       // op children[0]
  kBinary,      // children[0] op children[1]
  kParens,      // (children[0]): an argument passed by value
};

enum class PVVbOp : std::uint8_t {
  kNone, kNeg, kPlus, kNot, kPow, kMul, kDiv, kIntDiv, kMod, kAdd, kSub, kConcat,
  kEq, kNe, kLt, kGt, kLe, kGe, kIs, kAnd, kOr, kXor, kEqv, kImp,
};

struct PVVbExpr {
  PVVbExpr() = default;
  PVVbExpr(const PVVbExpr&) = delete;
  PVVbExpr& operator=(const PVVbExpr&) = delete;
  // An operator chain (1 + 1 + … + 1) is a tree as deep as the chain is
  // long: it is taken apart in a loop, not one destructor call a level.
  ~PVVbExpr();

  PVVbExprKind kind = PVVbExprKind::kEmpty;
  PVVbOp op = PVVbOp::kNone;
  PVVbPosition at;
  std::u16string name;  // a name, a member, a string's or a date's text
  std::u16string key;   // a name's look-up key (lower case)
  std::int32_t integer = 0;  // Boolean (-1, 0), Integer and Long
  double real = 0;
  std::vector<std::unique_ptr<PVVbExpr>> children;
};
using PVVbExprPtr = std::unique_ptr<PVVbExpr>;

enum class PVVbStmtKind : std::uint8_t {
  kAssign,       // target (children[0]) = value (children[1])
  kSet,          // Set target = value
  kCall,         // children[0]: the call (a kCall, or a name or member without arguments)
  kDim,          // variables
  kReDim,        // variables with their new bounds; preserve
  kConst,        // constants
  kErase,        // names
  kIf,           // branches: condition and block; the last may have no condition (Else)
  kSelect,       // subject (children[0]); cases
  kFor,          // counter name; children: from, to [, step]; body
  kForEach,      // counter name; children[0]: the group; body
  kDo,           // children[0]: the condition (none: endless); conditionFirst; until
  kWhile,        // children[0]: the condition; body
  kWith,         // children[0]: the object; body
  kExit,         // exitWhat
  kOnErrorResumeNext,
  kOnErrorGoto0,
  kOptionExplicit,
};

enum class PVVbExitKind : std::uint8_t { kDo, kFor, kSub, kFunction, kProperty };

struct PVVbStmt;
using PVVbBlock = std::vector<std::unique_ptr<PVVbStmt>>;

// A variable of Dim, ReDim, Private, Public or a class; a constant.
struct PVVbVariable {
  std::u16string name;
  PVVbPosition at;
  bool isArray = false;               // declared with parentheses
  std::vector<PVVbExprPtr> bounds;    // the upper bounds; none for a dynamic array
  PVVbExprPtr value;                  // a constant's value
};

struct PVVbBranch {
  PVVbExprPtr condition;  // none for Else
  PVVbBlock body;
};

// One test of a Case: a value, a range (value To upper) or a comparison (Is op value).
struct PVVbCaseTest {
  PVVbOp compare = PVVbOp::kNone;  // kEq for a plain value, kNone for a range
  PVVbExprPtr value;
  PVVbExprPtr upper;
};

struct PVVbCase {
  std::vector<PVVbCaseTest> tests;  // none for Case Else
  bool isElse = false;
  PVVbBlock body;
};

struct PVVbStmt {
  PVVbStmtKind kind = PVVbStmtKind::kCall;
  PVVbPosition at;
  std::u16string name;
  std::vector<PVVbExprPtr> children;
  std::vector<PVVbVariable> variables;
  std::vector<PVVbBranch> branches;
  std::vector<PVVbCase> cases;
  PVVbBlock body;
  bool preserve = false;
  bool conditionFirst = false;
  bool until = false;
  bool isPublic = false;  // Public at script level
  PVVbExitKind exitWhat = PVVbExitKind::kDo;
};

enum class PVVbProcKind : std::uint8_t { kSub, kFunction, kPropertyGet, kPropertyLet, kPropertySet };

struct PVVbParameter {
  std::u16string name;
  bool byVal = false;
  bool isArray = false;
};

struct PVVbProcedure {
  PVVbProcKind kind = PVVbProcKind::kSub;
  std::u16string name;
  PVVbPosition at;
  bool isPublic = true;
  bool isDefault = false;
  std::vector<PVVbParameter> parameters;
  PVVbBlock body;
};

struct PVVbClass {
  std::u16string name;
  PVVbPosition at;
  std::vector<PVVbVariable> fields;
  std::vector<bool> fieldIsPublic;  // one for each field
  std::vector<PVVbProcedure> procedures;
};

struct PVVbProgram {
  PVVbBlock code;  // the global code, in order
  std::vector<PVVbProcedure> procedures;
  std::vector<PVVbClass> classes;
  bool optionExplicit = false;
};
