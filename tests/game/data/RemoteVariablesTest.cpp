/*
 * Follows tuning records between their three forms: typed data, JSON text in named output slots,
 * and answers from a remote service that is faked here. Loading writes the current data into the
 * slots, offers each text as the default for a versioned key and reads the answers back into the
 * data. The tests change one part of that path at a time, such as an answer, a slot or the remote
 * switch, and check that the other records are untouched and the boot can go on.
 */
#include <gtest/gtest.h>

#include "engine/data/Records.h"
#include "engine/platform/AppVersion.h"
#include "engine/sdk/RecordingRemoteConfig.h"
#include "game/data/remote/RemoteVariables.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Remote::FinishType;
using Tarnel::Data::Remote::RemoteVariables;

// "_1_4_2" for version 1.4.2: each app version reads its own keys.
std::string VersionSuffix() {
    std::string version = Engine::AppVersion();
    std::ranges::replace(version, '.', '_');
    return "_" + version;
}

// The order matters, because the questions recorded by the fake service are compared with this
// list index by index.
const char* const kStems[] = {"Parameters", "Incremental", "LevelOrder", "DirtyWeapon", "BossData", "Chancemeter", "Popup"};

// The asset as a designer sets it up: the seven key stems, one output slot each, and a few
// values of its own that differ from the construction defaults.
constexpr const char* kAsset = R"({
    "ParametersKey": "Parameters", "IncrementalKey": "Incremental", "LevelOrderKey": "LevelOrder",
    "DirtyWeaponKey": "DirtyWeapon", "BossDataKey": "BossData", "ChancemeterKey": "Chancemeter",
    "PopupKey": "Popup", "m_UseRemote": true,
    "m_Parameters": {"m_SavePeriod": 30, "m_RunnerSpeed": 11, "m_SkinList": [4, 1]},
    "m_IncrementalData": {"m_List": [{"m_Id": "Damage", "m_Values": [{"m_Cost": 0, "m_Value": 1}, {"m_Cost": 50, "m_Value": 2}]}]},
    "m_LevelOrderData": {"m_LevelList": ["Level_1", "Level_2", "Level_3"]},
    "m_BossData": {"m_Datas": [{"m_FinishType": 7, "m_Color": {"r": 1, "g": 0, "b": 0, "a": 1}}]},
    "m_OutPuts": [{"m_Key": "Parameters"}, {"m_Key": "Incremental"}, {"m_Key": "LevelOrder"}, {"m_Key": "DirtyWeapon"},
                  {"m_Key": "BossData"}, {"m_Key": "Chancemeter"}, {"m_Key": "Popup"}]
})";

class RemoteVariablesTest : public ::testing::Test {
protected:
    RemoteVariablesTest() {
        // Reading the asset text overwrites only what it names. Values it leaves out keep their
        // construction defaults, which some tests rely on.
        const auto read = Engine::Records::Read(kAsset, remote);
        EXPECT_TRUE(read) << read.error;
        auto config = std::make_unique<Engine::RecordingRemoteConfig>();
        // The raw pointer is kept because ownership moves to the SDK on the next line, and the
        // tests still set answers and read the questions.
        remoteConfig = config.get();
        world.Runtime().GetSdk().SetRemoteConfig(std::move(config));
    }

    std::string RecordsJson() {
        // The slots hold text and do not follow the data by themselves, so they have to be
        // refilled before they are read.
        remote.DataToJson();
        std::string all;
        for (const char* stem : kStems) all += remote.GetOutPut(stem) + "\n";
        return all;
    }

    Testing::TestWorld world;
    Engine::RecordingRemoteConfig* remoteConfig = nullptr;
    RemoteVariables remote;
};

TEST_F(RemoteVariablesTest, AsksEveryVersionedKeyInOrderWithTheAssetsValuesAsDefault) {
    // This text is taken before the load and compared afterwards, so a record that changes on its
    // way through JSON and back would show up.
    const std::string before = RecordsJson();
    remote.LoadFromRemote();

    ASSERT_EQ(remoteConfig->Questions().size(), std::size(kStems));
    for (std::size_t i = 0; i < std::size(kStems); ++i) {
        EXPECT_EQ(remoteConfig->Questions()[i].key, std::string(kStems[i]) + VersionSuffix());
        EXPECT_EQ(remoteConfig->Questions()[i].defaultValue, remote.GetOutPut(kStems[i]));
    }
    // A service that knows no key leaves every record as the asset had it.
    EXPECT_EQ(RecordsJson(), before);
    EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 30.0f);
    // The asset stores the finish type as the number 7, and it must still be the same enum value
    // after the round trip.
    EXPECT_EQ(remote.m_BossData.m_Datas.at(0).m_FinishType, FinishType::Finish_Bonus);
    EXPECT_TRUE(remote.m_IsReady);
}

TEST_F(RemoteVariablesTest, ARemoteRecordReplacesTheAssetsWithConstructionDefaultsForMissingKeys) {
    const std::string suffix = VersionSuffix();
    remoteConfig->SetValue("Parameters" + suffix, R"({"m_RunnerSpeed":12})");
    remoteConfig->SetValue("LevelOrder" + suffix, R"({"m_LevelList":["A","B"],"m_Unknown":1})");
    remote.LoadFromRemote();

    EXPECT_EQ(remote.m_Parameters.m_RunnerSpeed, 12.0f);
    EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 60.0f) << "the construction default, not the asset's 30";
    EXPECT_TRUE(remote.m_Parameters.m_SkinList.empty());
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, (std::vector<std::string>{"A", "B"}));
    // The slot keeps the service's text as it came, without the defaults that were filled in for
    // the typed record.
    EXPECT_EQ(remote.GetOutPut("Parameters"), R"({"m_RunnerSpeed":12})");
}

TEST_F(RemoteVariablesTest, AMalformedRemoteRecordIsLoggedAndKeepsTheAssetsValues) {
    const std::string suffix = VersionSuffix();
    struct Case {
        const char* stem;
        const char* text;
    };
    // The texts fail in different ways: one is cut off, one has a string where a list belongs and
    // one names an enum by word where a number is needed. In the last, 1e39 is a valid double but
    // lies above the largest float, about 3.4e38.
    const Case cases[] = {
        {"Parameters", R"({"m_RunnerSpeed":)"},
        {"LevelOrder", R"({"m_LevelList":"Level_1"})"},
        {"BossData", R"({"m_Datas":[{"m_FinishType":"bonus"}]})"},
        // A double beyond a float's range would read as an infinity and be written back as null.
        {"DirtyWeapon", R"({"m_Datas":[{"m_Id":"DirtyWeapon_Pistol","m_CleanedPercentThreshold":1e39}]})"},
    };
    for (const auto& c : cases) remoteConfig->SetValue(std::string(c.stem) + suffix, c.text);
    // One good answer is mixed in with the bad ones to show that each record is judged by itself.
    remoteConfig->SetValue("Popup" + suffix, R"({"m_PopUpData":[{"m_PopupName":"Level"}]})");
    remote.LoadFromRemote();

    for (const auto& c : cases)
        EXPECT_TRUE(world.Logged("[RemoteVariables] Remote record " + std::string(c.stem) + suffix + " is malformed ("))
            << c.stem;
    EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 30.0f);
    EXPECT_EQ(remote.m_Parameters.m_RunnerSpeed, 11.0f);
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList.size(), 3u);
    EXPECT_EQ(remote.m_BossData.m_Datas.at(0).m_FinishType, FinishType::Finish_Bonus);
    EXPECT_EQ(remote.GetOutPut("DirtyWeapon").find("null"), std::string::npos) << remote.GetOutPut("DirtyWeapon");
    // The good records still arrive and the boot goes on.
    EXPECT_EQ(remote.m_PopupData.m_PopUpData.at(0).m_PopupName, "Level");
    EXPECT_TRUE(remote.m_IsReady);
}

TEST_F(RemoteVariablesTest, AMissingOutputSlotIsLoggedAndKeepsTheAssetsValues) {
    // Without its slot the record has nowhere to put its text, so a load must log the key and
    // leave the typed data with its three levels.
    remote.m_OutPuts.erase(remote.m_OutPuts.begin() + 2);  // "LevelOrder"
    remote.LoadFromRemote();
    EXPECT_TRUE(world.Logged("No output slot for the key LevelOrder_"));
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList.size(), 3u);
    EXPECT_EQ(remote.GetOutPut("LevelOrder"), "");
}

TEST_F(RemoteVariablesTest, InitializeWithoutRemoteAsksNothingAndIsReadyAtOnce) {
    remote.m_UseRemote = false;
    // With the remote switch off, the asset's own values are final, so the object is ready without
    // a single question. Switching it on and calling again asks for each of the seven records.
    remote.Initialize();
    EXPECT_TRUE(remote.m_IsReady);
    EXPECT_TRUE(remoteConfig->Questions().empty());
    remote.m_UseRemote = true;
    remote.Initialize();
    EXPECT_EQ(remoteConfig->Questions().size(), std::size(kStems));
}

TEST_F(RemoteVariablesTest, OutputSlotsAreFoundByExactKeyAndNeverCreated) {
    // The lower-case key matches no slot, and setting it does not add one, so reading it back
    // gives an empty text and the number of slots stays the same.
    remote.SetOutput("parameters", "{}");
    remote.SetOutput("Absent", "{}");
    EXPECT_EQ(remote.GetOutPut("parameters"), "");
    EXPECT_EQ(remote.GetOutPut("Absent"), "");
    EXPECT_EQ(remote.m_OutPuts.size(), std::size(kStems));

    remote.SetOutput("Chancemeter", R"({"m_Datas":[{"m_Value":2},{"m_Value":3}],"m_IndicatorSpeed":5})");
    remote.JsonToData();
    EXPECT_EQ(remote.m_ChancemeterData.m_Datas.size(), 2u);
    EXPECT_EQ(remote.m_ChancemeterData.m_IndicatorSpeed, 5.0f);
    // Neither the asset nor the text names this delay, so 3 is its construction default.
    EXPECT_EQ(remote.m_ChancemeterData.m_BtnCollectShowDelay, 3.0f);
}

TEST(RemoteRecords, WriteColoursVectorsAndEnumsInTheRecordForm) {
    Tarnel::Data::Remote::DirtyWeaponData dirty;
    dirty.m_Datas.emplace_back();
    EXPECT_EQ(Engine::Records::Write(dirty),
              R"({"m_Datas":[{"m_Id":"DirtyWeapon_","m_Level":1,"m_CleanedPercentThreshold":90.0,)"
              R"("m_ResizeMultiplier":{"x":1.0,"y":1.0,"z":1.0}}]})");
    Tarnel::Data::Remote::Parameters parameters;
    // Parsing into nlohmann::json sorts the keys by name, which is why the colour below reads a,
    // b, g, r. The check on the written text above keeps the declared order.
    const auto json = nlohmann::json::parse(Engine::Records::Write(parameters));
    // A field added to or removed from Parameters changes this count, so the number has to be
    // updated with the struct.
    EXPECT_EQ(json.size(), 52u);
    // The float is written in its short form, without the extra digits it would show after
    // widening to a double.
    EXPECT_EQ(json["m_PaintSphereDirtyOpacity"].dump(), "0.035");
    EXPECT_EQ(json["m_FogColor"].dump(), R"({"a":0.0,"b":0.0,"g":0.0,"r":0.0})");
    EXPECT_EQ(json["m_ScaleBossMinMax"].dump(), R"({"x":0.0,"y":0.0})");
}

}  // namespace
