// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view TooLargeText = "Troppo grande";
inline constexpr std::string_view NotCalculatedText = "Non calcolato";

// What the window shows after a calculation, field by field.
struct CalculationResult {
    std::string index;     // n, normalised
    std::string term;      // F(n)
    std::string nextTerm;  // F(n+1)
    std::string gcd;       // of |F(n)| and |F(n+1)|

    friend bool operator==(const CalculationResult&, const CalculationResult&) = default;
};

// The "Calcola" command on the texts of p, F(0), F(1) and n. Reads them in that
// order and throws EConvertError for the first that is not an integer, before
// any result exists. n is taken by magnitude.
[[nodiscard]] CalculationResult Calculate(std::string_view pText, std::string_view f0Text,
                                          std::string_view f1Text, std::string_view nText);
