#include "model/writer/pretty/pvprettyprinter.h"

#include "model/writer/pretty/pvprettypasses.h"
#include "model/writer/pretty/pvprettytext.h"

#include <algorithm>
#include <utility>

namespace {

// The three passes run block by block: each takes what the one before has
// made final, and the one before forgets what it has handed on.
class Pipeline {
public:
  Pipeline(const PVPrettyElementRules& rules, const PVPrettyPrintEnvironment& environment, bool followOpenElements,
           bool& markerSeen, const PVPrettyLineLayout& layout, const PVPrettyPrinter::Sink& sink)
      : block_(std::max<std::size_t>(environment.blockChars, 1)),
        emitter_(rules, followOpenElements, markerSeen),
        breaker_(rules, environment.piClose),
        expander_(layout, written_),
        sink_(sink),
        nextBreak_(block_) {}

  PVPrettyTokenEmitter& Emitter() { return emitter_; }

  // After each token: hands on whatever has grown by a block.
  void Flow() {
    if (emitter_.Pending().text.size() < nextBreak_) return;
    Break(false);
    // Markup that waits for more (a long preserved element) is read again
    // only once another block has come.
    nextBreak_ = emitter_.Pending().text.size() + block_;
  }

  void Finish() {
    Break(true);
    Expand(true);
    Hand();
  }

private:
  void Break(bool final) {
    const std::size_t taken = breaker_.Run(emitter_.Pending(), emitter_.SettledLength(), final);
    // The character before the place reached stays: the pass looks back one.
    const std::size_t forgotten = taken > 0 ? taken - 1 : 0;
    emitter_.Forget(forgotten);
    breaker_.ForgetInput(forgotten);
    if (!final && breaker_.Output().text.size() >= block_) Expand(false);
  }

  void Expand(bool final) {
    const std::size_t end = final ? breaker_.Output().text.size() : breaker_.SettledLength();
    expander_.Run(breaker_.Output(), end);
    breaker_.ForgetOutput(end);
    expander_.ForgetInput(end);
    if (!final && written_.size() >= block_) Hand();
  }

  void Hand() {
    if (written_.empty()) return;
    sink_(written_);
    written_.clear();
  }

  std::size_t block_;
  PVPrettyTokenEmitter emitter_;
  PVPrettyLineBreaker breaker_;
  std::u16string written_;
  PVPrettyExpander expander_;
  const PVPrettyPrinter::Sink& sink_;
  std::size_t nextBreak_;
};

}  // namespace

PVPrettyPrinter::PVPrettyPrinter(const PVPrettyPrintOptions* options, PVPrettyPrintEnvironment environment)
    : options_(options), environment_(std::move(environment)) {}

std::optional<std::u16string> PVPrettyPrinter::Format(std::u16string_view text, int mode, int baseIndent) {
  std::u16string formatted;
  // Room for the text and the indentation it gains; pages not written to
  // cost no memory.
  formatted.reserve(text.size() + text.size() / 4);
  if (!FormatInto(text, [&formatted](std::u16string_view block) { formatted += block; }, mode, baseIndent))
    return std::nullopt;
  return formatted;
}

bool PVPrettyPrinter::FormatInto(std::u16string_view text, const Sink& sink, int mode, int baseIndent) {
  if (!options_ || options_->noPrettyPrinting) {
    if (text.empty()) return false;
    sink(text);
    return true;
  }
  if (text.empty()) return true;

  PVPrettyLineLayout layout;
  layout.lineBreak = pvPrettyDetectBreak(text);
  if (layout.lineBreak.empty()) layout.lineBreak = environment_.lineBreak;
  layout.baseIndent = baseIndent;
  layout.indentAmount = options_->indentAmount;
  layout.useTabs = environment_.useTabs;
  layout.tabSize = environment_.tabSize;

  const PVPrettyElementRules rules(*options_, environment_.elements);
  const PVPrettyTokenReader reader(text, rules, environment_.piClose);
  Pipeline pipeline(rules, environment_, mode != 0, markerSeen_, layout, sink);
  PVPrettyTokenEmitter& emitter = pipeline.Emitter();
  std::size_t at = reader.FindMarkupStart(0);
  emitter.AppendUnchanged(text.substr(0, at));
  while (at < text.size()) {
    const PVPrettyToken token = reader.ReadAt(at);
    at = token.end;
    emitter.Emit(token);
    pipeline.Flow();
  }
  std::size_t tail = text.size();
  while (tail > 0 && pvPrettyIsSpace(text[tail - 1]) && !pvPrettyIsBreak(text[tail - 1])) --tail;
  emitter.Finish(tail > 0 && pvPrettyIsBreak(text[tail - 1]));
  pipeline.Finish();
  return true;
}
