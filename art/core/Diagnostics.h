#pragma once

#include <string>

/// The plug-in's printed lines. What a user at the window should see as well goes to korvex::logger instead.
namespace APQUENVARA {

/// A line on the standard output.
void printLine(const std::string& text);
/// A line on the standard error stream, as it stands.
void printErrorLine(const std::string& text);

/// "APQUENVARA::" + method + " - " + text, where `method` reads "Class::method".
std::string errorText(const std::string& method, const std::string& text);
/// Prints errorText on the standard error stream.
void printError(const std::string& method, const std::string& text);

/// `value` brought into its range, with an error line that names `what` if it lay outside.
int clampReporting(int value, int least, int most, const std::string& method, const std::string& what);

} // namespace APQUENVARA
