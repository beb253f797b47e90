#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/notify/Notification.h"
#include "engine/notify/Subscriptions.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/data/local/IncrementalProperty.h"
#include "game/incremental/IncrementalProperty.h"

namespace Tarnel::IncrementalIdle {

// The rules of the incremental upgrades. The level tables, and each property's reached level,
// live in the remote incremental record; the saved levels in the player record. The manager keeps
// no copy of either and reads both at the moment of use.
class IncrementalManager : public Core::Utilities::SingletonComponent<IncrementalManager> {
public:
    // Told after every successful IncrementValue, with the id and the level now reached.
    Engine::Notification<const std::string&, const IncrementalValue&> onPropertyUpgraded;
    // Tells `listener` of every upgrade until `subscriptions` is cleared; nothing without a manager.
    static void ListenToUpgrades(Engine::Subscriptions& subscriptions,
                                 std::function<void(const std::string&, const IncrementalValue&)> listener);
    std::string m_CSVFile;  // designer-set; nothing reads it

    // Links the saved levels to the remote tables, once at game set-up.
    void Init();
    // The first remote property with this id; null when none has it (an error logged once per id).
    IncrementalProperty* GetProperty(const std::string& _propertyId);
    // The value of the property's reached level; nothing without a manager, without the property
    // or when its table has no levels.
    static std::optional<float> CurrentValue(const std::string& _propertyId);
    // A bought step, or with _isRewarded a free upgrade of m_FreeIncrementValue steps.
    void IncrementValue(const std::string& _propertyId, bool _isRewarded);
    // The same; a free upgrade takes _countIndex steps.
    void IncrementValue(const std::string& _propertyId, bool _isRewarded, std::int32_t _countIndex);
    // Rewrites the saved list from the remote list, in the remote order.
    void UpdatePlayerData();

    BOOST_DESCRIBE_CLASS(IncrementalManager, (Core::Utilities::SingletonComponent<IncrementalManager>),
                         (m_CSVFile), (), ())

private:
    // The live remote list and the live saved list.
    std::vector<IncrementalProperty>& RemoteProperties() const;
    std::vector<Data::Local::IncrementalProperty>& SavedLevels() const;

    std::set<std::string> m_reportedMissing;  // the ids "Property Not Found" was logged for
};

}  // namespace Tarnel::IncrementalIdle
