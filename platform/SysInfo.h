// The program's command line and the system's millisecond tick count.
#pragma once

#include <QString>
#include <QStringList>

// The arguments after the program's name.
int ParamCount();
// 0 is the program, 1 .. ParamCount() its arguments; beyond them an empty string.
QString ParamStr(int Index);
// Replaces the command line the two read (the program's name first); an empty list
// goes back to the real one. For the tests.
void SetProgramArguments(const QStringList& Arguments);

// Milliseconds since an arbitrary start, steadily growing.
unsigned GetTickCount();
