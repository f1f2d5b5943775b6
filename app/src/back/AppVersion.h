#pragma once

// The program's own version, as the update check compares it, the log's first
// line and the feedback mail name it.
inline constexpr char kAppVersion[] = "1.2.3";
