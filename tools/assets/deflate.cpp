/*
 * Turns a byte buffer into a zlib stream made of a single deflate block. tokens_of scans the input
 * through Matcher's hash chains and yields literals and back-references; write_block walks those
 * tokens twice, first to count symbols and then to send them. Between the two walks code_lengths
 * fits the tree depths to the format's limits, and canonical_codes derives codes that a decoder
 * can rebuild from the lengths alone. BitWriter carries a partly filled byte from call to call, so
 * it must be flushed before the checksum is appended.
 */
#include "deflate.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <utility>

namespace {

// The farthest a match may reach back. The last distance band ends at 24577 + 8191 = 32768, so a
// larger window would give distances that cannot be sent.
constexpr std::size_t WINDOW = 32768;
constexpr std::size_t MIN_MATCH = 3;
constexpr std::size_t MAX_MATCH = 258;
constexpr int HASH_BITS = 15;
// Enough searching to find the repeats of pictures: a longer search gains a few bytes at most.
constexpr int MAX_CHAIN = 512;
// A match this long is taken without a look at the next byte.
constexpr std::size_t LAZY_LIMIT = 64;
// Marks the end of a hash chain in Matcher and a node without a parent in code_lengths.
constexpr std::size_t NO_POSITION = static_cast<std::size_t>(-1);

// Symbols 0 to 255 are literal bytes, 256 ends the block, and 257 to 285 stand for the 29 length
// bands, which makes 286 in all.
constexpr int END_OF_BLOCK = 256;
constexpr int LITERAL_LENGTH_CODES = 286;
constexpr int DISTANCE_CODES = 30;
constexpr int CODE_LENGTH_CODES = 19;
constexpr int MAX_CODE_LENGTH = 15;
// Each of these lengths is sent in a 3-bit field, which holds 7 at most.
constexpr int MAX_CODE_LENGTH_CODE_LENGTH = 7;

// A range of lengths or distances that share one Huffman symbol; the offset from `base` follows
// the symbol in `extra_bits` plain bits.
struct Band {
    int base;
    int extra_bits;
};

// Length 258 has a band of its own with no extra bits, so the band from 227 is used up to 257
// only.
constexpr std::array<Band, 29> LENGTH_BANDS{{
    {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 1},  {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2},  {27, 2},  {31, 2},  {35, 3},  {43, 3},  {51, 3},  {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0},
}};

constexpr std::array<Band, DISTANCE_CODES> DISTANCE_BANDS{{
    {1, 0},     {2, 0},     {3, 0},     {4, 0},      {5, 1},      {7, 1},
    {9, 2},     {13, 2},    {17, 3},    {25, 3},     {33, 4},     {49, 4},
    {65, 5},    {97, 5},    {129, 6},   {193, 6},    {257, 7},    {385, 7},
    {513, 8},   {769, 8},   {1025, 9},  {1537, 9},   {2049, 10},  {3073, 10},
    {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12}, {16385, 13}, {24577, 13},
}};

// The order in which the lengths of the code-length code are sent.
constexpr std::array<int, CODE_LENGTH_CODES> CODE_LENGTH_ORDER{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

// Finds the last band whose base is not above `value`. The search runs from the top, so 258 finds
// its own band. `value` must be at least the first base, or the index would run below zero. Length
// 20 gives band 12 (base 19), and distance 100 gives band 13 (base 97).
template <std::size_t N> int band_of(const std::array<Band, N>& bands, int value) {
    int band = static_cast<int>(N) - 1;
    while (bands[static_cast<std::size_t>(band)].base > value) {
        --band;
    }
    return band;
}

// A literal byte (length 0) or a match of `length` bytes `distance` back.
struct Token {
    int length;
    int value; // the literal, or the distance
};

// Finds earlier repeats through chains of positions that share a hash of three bytes. Positions
// must be inserted in rising order and once each, because a chain is followed from the newest
// position to older ones.
class Matcher {
  public:
    explicit Matcher(const Bytes& data)
        : data_(data), head_(std::size_t{1} << HASH_BITS, NO_POSITION),
          previous_(WINDOW, NO_POSITION) {}

    // Longest earlier match for the bytes at `position`; remembers the position.
    std::pair<std::size_t, std::size_t> longest_at(std::size_t position) {
        std::pair<std::size_t, std::size_t> best{0, 0};
        // Fewer than three bytes are left, so there is nothing to hash. This also covers empty
        // input and a position at the very end.
        if (position + MIN_MATCH > data_.size()) {
            return best;
        }
        const std::size_t limit = std::min(MAX_MATCH, data_.size() - position);
        std::size_t candidate = head_[hash(position)];
        for (int chain = 0;
             chain < MAX_CHAIN && candidate != NO_POSITION && position - candidate <= WINDOW;
             ++chain) {
            std::size_t length = 0;
            // The comparison may run past `position` into the bytes being matched. That is valid,
            // since a decoder copies byte by byte: in "aaaaa" the match at position 1 has length 4
            // and distance 1.
            while (length < limit && data_[candidate + length] == data_[position + length]) {
                ++length;
            }
            // Only a strictly longer match replaces the best one. Candidates come nearest first,
            // so among equal lengths the shortest distance stays, which needs no more extra bits
            // than a longer one.
            if (length > best.first) {
                best = {length, position - candidate};
                if (length == limit) {
                    break;
                }
            }
            const std::size_t earlier = previous_[candidate % WINDOW];
            // The chain must go strictly backwards, which guarantees that the walk ends.
            if (earlier == NO_POSITION || earlier >= candidate) {
                break;
            }
            candidate = earlier;
        }
        // Inserting comes after the search. Done earlier, it would make the position its own first
        // candidate, and would overwrite the slot of the candidate exactly WINDOW bytes back.
        insert(position);
        // Different bytes can share a hash, so a candidate may agree in fewer than three bytes;
        // such a match cannot be sent and counts as none.
        return best.first >= MIN_MATCH ? best : std::pair<std::size_t, std::size_t>{0, 0};
    }

    void insert(std::size_t position) {
        if (position + MIN_MATCH > data_.size()) {
            return;
        }
        const std::size_t key = hash(position);
        // The old head must be saved before it is replaced, or the older positions of this chain
        // would be lost.
        previous_[position % WINDOW] = head_[key];
        head_[key] = position;
    }

  private:
    std::size_t hash(std::size_t position) const {
        // Needs three readable bytes from `position`, which both callers check first. The mask
        // drops the upper three bits of the first byte, so unequal triples can collide.
        const std::size_t value = static_cast<std::size_t>(data_[position]) << 10 ^
                                  static_cast<std::size_t>(data_[position + 1]) << 5 ^
                                  data_[position + 2];
        return value & ((std::size_t{1} << HASH_BITS) - 1);
    }

    // Held by reference, so the data must outlive the matcher and stay unchanged.
    const Bytes& data_;
    // The newest position for each hash.
    std::vector<std::size_t> head_;
    // The position before a given one in its chain, stored at the position modulo WINDOW. A slot
    // is reused once its position is too far back to be matched.
    std::vector<std::size_t> previous_;
};

// LZ77 with one step of lazy matching: a match is put off when the next byte starts a longer one.
std::vector<Token> tokens_of(const Bytes& data) {
    std::vector<Token> tokens;
    Matcher matcher(data);
    std::size_t position = 0;
    // On each turn of the loop `match` belongs to `position`, and `position` has already been
    // inserted if three bytes remain there.
    auto match = matcher.longest_at(0);
    while (position < data.size()) {
        if (match.first == 0) {
            tokens.push_back({0, data[position]});
            ++position;
            match = matcher.longest_at(position);
            continue;
        }
        // Looking at the next byte also remembers its position.
        const bool looked_ahead = match.first < LAZY_LIMIT;
        const auto next = looked_ahead ? matcher.longest_at(position + 1)
                                       : std::pair<std::size_t, std::size_t>{0, 0};
        // The longer match at the next byte wins, and this byte goes out as a literal. `next` is
        // carried over instead of searched again, which would insert its position twice.
        if (next.first > match.first) {
            tokens.push_back({0, data[position]});
            ++position;
            match = next;
            continue;
        }
        tokens.push_back({static_cast<int>(match.first), static_cast<int>(match.second)});
        // Bytes covered by the match still have to be inserted so that later matches can start
        // inside it. The first one was inserted already if the next byte was looked at, hence the
        // start at 2 instead of 1.
        for (std::size_t skipped = position + (looked_ahead ? 2 : 1);
             skipped < position + match.first; ++skipped) {
            matcher.insert(skipped);
        }
        position += match.first;
        match = matcher.longest_at(position);
    }
    return tokens;
}

// Huffman code lengths of at most `limit` bits; a symbol that never occurs gets no code. Two
// symbols at least get one, so that every code is complete.
std::vector<int> code_lengths(std::vector<std::uint32_t> frequencies, int limit) {
    int used = 0;
    for (std::size_t symbol = 0; symbol < frequencies.size() && used < 2; ++symbol) {
        used += frequencies[symbol] > 0 ? 1 : 0;
    }
    // Unused symbols are filled in from the lowest up. A block without matches has no distances,
    // so distance symbols 0 and 1 each get a one-bit code.
    for (std::size_t symbol = 0; symbol < frequencies.size() && used < 2; ++symbol) {
        if (frequencies[symbol] == 0) {
            frequencies[symbol] = 1;
            ++used;
        }
    }
    // Builds a Huffman tree from the frequencies and, if it is too deep, flattens the frequencies
    // and starts again. The argument is taken by value because these changes must not reach the
    // caller's counts.
    for (;;) {
        // Ties go to the earlier node, so the lengths are the same on every run.
        using Node = std::pair<std::uint64_t, std::size_t>;
        std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
        std::vector<std::size_t> parent;
        for (std::size_t symbol = 0; symbol < frequencies.size(); ++symbol) {
            parent.push_back(NO_POSITION);
            if (frequencies[symbol] > 0) {
                queue.push({frequencies[symbol], symbol});
            }
        }
        // Joins the two lightest nodes until one root is left. Joined nodes are numbered after all
        // the symbols, so on equal weight a symbol is taken before a joined node.
        while (queue.size() > 1) {
            const Node first = queue.top();
            queue.pop();
            const Node second = queue.top();
            queue.pop();
            const std::size_t joined = parent.size();
            parent.push_back(NO_POSITION);
            parent[first.second] = joined;
            parent[second.second] = joined;
            queue.push({first.first + second.first, joined});
        }
        std::vector<int> lengths(frequencies.size(), 0);
        int longest = 0;
        for (std::size_t symbol = 0; symbol < frequencies.size(); ++symbol) {
            if (frequencies[symbol] == 0) {
                continue;
            }
            int depth = 0;
            // The depth of a leaf, counted by climbing to the root, is its code length.
            for (std::size_t node = symbol; parent[node] != NO_POSITION; node = parent[node]) {
                ++depth;
            }
            lengths[symbol] = depth;
            longest = std::max(longest, depth);
        }
        if (longest <= limit) {
            return lengths;
        }
        // Flatter frequencies give a shallower tree; all equal gives a balanced one.
        for (std::uint32_t& frequency : frequencies) {
            // Rounding up keeps a used symbol above zero, so it cannot lose its code: 5 becomes 3,
            // and 1 stays 1. At the latest when all are 1 the depth fits, as 286 symbols need 9
            // bits and 19 need 5.
            frequency = frequency == 0 ? 0 : (frequency + 1) / 2;
        }
    }
}

struct Code {
    std::uint32_t bits;
    int length;
};

// Numbers the codes by length and then by symbol, as deflate prescribes. Lengths 2, 1, 3, 3 give
// first codes 0, 10 and 110 for the three lengths, so the symbols get 10, 0, 110 and 111. The
// lengths must not exceed MAX_CODE_LENGTH.
std::vector<Code> canonical_codes(const std::vector<int>& lengths) {
    std::array<std::uint32_t, MAX_CODE_LENGTH + 2> count{};
    for (const int length : lengths) {
        ++count[static_cast<std::size_t>(length)];
    }
    // Symbols without a code must not take up code space; counting them would shift all the codes.
    count[0] = 0;
    std::array<std::uint32_t, MAX_CODE_LENGTH + 2> next{};
    std::uint32_t code = 0;
    for (std::size_t bits = 1; bits <= MAX_CODE_LENGTH; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    std::vector<Code> codes(lengths.size(), Code{0, 0});
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const int length = lengths[symbol];
        if (length > 0) {
            codes[symbol] = {next[static_cast<std::size_t>(length)]++, length};
        }
    }
    return codes;
}

// Collects bits and appends whole bytes to a buffer it does not own, which must outlive it.
class BitWriter {
  public:
    explicit BitWriter(Bytes& out) : out_(out) {}

    // Deflate packs values from the least significant bit up.
    void put(std::uint32_t value, int bits) {
        // At most 7 bits are waiting here, so up to 25 new ones fit into the buffer; the longest
        // value sent is a 15-bit code. `value` must have no bits set above `bits`, or they would
        // spill into the next value. Putting 1 in one bit and then 2 in two bits leaves binary
        // 101.
        buffer_ |= value << filled_;
        filled_ += bits;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFu));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    // Huffman codes go most significant bit first.
    void put(const Code& code) {
        // Turning the code round lets the other put, which starts at the low bit, send its top bit
        // first: 110 is passed on as 011.
        std::uint32_t reversed = 0;
        for (int bit = 0; bit < code.length; ++bit) {
            reversed |= ((code.bits >> bit) & 1u) << (code.length - 1 - bit);
        }
        put(reversed, code.length);
    }

    // Fills the last byte up with zero bits, so that what follows starts on a byte boundary.
    // Nothing is added if no bits are waiting.
    void flush() {
        if (filled_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFu));
        }
        buffer_ = 0;
        filled_ = 0;
    }

  private:
    Bytes& out_;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

// A code-length symbol: 0 to 15 a length, 16 to 18 a run told by `extra`.
struct LengthSymbol {
    int symbol;
    std::uint32_t extra;
};

// Shortens runs in the list of code lengths. A run of 140 zeros becomes symbol 18 with extra 127
// (138 zeros) and two plain zeros.
std::vector<LengthSymbol> run_length_coded(const std::vector<int>& lengths) {
    std::vector<LengthSymbol> symbols;
    std::size_t i = 0;
    while (i < lengths.size()) {
        const int value = lengths[i];
        std::size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == value) {
            ++run;
        }
        i += run;
        if (value == 0) {
            while (run >= 11) {
                // Symbol 18 covers 11 to 138 zeros in 7 extra bits; a rest of 3 to 10 goes to
                // symbol 17 below.
                const std::size_t taken = std::min<std::size_t>(run, 138);
                symbols.push_back({18, static_cast<std::uint32_t>(taken - 11)});
                run -= taken;
            }
            if (run >= 3) {
                symbols.push_back({17, static_cast<std::uint32_t>(run - 3)});
                run = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the value itself has to be sent first. A
            // run of nine 8s becomes one 8, a repeat of six (extra 3) and two more 8s.
            symbols.push_back({value, 0});
            --run;
            while (run >= 3) {
                const std::size_t taken = std::min<std::size_t>(run, 6);
                symbols.push_back({16, static_cast<std::uint32_t>(taken - 3)});
                run -= taken;
            }
        }
        // One or two left over are too few for a run symbol.
        for (; run > 0; --run) {
            symbols.push_back({value, 0});
        }
    }
    return symbols;
}

int extra_bits_of(int length_symbol) {
    return length_symbol == 16 ? 2 : length_symbol == 17 ? 3 : length_symbol == 18 ? 7 : 0;
}

// Drops unused symbols from the end, but never goes below `minimum`, since the header stores the
// count less that minimum.
std::size_t used_count(const std::vector<int>& lengths, std::size_t minimum) {
    std::size_t count = lengths.size();
    while (count > minimum && lengths[count - 1] == 0) {
        --count;
    }
    return count;
}

void write_block(BitWriter& bits, const std::vector<Token>& tokens) {
    std::vector<std::uint32_t> literal_frequencies(LITERAL_LENGTH_CODES, 0);
    std::vector<std::uint32_t> distance_frequencies(DISTANCE_CODES, 0);
    for (const Token& token : tokens) {
        if (token.length == 0) {
            ++literal_frequencies[static_cast<std::size_t>(token.value)];
        } else {
            ++literal_frequencies[static_cast<std::size_t>(257 +
                                                           band_of(LENGTH_BANDS, token.length))];
            ++distance_frequencies[static_cast<std::size_t>(band_of(DISTANCE_BANDS, token.value))];
        }
    }
    // The end marker is not among the tokens, so it is counted here; without a count it would get
    // no code and the block could not be closed.
    literal_frequencies[END_OF_BLOCK] = 1;
    const std::vector<int> literal_lengths = code_lengths(literal_frequencies, MAX_CODE_LENGTH);
    const std::vector<int> distance_lengths = code_lengths(distance_frequencies, MAX_CODE_LENGTH);
    const std::size_t literal_count = used_count(literal_lengths, 257);
    const std::size_t distance_count = used_count(distance_lengths, 1);

    std::vector<int> all_lengths(literal_lengths.begin(),
                                 literal_lengths.begin() +
                                     static_cast<std::ptrdiff_t>(literal_count));
    // Both lists are coded as one sequence, so a run may cross from the literal lengths into the
    // distance lengths, as the format allows.
    all_lengths.insert(all_lengths.end(), distance_lengths.begin(),
                       distance_lengths.begin() + static_cast<std::ptrdiff_t>(distance_count));
    const std::vector<LengthSymbol> length_symbols = run_length_coded(all_lengths);
    std::vector<std::uint32_t> length_frequencies(CODE_LENGTH_CODES, 0);
    for (const LengthSymbol& s : length_symbols) {
        ++length_frequencies[static_cast<std::size_t>(s.symbol)];
    }
    const std::vector<int> length_code_lengths =
        code_lengths(length_frequencies, MAX_CODE_LENGTH_CODE_LENGTH);
    // CODE_LENGTH_ORDER puts rarely used lengths last, so unused ones can be cut from the end. At
    // least four are sent, because the field holds the count less 4.
    std::size_t order_count = CODE_LENGTH_CODES;
    while (order_count > 4 &&
           length_code_lengths[static_cast<std::size_t>(CODE_LENGTH_ORDER[order_count - 1])] == 0) {
        --order_count;
    }

    bits.put(1, 1); // the last block
    bits.put(2, 2); // dynamic Huffman codes
    bits.put(static_cast<std::uint32_t>(literal_count - 257), 5);
    bits.put(static_cast<std::uint32_t>(distance_count - 1), 5);
    bits.put(static_cast<std::uint32_t>(order_count - 4), 4);
    for (std::size_t i = 0; i < order_count; ++i) {
        bits.put(static_cast<std::uint32_t>(
                     length_code_lengths[static_cast<std::size_t>(CODE_LENGTH_ORDER[i])]),
                 3);
    }
    const std::vector<Code> length_codes = canonical_codes(length_code_lengths);
    for (const LengthSymbol& s : length_symbols) {
        bits.put(length_codes[static_cast<std::size_t>(s.symbol)]);
        // Symbols below 16 have no extra bits, and putting zero bits writes nothing.
        bits.put(s.extra, extra_bits_of(s.symbol));
    }

    const std::vector<Code> literal_codes = canonical_codes(literal_lengths);
    const std::vector<Code> distance_codes = canonical_codes(distance_lengths);
    for (const Token& token : tokens) {
        if (token.length == 0) {
            bits.put(literal_codes[static_cast<std::size_t>(token.value)]);
            continue;
        }
        // The bands must be chosen just as in the counting loop, or a symbol without a code could
        // come up. Length 20 sends symbol 269 and then 1 in two bits.
        const int length_band = band_of(LENGTH_BANDS, token.length);
        const Band& length = LENGTH_BANDS[static_cast<std::size_t>(length_band)];
        bits.put(literal_codes[static_cast<std::size_t>(257 + length_band)]);
        bits.put(static_cast<std::uint32_t>(token.length - length.base), length.extra_bits);
        const int distance_band = band_of(DISTANCE_BANDS, token.value);
        const Band& distance = DISTANCE_BANDS[static_cast<std::size_t>(distance_band)];
        bits.put(distance_codes[static_cast<std::size_t>(distance_band)]);
        bits.put(static_cast<std::uint32_t>(token.value - distance.base), distance.extra_bits);
    }
    bits.put(literal_codes[END_OF_BLOCK]);
}

// Both sums are reduced after each byte, so they stay below the modulus and cannot overflow. Empty
// input gives 1, and the single byte 97 gives 98 in both halves.
std::uint32_t adler32(const Bytes& data) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

} // namespace

// Empty input still yields a whole stream, whose block holds the end marker alone.
Bytes zlib_compress(const Bytes& raw) {
    Bytes out{0x78, 0xDA}; // deflate, 32 KiB window, best compression, check bits valid
    BitWriter bits(out);
    write_block(bits, tokens_of(raw));
    bits.flush();
    // The checksum covers the uncompressed bytes and is stored big-endian, unlike the bits of the
    // block.
    put_u32_be(out, adler32(raw));
    return out;
}
