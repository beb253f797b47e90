/*
 * Keeps the one table of reflected types and answers lookups by content name or C++ type. Register
 * gives each TypeInfo its own heap allocation, and both maps point into it, so a returned pointer
 * stays good as more types are added. Reading and copying an object's fields go through the
 * function pointers held by its TypeInfo.
 */
#include "engine/reflect/TypeRegistry.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/object/Object.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldTable.h"
#include "engine/reflect/JsonFieldReader.h"

namespace Engine {

void TypeInfo::ReadFields(Object& target, std::span<const JsonLayer> layers) const {
    JsonRead::ReadLayers(fields(), fieldsOf(target), layers);
}

void TypeInfo::CopyFields(const Object& from, Object& to, const Reflect::ObjectRemap* remap) const {
    // The cast is there only because fieldsOf takes a mutable Object; the source is passed on as
    // the side to read from.
    Reflect::CopyFields(fields(), fieldsOf(const_cast<Object&>(from)), fieldsOf(to), remap);
}

std::vector<std::string_view> TypeInfo::FieldNames() const { return fields().Names(); }

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, so registrations from any translation unit find it ready.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Register(TypeInfo info) {
    // The name decides. Registering the same type again under its name is dropped silently, and
    // only a clash between different types is logged.
    if (const TypeInfo* existing = Find(info.name)) {
        if (existing->type != info.type)
            Log::Get().Error("[Reflect] two types are registered as '" + info.name + "' (" +
                             boost::core::demangle(existing->type.name()) + " and " +
                             boost::core::demangle(info.type.name()) +
                             "); content can only name the first. Rename one of them.");
        return;
    }
    // The info moves to its final address before the maps are filled, because the m_byName key is
    // a view into owned->name.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    m_byName.emplace(owned->name, owned.get());
    // A type registered under a second name keeps its first entry here, since emplace does not
    // replace.
    m_byType.emplace(owned->type, owned.get());
    m_types.push_back(std::move(owned));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

// The match is exact: an object of an unregistered class gives null, even if its base class is
// registered.
const TypeInfo* TypeRegistry::FindOf(const Object& object) const { return Find(std::type_index(typeid(object))); }

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& type : m_types) out.push_back(type.get());
    return out;
}

}  // namespace Engine
