#include "world/catalogue.h"

#include <charconv>

namespace qv {

double CompNumber(std::string_view text) {
    // The leading number of the text, blanks skipped; 0 when there is none.
    // from_chars ignores the locale, so "0.06" reads the same everywhere.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0.0;
}

}  // namespace qv
