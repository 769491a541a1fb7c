#pragma once
// Number edits that are plain line edits: "," and "." both type the user's
// decimal separator.
class QKeyEvent;
class QLineEdit;

// Types the separator into edit for a "," or "." that is not the separator
// itself; true when the key was taken so.
bool TypeDecimalSeparator(QLineEdit* edit, const QKeyEvent* key);
