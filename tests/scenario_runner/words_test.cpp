#include "resources/product_config.h"
#include "tools/scenario/words.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Values unlike any build's, so that a word can only match them through the expansion.
constexpr ConfiguredValue TEST_VALUES[] = {
    {"PRODUCT_NAME", "示例计算"},
    {"PRODUCT_TITLE", "示例计算 V2.5"},
    {"MAKER_EMAIL", "me@example.com"},
};

TEST(ScenarioWords, ExpandConfiguredValues) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {R"(expect-title 窗口_圆 "@PRODUCT_NAME@ - 圆")",
         {"expect-title", "窗口_圆", "示例计算 - 圆"}},
        {"expect 透明标签_名称 @PRODUCT_NAME@", {"expect", "透明标签_名称", "示例计算"}},
        // A value with a space, from a bare word, is still one word.
        {"expect-title 窗口_主 @PRODUCT_TITLE@", {"expect-title", "窗口_主", "示例计算 V2.5"}},
        {"欢迎使用@PRODUCT_NAME@，请选择", {"欢迎使用示例计算，请选择"}},
        {R"("@PRODUCT_NAME@@PRODUCT_TITLE@")", {"示例计算示例计算 V2.5"}},
        {R"("\r\n@PRODUCT_NAME@\t")", {"\r\n示例计算\t"}},
        {R"("\\@PRODUCT_NAME@")", {"\\示例计算"}},
        // A value is put in as it stands: its own @ is not read again.
        {R"("邮箱：@MAKER_EMAIL@")", {"邮箱：me@example.com"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(split_words(c.line, TEST_VALUES), c.words);
    }
}

TEST(ScenarioWords, KeepAnAtSignThatNamesNoValue) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"studio@zembri.invalid", {"studio@zembri.invalid"}},
        {R"("邮　箱：studio@zembri.invalid\r\n")", {"邮　箱：studio@zembri.invalid\r\n"}},
        {R"(@ "@" "a @ b")", {"@", "@", "a @ b"}},
        {"@@ a@@b", {"@@", "a@@b"}},
        {"me@EXAMPLE.COM", {"me@EXAMPLE.COM"}},
        {"@product_name@ @Product_Name@", {"@product_name@", "@Product_Name@"}},
        {R"(@PRODUCT_NAME "@PRODUCT_NAME" "@PRODUCT_NAME @")",
         {"@PRODUCT_NAME", "@PRODUCT_NAME", "@PRODUCT_NAME @"}},
        {"@1@ @_X@", {"@1@", "@_X@"}},
        // The escaped @ is how a scenario writes a name literally.
        {R"("\u0040PRODUCT_NAME@")", {"@PRODUCT_NAME@"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(split_words(c.line, TEST_VALUES), c.words);
    }
}

TEST(ScenarioWords, RefuseAnUnknownName) {
    const char* const lines[] = {
        "expect-title 窗口_主 @PRODUCT_TITEL@",
        R"(expect 透明标签_欢迎 "欢迎使用 @PRODUCT_TITEL@，请选择")",
        "a@PRODUCT_TITEL@b",
        // Known names before it do not excuse it.
        R"("@PRODUCT_NAME@ @PRODUCT_TITEL@")",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        try {
            split_words(line, TEST_VALUES);
            ADD_FAILURE() << "the line was accepted";
        } catch (const std::runtime_error& e) {
            // The names it could have meant help with a misspelling.
            EXPECT_STREQ(e.what(), "unknown configured value @PRODUCT_TITEL@ (known: "
                                   "@PRODUCT_NAME@, @PRODUCT_TITLE@, @MAKER_EMAIL@)");
        }
    }
}

TEST(ScenarioWords, NameThisBuildsValues) {
    const struct {
        const char* word;
        const char* value;
    } cases[] = {
        {"@PRODUCT_NAME@", ZEMBRI_PRODUCT_NAME},   {"@PRODUCT_TITLE@", ZEMBRI_PRODUCT_TITLE},
        {"@MAKER_NAME@", ZEMBRI_MAKER_NAME},       {"@MAKER_QQ@", ZEMBRI_MAKER_QQ},
        {"@MAKER_EMAIL@", ZEMBRI_MAKER_EMAIL},     {"@RELEASE_YEAR@", ZEMBRI_RELEASE_YEAR},
        {"@RELEASE_MONTH@", ZEMBRI_RELEASE_MONTH}, {"@RELEASE_DAY@", ZEMBRI_RELEASE_DAY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(split_words(c.word, configured_values()), Words{c.value});
    }
    EXPECT_EQ(std::size(cases), configured_values().size()) << "a name without a case here";
}

} // namespace
