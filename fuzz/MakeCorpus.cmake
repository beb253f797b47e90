# Seeds the fuzz targets from the shipped files: the remote records of the remote-variables asset
# (one file each, and all seven as one remote document), the shipped settings, the level scenes and
# the templates as content, and save files as the game writes them.
#   cmake -DSOURCE=<project root> -DCORPUS=<folder> -DVERSION=<app version> -P MakeCorpus.cmake

string(REPLACE "." "_" keySuffix "${VERSION}")
file(READ "${SOURCE}/content/Programming/Assets/Data/RemoteVariables.json" asset)
set(document "{}")
foreach(record m_Parameters m_IncrementalData m_LevelOrderData m_DirtyWeaponData m_BossData m_ChancemeterData m_PopupData)
  string(JSON value GET "${asset}" fields ${record})
  file(WRITE "${CORPUS}/RemoteRecordFuzz/${record}.json" "${value}")
  string(REGEX REPLACE "^m_|Data$" "" stem "${record}")
  string(JSON document SET "${document}" "${stem}_${keySuffix}" "${value}")
endforeach()
file(WRITE "${CORPUS}/RemoteDocumentFuzz/shipped.json" "${document}")

file(COPY "${SOURCE}/content/settings.json" DESTINATION "${CORPUS}/SettingsFuzz")

file(GLOB scenes "${SOURCE}/content/scenes/Level_*.json" "${SOURCE}/content/scenes/LoaderScene.json")
file(GLOB_RECURSE templates "${SOURCE}/content/templates/*.json")
file(COPY ${scenes} ${templates} DESTINATION "${CORPUS}/ContentFuzz")

file(WRITE "${CORPUS}/SaveFileFuzz/fresh.json"
  "{\"m_CurrentLevelIndex\":0,\"m_SkinIndexData\":0,\"m_HighScore\":-1,\"m_Settings\":{\"m_IsSoundOn\":true,\"m_IsHapticOn\":true,\"m_Remote\":false},\"m_Currencies\":{\"m_Coin\":{\"m_Value\":0,\"m_MaxValue\":0}},\"m_InGameCurrencies\":{\"m_Coin\":{\"m_Value\":0,\"m_MaxValue\":0}},\"m_IncrementalData\":{\"m_Data\":[]}}")
file(WRITE "${CORPUS}/SaveFileFuzz/played.json"
  "{\"m_CurrentLevelIndex\":6,\"m_SkinIndexData\":1,\"m_HighScore\":350,\"m_Settings\":{\"m_IsSoundOn\":false,\"m_IsHapticOn\":true,\"m_Remote\":true},\"m_Currencies\":{\"m_Coin\":{\"m_Value\":1530,\"m_MaxValue\":0}},\"m_InGameCurrencies\":{\"m_Coin\":{\"m_Value\":0,\"m_MaxValue\":0}},\"m_IncrementalData\":{\"m_Data\":[{\"m_Id\":\"Damage\",\"m_LevelIndex\":3},{\"m_Id\":\"FireRate\",\"m_LevelIndex\":0},{\"m_Id\":\"Level\",\"m_LevelIndex\":1},{\"m_Id\":\"Income\",\"m_LevelIndex\":2}]}}")
