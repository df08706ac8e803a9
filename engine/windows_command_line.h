#pragma once
// Quoting of an argument vector into one Windows command line.
#include <string>
#include <vector>

namespace orbek {

// Joins the arguments with blanks so that the C runtime's parser gives each one back unchanged:
// an argument that is empty or holds white space or a double quote is put in double quotes,
// with the backslashes before a quote and before the closing quote doubled. The text is UTF-8;
// only ASCII characters are special, so other characters pass through as they are.
std::string windows_command_line(const std::vector<std::string>& args);

}  // namespace orbek
