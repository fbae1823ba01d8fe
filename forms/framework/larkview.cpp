#include "forms/framework/larkview.h"

#include "forms/framework/larkob.h"

std::string ILarkView::DescribeObject(const CLarkOb& object) const { return object.m_strName; }
