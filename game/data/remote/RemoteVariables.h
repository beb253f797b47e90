#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/core/singleton/SingletonScriptableObject.h"
#include "game/data/remote/BossData.h"
#include "game/data/remote/ChancemeterData.h"
#include "game/data/remote/DirtyWeaponData.h"
#include "game/data/remote/IncrementalData.h"
#include "game/data/remote/LevelOrderData.h"
#include "game/data/remote/Parameters.h"
#include "game/data/remote/PopupData.h"
#include "game/data/remote/RemoteOutPut.h"

namespace Tarnel::Data::Remote {

// The tuning records. The asset carries the designer's values; at boot each record is replaced
// by remote configuration's answer for its key, the asset's own values being the fallback.
class RemoteVariables : public Core::Utilities::SingletonScriptableObject<RemoteVariables> {
public:
    bool m_IsReady = false;  // the records are final for this run
    bool m_UseRemote = false;
    Parameters m_Parameters;
    IncrementalData m_IncrementalData;
    LevelOrderData m_LevelOrderData;
    DirtyWeaponData m_DirtyWeaponData;
    BossData m_BossData;
    ChancemeterData m_ChancemeterData;
    PopupData m_PopupData;
    std::vector<Core::Data::RemoteOutPut> m_OutPuts;  // one raw JSON slot per key stem

    using SingletonScriptableObject::SingletonScriptableObject;

    // Asks remote configuration for every record under "<stem>_<app version>" and replaces it.
    // A record whose answer does not parse keeps the asset's values (the key and error are logged).
    void LoadFromRemote();
    std::string GetOutPut(const std::string& _key) const;
    // Only an existing slot is set; slots are never created at run time.
    void SetOutput(const std::string& _key, const std::string& _json);
    void JsonToData();
    void DataToJson();
    void Initialize();

    BOOST_DESCRIBE_CLASS(RemoteVariables, (Core::Utilities::SingletonScriptableObject<RemoteVariables>),
                         (m_IsReady, m_UseRemote, m_Parameters, m_IncrementalData, m_LevelOrderData,
                          m_DirtyWeaponData, m_BossData, m_ChancemeterData, m_PopupData, m_OutPuts),
                         (),
                         (ParametersKey, IncrementalKey, LevelOrderKey, DirtyWeaponKey, BossDataKey, ChancemeterKey,
                          PopupKey))

private:
    // Calls fn(stem, record) for the seven records, in their fixed order.
    template <class F>
    void ForEachRecord(F&& fn);
    // Replaces the record by the parse of its slot; keyName names the remote key in messages.
    template <class T>
    void ParseRecord(const std::string& _stem, const std::string& _keyName, T& _record);
    void ParseAll(const std::string& _keySuffix);

    // The remote key stem of each record, designer-set.
    std::string ParametersKey;
    std::string IncrementalKey;
    std::string LevelOrderKey;
    std::string DirtyWeaponKey;
    std::string BossDataKey;
    std::string ChancemeterKey;
    std::string PopupKey;
};

}  // namespace Tarnel::Data::Remote
