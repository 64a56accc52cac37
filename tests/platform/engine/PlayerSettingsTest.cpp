/*
 * Settings written under one persistent folder are looked up again after the folder changes, and a
 * damaged file must survive being used.
 */
#include "platform/engine/PlayerSettings.h"

#include "platform/engine/Application.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

struct PlayerSettingsStore : EngineTest {
    void MoveHomeTo(const std::string& name) { Application::SetPaths({.persistent = mFolder / name}); }
};

TEST_F(PlayerSettingsStore, ValuesAreFoundAgainInTheirFolder) {
    MoveHomeTo("first");
    PlayerSettings::SetString("tag", "two\n\"lines\"");
    // A lone 0xFF byte is not valid UTF-8; it must not keep "tag" from being saved.
    PlayerSettings::SetString("broken", "\xFF");
    MoveHomeTo("second");
    EXPECT_EQ(PlayerSettings::GetString("tag", "none"), "none");
    MoveHomeTo("first");
    EXPECT_EQ(PlayerSettings::GetString("tag"), "two\n\"lines\"");
}

TEST_F(PlayerSettingsStore, AFileThatCannotBeReadIsKept) {
    mFolder.Write("damaged/player_settings.json", "{\"tag\": ");
    MoveHomeTo("damaged");
    // The value lives in memory only, since writing would destroy what is left of the file.
    PlayerSettings::SetString("tag", "for this run");
    ExpectError("Cannot read the player settings");
    EXPECT_EQ(PlayerSettings::GetString("tag"), "for this run");
    EXPECT_EQ(mFolder.Read("damaged/player_settings.json"), "{\"tag\": ");
}

}  // namespace
}  // namespace Engine
