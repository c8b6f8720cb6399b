/*
 * Tests the two pure steps between a downloaded body and a message: notice_text turns GBK bytes
 * into UTF-8 text, and update_message decides whether that text announces a newer version. Each
 * has a table whose rows run as separate tests. No row touches network or window, so the odd cases
 * of numbers, markers and broken bytes are covered here.
 */
#include "notice/notice_text.h"
#include "notice/update_decision.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Gives the expected message in the type update_message returns, so that a row's value can be
// compared directly. The notice goes in unchanged, blanks and line breaks included.
std::optional<std::string> announces(const std::string& text) {
    return std::string(UPDATE_PREFIX) + text;
}

struct DecisionCase {
    const char* name;
    std::string text;
    std::int32_t version;
    std::optional<std::string> message;
};

// Defined before DECISIONS because the rows use it while they are built, and objects in one source
// file are initialised in the order they are written.
const std::string MARKER(PROVIDER_MARKER);

// The fraction is cut off before comparing: 1.9 counts as 1 and is not above 1, while 2.9 counts
// as 2 and is announced with its full text. 2147483648 is one past the 32-bit maximum and wraps to
// -2147483648, which is below 1.
const DecisionCase DECISIONS[] = {
    {"NewerWhole", "2", 1, announces("2")},
    {"NewerWithFraction", "2.9", 1, announces("2.9")},
    {"Same", "1", 1, std::nullopt},
    {"SameWithFraction", "1.9", 1, std::nullopt},
    {"Older", "0.5", 1, std::nullopt},
    {"Negative", "-3", 1, std::nullopt},
    {"Empty", "", 1, std::nullopt},
    {"NoNumber", "new version", 1, std::nullopt},
    {"TrailingLineBreak", "3\r\n", 1, announces("3\r\n")},
    {"SurroundingBlanks", "  7 ", 1, announces("  7 ")},
    {"TrailingChineseText", "3 新版本", 1, announces("3 新版本")},
    {"FullWidthDigit", "３", 1, announces("３")},
    // Rejection markers, case-sensitive, anywhere.
    {"ServerMarkerAfter", "5 Microsoft", 1, std::nullopt},
    {"ServerMarkerJoined", "5Microsoft-IIS/6.0", 1, std::nullopt},
    {"ServerMarkerBefore", "Microsoft 5", 1, std::nullopt},
    {"LowerCaseMarkerIgnored", "5 microsoft", 1, announces("5 microsoft")},
    {"UpperCaseMarkerIgnored", "5 MICROSOFT", 1, announces("5 MICROSOFT")},
    {"ProviderLink", "404 <a href=\"" + MARKER + "/\">", 1, std::nullopt},
    {"ProviderMarker", "9 " + MARKER, 1, std::nullopt},
    {"ProviderMarkerCutShort", "9 " + MARKER.substr(0, MARKER.size() - 1), 1,
     announces("9 " + MARKER.substr(0, MARKER.size() - 1))},
    // The comparison is signed and strict.
    {"EqualToBuiltIn", "5", 5, std::nullopt},
    {"AboveBuiltIn", "6", 5, announces("6")},
    {"NegativeAboveNegative", "-1", -2, announces("-1")},
    {"ZeroAboveNegative", "0", -1, announces("0")},
    {"Int32Max", "2147483647", 1, announces("2147483647")},
    // Out of the 32-bit range the conventions wrap or give 0.
    {"BeyondInt32Wraps", "2147483648", 1, std::nullopt},
    {"InfinityGivesZero", "1e400", 1, std::nullopt},
};

class Decision : public testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, AnnouncesOnlyNewerUnrejectedVersions) {
    const DecisionCase& c = GetParam();
    EXPECT_EQ(update_message(c.text, c.version), c.message) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Notices, Decision, testing::ValuesIn(DECISIONS), ROW_NAME);

TEST(Decision, MessageTextAndTitle) {
    // The text is spelled out here because the table builds its expectations from UPDATE_PREFIX
    // itself and would not notice a change in it.
    EXPECT_EQ(update_message("2", 1),
              "发现程序已经发布新版本，请尽快更新！\r\n\r\n当前最新版本号为：2");
    EXPECT_EQ(UPDATE_TITLE, "发现新版本");
    EXPECT_EQ(PROVIDER_MARKER.substr(0, 7), "http://");
}

struct TextCase {
    const char* name;
    QByteArray body;
    std::string text;
};

// Bodies with a zero byte are given their length, 11 for "3\0Microsoft", as the array would
// otherwise end at the zero. Splitting "\0" from "5" keeps the compiler from reading one octal
// escape. A lead byte without a valid trail becomes a single replacement character, EF BF BD, and
// the byte after it is kept: "\x81 2" still ends in " 2".
const TextCase TEXTS[] = {
    {"Digit", "2", "2"},
    {"Empty", "", ""},
    {"LineBreakKept", "3\r\n", "3\r\n"},
    {"StopsAtZeroByte", QByteArray("3\0Microsoft", 11), "3"},
    {"LeadingZeroByte",
     QByteArray("\0"
                "5",
                2),
     ""},
    {"GbkChinese", "3 \xd0\xc2\xb0\xe6\xb1\xbe", "3 新版本"},
    {"GbkOperators", "\xa3\xab\xa3\xad\xa1\xc1\xa1\xc2", "＋－×÷"},
    {"GbkFullWidthDigit", "\xa3\xb3", "３"},
    {"GbkEuroSign", "\x80", "€"},
    {"GbkUserDefinedArea", "\xaa\xa1", "\xee\x80\x80"},
    // Bytes that are not GBK, the same text on every platform: a lead byte at the end, a lead
    // byte before an invalid trail byte, a byte that is never a character.
    {"LeadByteAtTheEnd", "2\x81", "2\xef\xbf\xbd"},
    {"LeadByteBeforeBadTrail", "\x81 2", "\xef\xbf\xbd 2"},
    {"LeadByteBeforeDelete", "\x81\x7f", "\xef\xbf\xbd\x7f"},
    {"LeadByteBeforeZeroByte",
     QByteArray("\x81\0"
                "5",
                3),
     "\xef\xbf\xbd"},
    {"ByteFF", "3\xff", "3\xef\xbf\xbd"},
};

class Text : public testing::TestWithParam<TextCase> {};

TEST_P(Text, ReadsGbkUpToTheFirstZeroByte) {
    const TextCase& c = GetParam();
    // The bytes are printed in hex on failure, since broken GBK would not be readable.
    EXPECT_EQ(notice_text(c.body), c.text) << "bytes: " << c.body.toHex().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bodies, Text, testing::ValuesIn(TEXTS), ROW_NAME);

TEST(Text, EveryLastByteLeavesACharacter) {
    // Whatever byte ends the body, the text keeps what came before and shows something for it.
    for (int byte = 1; byte < 256; ++byte) {
        const QByteArray body = QByteArray("7 ") + static_cast<char>(byte);
        const std::string text = notice_text(body);
        ASSERT_EQ(text.substr(0, 2), "7 ") << "byte " << byte;
        // A length of 2 means that the last byte left no trace. Lead bytes are the likely case, as
        // a decoder may hold one back waiting for its second half.
        ASSERT_FALSE(text.size() == 2) << "byte " << byte << " vanished";
    }
}

} // namespace
