#include "documents/rtf_fill.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using documents::fillTemplate;
using documents::RowBlock;
using documents::rtfText;
using documents::Values;

TEST(RtfFill, ValuesAreEscapedForRtf) {
    struct Case {
        QString text;
        const char* rtf;
    };
    for (const Case& c : {Case{QStringLiteral("plain"), "plain"},
                          Case{QStringLiteral("a\\b{c}d"), "a\\\\b\\{c\\}d"},
                          Case{QStringLiteral("one\r\ntwo\nthree\rfour"), "one\\line two\\line three\\line four"},
                          Case{QStringLiteral("a\tb"), "a\\tab b"},
                          Case{QStringLiteral("bell\x07") + QChar(0x7f), "bell"},
                          Case{QStringLiteral("Zo\u00eb"), "Zo\\u235?"},
                          Case{QStringLiteral("\u7fd4\u592a"), "\\u32724?\\u22826?"},
                          Case{QStringLiteral("\U0001F600"), "\\u-10179?\\u-8704?"},
                          Case{QStringLiteral("O'Zo\u00eb \"\u7fd4\u592a\" }\\par <b><fax>, 5%"),
                               "O'Zo\\u235? \"\\u32724?\\u22826?\" \\}\\\\par <b><fax>, 5%"}})
        EXPECT_EQ(rtfText(c.text), QByteArray(c.rtf)) << c.rtf;
}

TEST(RtfFill, TagsAreFilledInOnePass) {
    const Values values{{"<firstname>", QStringLiteral("Ann")},
                        {"<lastname>", QStringLiteral("Lee")},
                        {"<businessname>", QStringLiteral("<lastname> & Co")},
                        {"<fax>", QString()}};
    struct Case {
        const char* name;
        const char* rtf;
        const char* filled;
    };
    for (const Case& c : {
             Case{"no tag", "{\\rtf1 plain\\par}", "{\\rtf1 plain\\par}"},
             Case{"empty template", "", ""},
             Case{"every occurrence", "<firstname> <firstname>", "Ann Ann"},
             Case{"a tag put in by a value stays text", "<businessname>", "<lastname> & Co"},
             Case{"a tag with no value vanishes", "fax: <fax>.", "fax: ."},
             Case{"other capitals are not the tag", "<FirstName>", "<FirstName>"},
             Case{"unknown text in brackets stays", "<b> a < b <c", "<b> a < b <c"},
             Case{"a bracket before a tag", "<<firstname>>", "<Ann>"},
         })
        EXPECT_EQ(fillTemplate(c.rtf, values), QByteArray(c.filled)) << c.name;
}

TEST(RtfFill, RowBlocks) {
    const Values values{{"<firstname>", QStringLiteral("Ann")}, {"<total>", QStringLiteral("$30.00")}};
    const auto lines = [](std::vector<Values> rows) {
        return RowBlock{"<itemlist>", "</itemlist>", {"<qty>", "<name>"}, std::move(rows)};
    };
    const std::vector<Values> two{{{"<qty>", QStringLiteral("1")}, {"<name>", QStringLiteral("Cruise {deck}")}},
                                  {{"<qty>", QStringLiteral("2")}}};
    struct Case {
        const char* name;
        const char* rtf;
        std::vector<RowBlock> blocks;
        const char* filled;
    };
    const Case cases[] = {
        {"rows, the line end after the marker skipped", "A<itemlist>\r\n\\par <qty> <name> <firstname>\\par </itemlist>Z",
         {lines(two)}, "A1 Cruise \\{deck\\} Ann\\par 2  Ann\\par Z"},
        {"no rows: once, its tags empty", "A<itemlist>\r\n\\par [<qty>|<name>]\\par </itemlist><total>", {lines({})},
         "A[|]\\par $30.00"},
        {"no end marker: no block", "<itemlist> <qty> <firstname>", {lines(two)}, "<itemlist> <qty> Ann"},
        {"a template without a block", "<firstname>", {lines(two)}, "Ann"},
        {"another control word after the marker stays", "<itemlist>\r\n\\pard <qty></itemlist>", {lines({})},
         "\\pard "},
        {"only the first block", "<itemlist><qty></itemlist><itemlist><qty></itemlist>", {lines(two)},
         "12<itemlist><qty></itemlist>"},
        {"two kinds of block",
         "<bookingitemlist>\r\n\\par <who>;</bookingitemlist>|<itemlist><qty>,</itemlist>",
         {lines(two), RowBlock{"<bookingitemlist>", "</bookingitemlist>", {"<who>"},
                               {{{"<who>", QStringLiteral("x")}}, {{"<who>", QStringLiteral("<qty>")}}}}},
         "x;<qty>;|1,2,"},
    };
    for (const Case& c : cases) EXPECT_EQ(fillTemplate(c.rtf, values, c.blocks), QByteArray(c.filled)) << c.name;
}

TEST(RtfFill, TemplateBytesStayAsTheyAre) {
    QByteArray rtf;
    for (int b = 0; b < 256; ++b)
        if (b != '<') rtf += static_cast<char>(b);
    EXPECT_EQ(fillTemplate(rtf, {{"<x>", QStringLiteral("y")}}), rtf);
}

}  // namespace
