/*
 * Takes a player record through saving, loading, coin changes and level changes, with a temporary
 * folder in place of the real data folder. Tests either write a save file by hand and load it, or
 * change the record and read back the file, the log and the recorded events. Much of the file is
 * about bad input: broken, empty, extreme or half-written saves must still leave a usable record.
 * The last tests cover state kept between calls, namely the banked reward mark and the last save
 * error.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <sys/resource.h>

#include "engine/platform/DataFolder.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/data/local/PlayerData.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;

// This is compared as exact text, so spacing and key order matter. The high score and the selected
// skin start at -1, not at 0, and both sound and haptics start switched on.
constexpr const char* kFreshFile =
    R"({"m_CurrentLevelIndex":0,"m_SkinIndexData":0,"m_HighScore":-1,)"
    R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true,"m_Remote":false},)"
    R"("m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},)"
    R"("m_IncrementalData":{"m_Data":[]},"m_OwnedSkins":[],"m_SelectedSkin":-1})";

// A test world whose data folder is a fresh temporary folder and whose reports are recorded.
class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() {
        // The members are already constructed when this body runs, so playerData is built before
        // the folder is redirected. The redirection is in place before any test body loads or
        // saves.
        Engine::DataFolder::Get().SetOverride(folder.Path());
        // The sink is shared with the SDK, so the test can still read the recorded events through
        // its own pointer.
        world.Runtime().GetSdk().SetEventSink(events);
    }
    // The override lives in a global object and would otherwise carry over into later tests. This
    // body runs before the members are destroyed, so it is cleared while the temporary folder
    // still exists.
    ~PlayerDataTest() override { Engine::DataFolder::Get().SetOverride({}); }

    std::string SavePath() const { return (folder / "data.json").string(); }

    Testing::TestWorld world;
    Testing::TempFolder folder;
    std::shared_ptr<Engine::RecordingEventSink> events = std::make_shared<Engine::RecordingEventSink>();
    PlayerData playerData;
};

TEST_F(PlayerDataTest, AFreshRecordSavesEveryKeyInDeclarationOrder) {
    playerData.SaveData();
    EXPECT_EQ(folder.Read("data.json"), kFreshFile);
    EXPECT_TRUE(world.Logged("[PlayerData]  Player Data Saved " + SavePath()));
}

TEST_F(PlayerDataTest, SavedDataLoadsBackEqual) {
    auto& data = playerData.m_Data;
    data.m_CurrentLevelIndex = 4;
    data.m_SkinIndexData = 2;
    data.m_HighScore = 350;
    data.m_Settings.m_IsHapticOn = false;
    data.m_Settings.m_Remote = true;
    data.m_Currencies.m_Coin.m_Value = 9000000000;  // beyond 32 bits
    data.m_Currencies.m_Coin.m_MaxValue = 12;
    data.m_InGameCurrencies.m_Coin.m_Value = -3;
    for (const auto& [id, level] : {std::pair{"Damage", 3}, std::pair{"Income", 1}}) {
        Tarnel::Data::Local::IncrementalProperty saved;
        saved.m_Id = id;
        saved.m_LevelIndex = level;
        data.m_IncrementalData.m_Data.push_back(saved);
    }
    playerData.SaveData();
    const std::string written = folder.Read("data.json");
    EXPECT_EQ(written,
              R"({"m_CurrentLevelIndex":4,"m_SkinIndexData":2,"m_HighScore":350,)"
              R"("m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":false,"m_Remote":true},)"
              R"("m_Currencies":{"m_Coin":{"m_Value":9000000000,"m_MaxValue":12}},)"
              R"("m_InGameCurrencies":{"m_Coin":{"m_Value":-3,"m_MaxValue":0}},)"
              R"("m_IncrementalData":{"m_Data":[{"m_Id":"Damage","m_LevelIndex":3},{"m_Id":"Income","m_LevelIndex":1}]},)"
              R"("m_OwnedSkins":[],"m_SelectedSkin":-1})");

    // A second object starts from defaults, so whatever it holds after loading came from the file.
    // Saving it again must give the same bytes, which checks each saved field without comparing
    // them one by one.
    PlayerData loaded;
    loaded.LoadData();
    EXPECT_TRUE(world.Logged("[PlayerData]  Player Data Loaded " + SavePath()));
    loaded.SaveData();
    EXPECT_EQ(folder.Read("data.json"), written);
    // The group labels are not saved: they come from construction.
    EXPECT_EQ(loaded.m_Data.m_Currencies.GroupTitle, "Currency");
    EXPECT_EQ(loaded.m_Data.m_InGameCurrencies.GroupTitle, "In Game Currency");
    EXPECT_EQ(loaded.m_Data.m_Currencies.m_Coin.GroupTitle, "Coin");
}

TEST_F(PlayerDataTest, NoFileGivesAFreshRecordAndWritesNothing) {
    // The changed index shows that a load without a file replaces the record in memory; had
    // LoadData simply returned, 3 would remain.
    playerData.m_Data.m_CurrentLevelIndex = 3;
    playerData.LoadData();
    EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, 0);
    EXPECT_EQ(playerData.m_Data.m_HighScore, -1);
    EXPECT_TRUE(playerData.m_Data.m_Settings.m_IsSoundOn);
    EXPECT_TRUE(playerData.m_Data.m_IncrementalData.m_Data.empty());
    EXPECT_TRUE(world.Logged("[PlayerData]  Player Data Can't Load. New Data Created"));
    EXPECT_FALSE(world.Logged("Player Data Loaded"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data.json"));
}

TEST_F(PlayerDataTest, LenientReadingOfPartialAndUnknownKeys) {
    struct Case {
        const char* file;
        int levelIndex;
        int highScore;
    };
    // A key absent from the file takes its default, such as -1 for the high score, and unknown
    // keys are skipped, also inside nested objects. Negative level indices are read as 0 while the
    // rest of the record is kept, as the high score of 3 shows.
    const Case cases[] = {
        {R"({"m_CurrentLevelIndex":7})", 7, -1},
        {R"({"m_Unknown":{"a":1},"m_HighScore":12,"m_Settings":{"m_Other":false}})", 0, 12},
        // No level comes before the first: the screens would show level 0.
        {R"({"m_CurrentLevelIndex":-1,"m_HighScore":3})", 0, 3},
        {R"({"m_CurrentLevelIndex":-2147483648})", 0, -1},
    };
    for (const auto& c : cases) {
        folder.Write("data.json", c.file);
        // The same object loads each file in turn, so a value must not survive from the round
        // before: the last case expects -1 although the third had loaded 3.
        playerData.LoadData();
        EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, c.levelIndex) << c.file;
        EXPECT_EQ(playerData.m_Data.m_HighScore, c.highScore) << c.file;
        EXPECT_TRUE(playerData.m_Data.m_Settings.m_IsHapticOn) << c.file;
        EXPECT_EQ(playerData.m_Data.m_Currencies.m_Coin.m_Value, 0) << c.file;
    }
    EXPECT_FALSE(world.Logged("Corrupted"));
    EXPECT_TRUE(world.Logged("Save file " + SavePath() + " holds level index -1; it is read as 0"));
}

TEST_F(PlayerDataTest, EveryCorruptedFileIsKeptAsideAndDefaultsAreUsed) {
    struct Case {
        const char* text;
        const char* keptAs;  // a later corruption never replaces an earlier one
    };
    // The three texts break in different ways: cut off in the middle, a string where a number
    // belongs, and an array in place of the object. Each round finds the earlier names taken and
    // has to move on to the next number.
    const Case cases[] = {{R"({"m_CurrentLevelIndex":5,"m_Curr)", "data.json.corrupt"},
                          {R"({"m_CurrentLevelIndex":"five"})", "data.json.corrupt-2"},
                          {"[1,2]", "data.json.corrupt-3"}};
    for (const auto& [text, keptAs] : cases) {
        SCOPED_TRACE(text);
        folder.Write("data.json", text);
        // The stale 9 makes sure that the 0 checked below comes from this load and not from the
        // previous round.
        playerData.m_Data.m_CurrentLevelIndex = 9;
        playerData.LoadData();
        EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, 0) << text;
        EXPECT_TRUE(world.Logged("Player Data Corrupted: " + SavePath())) << text;
        EXPECT_TRUE(world.Logged("[PlayerData]  Player Data Loaded " + SavePath())) << text;
        // The bad bytes survive the next save, beside the new file.
        playerData.SaveData();
        EXPECT_EQ(folder.Read(keptAs), text);
        EXPECT_EQ(folder.Read("data.json"), kFreshFile);
    }
    // After three corruptions the first file kept aside still holds its own text, so the later
    // ones did not overwrite it.
    EXPECT_EQ(folder.Read("data.json.corrupt"), cases[0].text);
}

TEST_F(PlayerDataTest, AnEmptyFileGivesAFreshRecordWithoutCorruption) {
    // An empty file holds nothing worth keeping, so it is treated as a fresh start with its own
    // log line and not as corruption.
    folder.Write("data.json", "");
    playerData.LoadData();
    EXPECT_EQ(playerData.m_Data.m_HighScore, -1);
    EXPECT_FALSE(world.Logged("Corrupted"));
    EXPECT_TRUE(world.Logged("is empty"));
}

TEST_F(PlayerDataTest, AnInterruptedWriteKeepsTheOldFile) {
    playerData.m_Data.m_CurrentLevelIndex = 2;
    playerData.SaveData();
    const std::string before = folder.Read("data.json");

    // A file size limit below the record's size makes the write stop part-way, as a full disk
    // or a crash would.
    playerData.m_Data.m_CurrentLevelIndex = 3;
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write return an error, which SaveData can then handle.
    auto* const previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard limit again. Forty bytes is far less than even a fresh record needs.
    limited.rlim_cur = 40;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    playerData.SaveData();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are put back before the first check, since both apply to the whole
    // process and not just to this test.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(folder.Read("data.json"), before);
    EXPECT_TRUE(world.Logged("Player Data Not Saved"));
    // The count of one is data.json itself, so a temporary file left by the failed save would make
    // it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary file is left behind";
    PlayerData reloaded;
    reloaded.LoadData();
    EXPECT_EQ(reloaded.m_Data.m_CurrentLevelIndex, 2);
}

TEST_F(PlayerDataTest, BankedCoinChangesAreReportedWithTheNewBalance) {
    // Events carry the level as the player counts it, one above the index, so index 4 is reported
    // as 5.
    playerData.m_Data.m_CurrentLevelIndex = 4;
    playerData.IncreaseCoin(10, "MoneyCollectible");
    // A decrease is reported as a negative amount, and the balance may fall below zero: 10 - 25
    // gives -15, and adding 3 gives -12. A missing source is written as null.
    playerData.DecreaseCoin(25, "incremental_Damage_payout");
    playerData.IncreaseCoin(3, std::nullopt);
    EXPECT_EQ(playerData.m_Data.m_Currencies.m_Coin.m_Value, -12);

    const char* expected[] = {
        R"({"service":"publisher","event":"currency_transaction","type":"coin","level":5,"amount":10,"final_amount":10,"source":"MoneyCollectible"})",
        R"({"service":"publisher","event":"currency_transaction","type":"coin","level":5,"amount":-25,"final_amount":-15,"source":"incremental_Damage_payout"})",
        R"({"service":"publisher","event":"currency_transaction","type":"coin","level":5,"amount":3,"final_amount":-12,"source":null})",
    };
    ASSERT_EQ(events->Events().size(), std::size(expected));
    // The events are compared as dumped text, so the order of their keys is checked along with
    // their values.
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(events->Events()[i].dump(), expected[i]);
}

TEST_F(PlayerDataTest, LevelCoinsAreBankedWithoutBeingReportedThemselves) {
    playerData.CreateInGameCurrencies();
    playerData.IncreaseInGameCoin(40, "MoneyCollectible");
    playerData.DecreaseInGameCoin(5, "MoneyCollectible");
    EXPECT_TRUE(events->Events().empty());

    // Banking adds the level's 40 - 5 = 35 coins to the bank but does not clear the level count,
    // so two calls give 70. Only CreateInGameCurrencies sets the count back to 0.
    playerData.SaveInGameCurrencies();
    playerData.SaveInGameCurrencies();  // without a new level in between, banked again
    EXPECT_EQ(playerData.m_Data.m_Currencies.m_Coin.m_Value, 70);
    EXPECT_EQ(playerData.m_Data.m_InGameCurrencies.m_Coin.m_Value, 35);
    ASSERT_EQ(events->Events().size(), 2u);
    EXPECT_EQ(events->Events()[1]["source"], "ingame_coin_save");

    playerData.CreateInGameCurrencies();
    EXPECT_EQ(playerData.m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
    EXPECT_EQ(playerData.m_Data.m_InGameCurrencies.m_Coin.GroupTitle, "Coin");
    // The next level's bank after the completed screen emptied the count: no bank to report.
    playerData.SaveInGameCurrencies();
    // Banking a count of zero changes no balance and sends no event, so the total stays at two.
    EXPECT_EQ(events->Events().size(), 2u);
    EXPECT_EQ(playerData.m_Data.m_Currencies.m_Coin.m_Value, 70);
}

TEST_F(PlayerDataTest, ResetWritesAFreshRecordAtOnce) {
    playerData.m_Data.m_CurrentLevelIndex = 8;
    playerData.ResetData();
    EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, 0);
    // No SaveData call comes before this check: ResetData writes the file itself.
    EXPECT_EQ(folder.Read("data.json"), kFreshFile);
}

// Save files a hostile or unlucky player could hold: each loads, as far as it can, into a record
// the game can play on, and says what was wrong.
TEST_F(PlayerDataTest, HostileSaveFilesLoadIntoAPlayableRecord) {
    struct Case {
        std::string file;
        int levelIndex;
        const char* logged;
        bool keptAside;
    };
    // Two outcomes are told apart. A file that cannot be read as a record is kept aside and the
    // whole record falls back to defaults, so the level index 3 in the third case is lost too. A
    // readable file with an index out of range stays where it is, and only the index is moved to
    // the nearest end of 0 to kMaxLevelIndex.
    const Case cases[] = {
        // Overflowed the stack while the error was described, on every launch.
        {std::string(100000, '[') + std::string(100000, ']'), 0, "nested deeper than 128 levels", true},
        // Escaped as an uncaught error and left the boot waiting for ever.
        {R"({"m_HighScore":1e999})", 0, "beyond the range of a double", true},
        {R"({"m_CurrentLevelIndex":3,"m_Currencies":{"m_Coin":{"m_Value":-1e400}}})", 0, "beyond the range", true},
        // Played as level -4.
        {R"({"m_CurrentLevelIndex":-5})", 0, "holds level index -5; it is read as 0", false},
        // Wrapped round to a negative level after one level.
        {R"({"m_CurrentLevelIndex":2147483647})", PlayerData::kMaxLevelIndex, "holds level index 2147483647; it is read as 999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        // Without this removal the file kept aside in an earlier round would still be there and
        // hide whether this round made one.
        std::filesystem::remove(folder / "data.json.corrupt");
        folder.Write("data.json", c.file);
        playerData.LoadData();
        EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, c.levelIndex);
        EXPECT_TRUE(world.Logged(c.logged));
        EXPECT_EQ(std::filesystem::exists(folder / "data.json.corrupt"), c.keptAside);
    }
}

TEST_F(PlayerDataTest, CountersStopAtTheirEndsInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // These refer to the live counters, so the test can set a starting value directly, with no
    // event or log line, and watch the calls change it.
    auto& banked = playerData.m_Data.m_Currencies.m_Coin.m_Value;
    auto& level = playerData.m_Data.m_InGameCurrencies.m_Coin.m_Value;

    banked = kMax - 1;
    playerData.IncreaseCoin(5, "MoneyCollectible");
    EXPECT_EQ(banked, kMax);
    EXPECT_TRUE(world.Logged("Coins 9223372036854775806 + 5 is beyond the counter's range; it stops at 9223372036854775807"));
    banked = kMin + 1;
    playerData.DecreaseCoin(kMin, "debug_console");  // the amount's own negation overflows
    // The exact result of kMin + 1 - kMin is 1 and fits, although -kMin does not fit in 64 bits.
    // Negating the amount first and then adding it would go wrong here.
    EXPECT_EQ(banked, 1);
    playerData.DecreaseCoin(kMax, "debug_console");
    // The first subtraction takes 1 to kMin + 2, still in range. The second would go far below and
    // stops at kMin, which is also the balance reported in the event.
    playerData.DecreaseCoin(kMax, "debug_console");
    EXPECT_EQ(banked, kMin);
    EXPECT_EQ(events->Events().back()["final_amount"], kMin);

    level = kMax;
    playerData.IncreaseInGameCoin(1, "MoneyCollectible");
    EXPECT_EQ(level, kMax);
    playerData.SaveInGameCurrencies();  // banking the level's coins saturates too
    level = kMin;
    playerData.DecreaseInGameCoin(1, "MoneyCollectible");
    EXPECT_EQ(level, kMin);

    playerData.m_Data.m_CurrentLevelIndex = PlayerData::kMaxLevelIndex - 1;
    // The first call reaches the highest index, and the second finds no room, leaves it there and
    // logs that.
    playerData.AdvanceLevelIndex();
    playerData.AdvanceLevelIndex();
    EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, PlayerData::kMaxLevelIndex);
    EXPECT_TRUE(world.Logged("The level index stays at its highest, 999999999"));
}

TEST_F(PlayerDataTest, TemporariesOfAnInterruptedSaveAreRemovedAtLoad) {
    // The leftover holds index 9 and the real file 4, so the check below also shows that a
    // temporary file is never loaded in place of the save.
    folder.Write(".data.json.tmp-Ab12Cd", R"({"m_CurrentLevelIndex":9})");
    folder.Write("data.json", R"({"m_CurrentLevelIndex":4})");
    playerData.LoadData();
    EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, 4);
    EXPECT_FALSE(std::filesystem::exists(folder / ".data.json.tmp-Ab12Cd"));
    EXPECT_TRUE(world.Logged("Removed .data.json.tmp-Ab12Cd, left by a save that was interrupted"));
}

// The completed screen banks the level's reward and saves before the next button advances the
// index: a kill in between must not let the restarted game replay the level and pay it again.
TEST_F(PlayerDataTest, ABankedRewardIsSavedWithTheNextLevelIndexSoItCountsOnce) {
    playerData.m_Data.m_CurrentLevelIndex = 1;
    playerData.m_Data.m_Currencies.m_Coin.m_Value = 255;
    // The mark changes what is saved, not the running record: the file gets index 2 while the
    // index in memory stays 1.
    playerData.MarkLevelRewardBanked();
    playerData.SaveData();  // what a kill right now leaves
    PlayerData restarted;
    restarted.LoadData();
    EXPECT_EQ(restarted.m_Data.m_CurrentLevelIndex, 2);
    EXPECT_EQ(restarted.m_Data.m_Currencies.m_Coin.m_Value, 255);
    EXPECT_EQ(playerData.m_Data.m_CurrentLevelIndex, 1) << "the running game's own index moves with the level loop";

    // Advancing brings the index in memory to 2 and uses up the mark. If the mark stayed set, the
    // next save would write 3 and skip a level.
    playerData.AdvanceLevelIndex();  // the next button
    playerData.SaveData();
    restarted.LoadData();
    EXPECT_EQ(restarted.m_Data.m_CurrentLevelIndex, 2) << "advanced once, not twice";
    playerData.AdvanceLevelIndex();
    playerData.SaveData();
    restarted.LoadData();
    EXPECT_EQ(restarted.m_Data.m_CurrentLevelIndex, 3);
}

TEST_F(PlayerDataTest, AFailedSaveIsRememberedUntilOneSucceeds) {
    const auto aside = folder / "elsewhere";
    // The link points into a folder that does not exist yet, so opening the target for writing
    // fails. Once the folder is created, the same save goes through the link and the record lands
    // in elsewhere/data.json.
    std::filesystem::create_symlink(aside / "data.json", folder / "data.json");  // its folder is gone
    playerData.SaveData();
    EXPECT_NE(playerData.LastSaveError().find("cannot write"), std::string::npos) << playerData.LastSaveError();
    std::filesystem::create_directories(aside);
    playerData.SaveData();
    // A successful save clears the stored message, so an empty text means that the latest save
    // worked.
    EXPECT_EQ(playerData.LastSaveError(), "");
    EXPECT_EQ(folder.Read("elsewhere/data.json"), kFreshFile);
}

}  // namespace
