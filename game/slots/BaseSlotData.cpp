/*
 * Registers the base outcome, whose ApplyData changes nothing, and makes named run-time copies
 * through Engine::CopyAsset.
 */
#include "game/slots/BaseSlotData.h"

#include "engine/data/AssetCopy.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(BaseSlotData)

void BaseSlotData::ApplyData(bool) {}

std::unique_ptr<BaseSlotData> BaseSlotData::Clone() const { return Engine::CopyAsset(*this, Name() + "(Clone)"); }
