// Content of elements declared CDATA or RCDATA.
#include "parser/instance/pvcdatacontent.h"

#include "base/core/pvmessages.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvinstance.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t kRunSize = 512;

// Collects content and delivers it in runs of at most 512 units; an LF that
// ends a full run is held back to start the next one. The units are kept in
// a buffer of their own, so that collecting allocates nothing.
class ContentRun {
public:
  void add(PVInt32 c) {
    const std::size_t units = c > 0xFFFF ? 2 : 1;
    if (size_ + units > kRunSize) flushFull();
    size_ += pvPutUtf16(static_cast<char32_t>(c), units_ + size_);
  }

  // Units of the basic plane, split into deliveries where `add` would split them.
  void addRun(const PVWChar* units, std::size_t count) {
    while (count > 0) {
      if (size_ >= kRunSize) flushFull();
      const std::size_t taken = std::min(count, kRunSize - size_);
      std::copy(units, units + taken, units_ + size_);
      size_ += taken;
      units += taken;
      count -= taken;
    }
  }

  void finish(bool dropFinalLf) {
    if (dropFinalLf && endsWithLf()) --size_;
    deliver();
    size_ = 0;
  }

private:
  bool endsWithLf() const { return size_ > 0 && units_[size_ - 1] == u'\n'; }

  void flushFull() {
    const bool heldLf = endsWithLf();
    if (heldLf) --size_;
    deliver();
    size_ = 0;
    if (heldLf) units_[size_++] = u'\n';
  }

  void deliver() {
    if (size_ == 0 || !gParserCallbacks.app.appCharacters) return;
    units_[size_] = 0;
    gParserCallbacks.app.appCharacters(units_, static_cast<PVInt32>(size_));
  }

  PVWChar units_[kRunSize + 1];
  std::size_t size_ = 0;
};

void dropLeadingLf() {
  if (!gParseOptions.validating) return;
  PVInt32 c = getChar();
  if (c != 10) unnextChar(c);
}

bool endTagNext() { return matchDelimiter(gDelims.etago, kFollowNameStart); }

// Takes the plain data that stands next in the current source, none of which
// can begin markup, a run at a time: the loops below look at each other
// character themselves.
void takePlainData(ContentRun& run) {
  PVWChar units[256];
  bool blocked = false;
  for (std::size_t n; !blocked && (n = readDataRun(units, std::size(units), nullptr, &blocked)) > 0;)
    run.addRun(units, n);
}

void handleEntityReference(ContentRun& run) {
  run.finish(false);
  PVEntityDef* entity = referenceGeneralEntity();
  if (!entity) return;
  if (!deliverDataEntity(entity) && entity->kind == kEntityInternalPi)
    sgmlFatalError(202, sgmlFormatAux(117, entity->name).c_str());
  openEntity(entity);
}

}  // namespace

void readCdataContent() {
  dropLeadingLf();
  ContentRun run;
  for (;;) {
    takePlainData(run);
    PVInt32 c = peekChar();
    if (c == u'<' && endTagNext()) break;
    c = getChar();
    if (c == kEntityEnd) sgmlFatalError(78, sgmlAuxText(107));
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(31, u"CDATA").c_str());
    run.add(c);
  }
  run.finish(gParseOptions.validating);
}

void readRcdataContent() {
  PVInt32 savedKind = gContentKind;
  gContentKind = kContentRcdata;
  dropLeadingLf();
  PVInt32 depth = openEntityDepth();
  ContentRun run;
  for (;;) {
    takePlainData(run);
    PVInt32 c = peekChar();
    if (c == u'<' && openEntityDepth() == depth && endTagNext()) break;
    if (c == gDelims.ero[0]) {
      if (matchDelimiter(gDelims.cro, kFollowNameStartOrDigit)) {
        // Without validation the reference is handed on as one, at once:
        // the data before it goes first.
        if (!gParseOptions.validating) run.finish(false);
        PVInt32 value = readCharacterReference(nullptr);
        if (value != kNothingChar) run.add(value);
        continue;
      }
      if (matchDelimiter(gDelims.ero, kFollowNameStart)) {
        handleEntityReference(run);
        continue;
      }
    }
    c = getChar();
    if (c == kEntityEnd) {
      if (openEntityDepth() - 1 < depth) sgmlFatalError(78, sgmlAuxText(110));
      run.finish(false);
      if (gParserCallbacks.import.entityEnd) gParserCallbacks.import.entityEnd();
      continue;
    }
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(31, u"RCDATA").c_str());
    run.add(c);
  }
  run.finish(gParseOptions.validating);
  gContentKind = savedKind;
}
