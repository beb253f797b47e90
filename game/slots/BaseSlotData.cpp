#include "game/slots/BaseSlotData.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_ASSET(BaseSlotData)

void BaseSlotData::ApplyData(bool) {}

std::unique_ptr<BaseSlotData> BaseSlotData::Clone() const {
    std::unique_ptr<BaseSlotData> copy;
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Get().FindOf(*this)) {
        copy.reset(static_cast<BaseSlotData*>(type->create().release()));  // the type of *this
        type->copyFields(*this, *copy, nullptr);
    } else {
        Engine::Log::Get().Error("[BaseSlotData] '" + Name() + "' is of an unregistered kind; its copy is a plain record.");
        copy = std::make_unique<BaseSlotData>();
        Engine::Reflect::CopyFields(*this, *copy, nullptr);
    }
    copy->SetName(Name() + "(Clone)");
    return copy;
}
