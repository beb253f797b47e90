#pragma once

#include <string>

namespace Tarnel::RunnerGenerator {

// The numbers on gates and obstacles. The default form is the shortest text that reads back as
// the same float ("2.5", "3", "0.1"); the fixed form has exactly `decimals` decimals ("F1": "1.0").
std::string DefaultNumber(float value);
std::string FixedNumber(float value, int decimals);

}  // namespace Tarnel::RunnerGenerator
