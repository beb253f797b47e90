#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "game/core/singleton/SingletonScriptableObject.h"

namespace Tarnel::Core::Data {

// An asset singleton holding an ordered list of named item assets, found by name.
template <class T, class I>
class Database : public Utilities::SingletonScriptableObject<T> {
public:
    std::string m_ItemName;  // a designer's label for the kind of item
    std::vector<Engine::Handle<I>> m_Items;

    // The first item, in list order, whose name equals _name exactly (case-sensitive); null
    // when none does. Earlier duplicates win.
    I* GetItem(const std::string& _name) const {
        for (const auto& item : m_Items)
            if (item && item->Name() == _name) return item.Get();
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(Database, (Utilities::SingletonScriptableObject<T>), (m_ItemName, m_Items), (), ())

protected:
    using Utilities::SingletonScriptableObject<T>::SingletonScriptableObject;
};

}  // namespace Tarnel::Core::Data
