#pragma once

// Whether a close asked for by signals goes on without a person: the save
// question counts as "No" (nothing is saved), a running task is stopped
// without asking, and dialogs close as soon as they open. The signal closer
// of the window (AppStartup) sets it; the kit's questions read it.
bool closingUnattended();
