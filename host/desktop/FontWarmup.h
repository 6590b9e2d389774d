#pragma once

class QFont;

// Resolves the application font on a worker thread (the font database and
// the font file's engine), while the GUI thread loads the window's types, so
// the first text drawn does not wait for them.
void warmUpFontInBackground(const QFont &font);
