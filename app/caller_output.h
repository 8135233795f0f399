#pragma once
// Lines for whoever started the program from a command line or a script.
#include <string>

// Writes the line and a line end where the caller reads it: the standard output when it is a file or a pipe, else
// the console of the command prompt the program was started from. A windowed program has neither of its own.
void writeToCaller(const std::wstring& line);
