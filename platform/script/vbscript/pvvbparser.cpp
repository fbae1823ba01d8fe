/*
 * Turns script text into a syntax tree by recursive descent, for a whole program or for one
 * expression. The lexer first makes the full token list; a Parser then walks it with one index,
 * and each Parse method consumes what it recognises and leaves the next token for its caller.
 * Statements go into the block they are handed, while procedures and classes go to the program
 * itself. The first error is thrown as a ParseFailure, which the two functions at the end catch
 * and turn into a result. A Parser serves one text: its nesting, context and single-line state are
 * not put back after a failure.
 */
#include "platform/script/vbscript/pvvbparser.h"

#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvblexer.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvbstack.h"

#include <utility>

namespace {

using K = PVVbKeyword;

// Text nested deeper than this (parentheses, signs, Not, statements inside
// statements) is "Out of stack space" where it goes too deep. Macros nest a
// few dozen levels; 2,000 levels of parentheses take about 4 MB of an
// optimised build's stack, half of a main thread's, and pvVbStackNearlyFull
// stops a smaller stack (or an instrumented build's larger frames) sooner.
constexpr int kMaxNesting = 2000;

// Thrown from any depth of the descent and caught in pvVbParse and pvVbParseExpression, so it does
// not leave this file.
struct ParseFailure {
  PVVbCompileError error;
};

PVVbPosition positionOf(const PVVbToken& token) { return {token.offset, token.line, token.column}; }

PVVbExprPtr makeExpr(PVVbExprKind kind, PVVbPosition at) {
  auto expr = std::make_unique<PVVbExpr>();
  expr->kind = kind;
  expr->at = at;
  return expr;
}

// The children are left, then right. The node takes the left operand's position, so an error in a
// + b points at a.
PVVbExprPtr makeBinary(PVVbOp op, PVVbExprPtr left, PVVbExprPtr right) {
  PVVbExprPtr expr = makeExpr(PVVbExprKind::kBinary, left->at);
  expr->op = op;
  expr->children.push_back(std::move(left));
  expr->children.push_back(std::move(right));
  return expr;
}

// What a block runs inside, for Exit and the nested declarations.
struct Context {
  // Counts the Do and While bodies open around the statement; above zero, Exit Do is accepted.
  int doDepth = 0;
  int forDepth = 0;
  bool inProcedure = false;
  PVVbProcKind procKind = PVVbProcKind::kSub;
};

// Holds the tokens and the state of one parse. Methods that return have consumed their construct
// completely; those that meet an error do not return.
class Parser {
public:
  explicit Parser(std::vector<PVVbToken> tokens) : tokens_(std::move(tokens)) {}

  // Each pass reads one global statement. The loop ends only at the kEnd token or by a failure, so
  // the token list must finish with kEnd.
  void ParseProgram(PVVbProgram& program) {
    program_ = &program;
    for (;;) {
      SkipSeparators();
      if (Peek().kind == PVVbTokenKind::kEnd) return;
      ParseStatement(program.code, /*global=*/true);
    }
  }

  // One expression and nothing after it (Eval's text).
  PVVbExprPtr ParseWholeExpression() {
    // Line breaks and colons around the expression are allowed; any other token after it is an
    // error, so "1 + 2 x" fails at x.
    SkipSeparators();
    PVVbExprPtr expr = ParseExpression();
    SkipSeparators();
    if (Peek().kind != PVVbTokenKind::kEnd) Fail(pvvberr::kExpectedEndOfStatement, Peek());
    return expr;
  }

private:
  // Looking past the end gives the last token again, so a look-ahead needs no bounds check, but
  // the list must not be empty.
  const PVVbToken& Peek(std::size_t ahead = 0) const {
    const std::size_t at = index_ + ahead;
    return at < tokens_.size() ? tokens_[at] : tokens_.back();
  }
  const PVVbToken& Take() {
    const PVVbToken& token = Peek();
    // The index stops on the last token, so taking at the end repeats it. The reference stays
    // valid after the step because the token list is not changed during the parse; many callers
    // keep using it.
    if (index_ + 1 < tokens_.size()) ++index_;
    return token;
  }
  [[noreturn]] void Fail(long number, const PVVbToken& at) const {
    throw ParseFailure{PVVbCompileError{number, positionOf(at)}};
  }
  // One level of nesting deeper for as long as it lives.
  struct Nested {
    int& depth;
    ~Nested() { --depth; }
  };
  // Call it once in every method that can recurse into itself, and keep the result in a named
  // variable: the level lasts as long as that object. The test comes before the increment, so a
  // refused level is not counted. The object is built directly in the caller's variable, so its
  // destructor runs once.
  [[nodiscard]] Nested Enter() {
    if (depth_ >= kMaxNesting || pvVbStackNearlyFull()) Fail(pvvberr::kOutOfStackSpace, Peek());
    ++depth_;
    return Nested{depth_};
  }
  bool Accept(K word) {
    if (!Peek().Is(word)) return false;
    Take();
    return true;
  }
  bool AcceptOp(std::u16string_view op) {
    if (!Peek().IsOperator(op)) return false;
    Take();
    return true;
  }
  void Expect(K word, long number) {
    if (!Accept(word)) Fail(number, Peek());
  }
  void ExpectOp(std::u16string_view op, long number) {
    if (!AcceptOp(op)) Fail(number, Peek());
  }
  // Some keywords are not reserved and so can be names: Property is read as a variable in
  // "property = 1".
  bool IsName(const PVVbToken& token) const { return token.kind == PVVbTokenKind::kIdentifier && !token.reserved; }
  std::u16string ExpectName() {
    if (!IsName(Peek())) Fail(pvvberr::kExpectedIdentifier, Peek());
    return Take().text;
  }
  void SkipSeparators() {
    while (Peek().kind == PVVbTokenKind::kNewLine || Peek().kind == PVVbTokenKind::kColon) Take();
  }
  // Inside a single-line If an Else ends the statement before it, as in "If a Then b Else c";
  // elsewhere it does not.
  bool AtStatementEnd() const { return Peek().EndsStatement() || (singleLine_ && Peek().Is(K::kElse)); }
  void EndStatement() {
    if (!AtStatementEnd()) Fail(pvvberr::kExpectedEndOfStatement, Peek());
  }
  // The line break that a block statement's first line ends with.
  void EndLine() {
    EndStatement();
    // Block statements call this after their first line, which keeps While, For, Do, Select and
    // With out of a single-line If.
    if (singleLine_) Fail(pvvberr::kSyntaxError, Peek());
  }
  bool AtEnd(K what) const { return Peek().Is(K::kEnd) && Peek(1).Is(what); }
  void ExpectEnd(K what, long number) {
    // If End is there with the wrong word after it, the error points at that word; otherwise at
    // the token where End should stand.
    if (!AtEnd(what)) Fail(number, Peek().Is(K::kEnd) ? Peek(1) : Peek());
    Take();
    Take();
  }

  // Statements up to the one that atTerminator recognises; the end of the
  // text there is the error missing.
  template <typename Terminator>
  PVVbBlock ParseBlock(Terminator atTerminator, long missing) {
    // The terminator is tested before the end of the text and is left for the caller to take.
    // Separators are skipped first, so an empty block is fine.
    PVVbBlock block;
    for (;;) {
      SkipSeparators();
      if (atTerminator()) return block;
      if (Peek().kind == PVVbTokenKind::kEnd) Fail(missing, Peek());
      ParseStatement(block, /*global=*/false);
    }
  }

  // Reads one statement and checks that it ends properly. Cases that return early leave that check
  // to the method they call; the others reach the EndStatement at the bottom.
  void ParseStatement(PVVbBlock& block, bool global) {
    const Nested nested = Enter();
    const PVVbToken& first = Peek();
    const PVVbPosition at = positionOf(first);
    // Appends first and fills in afterwards. The reference is to the statement on the heap, so it
    // stays good when the block's vector grows.
    auto add = [&](PVVbStmtKind kind) -> PVVbStmt& {
      auto stmt = std::make_unique<PVVbStmt>();
      stmt->kind = kind;
      stmt->at = at;
      block.push_back(std::move(stmt));
      return *block.back();
    };
    if (first.kind != PVVbTokenKind::kIdentifier || !first.reserved) {
      // Property is not reserved, so it is taken for a declaration only when Get, Let or Set
      // follows; otherwise it goes on as a name.
      if (first.Is(K::kProperty) && (Peek(1).Is(K::kGet) || Peek(1).Is(K::kLet) || Peek(1).Is(K::kSet)))
        Fail(1048, first);
      if (first.IsOperator(u".") || IsName(first)) {
        // Entered as a call because the kind is not known yet; ParseAssignmentOrCall changes it to
        // kAssign when it meets "=".
        ParseAssignmentOrCall(add(PVVbStmtKind::kCall));
        EndStatement();
        return;
      }
      Fail(pvvberr::kExpectedStatement, first);
    }
    switch (first.keyword) {
      case K::kDim:
        Take();
        ParseVariables(add(PVVbStmtKind::kDim).variables, /*withBounds=*/false);
        break;
      case K::kPrivate:
      case K::kPublic: {
        if (!global) Fail(pvvberr::kExpectedStatement, first);
        // Reads the modifier before Take's result is lost; what follows decides between a
        // procedure, constants and variables.
        const bool isPublic = Take().keyword == K::kPublic;
        if (Peek().Is(K::kSub) || Peek().Is(K::kFunction) || Peek().Is(K::kDefault) || Peek().Is(K::kProperty)) {
          if (Peek().Is(K::kDefault)) Fail(pvvberr::kSyntaxError, Peek());
          if (Peek().Is(K::kProperty)) Fail(1048, Peek());
          ParseProcedure(program_->procedures, isPublic);
          return;
        }
        if (Accept(K::kConst)) {
          ParseConstants(add(PVVbStmtKind::kConst));
          block.back()->isPublic = isPublic;
          break;
        }
        PVVbStmt& dim = add(PVVbStmtKind::kDim);
        dim.isPublic = isPublic;
        ParseVariables(dim.variables, /*withBounds=*/false);
        break;
      }
      case K::kRedim: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kReDim);
        stmt.preserve = Accept(K::kPreserve);
        ParseVariables(stmt.variables, /*withBounds=*/true);
        break;
      }
      case K::kConst:
        Take();
        ParseConstants(add(PVVbStmtKind::kConst));
        break;
      case K::kErase: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kErase);
        do {
          PVVbVariable variable;
          variable.at = positionOf(Peek());
          variable.name = ExpectName();
          stmt.variables.push_back(std::move(variable));
        } while (AcceptOp(u","));
        break;
      }
      case K::kIf:
        ParseIf(add(PVVbStmtKind::kIf));
        return;
      case K::kSelect:
        ParseSelect(add(PVVbStmtKind::kSelect));
        break;
      case K::kFor:
        ParseFor(block, at);
        break;
      case K::kDo:
        ParseDo(add(PVVbStmtKind::kDo));
        break;
      case K::kWhile: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kWhile);
        stmt.children.push_back(ParseExpression());
        EndLine();
        // While counts as a Do for the Exit check.
        ++context_.doDepth;
        stmt.body = ParseBlock([this] { return Peek().Is(K::kWend); }, pvvberr::kExpectedWend);
        --context_.doDepth;
        Take();
        break;
      }
      case K::kWith: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kWith);
        stmt.children.push_back(ParseExpression());
        EndLine();
        stmt.body = ParseBlock([this] { return AtEnd(K::kWith); }, pvvberr::kExpectedEnd);
        ExpectEnd(K::kWith, pvvberr::kExpectedWith);
        break;
      }
      case K::kExit:
        Take();
        add(PVVbStmtKind::kExit).exitWhat = ParseExitKind();
        break;
      case K::kOn:
        Take();
        Expect(K::kError, pvvberr::kSyntaxError);
        if (Accept(K::kResume)) {
          Expect(K::kNext, pvvberr::kSyntaxError);
          add(PVVbStmtKind::kOnErrorResumeNext);
        } else {
          Expect(K::kGoto, pvvberr::kSyntaxError);
          // Only the literal 0 is accepted after GoTo; labels are not.
          if (Peek().kind != PVVbTokenKind::kInteger || Peek().integer != 0) Fail(pvvberr::kSyntaxError, Peek());
          Take();
          add(PVVbStmtKind::kOnErrorGoto0);
        }
        break;
      case K::kOption:
        Take();
        Expect(K::kExplicit, pvvberr::kSyntaxError);
        if (!global) Fail(pvvberr::kSyntaxError, first);
        // Set as soon as the statement is read, for the program as a whole, wherever it stands at
        // global level.
        program_->optionExplicit = true;
        add(PVVbStmtKind::kOptionExplicit);
        break;
      case K::kCall: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kCall);
        // With statement false, a "(" after a blank still opens the argument list, so "Call f (x)"
        // and "Call f(x)" read the same. The arguments are not wrapped in kParens as they are for
        // a plain f(x).
        PVVbExprPtr call = ParsePostfix(/*statement=*/false);
        if (call->kind != PVVbExprKind::kCall) call = WrapCall(std::move(call));
        stmt.children.push_back(std::move(call));
        break;
      }
      case K::kSet: {
        Take();
        PVVbStmt& stmt = add(PVVbStmtKind::kSet);
        stmt.children.push_back(ParseTarget());
        ExpectOp(u"=", pvvberr::kExpectedEquals);
        stmt.children.push_back(ParseExpression());
        break;
      }
      case K::kMe:
        ParseAssignmentOrCall(add(PVVbStmtKind::kCall));
        break;
      case K::kSub:
      case K::kFunction:
        if (!global) Fail(pvvberr::kSyntaxError, first);
        ParseProcedure(program_->procedures, /*isPublic=*/true);
        return;
      case K::kClass:
        if (!global) Fail(pvvberr::kSyntaxError, first);
        ParseClass();
        return;
      case K::kLoop:
        // A Loop or Next that closes its own block is seen by ParseBlock's terminator first, so
        // one that arrives here has no open block of its kind directly around it.
        Fail(1038, first);
      case K::kNext:
        Fail(1055, first);
      default:
        Fail(pvvberr::kExpectedStatement, first);
    }
    EndStatement();
  }

  PVVbExitKind ParseExitKind() {
    const PVVbToken& what = Peek();
    bool valid = false;
    PVVbExitKind kind = PVVbExitKind::kDo;
    if (what.Is(K::kDo)) {
      kind = PVVbExitKind::kDo;
      // An Exit must have a matching construct around it, at any distance: Exit For is valid in a
      // Do inside a For.
      valid = context_.doDepth > 0;
    } else if (what.Is(K::kFor)) {
      kind = PVVbExitKind::kFor;
      valid = context_.forDepth > 0;
    } else if (what.Is(K::kSub)) {
      kind = PVVbExitKind::kSub;
      valid = context_.inProcedure && context_.procKind == PVVbProcKind::kSub;
    } else if (what.Is(K::kFunction)) {
      kind = PVVbExitKind::kFunction;
      valid = context_.inProcedure && context_.procKind == PVVbProcKind::kFunction;
    } else if (what.Is(K::kProperty)) {
      kind = PVVbExitKind::kProperty;
      // Depends on the three property kinds being last in PVVbProcKind, starting with
      // kPropertyGet.
      valid = context_.inProcedure && context_.procKind >= PVVbProcKind::kPropertyGet;
    } else {
      Fail(pvvberr::kSyntaxError, what);
    }
    if (!valid) Fail(pvvberr::kInvalidExit, what);
    Take();
    return kind;
  }

  // Shared by Dim, fields and ReDim. Without withBounds the parentheses are optional and hold
  // integer literals, so "Dim a, b(), c(5)" gives a plain variable, an array without bounds and
  // one with the bound 5. With it they are required and take expressions.
  void ParseVariables(std::vector<PVVbVariable>& variables, bool withBounds) {
    do {
      PVVbVariable variable;
      variable.at = positionOf(Peek());
      variable.name = ExpectName();
      if (AcceptOp(u"(")) {
        variable.isArray = true;
        if (!Peek().IsOperator(u")")) {
          do {
            if (withBounds) {
              variable.bounds.push_back(ParseExpression());
            } else {
              if (Peek().kind != PVVbTokenKind::kInteger) Fail(pvvberr::kExpectedInteger, Peek());
              PVVbExprPtr bound = makeExpr(PVVbExprKind::kLong, positionOf(Peek()));
              bound->integer = Take().integer;
              variable.bounds.push_back(std::move(bound));
            }
          } while (AcceptOp(u","));
        }
        ExpectOp(u")", pvvberr::kExpectedCloseParen);
      } else if (withBounds) {
        Fail(pvvberr::kExpectedOpenParen, Peek());
      }
      variables.push_back(std::move(variable));
    } while (AcceptOp(u","));
  }

  void ParseConstants(PVVbStmt& stmt) {
    do {
      PVVbVariable constant;
      constant.at = positionOf(Peek());
      constant.name = ExpectName();
      ExpectOp(u"=", pvvberr::kExpectedEquals);
      constant.value = ParseLiteral();
      stmt.variables.push_back(std::move(constant));
    } while (AcceptOp(u","));
  }

  // A constant's value: a literal, a signed number or one in parentheses.
  PVVbExprPtr ParseLiteral() {
    const Nested nested = Enter();
    const PVVbToken& token = Peek();
    if (token.IsOperator(u"(")) {
      Take();
      // The parentheses leave no node, so Const a = (5) stores the same tree as Const a = 5.
      PVVbExprPtr inner = ParseLiteral();
      ExpectOp(u")", pvvberr::kExpectedCloseParen);
      return inner;
    }
    if (token.IsOperator(u"-") || token.IsOperator(u"+")) {
      Take();
      PVVbExprPtr expr = makeExpr(PVVbExprKind::kUnary, positionOf(token));
      expr->op = token.IsOperator(u"-") ? PVVbOp::kNeg : PVVbOp::kPlus;
      const PVVbToken& number = Peek();
      // The number must follow the sign directly: -5 is accepted, while -(5) and --5 are not.
      if (number.kind != PVVbTokenKind::kInteger && number.kind != PVVbTokenKind::kReal)
        Fail(pvvberr::kExpectedLiteral, number);
      expr->children.push_back(ParsePrimary());
      return expr;
    }
    const bool literal = token.kind == PVVbTokenKind::kInteger || token.kind == PVVbTokenKind::kReal ||
                         token.kind == PVVbTokenKind::kString || token.kind == PVVbTokenKind::kDate ||
                         token.Is(K::kTrue) || token.Is(K::kFalse) || token.Is(K::kEmpty) || token.Is(K::kNull) ||
                         token.Is(K::kNothing);
    if (!literal) Fail(pvvberr::kExpectedLiteral, token);
    return ParsePrimary();
  }

  void ParseIf(PVVbStmt& stmt) {
    Take();
    PVVbBranch branch;
    branch.condition = ParseExpression();
    Expect(K::kThen, pvvberr::kExpectedThen);
    // What follows Then decides the form: a line break, a colon or the end of the text opens a
    // block If, anything else makes it a single-line one.
    if (Peek().kind != PVVbTokenKind::kNewLine && Peek().kind != PVVbTokenKind::kColon &&
        Peek().kind != PVVbTokenKind::kEnd) {
      ParseSingleLineIf(stmt, std::move(branch));
      return;
    }
    if (singleLine_) Fail(pvvberr::kSyntaxError, Peek());
    auto atBranchEnd = [this] { return Peek().Is(K::kElseIf) || Peek().Is(K::kElse) || AtEnd(K::kIf); };
    // ElseIf, Else or End If ends the body but is not consumed, so the loop and tests below can
    // see which of them it was.
    branch.body = ParseBlock(atBranchEnd, pvvberr::kExpectedEnd);
    stmt.branches.push_back(std::move(branch));
    while (Accept(K::kElseIf)) {
      PVVbBranch next;
      next.condition = ParseExpression();
      Expect(K::kThen, pvvberr::kExpectedThen);
      EndLine();
      next.body = ParseBlock(atBranchEnd, pvvberr::kExpectedEnd);
      stmt.branches.push_back(std::move(next));
    }
    if (Accept(K::kElse)) {
      PVVbBranch last;
      // Else adds a branch whose condition stays unset, as the last one. No line break is
      // demanded, so a statement may follow Else on the same line.
      last.body = ParseBlock([this] { return AtEnd(K::kIf); }, pvvberr::kExpectedEnd);
      stmt.branches.push_back(std::move(last));
    }
    ExpectEnd(K::kIf, pvvberr::kExpectedIf);
    EndStatement();
  }

  // If ... Then statement[: statement] [Else statement[: statement]], all on one line.
  void ParseSingleLineIf(PVVbStmt& stmt, PVVbBranch branch) {
    // The old value is kept because these nest. In "If a Then If b Then x Else y Else z" the inner
    // If takes the first Else, and the second one ends it and belongs to the outer.
    const bool wasSingleLine = std::exchange(singleLine_, true);
    auto parseLine = [this](PVVbBlock& body) {
      for (;;) {
        ParseStatement(body, /*global=*/false);
        if (Peek().kind != PVVbTokenKind::kColon) return;
        Take();
        // A colon may be the last thing before Else or the line's end, as in "If a Then b: Else
        // c"; without this test ParseStatement would be asked to read the Else.
        if (Peek().kind == PVVbTokenKind::kNewLine || Peek().kind == PVVbTokenKind::kEnd || Peek().Is(K::kElse))
          return;
      }
    };
    parseLine(branch.body);
    stmt.branches.push_back(std::move(branch));
    if (Accept(K::kElse)) {
      PVVbBranch last;
      parseLine(last.body);
      stmt.branches.push_back(std::move(last));
    }
    singleLine_ = wasSingleLine;
    // Checked after singleLine_ is restored. On the outermost If a leftover Else is an error; on
    // an inner one it may belong to the If around it, which AtStatementEnd allows.
    if (!wasSingleLine && !Peek().EndsStatement()) Fail(pvvberr::kExpectedEndOfStatement, Peek());
    if (wasSingleLine && !AtStatementEnd()) Fail(pvvberr::kExpectedEndOfStatement, Peek());
  }

  void ParseSelect(PVVbStmt& stmt) {
    Take();
    Expect(K::kCase, pvvberr::kExpectedCase);
    stmt.children.push_back(ParseExpression());
    EndLine();
    // Needed before the first test for End Select; later rounds start right at a Case or End
    // Select, because ParseBlock has skipped the separators.
    SkipSeparators();
    auto atCaseEnd = [this] { return Peek().Is(K::kCase) || AtEnd(K::kSelect); };
    while (!AtEnd(K::kSelect)) {
      if (!Accept(K::kCase)) Fail(Peek().kind == PVVbTokenKind::kEnd ? pvvberr::kExpectedEnd : pvvberr::kExpectedCase, Peek());
      PVVbCase item;
      if (Accept(K::kElse)) {
        item.isElse = true;
      } else {
        do item.tests.push_back(ParseCaseTest());
        while (AcceptOp(u","));
      }
      item.body = ParseBlock(atCaseEnd, pvvberr::kExpectedEnd);
      const bool wasElse = item.isElse;
      stmt.cases.push_back(std::move(item));
      // Case Else must be the last one: another Case after it is an error.
      if (wasElse && !AtEnd(K::kSelect)) Fail(pvvberr::kExpectedEnd, Peek());
    }
    ExpectEnd(K::kSelect, pvvberr::kExpectedSelect);
  }

  // Makes one of three shapes: "Is > 5" has an operator and a value, "1 To 5" a value and an upper
  // bound, and a plain 5 becomes an equality test.
  PVVbCaseTest ParseCaseTest() {
    PVVbCaseTest test;
    if (Accept(K::kIs)) {
      static constexpr std::pair<std::u16string_view, PVVbOp> kCompares[] = {
          {u"=", PVVbOp::kEq}, {u"<>", PVVbOp::kNe}, {u"<", PVVbOp::kLt},
          {u">", PVVbOp::kGt}, {u"<=", PVVbOp::kLe}, {u">=", PVVbOp::kGe}};
      for (const auto& [text, op] : kCompares) {
        if (AcceptOp(text)) test.compare = op;
      }
      if (test.compare == PVVbOp::kNone) Fail(pvvberr::kSyntaxError, Peek());
      test.value = ParseConcat();
      return test;
    }
    test.value = ParseExpression();
    if (Accept(K::kTo)) {
      test.upper = ParseExpression();
      return test;
    }
    test.compare = PVVbOp::kEq;
    return test;
  }

  void ParseFor(PVVbBlock& block, PVVbPosition at) {
    Take();
    // Built apart from the block, because the kind depends on whether Each follows, and added only
    // once the body is complete.
    auto stmt = std::make_unique<PVVbStmt>();
    stmt->at = at;
    if (Accept(K::kEach)) {
      stmt->kind = PVVbStmtKind::kForEach;
      stmt->name = ExpectName();
      Expect(K::kIn, pvvberr::kExpectedIn);
      stmt->children.push_back(ParseExpression());
    } else {
      stmt->kind = PVVbStmtKind::kFor;
      if (!IsName(Peek())) Fail(pvvberr::kInvalidForVariable, Peek());
      stmt->name = Take().text;
      ExpectOp(u"=", pvvberr::kExpectedEquals);
      stmt->children.push_back(ParseExpression());
      Expect(K::kTo, pvvberr::kExpectedTo);
      stmt->children.push_back(ParseExpression());
      // The children are start, end and, if written, step; two children mean that no step was
      // given.
      if (Accept(K::kStep)) stmt->children.push_back(ParseExpression());
    }
    EndLine();
    ++context_.forDepth;
    stmt->body = ParseBlock([this] { return Peek().Is(K::kNext); }, pvvberr::kExpectedNext);
    --context_.forDepth;
    // Takes Next alone. The caller then expects the statement's end, so "Next i" is an error.
    Take();
    block.push_back(std::move(stmt));
  }

  void ParseDo(PVVbStmt& stmt) {
    Take();
    auto parseCondition = [&] {
      // Used for the Do line and, if that had no condition, for the Loop line. It answers false
      // without taking a token when neither While nor Until is there.
      if (!Peek().Is(K::kWhile) && !Peek().Is(K::kUntil)) return false;
      stmt.until = Take().Is(K::kUntil);
      stmt.children.push_back(ParseExpression());
      return true;
    };
    stmt.conditionFirst = parseCondition();
    if (!stmt.conditionFirst && !Peek().EndsStatement()) Fail(pvvberr::kExpectedWhileOrUntil, Peek());
    EndLine();
    ++context_.doDepth;
    stmt.body = ParseBlock([this] { return Peek().Is(K::kLoop); }, pvvberr::kExpectedLoop);
    --context_.doDepth;
    Take();
    // A condition after Loop is read only when Do had none, so one at both ends is an error. With
    // none at all, children stays empty and the loop has no condition.
    if (!stmt.conditionFirst && !parseCondition() && !AtStatementEnd()) Fail(1028, Peek());
  }

  void ParseProcedure(std::vector<PVVbProcedure>& procedures, bool isPublic, bool inClass = false) {
    PVVbProcedure procedure;
    procedure.isPublic = isPublic;
    procedure.at = positionOf(Peek());
    // Default is accepted only in a class, only on a public member, and, by the later test, only
    // on a Sub, Function or Property Get.
    if (Peek().Is(K::kDefault)) {
      if (!inClass) Fail(pvvberr::kSyntaxError, Peek());
      if (!isPublic) Fail(1057, Peek());
      Take();
      procedure.isDefault = true;
    }
    K end = K::kSub;
    // Each kind sets both the word that must follow End and the error for a wrong one, so a Sub
    // closed by End Function reports that Sub was expected.
    long missingEnd = pvvberr::kExpectedSub;
    if (Accept(K::kSub)) {
      procedure.kind = PVVbProcKind::kSub;
    } else if (Accept(K::kFunction)) {
      procedure.kind = PVVbProcKind::kFunction;
      end = K::kFunction;
      missingEnd = pvvberr::kExpectedFunction;
    } else if (Peek().Is(K::kProperty)) {
      if (!inClass) Fail(1048, Peek());
      Take();
      end = K::kProperty;
      missingEnd = pvvberr::kExpectedProperty;
      if (Accept(K::kGet)) procedure.kind = PVVbProcKind::kPropertyGet;
      else if (Accept(K::kLet)) procedure.kind = PVVbProcKind::kPropertyLet;
      else if (Accept(K::kSet)) procedure.kind = PVVbProcKind::kPropertySet;
      else Fail(1049, Peek());
    } else {
      Fail(pvvberr::kSyntaxError, Peek());
    }
    if (procedure.isDefault && procedure.kind != PVVbProcKind::kFunction && procedure.kind != PVVbProcKind::kSub &&
        procedure.kind != PVVbProcKind::kPropertyGet)
      Fail(1058, Peek());
    procedure.name = ExpectName();
    if (AcceptOp(u"(")) {
      if (!Peek().IsOperator(u")")) {
        do {
          PVVbParameter parameter;
          if (Accept(K::kByVal)) parameter.byVal = true;
          else Accept(K::kByRef);
          parameter.name = ExpectName();
          if (AcceptOp(u"(")) {
            ExpectOp(u")", pvvberr::kExpectedCloseParen);
            parameter.isArray = true;
          }
          procedure.parameters.push_back(std::move(parameter));
        } while (AcceptOp(u","));
      }
      ExpectOp(u")", pvvberr::kExpectedCloseParen);
    }
    // Property Let and Set need at least one parameter; Get may have none.
    if ((procedure.kind == PVVbProcKind::kPropertyLet || procedure.kind == PVVbProcKind::kPropertySet) &&
        procedure.parameters.empty())
      Fail(1054, Peek());
    EndLine();
    // The body starts with loop depths of zero, so an Exit cannot reach a loop outside the
    // procedure; the outer context returns after the body.
    const Context outer = std::exchange(context_, Context{0, 0, true, procedure.kind});
    // Any End but a block statement's ends the procedure; ExpectEnd checks that it is the right one.
    procedure.body = ParseBlock(
        [this] {
          // A stray End If does not end the body; it is left to ParseStatement, which rejects it
          // as no statement.
          return Peek().Is(K::kEnd) && !Peek(1).Is(K::kIf) && !Peek(1).Is(K::kSelect) && !Peek(1).Is(K::kWith);
        },
        pvvberr::kExpectedEnd);
    context_ = outer;
    ExpectEnd(end, missingEnd);
    EndStatement();
    // Added only when complete, so a procedure that fails midway is not in the list.
    procedures.push_back(std::move(procedure));
  }

  void ParseClass() {
    Take();
    PVVbClass klass;
    klass.at = positionOf(Peek());
    klass.name = ExpectName();
    EndLine();
    for (;;) {
      SkipSeparators();
      if (AtEnd(K::kClass)) break;
      const PVVbToken& token = Peek();
      if (token.kind == PVVbTokenKind::kEnd) Fail(pvvberr::kExpectedEnd, token);
      const bool modifier = token.Is(K::kPublic) || token.Is(K::kPrivate);
      // Members without a modifier are public; only Private changes that.
      const bool isPublic = !token.Is(K::kPrivate);
      if (modifier || token.Is(K::kDim)) Take();
      // token is still the first word of the member here, while Peek is the word after a modifier.
      // After Dim the procedure words are not looked for, so "Dim property" declares a field of
      // that name.
      if (!token.Is(K::kDim) &&
          (Peek().Is(K::kSub) || Peek().Is(K::kFunction) || Peek().Is(K::kProperty) || Peek().Is(K::kDefault))) {
        ParseProcedure(klass.procedures, isPublic, /*inClass=*/true);
        continue;
      }
      // A class holds declarations only.
      if (!modifier && !token.Is(K::kDim)) Fail(pvvberr::kExpectedEnd, token);
      AddFields(klass, isPublic);
    }
    Take();
    Take();
    EndStatement();
    program_->classes.push_back(std::move(klass));
  }

  void AddFields(PVVbClass& klass, bool isPublic) {
    ParseVariables(klass.fields, /*withBounds=*/false);
    // Keeps one flag beside each field. resize fills only the new places, so "Private a, b" and
    // then "Public c" give false, false, true.
    klass.fieldIsPublic.resize(klass.fields.size(), isPublic);
    EndStatement();
  }

  // Set's and assignment's left side: a name, a member or an indexed one.
  PVVbExprPtr ParseTarget() {
    const PVVbToken& first = Peek();
    if (!first.IsOperator(u".") && !IsName(first) && !first.Is(K::kMe)) Fail(pvvberr::kExpectedIdentifier, first);
    return ParsePostfix(/*statement=*/true);
  }

  // A statement that begins with a name: an assignment, or a call whose
  // arguments follow without parentheses.
  void ParseAssignmentOrCall(PVVbStmt& stmt) {
    // Stops before "=", so the first one assigns and later ones compare: "a = b = c" assigns the
    // outcome of b = c to a.
    PVVbExprPtr target = ParsePostfix(/*statement=*/true);
    if (AcceptOp(u"=")) {
      if (target->kind == PVVbExprKind::kMe || target->kind == PVVbExprKind::kWithObject)
        Fail(pvvberr::kSyntaxError, Peek());
      stmt.kind = PVVbStmtKind::kAssign;
      stmt.children.push_back(std::move(target));
      stmt.children.push_back(ParseExpression());
      return;
    }
    if (AtStatementEnd()) {
      if (target->kind == PVVbExprKind::kCall) {
        // f(x) passes x by value; f(x, y) needs Call.
        if (target->children.size() > 2) throw ParseFailure{PVVbCompileError{1044, target->at}};
        if (target->children.size() == 2) target->children[1] = Parenthesised(std::move(target->children[1]));
      } else {
        target = WrapCall(std::move(target));
      }
      stmt.children.push_back(std::move(target));
      return;
    }
    PVVbExprPtr call = makeExpr(PVVbExprKind::kCall, target->at);
    // Only the form without a blank arrives here as a call. In "f (x), y" ParsePostfix stops
    // before the parenthesis, and ParseArguments reads (x) as an ordinary expression.
    if (target->kind == PVVbExprKind::kCall && target->children.size() == 2 && Peek().IsOperator(u",")) {
      // f(x), y: the parentheses belong to the first argument.
      call->children.push_back(std::move(target->children[0]));
      call->children.push_back(Parenthesised(std::move(target->children[1])));
      Take();
    } else {
      call->children.push_back(std::move(target));
    }
    ParseArguments(*call, /*closing=*/nullptr);
    stmt.children.push_back(std::move(call));
  }

  PVVbExprPtr Parenthesised(PVVbExprPtr expr) {
    // An argument already in parentheses is not wrapped twice, and one left out stays kMissing.
    if (expr->kind == PVVbExprKind::kMissing || expr->kind == PVVbExprKind::kParens) return expr;
    PVVbExprPtr parens = makeExpr(PVVbExprKind::kParens, expr->at);
    parens->children.push_back(std::move(expr));
    return parens;
  }

  // Gives a bare name or member the shape of a call without arguments, so f alone and f() have the
  // same tree.
  PVVbExprPtr WrapCall(PVVbExprPtr target) {
    PVVbExprPtr call = makeExpr(PVVbExprKind::kCall, target->at);
    call->children.push_back(std::move(target));
    return call;
  }

  // Arguments up to the closing parenthesis (none: to the statement's end);
  // an argument left out is kMissing.
  void ParseArguments(PVVbExpr& call, const char16_t* closing) {
    auto atClose = [&] { return closing ? Peek().IsOperator(closing) : AtStatementEnd(); };
    // "f()" has no arguments, whereas "f(a,)" has two, the second one kMissing. The closing
    // parenthesis is checked at the end but left for the caller to take.
    if (closing && atClose()) return;
    for (;;) {
      if (Peek().IsOperator(u",") || atClose()) {
        call.children.push_back(makeExpr(PVVbExprKind::kMissing, positionOf(Peek())));
      } else {
        call.children.push_back(ParseExpression());
      }
      if (!AcceptOp(u",")) break;
    }
    if (closing && !atClose()) Fail(pvvberr::kExpectedCloseParen, Peek());
  }

  // Starts at the loosest operator. Each level reads its operands from the next tighter one: Imp,
  // Eqv, Xor, Or, And, Not, comparisons, &, + and -, Mod, \, * and /, signs, ^. The order of these
  // calls is the precedence.
  PVVbExprPtr ParseExpression() {
    const Nested nested = Enter();
    return ParseImp();
  }

  template <typename Next>
  PVVbExprPtr ParseKeywordLevel(K word, PVVbOp op, Next next) {
    // Equal operators are gathered in a loop and group to the left: a Or b Or c is (a Or b) Or c.
    // A long chain therefore adds no recursion here.
    PVVbExprPtr left = (this->*next)();
    while (Accept(word)) left = makeBinary(op, std::move(left), (this->*next)());
    return left;
  }
  PVVbExprPtr ParseImp() { return ParseKeywordLevel(K::kImp, PVVbOp::kImp, &Parser::ParseEqv); }
  PVVbExprPtr ParseEqv() { return ParseKeywordLevel(K::kEqv, PVVbOp::kEqv, &Parser::ParseXor); }
  PVVbExprPtr ParseXor() { return ParseKeywordLevel(K::kXor, PVVbOp::kXor, &Parser::ParseOr); }
  PVVbExprPtr ParseOr() { return ParseKeywordLevel(K::kOr, PVVbOp::kOr, &Parser::ParseAnd); }
  PVVbExprPtr ParseAnd() { return ParseKeywordLevel(K::kAnd, PVVbOp::kAnd, &Parser::ParseNot); }
  PVVbExprPtr ParseNot() {
    // Sits above the comparisons, so "Not a = b" means Not (a = b).
    if (!Peek().Is(K::kNot)) return ParseCompare();
    const Nested nested = Enter();
    PVVbExprPtr expr = makeExpr(PVVbExprKind::kUnary, positionOf(Take()));
    expr->op = PVVbOp::kNot;
    expr->children.push_back(ParseNot());
    return expr;
  }
  PVVbExprPtr ParseCompare() {
    static constexpr std::pair<std::u16string_view, PVVbOp> kCompares[] = {
        {u"=", PVVbOp::kEq}, {u"<>", PVVbOp::kNe}, {u"<", PVVbOp::kLt},
        {u">", PVVbOp::kGt}, {u"<=", PVVbOp::kLe}, {u">=", PVVbOp::kGe}};
    PVVbExprPtr left = ParseConcat();
    for (;;) {
      PVVbOp op = PVVbOp::kNone;
      if (Accept(K::kIs)) op = PVVbOp::kIs;
      for (const auto& [text, compare] : kCompares) {
        // Once an operator is found no other is tried, so each round takes one. Comparisons chain
        // to the left: 3 > 2 > 1 is (3 > 2) > 1.
        if (op == PVVbOp::kNone && AcceptOp(text)) op = compare;
      }
      if (op == PVVbOp::kNone) return left;
      left = makeBinary(op, std::move(left), ParseConcat());
    }
  }
  template <typename Next>
  PVVbExprPtr ParseOperatorLevel(std::initializer_list<std::pair<std::u16string_view, PVVbOp>> ops, Next next) {
    PVVbExprPtr left = (this->*next)();
    for (;;) {
      PVVbOp op = PVVbOp::kNone;
      for (const auto& [text, candidate] : ops) {
        // The test of op matters for "a + -b": after + is taken, the - must stay for the operand's
        // sign and not be consumed as a second operator.
        if (op == PVVbOp::kNone && AcceptOp(text)) op = candidate;
      }
      if (op == PVVbOp::kNone) return left;
      left = makeBinary(op, std::move(left), (this->*next)());
    }
  }
  PVVbExprPtr ParseConcat() { return ParseOperatorLevel({{u"&", PVVbOp::kConcat}}, &Parser::ParseAdd); }
  PVVbExprPtr ParseAdd() {
    return ParseOperatorLevel({{u"+", PVVbOp::kAdd}, {u"-", PVVbOp::kSub}}, &Parser::ParseMod);
  }
  PVVbExprPtr ParseMod() { return ParseKeywordLevel(K::kMod, PVVbOp::kMod, &Parser::ParseIntDiv); }
  PVVbExprPtr ParseIntDiv() { return ParseOperatorLevel({{u"\\", PVVbOp::kIntDiv}}, &Parser::ParseMul); }
  PVVbExprPtr ParseMul() {
    return ParseOperatorLevel({{u"*", PVVbOp::kMul}, {u"/", PVVbOp::kDiv}}, &Parser::ParseUnary);
  }
  // Signs bind less than ^: -2 ^ 2 is -4; an exponent may have its own sign.
  PVVbExprPtr ParseUnary() {
    if (Peek().IsOperator(u"-") || Peek().IsOperator(u"+")) {
      const Nested nested = Enter();
      const PVVbToken& sign = Take();
      PVVbExprPtr expr = makeExpr(PVVbExprKind::kUnary, positionOf(sign));
      expr->op = sign.IsOperator(u"-") ? PVVbOp::kNeg : PVVbOp::kPlus;
      expr->children.push_back(ParseUnary());
      return expr;
    }
    return ParsePow();
  }
  PVVbExprPtr ParsePow() {
    // Powers group to the left: 2 ^ 3 ^ 2 is 8 ^ 2, which is 64.
    PVVbExprPtr left = ParsePostfix(/*statement=*/false);
    while (AcceptOp(u"^")) left = makeBinary(PVVbOp::kPow, std::move(left), ParseExponent());
    return left;
  }
  PVVbExprPtr ParseExponent() {
    if (Peek().IsOperator(u"-") || Peek().IsOperator(u"+")) {
      const Nested nested = Enter();
      const PVVbToken& sign = Take();
      PVVbExprPtr expr = makeExpr(PVVbExprKind::kUnary, positionOf(sign));
      expr->op = sign.IsOperator(u"-") ? PVVbOp::kNeg : PVVbOp::kPlus;
      // The sign covers only the one operand after it, so 2 ^ -3 ^ 2 is (2 ^ -3) ^ 2, not 2 ^ -(3
      // ^ 2).
      expr->children.push_back(ParseExponent());
      return expr;
    }
    return ParsePostfix(/*statement=*/false);
  }

  // A primary with its members and argument lists. At a statement's start a
  // '(' after a blank begins the arguments, not a list of the name.
  PVVbExprPtr ParsePostfix(bool statement) {
    PVVbExprPtr expr = ParsePrimary();
    for (;;) {
      // A dot after a blank does not continue the name: in "f .x" the .x is an argument that
      // belongs to the With object.
      if (Peek().IsOperator(u".") && !Peek().spaceBefore) {
        Take();
        // Reserved words are accepted after a dot, so x.End is a member.
        if (Peek().kind != PVVbTokenKind::kIdentifier) Fail(pvvberr::kExpectedIdentifier, Peek());
        PVVbExprPtr member = makeExpr(PVVbExprKind::kMember, expr->at);
        member->name = Take().text;
        member->children.push_back(std::move(expr));
        expr = std::move(member);
      } else if (Peek().IsOperator(u"(") && !(statement && Peek().spaceBefore) && CanTakeArguments(*expr)) {
        Take();
        PVVbExprPtr call = makeExpr(PVVbExprKind::kCall, expr->at);
        call->children.push_back(std::move(expr));
        ParseArguments(*call, u")");
        // The closing parenthesis, which ParseArguments has checked but not taken.
        Take();
        expr = std::move(call);
      } else {
        return expr;
      }
    }
  }
  static bool CanTakeArguments(const PVVbExpr& expr) {
    // Calls are included, so f(1)(2) applies a second list to the first one's outcome. Literals
    // and parenthesised expressions take none.
    return expr.kind == PVVbExprKind::kName || expr.kind == PVVbExprKind::kMember || expr.kind == PVVbExprKind::kCall;
  }

  // Reads one operand without its members or arguments, which ParsePostfix adds.
  PVVbExprPtr ParsePrimary() {
    const PVVbToken& token = Peek();
    const PVVbPosition at = positionOf(token);
    switch (token.kind) {
      case PVVbTokenKind::kInteger: {
        PVVbExprPtr expr =
            makeExpr(token.numberType == PVVbNumberType::kInteger ? PVVbExprKind::kInteger : PVVbExprKind::kLong, at);
        expr->integer = Take().integer;
        return expr;
      }
      case PVVbTokenKind::kReal: {
        PVVbExprPtr expr = makeExpr(PVVbExprKind::kDouble, at);
        expr->real = Take().real;
        return expr;
      }
      case PVVbTokenKind::kString:
      case PVVbTokenKind::kDate: {
        PVVbExprPtr expr =
            makeExpr(token.kind == PVVbTokenKind::kString ? PVVbExprKind::kString : PVVbExprKind::kDate, at);
        // Strings and dates both keep their text in name; a date is not converted here.
        expr->name = Take().text;
        return expr;
      }
      case PVVbTokenKind::kOperator:
        if (token.IsOperator(u"(")) {
          Take();
          PVVbExprPtr expr = makeExpr(PVVbExprKind::kParens, at);
          expr->children.push_back(ParseExpression());
          ExpectOp(u")", pvvberr::kExpectedCloseParen);
          return expr;
        }
        if (token.IsOperator(u".")) {
          Take();
          if (Peek().kind != PVVbTokenKind::kIdentifier) Fail(pvvberr::kExpectedIdentifier, Peek());
          PVVbExprPtr member = makeExpr(PVVbExprKind::kMember, at);
          member->name = Take().text;
          // A leading dot gets a kWithObject child in the place where x.y has x, so both forms of
          // member have the same shape.
          member->children.push_back(makeExpr(PVVbExprKind::kWithObject, at));
          return member;
        }
        break;
      case PVVbTokenKind::kIdentifier:
        if (!token.reserved) {
          PVVbExprPtr expr = makeExpr(PVVbExprKind::kName, at);
          expr->name = Take().text;
          // name keeps the script's spelling; key is the lower-case form, so Foo and FOO get the
          // same key.
          expr->key = pvVbKey(expr->name);
          return expr;
        }
        return ParseWordLiteral(at);
      default:
        break;
    }
    Fail(pvvberr::kExpectedExpression, token);
  }

  PVVbExprPtr ParseWordLiteral(PVVbPosition at) {
    // The word is taken before it is judged; an unsuitable one is still reported at its own
    // position, through the reference.
    const PVVbToken& token = Take();
    switch (token.keyword) {
      case K::kTrue:
      case K::kFalse: {
        PVVbExprPtr expr = makeExpr(PVVbExprKind::kBoolean, at);
        // True is stored as -1, the value a Boolean has in arithmetic.
        expr->integer = token.keyword == K::kTrue ? -1 : 0;
        return expr;
      }
      case K::kEmpty: return makeExpr(PVVbExprKind::kEmpty, at);
      case K::kNull: return makeExpr(PVVbExprKind::kNull, at);
      case K::kNothing: return makeExpr(PVVbExprKind::kNothing, at);
      case K::kMe: return makeExpr(PVVbExprKind::kMe, at);
      case K::kNew: {
        PVVbExprPtr expr = makeExpr(PVVbExprKind::kNew, at);
        expr->name = ExpectName();
        return expr;
      }
      default:
        Fail(pvvberr::kExpectedExpression, token);
    }
  }

  // Must not change after construction, since methods hold references into it while they move on.
  std::vector<PVVbToken> tokens_;
  std::size_t index_ = 0;
  // Set by ParseProgram only. It stays null for a lone expression, whose methods do not use it.
  PVVbProgram* program_ = nullptr;
  Context context_;
  bool singleLine_ = false;
  int depth_ = 0;  // the nesting being read
};

}  // namespace

PVVbParseResult pvVbParse(std::u16string_view text) {
  PVVbParseResult result;
  PVVbLexer lexer(text);
  std::vector<PVVbToken> tokens = lexer.Tokens();
  // The whole text is lexed before parsing starts, so a lexical error is reported even if a syntax
  // error stands earlier in the text.
  if (const auto& error = lexer.GetError()) {
    result.error = PVVbCompileError{error->number, {error->offset, error->line, error->column}};
    return result;
  }
  try {
    Parser(std::move(tokens)).ParseProgram(result.program);
  } catch (const ParseFailure& failure) {
    // The program keeps what was read before the error, so look at error before using it.
    result.error = failure.error;
  }
  return result;
}

PVVbExpressionResult pvVbParseExpression(std::u16string_view text) {
  PVVbExpressionResult result;
  PVVbLexer lexer(text);
  std::vector<PVVbToken> tokens = lexer.Tokens();
  if (const auto& error = lexer.GetError()) {
    result.error = PVVbCompileError{error->number, {error->offset, error->line, error->column}};
    return result;
  }
  try {
    // Assigned only when the whole text has been read as one expression; after a failure it stays
    // unset and error says why.
    result.expression = Parser(std::move(tokens)).ParseWholeExpression();
  } catch (const ParseFailure& failure) {
    result.error = failure.error;
  }
  return result;
}
