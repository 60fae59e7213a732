// Newspaper texts: random lines from the per-language template files and the newspapers' names.
#pragma once
#include <string>

// A random line of Languages/<language>/Newspaper/<fileName>, read from the line after section (and
// then after subsection) up to a line beginning with "/"; "... " follows when continued is not 0.
// "" when the file is missing or the part read holds no line.
std::string GetNewspaperLine(const std::string& fileName, int continued, const std::string& section,
                             const std::string& subsection);
// A random newspaper name of the nation, else of the shared list; "News" when neither can be read.
std::string GetNewspaperName(int nationId);
