#include "base/regexp/pvregexpprogram.h"

#include <string_view>

// Two-pass compiler: the first pass counts the units the program needs
// without writing them, the second writes them into a block of that size.
// Recursive descent, at most one level per group, and groups are limited
// to nine, so the depth stays small.

namespace {

// What an atom or piece can do, for the choice of repetition nodes.
constexpr int kHasWidth = 1;  // always consumes at least one character
constexpr int kSimple = 2;    // matches exactly one character
constexpr int kSpStart = 4;   // may begin with a repetition

// Unit 0 is the signature, never a node: it stands for "no node" and for
// every node of the counting pass.
constexpr std::size_t kNoNode = 0;

struct RxCompileError {
  PVRegExpError code;
  PVInt32 position;
};

bool isRepeat(PVWChar c) { return c == u'*' || c == u'+' || c == u'?'; }

class RxCompiler {
public:
  RxCompiler(const PVWChar* pattern, PVInt32 firstGroup, bool fullSyntax, bool escapeSyntax,
             std::vector<PVUInt16>* out)
      : start_(pattern), p_(pattern), group_(firstGroup), full_(fullSyntax),
        escapes_(fullSyntax || escapeSyntax), out_(out) {}

  // Parses the whole pattern; answers the flags of the top level.
  int Run() {
    Emit(kRxSignature);
    int flags = 0;
    Reg(false, flags);
    return flags;
  }

  PVInt64 Size() const { return size_; }
  PVInt32 NextGroup() const { return group_; }

private:
  [[noreturn]] void Fail(PVRegExpError code, const PVWChar* at) const {
    throw RxCompileError{code, static_cast<PVInt32>(at - start_)};
  }

  bool IsMeta(PVWChar c) const {
    if (full_) return std::u16string_view(u"^$.[()|?+*\\").find(c) != std::u16string_view::npos;
    return escapes_ && (c == u'^' || c == u'$' || c == u'\\');
  }
  bool EndsBranch(PVWChar c) const { return c == 0 || (full_ && (c == u'|' || c == u')')); }

  // Emission; the counting pass only counts.
  void Emit(PVUInt16 unit) {
    ++size_;
    if (out_) out_->push_back(unit);
  }
  void EmitRange(PVUInt32 from, PVUInt32 to) {
    if (from > to) return;
    if (!out_) {
      size_ += to - from + 1;
      return;
    }
    for (PVUInt32 c = from; c <= to; ++c) Emit(static_cast<PVUInt16>(c));
  }
  std::size_t Node(PVUInt16 code) {
    const std::size_t at = out_ ? out_->size() : kNoNode;
    Emit(code);
    Emit(0);
    Emit(0);
    return at;
  }
  // Puts a node in front of an operand that was just emitted.
  void Insert(PVUInt16 code, std::size_t operand) {
    size_ += kRxNodeSize;
    if (out_) out_->insert(out_->begin() + static_cast<std::ptrdiff_t>(operand), {code, 0, 0});
  }
  // Sets the next link of the last node of a chain.
  void Tail(std::size_t chain, std::size_t target) {
    if (!out_ || chain == kNoNode) return;
    std::vector<PVUInt16>& units = *out_;
    std::size_t last = chain;
    for (std::size_t next; (next = pvRxNext(units, last)) != 0;) last = next;
    const std::size_t distance = units[last] == kRxBack ? last - target : target - last;
    units[last + 1] = static_cast<PVUInt16>(distance >> 8);
    units[last + 2] = static_cast<PVUInt16>(distance & 0xFF);
  }
  // Tail on the operand of a branch node; nothing for other nodes.
  void OperandTail(std::size_t node, std::size_t target) {
    if (!out_ || node == kNoNode || (*out_)[node] != kRxBranch) return;
    Tail(pvRxOperand(node), target);
  }

  // Alternatives: the top level, or a group after its opening parenthesis.
  std::size_t Reg(bool paren, int& flags) {
    flags = kHasWidth;
    PVInt32 group = 0;
    std::size_t ret = kNoNode;
    if (paren) {
      if (group_ > kRxMaxGroup) Fail(kRxErrTooManyGroups, p_ - 1);
      group = group_++;
      ret = Node(static_cast<PVUInt16>(kRxOpen + group));
    }
    auto addBranch = [&](bool first) {
      int branchFlags = 0;
      const std::size_t branch = Branch(branchFlags);
      if (first && !paren) ret = branch;
      else Tail(ret, branch);
      if (!(branchFlags & kHasWidth)) flags &= ~kHasWidth;
      flags |= branchFlags & kSpStart;
    };
    addBranch(true);
    while (full_ && *p_ == u'|') {
      ++p_;
      addBranch(false);
    }
    const std::size_t ender = Node(static_cast<PVUInt16>(paren ? kRxClose + group : kRxEnd));
    Tail(ret, ender);
    if (out_)
      for (std::size_t branch = ret; branch != 0; branch = pvRxNext(*out_, branch))
        OperandTail(branch, ender);
    if (paren) {
      if (*p_ != u')') Fail(kRxErrUnmatchedParen, *p_ ? p_ : p_ - 1);
      ++p_;
    } else if (*p_) {
      Fail(*p_ == u')' ? kRxErrUnmatchedParen : kRxErrJunkAtEnd, p_);
    }
    return ret;
  }

  // A chain of pieces up to a vertical bar, a closing parenthesis or the end.
  std::size_t Branch(int& flags) {
    flags = 0;
    const std::size_t ret = Node(kRxBranch);
    std::size_t chain = kNoNode;
    bool empty = true;
    while (!EndsBranch(*p_)) {
      int pieceFlags = 0;
      const std::size_t latest = Piece(pieceFlags);
      flags |= pieceFlags & kHasWidth;
      if (empty) flags |= pieceFlags & kSpStart;
      else Tail(chain, latest);
      chain = latest;
      empty = false;
    }
    if (empty) Node(kRxNothing);
    return ret;
  }

  // An atom with an optional repetition operator.
  std::size_t Piece(int& flags) {
    int atomFlags = 0;
    std::size_t ret = Atom(atomFlags);
    const PVWChar op = *p_;
    if (!isRepeat(op)) {
      flags = atomFlags;
      return ret;
    }
    if (!(atomFlags & kHasWidth) && op != u'?') Fail(kRxErrEmptyOperand, p_);
    flags = op == u'+' ? kHasWidth : kSpStart;
    const bool simple = atomFlags & kSimple;
    if (op == u'*' && simple) {
      Insert(kRxStar, ret);
    } else if (op == u'*') {
      // (x&|) with the x looping back to the branch.
      Insert(kRxBranch, ret);
      OperandTail(ret, Node(kRxBack));
      OperandTail(ret, ret);
      Tail(ret, Node(kRxBranch));
      Tail(ret, Node(kRxNothing));
    } else if (op == u'+' && simple) {
      Insert(kRxPlus, ret);
    } else if (op == u'+') {
      // x(&|) with the loop-back going to x.
      const std::size_t next = Node(kRxBranch);
      Tail(ret, next);
      Tail(Node(kRxBack), ret);
      Tail(next, Node(kRxBranch));
      Tail(ret, Node(kRxNothing));
    } else {
      // (x|)
      Insert(kRxBranch, ret);
      Tail(ret, Node(kRxBranch));
      const std::size_t next = Node(kRxNothing);
      Tail(ret, next);
      OperandTail(ret, next);
    }
    ++p_;
    if (isRepeat(*p_)) Fail(kRxErrNestedRepeat, p_);
    return ret;
  }

  std::size_t Atom(int& flags) {
    const PVWChar c = *p_;
    flags = 0;
    if (c == 0) Fail(kRxErrAtomAtDelimiter, p_);
    if (!IsMeta(c)) return LiteralRun(flags);
    switch (c) {
      case u'^':
        ++p_;
        return Node(kRxLineStart);
      case u'$':
        ++p_;
        return Node(kRxLineEnd);
      case u'.':
        ++p_;
        flags = kHasWidth | kSimple;
        return Node(kRxAny);
      case u'[':
        flags = kHasWidth | kSimple;
        return Set();
      case u'(': {
        ++p_;
        int groupFlags = 0;
        const std::size_t ret = Reg(true, groupFlags);
        flags = groupFlags & (kHasWidth | kSpStart);
        return ret;
      }
      case u'?':
      case u'+':
      case u'*':
        Fail(kRxErrRepeatFollowsNothing, p_);
      case u'\\': {
        ++p_;
        if (*p_ == 0) Fail(kRxErrTrailingBackslash, p_ - 1);
        const std::size_t ret = Node(kRxLiteral);
        Emit(*p_++);
        Emit(0);
        flags = kHasWidth | kSimple;
        return ret;
      }
      default:  // the vertical bar and the closing parenthesis end branches first
        Fail(kRxErrAtomAtDelimiter, p_);
    }
  }

  // Characters up to the next metacharacter; the last one is split off when
  // a repetition follows, so that the operator applies to it alone.
  std::size_t LiteralRun(int& flags) {
    std::size_t length = 0;
    while (p_[length] && !IsMeta(p_[length])) ++length;
    if (length == 0) Fail(kRxErrEmptyRun, p_);
    if (length > 1 && isRepeat(p_[length])) --length;
    flags = kHasWidth | (length == 1 ? kSimple : 0);
    const std::size_t ret = Node(kRxLiteral);
    for (; length > 0; --length) Emit(*p_++);
    Emit(0);
    return ret;
  }

  // A bracket list, from its opening bracket.
  std::size_t Set() {
    const PVWChar* open = p_++;
    std::size_t ret;
    if (*p_ == u'^') {
      ret = Node(kRxAnyBut);
      ++p_;
    } else {
      ret = Node(kRxAnyOf);
    }
    if (*p_ == u']' || *p_ == u'-') Emit(*p_++);
    while (*p_ && *p_ != u']') {
      if (*p_ != u'-') {
        Emit(*p_++);
        continue;
      }
      ++p_;
      if (*p_ == u']' || *p_ == 0) {
        Emit(u'-');
        continue;
      }
      // The character before the hyphen is already listed.
      const PVUInt32 from = PVUInt32{p_[-2]} + 1;
      const PVUInt32 to = *p_;
      if (from > to + 1) Fail(kRxErrBadRange, p_);
      EmitRange(from, to);
      ++p_;
    }
    Emit(0);
    if (*p_ != u']') Fail(kRxErrUnmatchedBracket, open);
    ++p_;
    return ret;
  }

  const PVWChar* start_;
  const PVWChar* p_;
  PVInt32 group_;
  bool full_;
  bool escapes_;
  std::vector<PVUInt16>* out_;  // null in the counting pass
  PVInt64 size_ = 0;
};

std::size_t literalLength(const std::vector<PVUInt16>& units, std::size_t node) {
  std::size_t n = 0;
  while (units[pvRxOperand(node) + n]) ++n;
  return n;
}

// First character, anchoring and must-have literal of a single top-level alternative.
void analyse(PVRegExpProgram& program, int flags) {
  const std::vector<PVUInt16>& units = program.units;
  const std::size_t top = 1;
  if (units[pvRxNext(units, top)] != kRxEnd) return;
  const std::size_t first = pvRxOperand(top);
  if (units[first] == kRxLiteral) program.firstChar = units[pvRxOperand(first)];
  else if (units[first] == kRxLineStart) program.startsAtLineStart = true;
  if (!(flags & kSpStart)) return;
  for (std::size_t node = first; node != 0; node = pvRxNext(units, node)) {
    if (units[node] != kRxLiteral) continue;
    const std::size_t length = literalLength(units, node);
    if (length >= program.mustLength) {
      program.mustOffset = pvRxOperand(node);
      program.mustLength = length;
    }
  }
}

}  // namespace

PVRegExpError pvCompileRegExp(const PVWChar* pattern, PVInt32 firstGroup, bool fullSyntax,
                              bool escapeSyntax, PVRegExpProgram& program, PVInt32& nextGroup,
                              PVInt32& errorPosition) {
  errorPosition = -1;
  RxCompiler counter(pattern, firstGroup, fullSyntax, escapeSyntax, nullptr);
  try {
    counter.Run();
  } catch (const RxCompileError& error) {
    errorPosition = error.position;
    return error.code;
  }
  if (counter.Size() >= kRxUnitLimit) return kRxErrTooBig;
  program.units.clear();
  program.units.reserve(static_cast<std::size_t>(counter.Size()));
  RxCompiler writer(pattern, firstGroup, fullSyntax, escapeSyntax, &program.units);
  const int flags = writer.Run();
  nextGroup = writer.NextGroup();
  analyse(program, flags);
  return kRxErrNone;
}
