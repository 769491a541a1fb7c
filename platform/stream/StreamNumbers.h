#pragma once
// No stream holds NaN or infinity in place of a number: a file never puts
// either into a task, and a task holding one is not written, since it could
// not be opened again. Also for numbers stored as raw bytes.

// The value, or EReadError when it is NaN or infinity.
double FiniteStreamValue(double value);
// The value, or EWriteError when it is NaN or infinity.
double FiniteStreamValueToWrite(double value);
