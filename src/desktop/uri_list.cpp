/*
 * Finds the first usable local path in a list of URIs, one per line. DroppedFileName cuts off a
 * line at a time and hands it to LocalPath, which checks the scheme and host before PercentDecoded
 * turns the rest into bytes. A failure at any stage rejects that line only, and the search goes on
 * with the next.
 */
#include "desktop/uri_list.h"

#include "dct/number_text.h"

namespace desktop {

namespace {

std::optional<std::string> PercentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must be there: for "%4", i + 2 equals the size and the text is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const auto high = dct::HexDigitValue(text[i + 1]);
        const auto low = dct::HexDigitValue(text[i + 2]);
        if (!high || !low)
            return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space.
        bytes += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return bytes;
}

// The prefix must be in lower case, since only text is folded, and only its ASCII letters.
bool StartsWithCaseless(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i])
            return false;
    }
    return true;
}

// The path of one file URI, or nothing for a URI of another kind or host.
std::optional<std::string> LocalPath(std::string_view uri)
{
    constexpr std::string_view kScheme = "file://";
    if (!StartsWithCaseless(uri, kScheme))
        return std::nullopt;
    uri.remove_prefix(kScheme.size());
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    // The size test keeps a longer host that merely begins with "localhost" from passing.
    if (!host.empty() && !(host.size() == 9 && StartsWithCaseless(host, "localhost")))
        return std::nullopt;
    const auto path = PercentDecoded(uri.substr(slash));
    // A NUL cannot be in a file name, and would cut it short when opened.
    if (!path || path->find('\0') != std::string::npos)
        return std::nullopt;
    return path;
}

} // namespace

std::optional<std::string> DroppedFileName(std::string_view uriList)
{
    while (!uriList.empty()) {
        const std::size_t end = uriList.find('\n');
        std::string_view line = uriList.substr(0, end);
        // A last line without a newline empties the list, which ends the loop.
        uriList.remove_prefix(end == std::string_view::npos ? uriList.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (auto path = LocalPath(line))
            return path;
    }
    return std::nullopt;
}

} // namespace desktop
