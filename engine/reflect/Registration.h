#pragma once

// Registers a described component or data-asset type under its class name, so that content
// files can create it and set its fields. Use once per type, at namespace scope in its .cpp:
//     ENGINE_REGISTER_COMPONENT(Engine::BoxCollider)
//     ENGINE_REGISTER_ASSET(Tarnel::Data::PlayerData)
// The type's fields are those listed with BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_STRUCT.
// (Placeholder until the reflect module lands: registers nothing yet.)
#define ENGINE_REGISTER_COMPONENT(Type)
#define ENGINE_REGISTER_ASSET(Type)
