#pragma once

#include <compare>
#include <cstdint>
#include <vector>

// Unsigned integer of any size, for evaluations that need more than double-double precision.
class WideNatural {
  public:
    WideNatural() = default;
    explicit WideNatural(std::uint64_t value);
    static WideNatural power_of_two(int exponent);

    bool is_zero() const { return limbs_.empty(); }
    int bit_length() const;
    bool bit(int index) const;
    // The 64 bits starting at bit `shift`.
    std::uint64_t bits_from(int shift) const;

    WideNatural& operator+=(const WideNatural& other);
    // Requires other <= *this.
    WideNatural& operator-=(const WideNatural& other);
    WideNatural& operator<<=(int shift);
    WideNatural& operator>>=(int shift);
    WideNatural& operator*=(std::uint32_t factor);
    // Floor division by a non-zero divisor.
    WideNatural& operator/=(std::uint32_t divisor);

    friend WideNatural operator*(const WideNatural& a, const WideNatural& b);
    // Floor division by a non-zero divisor.
    friend WideNatural operator/(const WideNatural& a, const WideNatural& b);
    friend std::strong_ordering operator<=>(const WideNatural& a, const WideNatural& b);
    friend bool operator==(const WideNatural& a, const WideNatural& b) = default;

  private:
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

inline WideNatural operator+(WideNatural a, const WideNatural& b) {
    return a += b;
}
inline WideNatural operator-(WideNatural a, const WideNatural& b) {
    return a -= b;
}
inline WideNatural operator<<(WideNatural a, int shift) {
    return a <<= shift;
}
inline WideNatural operator>>(WideNatural a, int shift) {
    return a >>= shift;
}
