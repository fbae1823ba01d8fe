#pragma once

class ILarkView;

// The group record of a grouped form object; object groups fill it.
struct CGroupInfo {
  ILarkView* m_pView = nullptr;  // not owned
};
