#include "MainWndPtr.h"

QWidget* MainWndPtr::s_ptr = nullptr;
