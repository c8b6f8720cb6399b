/*
 * Does arithmetic on unsigned integers of any length, held as base 2^32 digits with the lowest
 * first. Sums, products and short division pass a carry, borrow or remainder from digit to digit
 * in 64 bits. Operations that can leave zero digits on top finish with trim(), because zero tests,
 * bit lengths and comparisons rely on a non-zero highest digit.
 */
#include "calc/wide_natural.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {
constexpr int LIMB_BITS = 32;
constexpr std::uint64_t LIMB_BASE = std::uint64_t{1} << LIMB_BITS;
} // namespace

WideNatural::WideNatural(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= LIMB_BITS;
    }
}

WideNatural WideNatural::power_of_two(int exponent) {
    return WideNatural(1) << exponent;
}

int WideNatural::bit_length() const {
    if (limbs_.empty()) {
        return 0;
    }
    // Limbs {0, 5} give 32 + 3 = 35.
    return static_cast<int>(limbs_.size() - 1) * LIMB_BITS + std::bit_width(limbs_.back());
}

bool WideNatural::bit(int index) const {
    const auto limb = static_cast<std::size_t>(index / LIMB_BITS);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % LIMB_BITS)) & 1U) != 0;
}

std::uint64_t WideNatural::bits_from(int shift) const {
    const WideNatural shifted = *this >> shift;
    std::uint64_t value = 0;
    // Two limbs fill the result; bits from shift + 64 up are dropped.
    for (std::size_t i = std::min<std::size_t>(shifted.limbs_.size(), 2); i-- > 0;) {
        value = (value << LIMB_BITS) | shifted.limbs_[i];
    }
    return value;
}

WideNatural& WideNatural::operator+=(const WideNatural& other) {
    if (limbs_.size() < other.limbs_.size()) {
        limbs_.resize(other.limbs_.size(), 0);
    }
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        carry += limbs_[i];
        if (i < other.limbs_.size()) {
            carry += other.limbs_[i];
        } else if (carry < LIMB_BASE) {
            // Past other's last limb with nothing left to carry, the higher limbs stay as they
            // are. Carry must be cleared, or the check after the loop would append this limb
            // again.
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry = 0;
            break;
        }
        limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= LIMB_BITS;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    return *this;
}

WideNatural& WideNatural::operator-=(const WideNatural& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size() && (i < other.limbs_.size() || borrow != 0); ++i) {
        const std::uint64_t subtrahend = borrow + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        // The subtrahend can reach 2^32, hence 64 bits. For 3 - 5 the limb borrows and becomes
        // 2^32 - 2, and the next limb pays 1.
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] + (borrow << LIMB_BITS) - subtrahend);
    }
    trim();
    return *this;
}

WideNatural& WideNatural::operator<<=(int shift) {
    if (limbs_.empty() || shift == 0) {
        return *this;
    }
    const auto whole = static_cast<std::size_t>(shift / LIMB_BITS);
    const int part = shift % LIMB_BITS;
    // With part at 0 the opposite shift would be by 32, which is undefined for a 32-bit limb.
    if (part != 0) {
        limbs_.push_back(0);
        // Runs from the top down, since each limb needs the unshifted one below it; the added zero
        // limb catches the bits pushed out.
        for (std::size_t i = limbs_.size() - 1; i > 0; --i) {
            limbs_[i] = (limbs_[i] << part) | (limbs_[i - 1] >> (LIMB_BITS - part));
        }
        limbs_[0] <<= part;
    }
    limbs_.insert(limbs_.begin(), whole, 0);
    trim();
    return *this;
}

WideNatural& WideNatural::operator>>=(int shift) {
    const auto whole = static_cast<std::size_t>(shift / LIMB_BITS);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return *this;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int part = shift % LIMB_BITS;
    if (part != 0) {
        // Runs upwards here, as each limb takes its high bits from the still unshifted one above.
        for (std::size_t i = 0; i + 1 < limbs_.size(); ++i) {
            limbs_[i] = (limbs_[i] >> part) | (limbs_[i + 1] << (LIMB_BITS - part));
        }
        limbs_.back() >>= part;
    }
    trim();
    return *this;
}

WideNatural& WideNatural::operator*=(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= LIMB_BITS;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    trim();
    return *this;
}

WideNatural& WideNatural::operator/=(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below the divisor, so each quotient digit fits 32 bits. Limbs {0, 1}
        // divided by 2 give 0 with remainder 1, then 2^32 / 2 = 2^31.
        const std::uint64_t current = (remainder << LIMB_BITS) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return *this;
}

WideNatural operator*(const WideNatural& a, const WideNatural& b) {
    WideNatural product;
    if (a.is_zero() || b.is_zero()) {
        return product;
    }
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus two more values of at most 2^32 - 1 is at most
            // 2^64 - 1.
            carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= LIMB_BITS;
        }
        // No earlier row has reached this limb, so the carry is stored, not added.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
}

// Binary long division: slow, but only the rare high-precision evaluations divide.
WideNatural operator/(const WideNatural& a, const WideNatural& b) {
    WideNatural quotient;
    WideNatural remainder;
    const int bits = a.bit_length();
    quotient.limbs_.assign(static_cast<std::size_t>((bits + LIMB_BITS - 1) / LIMB_BITS), 0);
    // Brings down a's bits from the highest. For 7 / 2 the remainder goes 1, 3, 3 before
    // subtracting, which sets quotient bits 1 and 0: 3.
    for (int i = bits - 1; i >= 0; --i) {
        remainder <<= 1;
        if (a.bit(i)) {
            remainder += WideNatural(1);
        }
        if (remainder >= b) {
            // The remainder was below b before doubling, so one subtraction brings it below b
            // again.
            remainder -= b;
            quotient.limbs_[static_cast<std::size_t>(i / LIMB_BITS)] |= 1U << (i % LIMB_BITS);
        }
    }
    quotient.trim();
    return quotient;
}

std::strong_ordering operator<=>(const WideNatural& a, const WideNatural& b) {
    // More limbs means a larger number only because the top limb is never zero.
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() <=> b.limbs_.size();
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] <=> b.limbs_[i];
        }
    }
    return std::strong_ordering::equal;
}

// Zero ends up as an empty vector, its only form, which the defaulted equality also needs.
void WideNatural::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}
