#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace os {

/// Puts `contents` in the place of the file at `path`. Whatever happens, also a crash or a power cut, the path holds
/// the old file or the new one, whole.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view contents);

/// Whether `name` can only mean an entry of the folder that it is appended to.
bool isPlainFileName(std::string_view name);

} // namespace os
