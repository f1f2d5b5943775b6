#pragma once

// Picking an entry of a combo box as a person does: a click on the box opens
// its list, a click on the row picks it.

class QComboBox;

namespace apptest {

// Clicks `row` of the box's list; true once the list closed on that row.
// The list takes no click for a double-click interval after it opened (so the
// opening click cannot pick); a short interval stands for the moment a person
// takes. The list ends that block from a timer of its own, which on a busy
// machine may not have run yet: the click is dropped, picks nothing, and is
// made again. A window of another test taking the focus closes the list: it
// is opened again.
bool clickComboRow(QComboBox* combo, int row);

} // namespace apptest
