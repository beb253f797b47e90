#pragma once

namespace Tarnel::Core::Data {

// Base of the records that remote configuration replaces at boot; they travel as JSON.
class RemoteData {};

}  // namespace Tarnel::Core::Data
