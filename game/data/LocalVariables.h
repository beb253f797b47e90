/*
 * Holds the build's production stage in an asset reached through Instance(), which gives null when
 * no such asset is loaded.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/core/singleton/SingletonScriptableObject.h"
#include "game/data/ProductionType.h"

namespace Tarnel::Data {

// Build-time settings that are neither remote nor saved.
class LocalVariables : public Core::Utilities::SingletonScriptableObject<LocalVariables> {
public:
    ProductionType m_ProductionType = ProductionType::Prototype;

    using SingletonScriptableObject::SingletonScriptableObject;

    // A new setting has to be listed here too, or reflection through Boost.Describe will not see
    // it.
    BOOST_DESCRIBE_CLASS(LocalVariables, (Core::Utilities::SingletonScriptableObject<LocalVariables>),
                         (m_ProductionType), (), ())
};

}  // namespace Tarnel::Data
