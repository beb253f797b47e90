/*
 * Clones a data asset through its reflected type: the registry finds the type, creates a blank
 * object of it and copies the fields across before the new name is set.
 */
#include "engine/data/AssetCopy.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

std::unique_ptr<DataAsset> CopyAsset(const DataAsset& source, std::string name) {
    const TypeInfo* info = TypeRegistry::Get().FindOf(source);
    if (!info || info->kind != TypeKind::Asset) {
        Log::Get().Error("[Assets] the asset '" + source.Name() + "' (" + boost::core::demangle(typeid(source).name()) +
                         ") is not of a registered data-asset type and cannot be copied");
        return nullptr;
    }
    std::unique_ptr<Object> made = info->create();
    // The cast relies on the kind check above, which lets only asset types through.
    std::unique_ptr<DataAsset> copy(static_cast<DataAsset*>(made.release()));
    info->CopyFields(source, *copy, nullptr);
    copy->SetName(std::move(name));
    return copy;
}

}  // namespace Engine
