/*
 * Drives the message bus through registration, immediate and delayed sending, and the text
 * messages that come from the host, then the table data those messages can carry. The fixture's
 * handlers append to one string, so a single comparison shows who was called, in what order and
 * with what.
 */
#include "orvik/core/MessageMgr.h"

#include "orvik/core/GameTimeMgr.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MsgDataStruct.h"
#include "orvik/core/Ports.h"
#include "platform/engine/Application.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class MessageBus : public CoreTest {
protected:
    // The name is copied into the handler, since the handler outlives this call. A copy of the
    // returned delegate still matches it on removal.
    DelegateMsgMethod Note(const std::string& name) {
        return [=, this](const Value& key, const Value& msg) { mHeard += name + key.ToString() + msg.ToString(); };
    }
    // Key and message are empty, so only the handlers' names are logged. Taking the log also
    // empties it for the next call.
    std::string Send() {
        mBus.Send("r", "", "");
        return std::exchange(mHeard, {});
    }

    MessageMgr& mBus = MessageMgr::GetInstance();
    std::string mHeard;
};

TEST_F(MessageBus, CallsHandlersInOrderAndRemovesOneAtATime) {
    EXPECT_EQ(Send(), "");
    const DelegateMsgMethod a = Note("a");
    // The same handler is registered twice and both count, while the empty one leaves no trace in
    // the send.
    for (const DelegateMsgMethod& handler : {a, Note("b"), DelegateMsgMethod(), a}) mBus.AddReceicer("r", handler);
    EXPECT_EQ(Send(), "aba");
    mBus.RemoveReceicer("r", a);
    EXPECT_EQ(Send(), "ba");
    mBus.ClearReceiver("r");
    EXPECT_EQ(Send(), "");
}

TEST_F(MessageBus, AHandlerMayChangeOrClearItsOwnReceiver) {
    const DelegateMsgMethod removed = Note("removed");
    // On the first send this drops "removed" before its turn and adds two handlers that have to
    // wait for the next send. On the second, the added one clears the receiver before "cleared" is
    // reached, so "a" is again all that is heard, and the third send finds nobody.
    mBus.AddReceicer("r", [&](const Value&, const Value&) {
        mBus.RemoveReceicer("r", removed);
        mBus.AddReceicer("r", [&](const Value&, const Value&) { mBus.ClearReceiver("r"); });
        mBus.AddReceicer("r", Note("cleared"));
    });
    mBus.AddReceicer("r", removed);
    mBus.AddReceicer("r", Note("a"));
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "");
}

TEST_F(MessageBus, ADelayedMessageCountsRealTimeAndFindsItsReceiverThen) {
    GameTimeMgr::SetTimeScale(0);
    Step(1, 0.2);
    // Nobody listens yet; the receiver is looked up on delivery. With the time scale at 0, two
    // steps of 0.2 make 0.4 and are too few for 0.5, and the third makes 0.6.
    mBus.SendDelay("r", "late", 1, 0.5f);
    mBus.AddReceicer("r", Note(" "));
    mBus.SendDelay("r", "now", 2, 0);
    Step(2, 0.2);
    EXPECT_EQ(mHeard, " now2");
    Step(1, 0.2);
    EXPECT_EQ(mHeard, " now2 late1");
}

TEST_F(MessageBus, ReadsThePhonesMessages) {
    RecordLuaEvents();
    Debugger::Active = true;
    float offset = 0;
    Ports::Get().setSafeOffset = [&](float pixels) { offset = pixels; };
    // The first field selects the action and the rest is its text. E_NONE, the empty text, a LOG
    // without a message and PONG without a field pass silently.
    for (const char* text : {"E_LOGIN_OK;a;b", "E_NONE", "", "LOG;NET;socket closed", "LOG;NET", "PING;x", "PONG",
                             "ON_GAME_START;{SYSTEM_VERSION=10,EMULATOR=1,SAFE_OFFSET=88.5}"}) {
        Application::PostHostMessage("GameMain", "SDKEventMsgReceiver", text);
    }
    Step();
    EXPECT_THAT(TakeLuaEventTexts(), ElementsAre("E_LOGIN_OK(a;b)"));
    EXPECT_THAT(Debugger::GetTagMessage("NET"), EndsWith("[NET]:socket closed\n"));
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), EndsWith(":Unknow External Message:PING\n"));
    EXPECT_EQ(GlobalSettings::SystemVersion, "10");
    EXPECT_EQ(GlobalSettings::Emulator, 1);
    EXPECT_EQ(offset, 88.5f);

    // An empty table still counts as a start message: it warns and puts the settings back to their
    // defaults instead of keeping 10, 1 and 88.5.
    mBus.ReceiveExternalMessage("ON_GAME_START;");
    EXPECT_THAT(Debugger::GetTagMessage("WARN"), EndsWith(":MsgDataStruct.setTable param is Empty\n"));
    EXPECT_EQ(GlobalSettings::SystemVersion, "0");
    EXPECT_EQ(GlobalSettings::Emulator, 0);
    EXPECT_EQ(GlobalSettings::SafeOffset, 0);

    mBus.ReceiveExternalMessage("E_X;");
    EXPECT_EQ(TakeLuaEvents().at(0).param, Value(Value::Array{""})) << "one empty argument";
}

TEST_F(MessageBus, DataIsReadFromBracesAndWrittenAsLuaThatNoValueBreaksOutOf) {
    MsgDataStruct data;
    EXPECT_EQ(data.Serialize(), "local data = {}\nreturn data");
    // Pairs outside the braces, an entry without a key and one without a value are skipped. Either
    // quote is stripped, and the later id=7 replaces "6".
    data.SetTable(R"(x=0 {"id"="6", name = 'Bob' ,=lost,alone,id=7} y=0)");
    // The octal escape ends after three digits, so this is character 1 followed by the digit 1.
    // Lua's own escape needs all three digits too, or it would take in that 1. The key is a Lua
    // keyword and so goes into brackets.
    data.SetValue("end", "\"\\\n\r\0011");
    EXPECT_EQ(data.Serialize(), R"(local data = {}
data.id="7"
data.name="Bob"
data["end"]="\"\\\n\r\0011"
return data)");

    // The text is refused as a whole, and the id read earlier survives.
    data.SetTable("}id=8{");
    ExpectError("closes before it opens");
    EXPECT_EQ(data.GetValue("id", ""), "7");
}

}  // namespace
}  // namespace Orvik
