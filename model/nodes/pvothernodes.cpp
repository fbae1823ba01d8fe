// The small node classes: comments, document fragments, processing
// instructions, entity and character references, attribute nodes.

#include "base/core/pvfailure.h"
#include "base/streams/pvstream.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocfragmentnode.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnodefilter.h"
#include "model/storage/pvnodepool.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvpinode.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

namespace {

// TargetRun stops at these four units and GetTargetLength skips the same four, so both agree on
// where the target ends and the data begins.
bool isSpaceUnit(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

// ---- Comments ----

PVCommentNode* PVCommentNode::DoClone() const { return new (std::nothrow) PVCommentNode(*this); }
PVInt16 PVCommentNode::DoGetElementId() const { return kPVCommentElement; }
int PVCommentNode::DoAccept(PVNodeFilter& filter) { return filter.VisitComment(this); }

// ---- Document fragments ----

PVDocFragmentNode* PVDocFragmentNode::DoClone() const { return new (std::nothrow) PVDocFragmentNode(*this); }

// ---- Processing instructions ----

PVPINode* PVPINode::DoClone() const { return new (std::nothrow) PVPINode(*this); }
PVInt16 PVPINode::DoGetElementId() const { return kPVProcInsElement; }
int PVPINode::DoAccept(PVNodeFilter& filter) { return filter.VisitPI(this); }

// A substitute counts as format info by itself, even when the base class finds none.
bool PVPINode::DoHasFormatInfo() const { return substitute_ || PVContentNode::DoHasFormatInfo(); }

// Null leaves no target at all, while an empty string is kept as a set but empty one; GetTarget
// gives length 0 for both. Neither the text nor the substitute flag changes here.
void PVPINode::SetTarget(const PVWChar* target) {
  if (target)
    target_ = target;
  else
    target_.reset();
}

// Gives 0 for an empty text or one that starts with white space, and the whole length when there
// is no white space. The length is tested first, so no unit past the end is read.
PVUInt32 PVPINode::TargetRun() const {
  PVUInt32 n = 0;
  while (n < GetLength() && !isSpaceUnit(GetText()[n])) ++n;
  return n;
}

// The pointer handed out belongs to the node and holds only until its text or target changes.
// Without the substitute flag it points at the start of the whole text, so callers must go by the
// length: "xsl href" gives 3, with the rest of the text following.
void PVPINode::GetTarget(const PVWChar** target, PVUInt32* length) const {
  if (substitute_) {
    *target = target_ ? target_->c_str() : u"";
    *length = target_ ? PVUInt32(target_->size()) : 0;
    return;
  }
  *target = GetText();
  *length = TargetRun();
}

std::u16string PVPINode::GetInstructionText() const {
  std::u16string text;
  // The test for an empty target also keeps back() valid below. Target "php" with text "echo"
  // gives "php echo"; a target that already ends in a blank gets no second one.
  if (substitute_ && target_ && !target_->empty()) {
    text = *target_;
    if (text.back() != u' ') text.push_back(u' ');
  }
  if (GetLength()) text.append(GetText(), GetLength());
  return text;
}

// Counts the white space after the target too, so that GetDataLength starts at the data: "xsl
// href" gives 3 + 2 = 5, leaving 4. A substitute text holds no target, so all of it counts as
// data.
PVUInt32 PVPINode::GetTargetLength() const {
  if (substitute_) return 0;
  PVUInt32 n = TargetRun();
  while (n < GetLength() && isSpaceUnit(GetText()[n])) ++n;
  return n;
}

// ---- Entity references ----

// The id fills the cell the text record leaves: most references are leaves.
static_assert(sizeof(PVEntityRefNode) == 32);

PVEntityRefNode::PVEntityRefNode(PVUInt16 entityId) : entityId_(entityId) {
  SetKind(kKindEntityRef);
  SetReadOnly();
}

PVEntityRefNode* PVEntityRefNode::DoClone() const { return new (std::nothrow) PVEntityRefNode(*this); }

void PVEntityRefNode::DoWrite(PVStream& stream) {
  PVNode::DoWrite(stream);
  stream.WriteValue(entityId_);
}

// Must read in the order DoWrite uses, the base part first.
void PVEntityRefNode::DoRead(PVStream& stream) {
  PVNode::DoRead(stream);
  entityId_ = stream.ReadUInt16();
}

// The 2 bytes are the entity id; this sum has to follow any change in DoWrite.
PVUInt32 PVEntityRefNode::DoWrittenSize() const { return PVNode::DoWrittenSize() + 2; }

PVInt16 PVEntityRefNode::DoGetElementId() const { return kPVEntRefElement; }

// Text is refused only when format info is present and shows the reference as a unit; a reference
// without format info takes text.
bool PVEntityRefNode::DoCanTakeText() const {
  auto* info = static_cast<PVFormatInfo*>(GetPropertyData(kFormatInfoName));
  return !(info && info->IsDisplayedAsUnit());
}

int PVEntityRefNode::DoAccept(PVNodeFilter& filter) { return filter.VisitEntityRef(this); }

// ---- Character references ----

PVCharRefNode::PVCharRefNode(const PVCharRefNode& other) : PVNode(other), codePoint_(other.codePoint_) {
  SetKind(kKindCharRef);
  // The copy needs a block of its own, because each destructor frees its name.
  if (other.name_) ReplaceName(other.name_);
}

PVCharRefNode::~PVCharRefNode() { FreeName(); }

PVCharRefNode* PVCharRefNode::DoClone() const { return new (std::nothrow) PVCharRefNode(*this); }

// The new block is filled before the old one is freed, so the argument may view the present name.
void PVCharRefNode::ReplaceName(std::u16string_view name) {
  auto* copy = static_cast<PVWChar*>(pvCheckAlloc(pvAllocNode(2 * (name.size() + 1))));
  std::copy(name.begin(), name.end(), copy);
  copy[name.size()] = 0;
  FreeName();
  name_ = copy;
}

// The block size is worked out again from the terminator, so a stored name must have no zero
// inside it: "RE" was allocated and is freed as 6 bytes.
void PVCharRefNode::FreeName() noexcept {
  if (name_) pvFreeNode(name_, 2 * (std::char_traits<PVWChar>::length(name_) + 1));
  name_ = nullptr;
}

void PVCharRefNode::DoWrite(PVStream& stream) {
  PVNode::DoWrite(stream);
  stream.WriteValue(PVInt32(codePoint_));
  stream.WriteValue(PVInt32(name_ ? 1 : 0));
  if (!name_) return;
  const std::size_t n = std::char_traits<PVWChar>::length(name_) + 1;
  stream.WriteValue(PVInt32(n));
  stream.WriteArray(name_, n);
}

void PVCharRefNode::DoRead(PVStream& stream) {
  PVNode::DoRead(stream);
  codePoint_ = PVUInt32(stream.ReadInt32());
  const bool named = stream.ReadInt32() != 0;
  FreeName();
  if (!named) return;
  const PVInt32 n = stream.ReadInt32();
  // The byte length is computed in 64 bits, so doubling a large count cannot overflow, and it is
  // checked before the buffer is sized from it.
  stream.CheckStoredLength(2 * PVInt64(n));
  std::u16string name(std::size_t(n), u'\0');
  stream.ReadArray(name.data(), name.size());
  ReplaceName(name.c_str());  // up to the terminator
}

// The 8 bytes are the code point and the name flag. A name adds 4 for its count and 2 per unit
// with the terminator, so "RE" makes 8 + 4 + 6 = 18 on top of the base.
PVUInt32 PVCharRefNode::DoWrittenSize() const {
  return PVNode::DoWrittenSize() + 8 + (name_ ? 4 + 2 * PVUInt32(std::char_traits<PVWChar>::length(name_) + 1) : 0);
}

PVInt16 PVCharRefNode::DoGetElementId() const { return kPVCharRefElement; }

int PVCharRefNode::DoAccept(PVNodeFilter& filter) { return filter.VisitCharRef(this); }

void PVCharRefNode::SetName(const PVWChar* name) {
  ReplaceName(name ? name : u"");
  // Reads the new copy, since the argument may have pointed into the block just freed.
  const std::u16string_view n(name_);
  if (n == u"RS") {
    codePoint_ = 127;
  } else if (n == u"RE") {
    codePoint_ = 10;
  } else if (n == u"SPACE") {
    codePoint_ = 32;
  } else if (n == u"TAB") {
    codePoint_ = 9;
  } else if (!n.empty() && n[0] == u'x') {
    std::string digits;
    // Units of 128 and up are tested as 0, which ends the run and keeps isxdigit within its valid
    // range. "x41" gives 65.
    for (std::size_t i = 1; i < n.size() && std::isxdigit(int(n[i] < 128 ? n[i] : 0)); ++i) digits += char(n[i]);
    // With no hex digit after the x, the code point stays as it was.
    if (!digits.empty()) codePoint_ = PVUInt32(std::strtoul(digits.c_str(), nullptr, 16));
  } else {
    std::string narrow;
    // A unit outside ASCII becomes a question mark, at which strtol stops. An empty name gives 0.
    for (PVWChar c : n) narrow += c < 128 ? char(c) : '?';
    codePoint_ = PVUInt32(std::strtol(narrow.c_str(), nullptr, 10));
  }
}

// ---- Attribute nodes ----

PVAttrNode* PVAttrNode::DoClone() const { return new (std::nothrow) PVAttrNode(*this); }

void PVAttrNode::SetValue(const PVWChar* text) {
  const std::u16string_view value(text ? text : u"");
  // An equal value returns early, so text and markers stay untouched; null counts as the empty
  // value.
  if (value == std::u16string_view(GetText(), GetLength())) return;
  PVTextBuffer buffer;
  buffer.Assign(value.data(), PVUInt32(value.size()));
  TakeText(buffer);
  ReleaseMarkers();
}
