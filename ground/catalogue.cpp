#include "ground/catalogue.hpp"

#include <cstdint>

namespace bublarium {
namespace {

// The .mo header, as the gettext manual gives it: the magic number in the writer's byte order, the
// revision, the message count and the offsets of the two tables of (length, offset) pairs.
constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swapped_magic = 0xde120495;
constexpr std::size_t header_size = 28;
constexpr std::size_t count_at = 8;
constexpr std::size_t messages_at = 12;
constexpr std::size_t translations_at = 16;
constexpr std::uint32_t known_major_revision = 0;

class MoBytes {
public:
    explicit MoBytes(std::string_view bytes) : bytes_(bytes) {}

    bool readable() {
        if (bytes_.size() < header_size) return false;
        swapped_ = false;
        const std::uint32_t first = word(0);
        if (first != magic && first != swapped_magic) return false;
        swapped_ = first == swapped_magic;
        return (word(4) >> 16) == known_major_revision;
    }

    std::uint32_t word(std::size_t at) const {
        std::uint32_t value = 0;
        for (int n = 0; n < 4; ++n) {
            const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + n]));
            value |= swapped_ ? byte << (8 * (3 - n)) : byte << (8 * n);
        }
        return value;
    }

    // The string of the table entry `n` at `table`, or nothing when it lies outside the file.
    std::optional<std::string_view> string(std::uint32_t table, std::uint32_t n) const {
        const std::size_t entry = std::size_t{table} + std::size_t{n} * 8;
        if (entry + 8 > bytes_.size()) return std::nullopt;
        const std::size_t length = word(entry);
        const std::size_t offset = word(entry + 4);
        // Each string ends in a NUL byte past its length.
        if (offset > bytes_.size() || length >= bytes_.size() - offset) return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    std::string_view bytes_;
    bool swapped_ = false;
};

std::vector<std::string> split_at_nul(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;; ) {
        const std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<Catalogue> Catalogue::read(std::string_view bytes) {
    MoBytes mo(bytes);
    if (!mo.readable()) return std::nullopt;
    const std::uint32_t count = mo.word(count_at);
    const std::uint32_t messages = mo.word(messages_at);
    const std::uint32_t translations = mo.word(translations_at);
    // Every entry takes 8 bytes in each table: a count beyond the file is a damaged one.
    if (count > bytes.size() / 8) return std::nullopt;
    std::map<std::string, std::vector<std::string>, std::less<>> found;
    std::string header;
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::optional<std::string_view> message = mo.string(messages, n);
        const std::optional<std::string_view> translation = mo.string(translations, n);
        if (!message || !translation) return std::nullopt;
        if (message->empty()) {
            header = std::string(*translation);
        } else if (!translation->empty()) {
            found.emplace(std::string(*message), split_at_nul(*translation));
        }
    }
    Catalogue catalogue(PluralRule::read(header).value_or(PluralRule::one_and_other()));
    catalogue.translations_ = std::move(found);
    return catalogue;
}

const char* Catalogue::find(const char* message) const {
    const auto found = translations_.find(std::string_view(message));
    return found == translations_.end() ? nullptr : found->second.front().c_str();
}

const char* Catalogue::find(const char* singular, const char* plural, unsigned long n) const {
    const auto found = translations_.find(std::string(singular) + '\0' + plural);
    if (found == translations_.end()) return nullptr;
    const unsigned long form = rule_.form(n);
    const std::vector<std::string>& forms = found->second;
    // A catalogue with fewer forms than its rule names gives its last one rather than nothing.
    return forms[form < forms.size() ? form : forms.size() - 1].c_str();
}

std::string Catalogue::every_translation() const {
    std::string all;
    for (const auto& [message, forms] : translations_) {
        for (const std::string& form : forms) all += form + '\n';
    }
    return all;
}

}  // namespace bublarium
