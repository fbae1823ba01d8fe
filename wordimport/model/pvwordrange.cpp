#include "wordimport/model/pvwordobjects.h"

#include "platform/com/pvbstr.h"
#include "wordimport/model/pvwordpictureslot.h"

#include <algorithm>

namespace {

constexpr LONG kTrue = -1;
constexpr LONG kUndefined = 9999999;  // the value of a property that differs across a range

}  // namespace

PVWdRange::PVWdRange(PVWordDocumentRef document, std::int32_t start, std::int32_t end)
    : document_(std::move(document)), start_(start), end_(end) {}

PVWdRange::PVWdRange(PVWordDocumentRef document, std::u16string ownText)
    : document_(std::move(document)), start_(0), end_(static_cast<std::int32_t>(ownText.size())),
      ownText_(std::move(ownText)) {}

std::int32_t PVWdRange::Limit() const {
  return ownText_ ? static_cast<std::int32_t>(ownText_->size()) : document_->story.size();
}

void PVWdRange::SetStart(std::int32_t start) {
  start_ = std::clamp(start, 0, Limit());
  end_ = std::max(end_, start_);
  matched_ = false;
}

void PVWdRange::SetEnd(std::int32_t end) {
  end_ = std::clamp(end, 0, Limit());
  start_ = std::min(start_, end_);
  matched_ = false;
}

void PVWdRange::BecomeSpan(std::int32_t start, std::int32_t end) {
  start_ = start;
  end_ = end;
}

void PVWdRange::BecomeMatch(std::int32_t start, std::int32_t end) {
  start_ = start;
  end_ = end;
  matched_ = true;
}

HRESULT PVWdRange::CopyAsPicture() {
  const PVWordStory& story = document_->story;
  auto within = [this](const PVWordPicture& picture) {
    return picture.position >= start_ && (picture.position < end_ || picture.position == start_);
  };
  const PVWordPicture* found = nullptr;
  if (InMainStory()) {
    auto inlinePicture = std::find_if(story.inlinePictures.begin(), story.inlinePictures.end(), within);
    if (inlinePicture != story.inlinePictures.end()) found = &*inlinePicture;
    else if (auto floating = std::find_if(story.floatingPictures.begin(), story.floatingPictures.end(), within);
             floating != story.floatingPictures.end())
      found = &*floating;
  }
  PVWordPictureSlot& slot = pvWordPictureSlot();
  slot = found ? PVWordPictureSlot{found->mediaType, found->bytes} : PVWordPictureSlot{};
  return S_OK;
}

std::span<const PVMember<PVWdRange>> PVWdRange::Members() {
  using K = PVWdCollectionKind;
  static constexpr PVMember<PVWdRange> kMembers[] = {
      {kWdIdStart, INVOKE_PROPERTYGET, [](PVWdRange& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.start_); }},
      {kWdIdStart, INVOKE_PROPERTYPUT,
       [](PVWdRange& s, PVInvokeArgs& a) {
         s.SetStart(a.Long(0));
         return S_OK;
       }},
      {kWdIdEnd, INVOKE_PROPERTYGET, [](PVWdRange& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.end_); }},
      {kWdIdEnd, INVOKE_PROPERTYPUT,
       [](PVWdRange& s, PVInvokeArgs& a) {
         s.SetEnd(a.Long(0));
         return S_OK;
       }},
      {kWdIdText, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         const std::u16string& text = s.ownText_ ? *s.ownText_ : s.document_->story.text;
         BSTR value = pvAllocBstr(std::u16string_view(text).substr(s.start_, s.end_ - s.start_));
         return value ? a.GiveString(S_OK, value) : E_OUTOFMEMORY;
       }},
      {kWdIdDuplicate, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         IDispatch* copy = s.ownText_ ? pvNewWordObject<PVWdRange>(s.document_, *s.ownText_)
                                      : pvNewWordObject<PVWdRange>(s.document_, s.start_, s.end_);
         if (!copy) return E_OUTOFMEMORY;
         if (s.ownText_) static_cast<PVWdRange*>(copy)->BecomeSpan(s.start_, s.end_);
         return a.GiveDispatch(S_OK, copy);
       }},
      {kWdIdFind, INVOKE_PROPERTYGET, [](PVWdRange& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdFind>(a, s); }},
      {kWdIdFont, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         if (!s.InMainStory()) return pvGiveWordObject<PVWdFont>(a);
         return pvGiveWordObject<PVWdFont>(a, s.document_, s.start_, s.end_);
       }},
      {kWdIdStyle, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         const PVWordStory& story = s.document_->story;
         if (s.InMainStory() && s.start_ < story.size()) {
           const std::u16string& charStyle = story.FormatOf(s.start_).charStyle;
           if (!charStyle.empty()) return PVWdStyle::Give(a, charStyle);
         }
         return PVWdStyle::Give(a, s.InMainStory() ? story.ParagraphStyleAt(s.start_) : std::u16string());
       }},
      {kWdIdParagraphs, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         std::vector<std::int32_t> members;
         if (s.InMainStory()) members = PVWdCollection::In(s.document_->story, K::kParagraphs, s.start_, s.end_);
         return pvGiveWordObject<PVWdCollection>(a, s.document_, K::kParagraphs, std::move(members));
       }},
#define PV_WD_RANGE_COLLECTION(id, kind)                                                                   \
  {id, INVOKE_PROPERTYGET, [](PVWdRange& s, PVInvokeArgs& a) {                                              \
     std::vector<std::int32_t> members;                                                                     \
     if (s.InMainStory()) members = PVWdCollection::In(s.document_->story, kind, s.start_, s.end_);         \
     return pvGiveWordObject<PVWdCollection>(a, s.document_, kind, std::move(members));                     \
   }}
      PV_WD_RANGE_COLLECTION(kWdIdTables, K::kTables),
      PV_WD_RANGE_COLLECTION(kWdIdHyperlinks, K::kHyperlinks),
      PV_WD_RANGE_COLLECTION(kWdIdFields, K::kFields),
      PV_WD_RANGE_COLLECTION(kWdIdInlineShapes, K::kInlineShapes),
      PV_WD_RANGE_COLLECTION(kWdIdShapeRange, K::kShapes),
      PV_WD_RANGE_COLLECTION(kWdIdFootnotes, K::kFootnotes),
      PV_WD_RANGE_COLLECTION(kWdIdEndnotes, K::kEndnotes),
#undef PV_WD_RANGE_COLLECTION
      {kWdIdIsEndOfRowMark, INVOKE_PROPERTYGET,
       [](PVWdRange& s, PVInvokeArgs& a) {
         const bool rowEnd = s.InMainStory() && s.document_->story.IsRowEnd(s.start_);
         return pvGiveWordFlag(a, rowEnd);
       }},
      {kWdIdSelect, INVOKE_FUNC, [](PVWdRange& s, PVInvokeArgs&) { return pvSelectWordSpan(s.document_, s.start_, s.end_); }},
      {kWdIdCopyAsPicture, INVOKE_FUNC, [](PVWdRange& s, PVInvokeArgs&) { return s.CopyAsPicture(); }},
  };
  return kMembers;
}

HRESULT pvGiveWordRange(PVInvokeArgs& args, const PVWordDocumentRef& document, std::int32_t start, std::int32_t end) {
  return pvGiveWordObject<PVWdRange>(args, document, start, end);
}

HRESULT pvSelectWordSpan(const PVWordDocumentRef& document, std::int32_t start, std::int32_t end) {
  document->selection = {start, end};
  return S_OK;
}

// Font

bool PVWdFont::Criteria::Matches(const PVWordCharFormat& format) const {
  return (!bold || format.bold == *bold) && (!italic || format.italic == *italic) &&
         (!underline || format.underline == *underline);
}

LONG PVWdFont::RangeValue(LONG (*of)(const PVWordCharFormat&)) const {
  const PVWordStory& story = document_->story;
  if (story.size() == 0) return 0;
  const std::int32_t first = std::min(start_, story.size() - 1);
  const LONG value = of(story.FormatOf(first));
  for (std::int32_t p = first + 1; p < end_; ++p)
    if (of(story.FormatOf(p)) != value) return kUndefined;
  return value;
}

template <class Value>
HRESULT PVWdFont::Put(std::optional<Value>& property, Value value) {
  if (document_) return pvWordFail(kPVWordReadOnly, 63630);
  property = std::move(value);
  return S_OK;
}

std::span<const PVMember<PVWdFont>> PVWdFont::Members() {
  static constexpr PVMember<PVWdFont> kMembers[] = {
      {kWdIdBold, INVOKE_PROPERTYGET,
       [](PVWdFont& s, PVInvokeArgs& a) {
         if (!s.document_) return a.GiveLong(S_OK, s.criteria_.bold ? (*s.criteria_.bold ? kTrue : 0) : kUndefined);
         return a.GiveLong(S_OK, s.RangeValue([](const PVWordCharFormat& f) { return f.bold ? kTrue : 0; }));
       }},
      {kWdIdBold, INVOKE_PROPERTYPUT, [](PVWdFont& s, PVInvokeArgs& a) { return s.Put(s.criteria_.bold, a.Long(0) != 0); }},
      {kWdIdItalic, INVOKE_PROPERTYGET,
       [](PVWdFont& s, PVInvokeArgs& a) {
         if (!s.document_)
           return a.GiveLong(S_OK, s.criteria_.italic ? (*s.criteria_.italic ? kTrue : 0) : kUndefined);
         return a.GiveLong(S_OK, s.RangeValue([](const PVWordCharFormat& f) { return f.italic ? kTrue : 0; }));
       }},
      {kWdIdItalic, INVOKE_PROPERTYPUT,
       [](PVWdFont& s, PVInvokeArgs& a) { return s.Put(s.criteria_.italic, a.Long(0) != 0); }},
      {kWdIdUnderline, INVOKE_PROPERTYGET,
       [](PVWdFont& s, PVInvokeArgs& a) {
         if (!s.document_) return a.GiveLong(S_OK, s.criteria_.underline ? *s.criteria_.underline : kUndefined);
         return a.GiveLong(S_OK, s.RangeValue([](const PVWordCharFormat& f) { return LONG(f.underline); }));
       }},
      {kWdIdUnderline, INVOKE_PROPERTYPUT,
       [](PVWdFont& s, PVInvokeArgs& a) { return s.Put(s.criteria_.underline, int(a.Long(0))); }},
      {kWdIdName, INVOKE_PROPERTYGET,
       [](PVWdFont& s, PVInvokeArgs& a) {
         return pvGiveWordText(a, s.criteria_.name ? *s.criteria_.name : std::u16string());
       }},
      {kWdIdName, INVOKE_PROPERTYPUT,
       [](PVWdFont& s, PVInvokeArgs& a) { return s.Put(s.criteria_.name, std::u16string(pvBstrView(a.String(0)))); }},
      {kWdIdSize, INVOKE_PROPERTYGET,
       [](PVWdFont& s, PVInvokeArgs& a) {
         return pvGiveWordFloat(a, s.criteria_.size ? *s.criteria_.size : float(kUndefined));
       }},
      {kWdIdSize, INVOKE_PROPERTYPUT,
       [](PVWdFont& s, PVInvokeArgs& a) { return s.Put(s.criteria_.size, a[0].fltVal); }},
  };
  return kMembers;
}

// Find

PVWdFind::PVWdFind(PVWdRange& range) : range_(range), font_(new PVWdFont()) {
  range_.AddRef();
  font_->AddRef();
}

PVWdFind::~PVWdFind() {
  font_->Release();
  range_.Release();
}

bool PVWdFind::Matches(std::int32_t position) const {
  const PVWordStory& story = range_.Document()->story;
  const PVWordCharFormat& format = story.FormatOf(position);
  if (!font_->criteria().Matches(format)) return false;
  return !style_ || format.charStyle == *style_ || story.ParagraphStyleAt(position) == *style_;
}

HRESULT PVWdFind::PutStyle(const VARIANT& style) {
  if (style.vt == VT_BSTR) {
    style_ = std::u16string(pvBstrView(style.bstrVal));
    return S_OK;
  }
  VARIANT name;
  VariantInit(&name);
  const HRESULT hr = VariantChangeType(&name, &style, 0, VT_BSTR);
  if (FAILED(hr)) return hr;
  style_ = std::u16string(pvBstrView(name.bstrVal));
  VariantClear(&name);
  return S_OK;
}

HRESULT PVWdFind::Execute(PVInvokeArgs& args) {
  if (!range_.InMainStory()) return args.GiveBool(S_OK, VARIANT_FALSE);
  const PVWordStory& story = range_.Document()->story;
  std::u16string text;
  if (pvWordHasArgument(args[0])) {
    VARIANT converted;
    VariantInit(&converted);
    if (SUCCEEDED(VariantChangeType(&converted, &args[0], 0, VT_BSTR))) text = pvBstrView(converted.bstrVal);
    VariantClear(&converted);
  }
  // A range found by a search searches on after itself; any other within itself.
  const std::int32_t from = range_.IsMatch() ? range_.End() : range_.Start();
  const std::int32_t to = range_.IsMatch() || range_.Start() == range_.End() ? story.size() : range_.End();
  if (!text.empty()) {
    for (std::int32_t p = from; p + std::int32_t(text.size()) <= to; ++p) {
      if (std::u16string_view(story.text).substr(p, text.size()) != text) continue;
      bool all = true;
      for (std::int32_t q = p; all && q < p + std::int32_t(text.size()); ++q) all = Matches(q);
      if (!all) continue;
      range_.BecomeMatch(p, p + static_cast<std::int32_t>(text.size()));
      return args.GiveBool(S_OK, VARIANT_TRUE);
    }
    return args.GiveBool(S_OK, VARIANT_FALSE);
  }
  std::int32_t start = from;
  while (start < to && !Matches(start)) ++start;
  if (start >= to) return args.GiveBool(S_OK, VARIANT_FALSE);
  std::int32_t end = start;
  while (end < to && Matches(end)) ++end;
  range_.BecomeMatch(start, end);
  return args.GiveBool(S_OK, VARIANT_TRUE);
}

std::span<const PVMember<PVWdFind>> PVWdFind::Members() {
  static constexpr PVMember<PVWdFind> kMembers[] = {
      {kWdIdWrap, INVOKE_PROPERTYGET, [](PVWdFind& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.wrap_); }},
      {kWdIdWrap, INVOKE_PROPERTYPUT,
       [](PVWdFind& s, PVInvokeArgs& a) {
         s.wrap_ = a.Long(0);
         return S_OK;
       }},
      {kWdIdForward, INVOKE_PROPERTYGET,
       [](PVWdFind& s, PVInvokeArgs& a) { return a.GiveBool(S_OK, s.forward_ ? VARIANT_TRUE : VARIANT_FALSE); }},
      {kWdIdForward, INVOKE_PROPERTYPUT,
       [](PVWdFind& s, PVInvokeArgs& a) {
         s.forward_ = a.Bool(0) != VARIANT_FALSE;
         return S_OK;
       }},
      {kWdIdStyle, INVOKE_PROPERTYGET,
       [](PVWdFind& s, PVInvokeArgs& a) { return PVWdStyle::Give(a, s.style_ ? *s.style_ : std::u16string()); }},
      {kWdIdStyle, INVOKE_PROPERTYPUT, [](PVWdFind& s, PVInvokeArgs& a) { return s.PutStyle(a[0]); }},
      {kWdIdFont, INVOKE_PROPERTYGET,
       [](PVWdFind& s, PVInvokeArgs& a) {
         s.font_->AddRef();
         return a.GiveDispatch(S_OK, s.font_);
       }},
      {kWdIdFont, INVOKE_PROPERTYPUT,
       [](PVWdFind& s, PVInvokeArgs& a) {
         IDispatch* given = a.Object(0);
         IDispatch* font = nullptr;
         if (given && SUCCEEDED(given->QueryInterface(IID_PVWdFont, reinterpret_cast<void**>(&font)))) {
           s.font_->criteria() = static_cast<PVWdFont*>(font)->criteria();
           font->Release();
         }
         return S_OK;
       }},
      {kWdIdExecute, INVOKE_FUNC, [](PVWdFind& s, PVInvokeArgs& a) { return s.Execute(a); }},
  };
  return kMembers;
}
