#include "sourceview/pvprettyprinter.h"

#include "sourceview/pvprettypasses.h"
#include "sourceview/pvprettytext.h"

#include <utility>

PVPrettyPrinter::PVPrettyPrinter(const PVPrettyPrintOptions* options, PVPrettyPrintEnvironment environment)
    : options_(options), environment_(std::move(environment)) {}

std::optional<std::u16string> PVPrettyPrinter::Format(std::u16string_view text, int mode, int baseIndent) {
  if (!options_ || options_->noPrettyPrinting) {
    if (text.empty()) return std::nullopt;
    return std::u16string(text);
  }
  if (text.empty()) return std::u16string();

  const PVPrettyElementRules rules(*options_, environment_.elements);
  const PVPrettyTokenReader reader(text, rules, environment_.piClose);
  PVPrettyTokenEmitter emitter(rules, mode != 0, markerSeen_);
  std::size_t at = reader.FindMarkupStart(0);
  emitter.AppendUnchanged(text.substr(0, at));
  while (at < text.size()) {
    const PVPrettyToken token = reader.ReadAt(at);
    at = token.end;
    emitter.Emit(token);
  }
  std::size_t tail = text.size();
  while (tail > 0 && pvPrettyIsSpace(text[tail - 1]) && !pvPrettyIsBreak(text[tail - 1])) --tail;
  emitter.Finish(tail > 0 && pvPrettyIsBreak(text[tail - 1]));
  const PVPrettyIntermediate intermediate = emitter.Take();
  const PVPrettyBrokenText broken = PVPrettyLineBreaker(intermediate, rules, environment_.piClose).Run();

  PVPrettyLineLayout layout;
  layout.lineBreak = pvPrettyDetectBreak(text);
  if (layout.lineBreak.empty()) layout.lineBreak = environment_.lineBreak;
  layout.baseIndent = baseIndent;
  layout.indentAmount = options_->indentAmount;
  layout.useTabs = environment_.useTabs;
  layout.tabSize = environment_.tabSize;
  return pvPrettyExpand(broken, layout);
}
