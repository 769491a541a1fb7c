#pragma once
// The message box that shows an exception's text, as the platform did for
// an exception no operation caught.
#include <QString>
#include <exception>

class QWidget;

// The title of the program's own message boxes.
QString ProgramTitle();

void ShowExceptionBox(QWidget* parent, const std::exception& e);
