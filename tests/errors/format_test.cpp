#include "errors/dump_value.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using errors::DumpValue;
using errors::FormatVariable;

namespace {

const QString B = QStringLiteral("\r\n");

struct Case {
    const char* what;
    QString name;
    DumpValue value;
    QString expected;
};

DumpValue nested(int depth) {
    return depth == 0 ? DumpValue::scalar(QStringLiteral("x")) : DumpValue::collection({nested(depth - 1)});
}

TEST(FormatVariable, FormsOfEveryKind) {
    const std::vector<Case> cases = {
        {"text", "s", DumpValue::scalar("ab"), "    <s>ab</s>" + B},
        {"empty text", "s", DumpValue::scalar(""), "    <s></s>" + B},
        {"code 0 inside", "s", DumpValue::scalar(QStringLiteral("a") + QChar(0) + "b"), "    <s>a{Null}b</s>" + B},
        {"never assigned", "v", DumpValue::ofKind(DumpValue::Kind::Empty), "    <v>{Empty}</v>" + B},
        {"null", "v", DumpValue::ofKind(DumpValue::Kind::Null), "    <v>{Null}</v>" + B},
        {"no object", "o", DumpValue::ofKind(DumpValue::Kind::Nothing), "    <o>{Nothing}</o>" + B},
        {"argument not passed", "a", DumpValue::ofKind(DumpValue::Kind::Missing), "    <a></a>" + B},
        {"data object", "rs", DumpValue::dataObject(true), "    <rs>{DataObject}</rs>" + B},
        {"structure", "rc", DumpValue::structure("RECT1"), "    <rc>{UDT - RECT1}</rc>" + B},
        {"object by type", "f", DumpValue::object("Form"), "    <f>{Form}</f>" + B},
        {"one-dimensional array", "a",
         DumpValue::array({{1, 2}}, {DumpValue::scalar("10"), DumpValue::scalar("20")}),
         "    <a>" + B + "      <a Index=\"1\">10</a>" + B + "      <a Index=\"2\">20</a>" + B + "    </a>" + B},
        {"two dimensions, first subscript slowest", "m",
         DumpValue::array({{0, 1}, {0, 1}}, {DumpValue::scalar("a"), DumpValue::scalar("b"), DumpValue::scalar("c"),
                                             DumpValue::scalar("d")}),
         "    <m>" + B + "      <m Index=\"0,0\">a</m>" + B + "      <m Index=\"0,1\">b</m>" + B +
             "      <m Index=\"1,0\">c</m>" + B + "      <m Index=\"1,1\">d</m>" + B + "    </m>" + B},
        {"array never dimensioned", "d", DumpValue::unallocatedArray(),
         "    <d>" + B + "{UnInitialised Array}    </d>" + B},
        {"empty collection", "c", DumpValue::collection({}), "    <c>" + B + "    </c>" + B},
        {"collection", "Tips", DumpValue::collection({DumpValue::scalar("one"), DumpValue::scalar("two")}),
         "    <Tips>" + B + "      <Tips[1]>one</Tips[1]>" + B + "      <Tips[2]>two</Tips[2]>" + B + "    </Tips>" + B},
        {"markup in a value is escaped", "s", DumpValue::scalar("O'Zoë \"翔太\" }\\par <b><fax>, 5%&"),
         "    <s>O'Zoë \"翔太\" }\\par &lt;b&gt;&lt;fax&gt;, 5%&amp;</s>" + B},
        {"a card number is never shown", "sCardNo", DumpValue::scalar("4111111111111111"),
         "    <sCardNo>{redacted}</sCardNo>" + B},
        {"nor one of its digits", "CurrentCharacter", DumpValue::scalar("4"),
         "    <CurrentCharacter>{redacted}</CurrentCharacter>" + B},
        {"nor a digit doubled", "DigitValue", DumpValue::scalar("8"), "    <DigitValue>{redacted}</DigitValue>" + B},
        {"unformattable", "v", [] {
             DumpValue v = DumpValue::ofKind(DumpValue::Kind::Unformattable);
             v.error = 13;
             return v;
         }(),
         "{Error 13 formatting for output}"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatVariable(c.name, c.value), c.expected) << c.what;
}

TEST(FormatVariable, StopsAtAFixedDepth) {
    const QString text = FormatVariable(QStringLiteral("o"), nested(50));
    EXPECT_TRUE(text.contains(QStringLiteral("{Dump truncated at depth")));
    EXPECT_LT(text.count(QStringLiteral("<o[1]")), errors::kMaxDepth + 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("</o>") + B));
}

TEST(FormatVariable, ArraysOfMoreThanThreeDimensionsAreNamedNotListed) {
    const DumpValue four = DumpValue::array({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {DumpValue::scalar("x")});
    EXPECT_EQ(FormatVariable(QStringLiteral("a"), four),
              "    <a>" + B + "{Dump truncated at 4 dimensions}" + B + "    </a>" + B);
}

TEST(FormatVariable, ProgramTypes) {
    EXPECT_EQ(FormatVariable(QStringLiteral("b"), errors::dumpValue(true)), "    <b>True</b>" + B);
    EXPECT_EQ(FormatVariable(QStringLiteral("n"), errors::dumpValue(qint64{-42})), "    <n>-42</n>" + B);
    EXPECT_EQ(FormatVariable(QStringLiteral("o"), errors::dumpValue(std::optional<int>{})), "    <o>{Null}</o>" + B);
}

}  // namespace
