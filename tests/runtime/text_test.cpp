/*
 * Checks the text side of the runtime: markup parsed into formatted runs, UTF-8 counting and
 * cutting, and the text field built on both. The markup tests flatten runs to strings with
 * describe(), so a failure shows text, colour and size together. The field tests then go through
 * setHtmlText, typeText and appendText and read back text(), runs() and htmlText(), which must
 * agree on what is literal text and what is format.
 */
#include <cstdio>

#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

// "text|colour|size" per run, "-" for an unset format.
std::vector<std::string> describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    for (const TextRun& r : runs) {
        // Holds "-" until a set colour overwrites it. The six-digit padding keeps leading zeros,
        // so 0x00ff00 reads "00ff00".
        char colour[16] = "-";
        if (r.color) std::snprintf(colour, sizeof colour, "%06x", unsigned(*r.color));
        out.push_back(r.text + "|" + colour + "|" + (r.size ? std::to_string(int(*r.size)) : "-"));
    }
    return out;
}

TEST(MarkupTest, ParsesColoursSizesBreaksAndEntities) {
    struct Case {
        const char* html;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"plain", {"plain|-|-"}},
        {"<font color='#FF0000'>红</font>白", {"红|ff0000|-", "白|-|-"}},
        {"<font size='20'>a<font color=\"#00ff00\">b</font></font>", {"a|-|20", "b|00ff00|20"}},
        {"a<br>b<BR/>c", {"a\nb\nc|-|-"}},
        {"<p>one</p><p>two</p>", {"one\ntwo|-|-"}},
        {"&lt;b&gt; &amp; &quot;x&quot; &apos; &bogus;", {"<b> & \"x\" ' &bogus;|-|-"}},
        {"<b>bold</b> <i>kept</i>", {"bold kept|-|-"}},
        {"", {}},
    };
    for (const Case& k : cases) EXPECT_EQ(describe(parseMarkup(k.html)), k.runs) << k.html;
}

TEST(MarkupTest, HtmlTextReproducesTheRuns) {
    TextField field(TextSpec{});
    field.setHtmlText("<font color='#ff0000'>a&lt;b</font><br><font size='9'>&amp;c</font>");
    EXPECT_EQ(field.text(), "a<b\n&c");
    // The break stands outside both font tags, so it forms an unformatted run of its own between
    // "a<b" and "&c".
    ASSERT_EQ(field.runs().size(), 3u);
    TextField copy(TextSpec{});
    copy.setHtmlText(field.htmlText());
    // Compares runs rather than markup strings, so htmlText() may spell the same content
    // differently from the input.
    EXPECT_EQ(describe(copy.runs()), describe(field.runs()));
    EXPECT_EQ(copy.text(), field.text());
}

TEST(MarkupTest, TypedTextIsEscapedBeforeItGoesIntoMarkup) {
    std::string typed = "<font color='#ff0000'>R&D</font>";
    // The first run must hold the greeting and the whole typed string; a tag that got through
    // would be taken out of the text.
    EXPECT_EQ(parseMarkup("你好，" + escapeMarkup(typed))[0].text, "你好，" + typed);
}

TEST(Utf8Test, CountsAndCutsCharacters) {
    struct Case {
        std::string s;
        size_t length;
        size_t cut;
        std::string prefix;
    };
    const Case cases[] = {
        {"abc", 3, 2, "ab"},
        {"一二三", 3, 2, "一二"},
        {"a一b", 3, 5, "a一b"},
        {"", 0, 1, ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(utf8Length(k.s), k.length) << k.s;
        // A cut beyond the end gives the whole string: "a一b" cut at 5 keeps its 3 characters.
        EXPECT_EQ(utf8Prefix(k.s, k.cut), k.prefix) << k.s;
    }
}

using TextFieldTest = RuntimeTest;

TEST_F(TextFieldTest, InputKeepsTenCharactersCountedInCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghij"},
        {"一二三四五六七八九十百千", "一二三四五六七八九十"},
        {"李A四B五C六D七E八", "李A四B五C六D七E"},
        {"短", "短"},
    };
    auto field = std::make_shared<TextField>(textSpec(100, 20, true, 10));
    rt.stage().addChild(field);
    for (const Case& k : cases) {
        // The same field serves all cases, so typing must replace the previous content. In the
        // third case 八 is the eleventh character and is dropped, though the ten kept take 20
        // bytes.
        rt.typeText(k.typed);
        EXPECT_EQ(field->text(), k.kept) << k.typed;
    }
}

TEST_F(TextFieldTest, MarkupTypedByAPlayerShowsLiterally) {
    TextField field(RuntimeTest::textSpec(100, 20, true));
    field.typeText("<font color='#ff0000'>x</font>");
    EXPECT_EQ(field.text(), "<font color='#ff0000'>x</font>");
    ASSERT_EQ(field.runs().size(), 1u);
    EXPECT_FALSE(field.runs()[0].color);
    EXPECT_NE(field.htmlText().find("&lt;font"), std::string::npos);
}

TEST_F(TextFieldTest, AppendTextGoesOnInTheLastFormat) {
    TextField field;
    field.setHtmlText("<font color='#ff0000'>a</font>");
    field.appendText("b");
    EXPECT_EQ(field.text(), "ab");
    // Equal formats join: the appended "b" extends the red run instead of starting a second one.
    ASSERT_EQ(field.runs().size(), 1u);
    EXPECT_EQ(field.runs()[0].color, 0xFF0000u);
    field.setText("");
    field.appendText("c");
    EXPECT_EQ(field.text(), "c");
}

}  // namespace
}  // namespace veskora::rt::testing
