/*
 * Lists the art works in a folder and derives the name for the next scene from such a list.
 */
#include "core/ArtWorkFolder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace APQUENVARA {

std::vector<std::string> listFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    // The calls that take an error code do not throw. A folder that cannot be opened, or a failing
    // step, makes the iterator equal to the end, and the names found so far are returned. The
    // extension is compared with its dot, as in ".xml".
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (entry->path().extension() == extension && entry->is_regular_file(error))
            names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::string getNextSceneName(const std::vector<std::string>& names) {
    const std::string prefix = "qv_scene#";
    constexpr std::size_t leastDigits = 3;

    long long highest = 0;
    for (const std::string& name : names) {
        long long number = 0;
        // From "qv_scene#007.xml" this reads 7 and stops at the dot. The number stays 0 if no
        // digits follow or the value does not fit.
        if (const std::size_t start = name.find(prefix); start != name.npos)
            std::from_chars(name.data() + start + prefix.size(), name.data() + name.size(), number);
        highest = std::max(highest, number);
    }
    // Unsigned, so that adding 1 to the largest long long does not overflow.
    const std::string digits = std::to_string(static_cast<unsigned long long>(highest) + 1);
    // After 7 comes "008", with two zeros added. A number such as 1234 gets none, as the minimum
    // keeps the subtraction from going below 0.
    return prefix + std::string(leastDigits - std::min(leastDigits, digits.size()), '0') + digits + ".xml";
}

} // namespace APQUENVARA
