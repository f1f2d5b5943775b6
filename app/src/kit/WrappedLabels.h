#pragma once

// Word-wrapped labels in a layout get the height of their words at the width
// they are given only when something asks for it: a caption of a fixed width
// whose words need one more line in another language or font size would
// otherwise show its first lines only.

class QWidget;

// Gives each visible word-wrapped label of `container` at least the height
// its words take at its present width. Call after the container's layout
// has placed them (on its LayoutRequest event).
void fitWrappedLabels(QWidget* container);
