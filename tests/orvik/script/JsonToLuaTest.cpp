/*
 * Pins how JSON text becomes Lua source and how other text is refused. Some tests compare the
 * produced text itself; those that start scripts load it behind `return` and look at the resulting
 * value. A refusal has two halves, the text "{}" and a recorded error, and the tests check both.
 * Limits on depth, constants and instructions are each tried with input that goes past them.
 */
#include "orvik/script/JsonToLua.h"

#include <cmath>
#include <limits>

#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using Json = ScriptTest;

TEST_F(Json, BecomesATableConstructor) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "{}"},
        {R"({"name":"x","list":[1,2],"7":true})", R"({name="x",list={1,2},[7]=true})"},
        {R"( { "a" : [ { } , [ ] , null ] , "b" : -1.5E+3 } )", R"( { a = { { } , { } , null } , b = -1.5E+3 } )"},
        {R"({"t":"12:30 [x],}","名":"字"})", R"({t="12:30 [x],}",名="字"})"},
        {R"(["a","12"])", R"({"a","12"})"},
        {R"({"a b":1,"end":2,"":3,"1x":4})", R"({["a b"]=1,["end"]=2,[""]=3,["1x"]=4})"},
        {R"(["\"\\\/\n\u00011\u5b57\ud83d\ude00\ud83d\u0041"])", R"({"\"\\/\n\0011字😀�A"})"},
    };
    for (const auto& [json, lua] : cases) EXPECT_EQ(JsonToLua::ParseLua(json), lua);
    // CheckIsJson is no validator: it accepts this malformed text and turns down the valid empty
    // object.
    EXPECT_TRUE(JsonToLua::CheckIsJson("}a:{"));
    EXPECT_FALSE(JsonToLua::CheckIsJson("{}"));
}

TEST_F(Json, AnythingElseGivesAnEmptyTable) {
    // One level deeper than the 180 that the last test here loads successfully.
    const std::string tooDeep = std::string(181, '[') + std::string(181, ']');
    const std::vector<std::string> texts{
        "os.exit()", "7",           R"({"a":os.exit()})", "{},os.exit()", "[1--1]",  "[1,]",
        R"(["a)",    R"(["\x41"])", R"(["\u12"])",        "{a:1}",        "[nullx]", std::string(100'000, '['),
        tooDeep};
    for (const std::string& text : texts) {
        EXPECT_EQ(JsonToLua::ParseLua(text), "{}") << text;
        ExpectError("not JSON");
    }
}

TEST_F(Json, EveryNumberCompilesToTheNearestDouble) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::string zeros(1000, '0');
    // Digits and exponent have to be weighed together: 1 with a thousand zeros and e-1000 is
    // exactly 1. 17976931348623159e292 is 1.7976931348623159e308, which lies too far past the
    // largest double to round back to it, so it gives infinity.
    const std::pair<std::string, double> cases[] = {
        {"123e-10000000", 0.0},
        {"-123e-10000000", -0.0},
        {"1e10000000", kInfinity},
        {"-1E+10000000", -kInfinity},
        {"1e400", kInfinity},
        {"17976931348623159e292", kInfinity},
        {"0.5e-400", 0.0},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"1" + zeros + "e-1000", 1.0},
        {"1" + zeros + "e-10000000", 0.0},
        {"0." + zeros + "1e10000000", kInfinity},
        {"0." + zeros + "25e1000", 0.25},
        {"1e0000000000001", 10.0},
        {"2.5e-00000000000000000001", 0.25},
        {"0e99999999", 0.0},
        {"-1.5E+3", -1500.0},
        {"0.1", 0.1},
    };
    StartScripts();
    for (const auto& [number, expected] : cases) {
        SetGlobal("json", "[" + number + "]");
        const Value value = Eval("assert(loadstring('return ' .. Orvik.JsonToLua.ParseLua(json)))()[1]");
        ASSERT_TRUE(value.Number()) << number;
        EXPECT_EQ(*value.Number(), expected) << number;
        // -0.0 == 0.0 holds, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*value.Number()), std::signbit(expected)) << number;
    }
}

TEST_F(Json, WhatItTakesCompilesAndWhatWouldNotIsRefused) {
    // Makes times + 1 elements. With an empty tail the text would end in a trailing comma, which
    // the parser refuses.
    const auto repeat = [](const std::string& item, int times, const std::string& tail = "") {
        std::string text = "[";
        for (int i = 0; i < times; ++i) text += item + ",";
        return text + tail + "]";
    };
    std::string keys = "{";
    for (int i = 0; i < 64'998; ++i) keys += "\"k" + std::to_string(i) + "\":[],";
    // These keys run from 40000 to 104999, so "99999" below repeats one of them while "7" is new.
    std::string digitKeys = "{";
    for (int i = 0; i < 65'000; ++i) digitKeys += "\"" + std::to_string(40'000 + i) + "\":-0,";
    const std::string taken[] = {
        repeat("{\"a\":1}", 64'999, "{\"a\":1}"),
        repeat("-0", 32'767 + 64'999, "{}"),
        repeat("{}", 32'767 + 64'999, "[-0.0e5]"),
        repeat("[\"" + std::string(70'000, '\n') + "\"]", 2, "0"),
        keys + "\"last\":{}}",
        digitKeys + "\"7\":{}}",
        repeat("{\"a\":1}", 60'000, repeat("-0", 32'767 + 30'000, "0")),
        repeat("1.5", 300'000, "\"x\""),
        // The interpreter keeps each distinct key and number once.
        repeat("{\"a\":{}}", 39'999, "{\"a\":{}}"),
        repeat(repeat("[]", 39'999, "[]"), 9, repeat("[]", 39'999, "[]")),
        repeat("{\"a\":1}", 65'000, "{\"a\":1}"),
        repeat("-0", 32'767 + 65'000, "-1e-999"),
        keys + "\"last\":{}, \"one more\":[]}",
        digitKeys + "\"99999\":{}}",
    };
    // The 65,537 inner tables share one key and one number, so the tables themselves must be what
    // passes 65,536. The list above still has 65,001 of them accepted.
    const std::string refused = repeat("{\"a\":1}", 65'536, "{\"a\":1}");
    StartScripts();
    for (const std::string& json : taken) {
        SetGlobal("json", json);
        EXPECT_EQ(Eval("type(assert(loadstring('return ' .. Orvik.JsonToLua.ParseLua(json)))())"), "table")
            << json.substr(0, 40);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
    EXPECT_TRUE(JsonToLua::ParseLua(refused) == "{}");
    ExpectError("more than 65536 constants");
}

TEST_F(Json, ATableOfMoreInstructionsThanTheInterpreterTakesIsRefused) {
    // Both loops start at 1 because the first element is already written. The result is 550 arrays
    // of 32,767 elements, or 18,021,850 values.
    std::string array = "[-0";
    for (int i = 1; i < 32'767; ++i) array += ",-0";
    array += "]";
    std::string json = "[" + array;
    for (int i = 1; i < 550; ++i) json += "," + array;
    EXPECT_TRUE(JsonToLua::ParseLua(json + "]") == "{}");
    ExpectError("more than 67108864 bytecode instructions");
}

TEST_F(Json, NoKeyOrTextRunsWhenScriptsLoadTheResult) {
    StartScripts();
    // The long bracket keeps backslashes as they are, so the JSON escapes reach ParseLua
    // undecoded. Had a key or text run as code, its print would show up in TakePrinted.
    Lua(R"lua(
        local function parse(json) return assert(loadstring("return " .. Orvik.JsonToLua.ParseLua(json)))() end
        local data = parse([==[{"a=print(1),b": "\"..print(2)..\"", "list": ["print(3)", "\\", "\u0000"]}]==])
        assert(data["a=print(1),b"] == '"..print(2).."')
        assert(data.list[1] == "print(3)" and data.list[2] == "\\" and data.list[3] == "\0")
        assert(parse(("["):rep(180) .. ("]"):rep(180))[1][1]))lua");
    EXPECT_THAT(TakePrinted(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvik
