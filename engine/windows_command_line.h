#pragma once
// Quoting of an argument vector into one Windows command line.
#include <string>
#include <string_view>
#include <vector>

namespace orbek {

// Joins the arguments with blanks so that the C runtime's parser gives each one back unchanged:
// an argument that is empty or holds white space or a double quote is put in double quotes,
// with the backslashes before a quote and before the closing quote doubled. The text is UTF-8;
// only ASCII characters are special, so other characters pass through as they are.
std::string windows_command_line(const std::vector<std::string>& args);

// The program word that opens a command line, read as the C runtime reads argv[0]: up to the
// first blank or tab outside double quotes, without the quotes; backslashes are plain characters.
std::string windows_program_word(std::string_view command_line);

}  // namespace orbek
