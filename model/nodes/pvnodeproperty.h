#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

class PVTextMarker;
class PVFormatInfo;

inline constexpr const PVWChar* kFormatInfoName = u"FormatInfo";
inline constexpr const PVWChar* kBeforeFormatInfoName = u"BeforeFormatInfo";
inline constexpr const PVWChar* kAfterFormatInfoName = u"AfterFormatInfo";
inline constexpr const PVWChar* kDOMTextNodeName = u"DOMTextNode";
inline constexpr const PVWChar* kExtraAttrsName = u"ExtraAttrs";  // an element's extra-attribute record
inline constexpr const PVWChar* kStyleStringName = u"StyleString";
inline constexpr const PVWChar* kRenderedContentName = u"rendered-content";
inline constexpr const PVWChar* kChangeKeyPrefix = u"CN_";

// A named object hung on a node; the node owns it. Its name decides its kind
// and what its data pointer holds.
class PVNodeProperty : public PVObject {
public:
  explicit PVNodeProperty(void* data = nullptr) : data_(data) {}
  PVNodeProperty(const PVNodeProperty&) = delete;
  PVNodeProperty& operator=(const PVNodeProperty&) = delete;

  // Properties are not copied with their nodes.
  PVNodeProperty* Clone() const override { return nullptr; }
  virtual const PVWChar* GetName() const = 0;

  void* GetData() const { return data_; }
  // The old data; the caller now owns it.
  void* ExchangeData(void* data);
  PVNodeProperty* GetNext() const { return next_; }

  // A property for one of the three format-record names holding the data;
  // null for any other name.
  static PVNodeProperty* Create(const PVWChar* name, void* data);

private:
  friend class PVNode;
  PVNodeProperty* next_ = nullptr;

protected:
  void* data_;
};

// "FormatInfo", "BeforeFormatInfo" or "AfterFormatInfo": owns a layout record.
class PVFormatInfoProperty : public PVNodeProperty {
public:
  PVFormatInfoProperty(const PVWChar* name, PVFormatInfo* info);
  ~PVFormatInfoProperty() override;
  const PVWChar* GetName() const override { return name_; }
  PVFormatInfo* GetInfo() const { return static_cast<PVFormatInfo*>(data_); }

private:
  const PVWChar* name_;  // one of the three constant names
};

// "StyleString" or "rendered-content": owns a pvMalloc wide string.
class PVStringProperty : public PVNodeProperty {
public:
  // Takes a copy of the text.
  PVStringProperty(const PVWChar* name, const PVWChar* text);
  ~PVStringProperty() override;
  const PVWChar* GetName() const override { return name_; }
  const PVWChar* GetText() const { return static_cast<const PVWChar*>(data_); }

private:
  const PVWChar* name_;  // one of the two constant names
};

// "CN_" + key: the states set since the key was last cleared. The name
// belongs to the process-wide key list.
class PVChangeKeyProperty : public PVNodeProperty {
public:
  explicit PVChangeKeyProperty(const PVWChar* keyName) : keyName_(keyName) {}
  const PVWChar* GetName() const override { return keyName_; }
  PVUInt32 GetBits() const { return bits_; }
  void SetBits(PVUInt32 bits) { bits_ |= bits; }
  void ClearBits(PVUInt32 bits) { bits_ &= ~bits; }

private:
  const PVWChar* keyName_;
  PVUInt32 bits_ = 0;
};

// "DOMTextNode": the marker chain at the start of the node's content (data)
// and the chain that follows the node in its parent's content. Owns both.
class PVDOMTextNodeProperty : public PVNodeProperty {
public:
  PVDOMTextNodeProperty() = default;
  ~PVDOMTextNodeProperty() override;
  const PVWChar* GetName() const override { return kDOMTextNodeName; }
  PVTextMarker* GetStartChain() const { return static_cast<PVTextMarker*>(data_); }
  PVTextMarker* GetAfterChain() const { return afterChain_; }
  void SetStartChain(PVTextMarker* marker) { data_ = marker; }
  void SetAfterChain(PVTextMarker* marker) { afterChain_ = marker; }
  bool IsEmpty() const { return !data_ && !afterChain_; }

private:
  PVTextMarker* afterChain_ = nullptr;
};
