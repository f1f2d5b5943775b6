#pragma once

// Makes the OpenGL widget of the next 3D view and its context ahead of the
// view, and leaves that context current, so that the start-up's OpenGL
// version check reads the view's own context instead of making one for the
// moment (each context costs the software renderer tens of megabytes set
// up). The next GraphicsView made without a context to share takes it.
void prepareViewContext();
