#include "FbxRecords.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace korvex::modelexport {
namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are copied as they are.");

constexpr std::size_t fileHeaderSize = 27;
/// A record begins with three 64-bit numbers (its end, the count and the size of its properties) and its name's length.
constexpr std::size_t recordHeaderSize = 25;
constexpr std::size_t propertyCountAt = 8, propertySizeAt = 16, nameLengthAt = 24;
/// The footer is an identifier, padding up to the next multiple of that identifier's size, and a fixed tail.
constexpr std::size_t footerIdSize = 16, footerTailSize = 144;

std::uint64_t numberAt(std::string_view file, std::size_t offset) {
    std::uint64_t number = 0;
    file.copy(reinterpret_cast<char*>(&number), sizeof number, offset);
    return number;
}

/// Copies the list of records that starts at `offset` and reaches to `limit` at most. Returns where it ended.
std::size_t copyList(std::string_view file, std::size_t offset, std::size_t limit, std::string& out) {
    while (offset + recordHeaderSize <= limit) {
        const std::uint64_t end = numberAt(file, offset);
        if (end == 0)
            offset += recordHeaderSize;
        if (end <= offset || end > limit)
            break;
        const std::size_t start = out.size();
        const std::size_t ownSize = recordHeaderSize + static_cast<unsigned char>(file[offset + nameLengthAt]) +
                                    numberAt(file, offset + propertySizeAt);
        out += file.substr(offset, ownSize);
        if (offset + ownSize < end || numberAt(file, offset + propertyCountAt) == 0)
            copyList(file, offset + ownSize, end, out);
        const std::uint64_t newEnd = out.size();
        std::memcpy(&out[start], &newEnd, sizeof newEnd);
        offset = end;
    }
    out.append(recordHeaderSize, '\0');
    return offset;
}

} // namespace

std::string withListsEnded(std::string_view file) {
    std::string out(file.substr(0, fileHeaderSize));
    const std::size_t footer = copyList(file, fileHeaderSize, file.size(), out);
    out += file.substr(footer, footerIdSize);
    out.append(footerIdSize - out.size() % footerIdSize, '\0');
    out += file.substr(file.size() - footerTailSize);
    return out;
}

} // namespace korvex::modelexport
