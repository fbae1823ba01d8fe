#pragma once

// Sets a flag for a scope and gives it back its value afterwards: the
// controls' guards against their own notifications nest this way.
template <class T>
class SRFlagScope {
public:
  SRFlagScope(T& flag, T value) : m_flag(flag), m_old(flag) { flag = value; }
  ~SRFlagScope() { m_flag = m_old; }
  SRFlagScope(const SRFlagScope&) = delete;
  SRFlagScope& operator=(const SRFlagScope&) = delete;

private:
  T& m_flag;
  T m_old;
};
