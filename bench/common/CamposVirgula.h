#pragma once
// The yardsticks' splitting of the state systems' comma files (service
// orders, ZUF extracts), by the files' own rules, in plain C++.

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The fields of a line: blanks and control characters before a field
// skipped; a quoted field up to its closing quote, two quotes standing for
// one; any other up to a comma, blank or control character; then blanks and
// one comma.
inline void SeparaVirgulas(std::string_view l, std::vector<std::string>& campos) {
    campos.clear();
    size_t i = 0;
    const auto branco = [](char c) { return c > 0 && static_cast<unsigned char>(c) <= 32; };
    while (i < l.size()) {
        while (i < l.size() && branco(l[i])) ++i;
        if (i >= l.size()) break;
        std::string c;
        if (l[i] == '"') {
            ++i;
            while (i < l.size()) {
                if (l[i] == '"') {
                    if (i + 1 < l.size() && l[i + 1] == '"') {
                        c += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                c += l[i++];
            }
        } else {
            while (i < l.size() && l[i] != ',' && !branco(l[i])) c += l[i++];
        }
        campos.push_back(std::move(c));
        while (i < l.size() && branco(l[i])) ++i;
        if (i < l.size() && l[i] == ',') ++i;
    }
}

}  // namespace bench
