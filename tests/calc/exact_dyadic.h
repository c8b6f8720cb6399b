/*
 * Computes products, powers and comparisons of doubles without any rounding. A double is split
 * into an integer and a power of two; products multiply the integers and add the exponents, and a
 * comparison first brings both sides to the same exponent. The integers grow as needed, so cost
 * and memory rise with the exponents involved.
 */
#pragma once

// Exact arithmetic on non-negative dyadic rationals n · 2^e, written apart from calc/ so that
// the tests do not trust the code they check.

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

// Limbs are digits in base 2^32. The highest limb is not zero and zero has no limbs, so every
// value has one form; both comparisons rely on that.
class BigUnsigned {
  public:
    explicit BigUnsigned(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
        }
    }

    BigUnsigned operator*(const BigUnsigned& other) const {
        BigUnsigned product;
        product.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
                // Cannot overflow: (2^32 - 1)^2 plus two further terms of at most 2^32 - 1 is
                // exactly 2^64 - 1.
                carry += std::uint64_t{limbs_[i]} * other.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            // Earlier rows end one limb lower, so this limb is still zero and can be assigned.
            product.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
    }

    // bits must not be negative. Whole limbs are put in front as zeros and the rest is shifted
    // through a carry: 1 shifted by 33 becomes the limbs {0, 2}.
    BigUnsigned shifted_left(int bits) const {
        BigUnsigned shifted;
        shifted.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        const int part = bits % 32;
        std::uint32_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            shifted.limbs_.push_back((limb << part) | carry);
            // Shifting a 32-bit limb by 32 is undefined, so a shift by whole limbs takes no carry.
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        shifted.limbs_.push_back(carry);
        shifted.trim();
        return shifted;
    }

    // With no leading zero limbs, more limbs means a larger value. Equal lengths are compared from
    // the top limb down, hence the reverse iterators.
    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() <=> b.limbs_.size();
        }
        return std::lexicographical_compare_three_way(a.limbs_.rbegin(), a.limbs_.rend(),
                                                      b.limbs_.rbegin(), b.limbs_.rend());
    }
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

  private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_; // least significant first
};

// The pair is not normalised: 2 · 2^0 and 1 · 2^1 are one value, and the ordering below finds them
// equivalent.
struct Dyadic {
    BigUnsigned n;
    int exponent = 0;

    Dyadic operator*(const Dyadic& other) const { return {n * other.n, exponent + other.exponent}; }
};

inline Dyadic dyadic(std::uint64_t n, int exponent) {
    return {BigUnsigned(n), exponent};
}

// |x| exactly, for a finite x.
inline Dyadic dyadic(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        // A subnormal has no implicit leading bit and counts units of 2^-1074. Zero comes this way
        // too.
        return dyadic(fraction, -1074);
    }
    // 1075 is the exponent bias 1023 plus the 52 fraction bits. For 1.0 the biased exponent is
    // 1023, which gives 2^52 · 2^-52.
    return dyadic(fraction | (std::uint64_t{1} << 52), biased - 1075);
}

// Squares and multiplies: result times base^exponent stays the wanted power. For exponent 5,
// binary 101, it multiplies in base and base^4. Exponent 0 gives 1.
inline Dyadic power(Dyadic base, std::uint64_t exponent) {
    Dyadic result = dyadic(1, 0);
    for (; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) {
            result = result * base;
        }
        // Leaves out the last squaring, the largest of all, because nothing would use it.
        if (exponent > 1) {
            base = base * base;
        }
    }
    return result;
}

inline std::strong_ordering operator<=>(const Dyadic& a, const Dyadic& b) {
    // Taking the smaller exponent keeps both shifts at zero or above, as shifted_left() requires.
    const int common = std::min(a.exponent, b.exponent);
    return a.n.shifted_left(a.exponent - common) <=> b.n.shifted_left(b.exponent - common);
}
