/*
 * Takes the caller's long at construction, leaving 0 there, and writes its own value back on
 * detaching.
 */
#include "forms/framework/larklongobject.h"

#include "forms/framework/larkdispmember.h"

#include <utility>

CLongObject::CLongObject(LONG* effect) : m_pEffect(effect), m_nValue(effect ? std::exchange(*effect, 0) : 0) {}

CLongObject::~CLongObject() { Detach(); }

void CLongObject::Detach() {
  // Clearing the pointer in the same step makes the destructor's later Detach do nothing.
  if (m_pEffect) *std::exchange(m_pEffect, nullptr) = m_nValue;
}

std::span<const SLDispatchMember> CLongObject::DispatchMap() const {
  static constexpr SLDispatchMember table[] = {
      {u"Value", kDispidValue, kLarkGet, &LarkGetMemberLong<CLongObject, &CLongObject::m_nValue>},
      {u"Value", kDispidValue, kLarkPut, &LarkPutMemberLong<CLongObject, &CLongObject::m_nValue>}};
  return table;
}
