#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The keys, listed once: the enumeration and the names come from this list.
#define ENGINE_KEYS(X)                                                                                         \
    X(Unknown) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) \
    X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Digit0) X(Digit1) X(Digit2) X(Digit3) X(Digit4) X(Digit5) X(Digit6)  \
    X(Digit7) X(Digit8) X(Digit9) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) \
    X(Space) X(Enter) X(Escape) X(Tab) X(Backspace) X(Left) X(Right) X(Up) X(Down) X(Shift) X(Control)      \
    X(Alt) X(Backquote)

#define ENGINE_KEY_ENUMERATOR(name) name,
// Keyboard keys the debug tools and tests use; the window maps its own key codes onto these.
enum class Key { ENGINE_KEYS(ENGINE_KEY_ENUMERATOR) };
#undef ENGINE_KEY_ENUMERATOR

// The key's name as written in timelines and settings ("F1", "Space", "Digit3").
const char* KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
