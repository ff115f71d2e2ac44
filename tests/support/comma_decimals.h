#pragma once

#include <clocale>
#include <locale>
#include <string>

// Number punctuation unlike the C locale's: a decimal comma, and points
// between digits, grouped singly so that any whole part shows them.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
};

// A locale with that punctuation, for a stream or as the global one.
inline std::locale CommaDecimalsLocale()
{
    return std::locale(std::locale::classic(), new CommaDecimals);
}

// A system locale that writes decimal commas in printf, which
// scripts/install-deps.sh generates.
inline constexpr const char* kCommaDecimalLocaleName = "de_DE.UTF-8";

// Makes a system locale the C library's and the C++ global one for as long as
// the object lives, then puts both back. ok() tells whether it exists.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previousGlobal_(std::locale())
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        previousC_ = current ? current : "C";
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        if (ok_)
            std::locale::global(std::locale(name));
    }
    ~ScopedLocale()
    {
        std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool ok() const { return ok_; }

private:
    std::locale previousGlobal_;
    std::string previousC_;
    bool ok_ = false;
};
