/*
 * Registers the page component; its behaviour is all in the header.
 */
#include "game/ui/shop/ShopCarouselPage.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopCarouselPage)
