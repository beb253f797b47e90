#pragma once

#include <boost/describe/members.hpp>
#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
struct TemplateRef;
}

// The kinds of field a described type may hold; every reader and writer of fields branches
// on these, so a new kind is added here first.
namespace Engine::Reflect {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
concept VectorField = IsVector<T>::value;

template <class T>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {};
template <class T>
concept HandleField = IsHandle<T>::value;

// A field that owns one object of a described base class, of whichever registered type derived
// from it the content names (a feedback sequence's steps, say).
template <class T>
struct IsOwned : std::false_type {};
template <class U>
struct IsOwned<std::unique_ptr<U>> : std::true_type {};
template <class T>
concept OwnedField = IsOwned<T>::value;

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class E, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, E, Q>> : std::true_type {};
template <class T>
concept GlmVector = IsGlmVector<T>::value;

template <class T>
concept GlmQuat = std::same_as<T, glm::quat>;

template <class T>
concept ColorField = std::same_as<T, Color>;

template <class T>
concept TemplateField = std::same_as<T, TemplateRef>;

// Fields that only mean something inside content (a reference to another object, an asset
// or a template): records never carry them.
template <class T>
struct IsReference : std::bool_constant<HandleField<T> || TemplateField<T>> {};
template <class E, class A>
struct IsReference<std::vector<E, A>> : IsReference<E> {};
template <class T>
concept ReferenceField = IsReference<T>::value;

template <class>
inline constexpr bool kUnsupportedField = false;

// Names of the components of colours, vectors and quaternions, as files spell them.
inline constexpr const char* kColorChannels[] = {"r", "g", "b", "a"};
inline constexpr const char* kVectorAxes[] = {"x", "y", "z", "w"};

}  // namespace Engine::Reflect
