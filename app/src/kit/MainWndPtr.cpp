/*
 * Defines the main window pointer, null, and its closing flag, false.
 */
#include "MainWndPtr.h"

QWidget* MainWndPtr::s_ptr = nullptr;
bool MainWndPtr::s_closing = false;
