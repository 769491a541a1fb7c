#pragma once
// The message box that shows an exception's text, as the platform did for
// an exception no operation caught.
#include <exception>

class QWidget;

void ShowExceptionBox(QWidget* parent, const std::exception& e);
