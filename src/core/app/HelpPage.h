#pragma once
// Where the help page is: beside the program when it runs from its build folder, or in the
// install's share folder ("../share/kelvradiet/" from the program's "bin" folder) when it was
// installed. The English page is "KelvraDiet.htm"; a language with a page of its own has
// "KelvraDiet_<lang>.htm" beside it ("KelvraDiet_de.htm").

#include <QString>

// The file name of the help page in `language` ("de" -> "KelvraDiet_de.htm"); the English
// page's name for "en", for an empty language and for a name that is not a language code.
QString HelpPageName(const QString& language);

// The help page in `language` for a program in `programFolder`: the first of the two places
// that holds the page in that language, else the first that holds the English one, else the
// English page's place beside the program.
QString FindHelpPage(const QString& programFolder, const QString& language = QString());

// The help page of the running program in `language`.
QString HelpPagePath(const QString& language = QString());
