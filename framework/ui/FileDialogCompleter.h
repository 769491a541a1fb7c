#pragma once
// A file dialog kept between uses leaves its name completer's pop-up on
// screen once a Return closes it; this closes the pop-up with the dialog.
class QFileDialog;

void CloseCompleterWithDialog(QFileDialog* dialog);
